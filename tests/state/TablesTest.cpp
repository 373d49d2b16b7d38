/*
 * Walks through the loaded tables row by row and looks up what each row refers to: props, items,
 * texts and sprites. The Tables fixture adds the texts to what StateFixture loads, and WorldTables
 * enters one world per run, because the lines, upgrades and buildings depend on the world. The
 * helpers mostly use EXPECT and print the id, so one run reports many faulty rows instead of
 * stopping at the first.
 */
#include <set>

#include "state/StateFixture.h"

// The shipped tables must agree with each other, with the texts and pictures, and with what the rules assume.

namespace {

void ExpectText(const std::string& key, LanugageChunk chunk = LanugageChunk::unit) {
    EXPECT_TRUE(GameDataUtils.HasLanguageStr(key, chunk)) << key;
}

void ExpectSprite(const std::string& path) { EXPECT_TRUE(Sprite::Exists(path)) << path; }

void ExpectTimeJump(const std::string& id, int seconds) {
    const PropsConfigs* prop = GameDataUtils.PropsConfigsDir.Find(id);
    // An unknown id gives a null pointer, which ends the condition before the prop is read.
    EXPECT_TRUE(prop && prop->BuffType == "timeJump" && prop->BuffPower == seconds) << id;
}

/// An item of the catalogue whose name holds `kind`. A time jump must last `count` days.
void ExpectItem(const std::string& id, std::string_view kind, int count) {
    const auto& items = GameDataUtils.AllItemInfoList;
    const auto item = std::find_if(items.begin(), items.end(), [&](const auto& row) { return row.ItemID == id; });
    // Must be an assertion, as the lines below read through the iterator. It leaves this helper
    // only, and the caller goes on to its next row.
    ASSERT_NE(item, items.end()) << id;
    EXPECT_TRUE(Strings::Contains(item->ItemName, kind) && count > 0) << id;
    // The item's name doubles as the id of a prop. A count of 2, for example, asks for one that
    // lasts 172,800 seconds.
    if (kind == "TJ-") ExpectTimeJump(item->ItemName, count * 86400);
}

// Each Id must equal the row's position, so that it can serve as an index. Equal prices next to
// each other are allowed.
template <class Row>
void ExpectIdsInOrderOfPrice(const std::vector<Row>& rows) {
    for (int i = 0; i < std::ssize(rows); ++i) {
        EXPECT_EQ(rows[i].Id, i);
        EXPECT_TRUE(i == 0 || rows[i - 1].Price <= rows[i].Price) << i;
    }
}

// Checks one kind of mission; `perTier` is the least number of missions that must share a score
// condition.
void ExpectPlayableMissions(const std::vector<JsonData_Mission>& rows, const std::string& kind, int perTier) {
    std::set<int> ids;
    std::map<int, int> tiers;
    for (const JsonData_Mission& row : rows) {
        // insert reports false for an id that is already in the set, so a duplicate fails here.
        EXPECT_TRUE(ids.insert(row.questId).second && row.missionType == kind) << row.questId;
        EXPECT_TRUE(row.finishNum > 0 && row.questTarget < kLineCount && row.score > 0) << row.questId;
        ++tiers[row.scoreCondition];
        // The current condition must be the highest seen so far, which means the rows are sorted
        // by it: 0, 0, 50 passes, and another 0 after that fails.
        EXPECT_EQ(row.scoreCondition, tiers.rbegin()->first);
    }
    for (const auto& [score, count] : tiers) EXPECT_GE(count, perTier) << score;
}

}  // namespace

class Tables : public StateFixture {
protected:
    // ExpectText looks up its keys in the texts loaded here.
    Tables() { DBManager::LoadLanguage(); }

    // Refers to the global state, so after ChangeWorld the same names show the rows of the new
    // world.
    const GameState& state = GameDataUtils;
};

class WorldTables : public Tables, public testing::WithParamInterface<int> {
protected:
    // The base class has loaded tables and texts by now. The world is changed before the body of
    // the test runs.
    WorldTables() { ChangeWorld(GetParam()); }
};
// Range leaves out its upper end, so the runs are world 0 to kWorldCount - 1.
INSTANTIATE_TEST_SUITE_P(All, WorldTables, testing::Range(0, kWorldCount));

TEST_P(WorldTables, MilestonesAndUnitsFitTheLines) {
    // Counts on across the groups: the ids do not begin again at 0 with each line.
    int id = 0;
    for (int group = 0; group <= kLineCount; ++group) {
        int level = 0;
        for (const MilestoneData& row : state.m_WorldMilestoneData[group]) {
            // The last group belongs to no single line, which its rows express as -1.
            const int line = group < kLineCount ? group : -1;
            EXPECT_EQ(std::tuple(row.ID, row.UnLockID, row.BuffTarget), std::tuple(id++, line, line));
            // std::exchange stores the new level and hands back the previous one. The levels must
            // therefore rise strictly within a group, starting above 0.
            EXPECT_GT(row.UnLockLevel, std::exchange(level, row.UnLockLevel));
            EXPECT_EQ(row.BuffPower, std::floor(row.BuffPower));
            ExpectText(row.LanguageKey, LanugageChunk::Milestone);
        }
    }
    for (const ProductionData& line : state.m_ProductionData) {
        EXPECT_EQ(line.MilestoneTargetLevel, state.m_WorldMilestoneData[line.ID][0].UnLockLevel);
        EXPECT_TRUE(line.MilestoneMax >= 2 && line.MilestoneMax <= 6);
        // The cost at a very high level stands for the largest number to be shown. One unit name
        // covers three digits, so a number of ten digits needs the unit at index 3, and the list
        // must reach that far.
        const BigInteger dearest = line.StartCost * state.SplitLevelGetCost(49'999, line.ID) / Ten(6);
        EXPECT_LT(dearest.DigitCount() / 3, std::ssize(state.companyUnitLst));
    }
}

TEST_P(WorldTables, UpgradesAndBuildingsAreInOrder) {
    ExpectIdsInOrderOfPrice(state.VipUpgradeDataInfoList);
    ExpectIdsInOrderOfPrice(state.FameUpgradeDataInfoList);
    // A multiset keeps duplicates, so a line with two collectors fails just as one with none does.
    std::multiset<int> managed;
    for (const VipUpgradeData& row : state.VipUpgradeDataInfoList) {
        if (row.VipType == "AutoCollect") managed.insert(row.vipTargetProductID);
    }
    EXPECT_EQ(managed, (std::multiset{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    for (const FameUpgradeData& row : state.FameUpgradeDataInfoList) {
        // A negative target means no particular line, which makes sense for these two types alone.
        EXPECT_TRUE(row.TargetProductID >= 0 || row.Type == "ProfitBoost" || row.Type == "FameBoost") << row.Id;
    }
    int id = 0;
    for (const TowerUnlockDataInfo& building : state.TowerUnlockInfoData) EXPECT_EQ(building.Id, id++);
    // The first building is unlocked for a new player and therefore costs nothing.
    EXPECT_EQ(state.TowerUnlockInfoData[0].UnlockMoney, 0);
}

TEST_F(Tables, EveryEventWorldHasMissionsAndAPage) {
    for (const int world : GameState::ActivityScenes) {
        // The mission and reward tables are replaced on each switch, so they are read inside the
        // loop.
        ChangeWorld(world);
        ExpectPlayableMissions(state.JsonData_Mission_Normal_List.data, MissionType::Normal, 4);
        ExpectPlayableMissions(state.JsonData_Mission_Special_List.data, MissionType::Special, 1);
        ExpectPlayableMissions(state.JsonData_Mission_Pay_List.data, MissionType::Pay, 2);
        int id = 0;
        float score = 0;
        for (const MissionScoreReward& step : state.missionScoreReward_List.data) {
            EXPECT_EQ(step.ID, id++);
            EXPECT_GT(step.UnlockPoint, std::exchange(score, step.UnlockPoint));
            // For a time jump the parameter is the id of a prop. With other rewards it is not
            // looked up.
            EXPECT_TRUE(step.RewardType != "timeJump" || state.PropsConfigsDir.contains(step.RewardPara));
        }
        // The event worlds start at 2, while their pages are counted from 0.
        const ActivityPageConfigs& page = state.ActivityPageData[world - 2];
        EXPECT_EQ(page.ActivityID, world);
        ExpectText(page.LanguageEvent, LanugageChunk::Event);
        ExpectSprite("TexturesOnLoad/" + page.IconName);
        ExpectSprite("TexturesOnLoad/" + page.PanelImgName);
    }
}

TEST_F(Tables, ChestsHoldOnlyWhatExists) {
    const ChestArguments& chests = state.ChestArgumentsInfo;
    // The three chances of a chest are percentages of one draw and have to add up to exactly 100.
    EXPECT_EQ(chests.FreeCommonChance + chests.FreeRareChance + chests.FreeEpicChance, 100);
    EXPECT_EQ(chests.RegularCommonChance + chests.RegularRareChance + chests.RegularEpicChance, 100);
    EXPECT_EQ(chests.SpecialCommonChance + chests.SpecialRareChance + chests.SpecialEpicChance, 100);
    std::set<std::pair<int, std::string>> equipment;
    for (const ChestRewaradItem& item : state.AllChestRewardConfigsList) {
        SCOPED_TRACE(item.StrId);
        const PropsConfigs& prop = state.PropsConfigsDir.at(item.StrId);
        // The effect is written down in both tables, and the two copies must be the same.
        EXPECT_EQ(std::tie(item.BuffType, item.BuffPower, item.BuffTarget),
                  std::tie(prop.BuffType, prop.BuffPower, prop.BuffTarget));
        EXPECT_GE(prop.BuffTarget, 1);
        EXPECT_EQ(item.Rarity == "Epic", item.Type == "Special");
        ExpectText(item.NameStr, item.Rarity == "Epic" ? LanugageChunk::Assets : LanugageChunk::propsStr);
        if (item.Rarity != "Epic") continue;
        ExpectText(item.StrId + "_Tip", LanugageChunk::Assets);
        // No two epic items may share both target and effect.
        EXPECT_TRUE(equipment.emplace(prop.BuffTarget, prop.BuffType).second);
        // The power is multiplied once for each level after the first: 10 with an index of 1.5 and
        // three levels ends at 10 * 1.5 * 1.5 = 22.5. A price reduction must still be below 100 at
        // its top level.
        const float lastPower = prop.BuffPower * std::pow(prop.BuffPowerIndex, prop.maxLevel - 1.0f);
        EXPECT_TRUE(prop.BuffType != "ReducePrice" || lastPower < 100);
    }
}

TEST_F(Tables, MiniGamesFitTheirBoards) {
    std::vector<std::string> kinds;
    for (const TurntableData& prize : state.m_TurntableData) {
        // Notes a kind when it differs from the row before, so each kind has to form one unbroken
        // block. A prize out of place would add an extra entry.
        if (kinds.empty() || kinds.back() != prize.Type) kinds.push_back(prize.Type);
        // The number of hours is part of the prop's id: a prize of 2 needs "TJ-2h" with 7,200
        // seconds.
        if (prize.Type == "Money") ExpectTimeJump(Strings::Format("TJ-{0}h", prize.Num), prize.Num * 3600);
    }
    EXPECT_EQ(kinds, (std::vector<std::string>{"Crystal", "Money", "Ticket"}));
    EXPECT_EQ(state.m_TurntableData.size(), 8u);
    for (const TreasureData& board : state.m_TreasureData) {
        // The set drops duplicates, so four entries mean four different ids.
        EXPECT_EQ(std::set(board.TreasureID.begin(), board.TreasureID.end()).size(), 4u);
    }
    for (const std::string& kind : GameState::CDTypeStrArray) EXPECT_GT(state.m_NetWorkCDData.at(kind).CDDBScends, 0);
    // The id is fixed here while the minutes come from the table. They must describe the same
    // length of time.
    ExpectTimeJump("TJ-30Min", state.BoosterItemDataList[0].RewardNum * 60);
}

TEST_F(Tables, OffersNameTheirTextsPicturesAndGoods) {
    for (const auto& row : state.DiamondShopInfoList) ExpectText(row.ProductionName, LanugageChunk::DiamondShop);
    // The sixth offer is expected to be this one, so inserting a row before it fails.
    EXPECT_EQ(state.DiamondShopInfoList.at(5).ProductType, "SlidePage");
    for (const AllItemInfo& item : state.AllItemInfoList) {
        ExpectText(item.ItemName);
        ExpectSprite("Sprite/Activity/" + item.ItemIcon);
    }
    for (const DiscountPackItemInfo& pack : state.DiscountPackItemInfoList) {
        ExpectText(pack.EventNameKey);
        ExpectSprite("Sprite/Activity/" + pack.PackImg);
        ExpectItem(pack.RewardType1, "Multiplier", pack.RewardNum1);
        // The second reward has no count of its own, so its time jump must last exactly one day.
        ExpectItem(pack.RewardType2, "TJ-", 1);
        ExpectItem(pack.RewardType3, "Diamond", pack.RewardNum3);
    }
    for (const ScreenAdsAnimInfo& character : state.ScreenAdsAnimInfoList) {
        ExpectText(character.Interstitial, LanugageChunk::Guide);
        ExpectText(character.Interstitial_thx, LanugageChunk::Guide);
    }
    for (const char* type : {"free_box", "turntable", "hunt", "X3buff"}) {
        ExpectText(state.localNotificationConfig.at(type).title);
        ExpectText(state.localNotificationConfig.at(type).content);
    }
    for (const auto& [key, event] : state.GameEventDataDic) {
        const GameEventDisplayConfigs& look = state.GameEventDisplayDic.at(event.EventID);
        for (const auto& text : {look.ADTitleKey, look.DescriptionKey, look.BtnTextKey}) ExpectText(text);
        for (const auto& name :
             {look.EntranceSpriteName, look.OverSpriteName, look.ADSpriteName, look.BannerSpriteName}) {
            ExpectSprite("EventTextures/" + name);
        }
        // Compares in both directions: a discount event needs its child row, and an event of
        // another type must not have one.
        EXPECT_EQ(state.ChildEvent_ShowConfigs.contains(event.ChildEventID), event.EventType == "Recharge_discount");
        EXPECT_EQ(state.ChildEvent_BoosterConfigs.contains(event.ChildEventID), event.EventType == "Booster_discount");
    }
}

// The pass decides by the level what kind of reward it grants.
TEST_F(Tables, PassRewardsAreOfTheKindThatTheirLevelGrants) {
    // The levels are checked one by one below, so a table of the wrong length is not worth going
    // through.
    ASSERT_EQ(state.battlePassConfigs.size(), 20u);
    for (const BattlePassConfigs& row : state.battlePassConfigs) {
        SCOPED_TRACE(row.passLV);
        const auto at = [&](std::set<int> levels) { return levels.contains(row.passLV); };
        // Even levels have no free reward and say so with the word "null", not with an empty
        // field.
        EXPECT_EQ(row.freeRewardType == "null", row.passLV % 2 == 0);
        if (row.passLV % 2 == 1) {
            // The free count is stored as text, and std::stoi throws if it is no number. Level 5
            // must give diamonds, level 19 a multiplier and level 1 a time jump of that many days.
            ExpectItem(row.freeRewardType,
                       at({5, 11, 17}) ? "Diamond"
                       : at({19})      ? "Multiplier"
                                       : "TJ-",
                       std::stoi(row.freeRewardNum));
        }
        // Unlike the free reward, both paid ones are present at each level. Level 1 pairs diamonds
        // with a multiplier, level 2 has two time jumps, and level 20 a time jump with a
        // multiplier.
        ExpectItem(row.payRewardType1, at({1, 4, 7, 10, 12, 14, 16, 18}) ? "Diamond" : "TJ-", row.payRewardNum1);
        ExpectItem(row.payRewardType2, at({1, 4, 10, 20}) ? "Multiplier" : "TJ-", row.payRewardNum2);
    }
}
