/*
 * Saves a changed game state, starts the game again and compares what comes back, both in the
 * global GameDataUtils and as raw text in Preferences. Play moves the current world off its
 * defaults, ExpectSoundState states the bounds that must hold after loading anything at all, and
 * WithEveryLeaf builds the spoilt documents that put those bounds to the test. Restart does not
 * save, so a test calls DBManager::SaveData first when its changes are meant to survive. State and
 * store are shared by all steps of a test, which makes the order of saving, switching worlds and
 * restarting part of what is tested.
 */
#include <fstream>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/storage/DataFolder.h"
#include "state/StateFixture.h"

namespace {

/// Moves something in every saved section away from its default, differently in each world.
void Play(int seed) {
    GameState& state = GameDataUtils;
    state.m_CurrentDiamondNum = 40 + seed;
    state.IsPurchaser = state.IsBuyNewTower = true;
    state.currentMainWorldGiftBagTime = 12.5f;
    state.currentGiftBagID = 10001;
    // Five billion does not fit in 32 bits, so a load or save that narrowed the value would be
    // noticed.
    state.m_NextDayUniversalTime = 5'000'000'000;
    // 7 to the power of 200 has 170 digits, none of which may be lost. A detour through a double
    // would keep about 16 of them.
    state.m_TotalMoney = state.m_CurrentMoney = BigInteger::Pow(7, 200 + seed);
    state.m_NextPrestige = -seed;
    state.m_MainBuffMaxTime = 14400.25;
    state.m_ReSetCount = seed;
    state.m_NetWorkCDData.at("Turntable").DailyUseCount = seed + 1;
    state.m_AllMulDic.at("ShopProfit")[seed] = 3'000'000;
    ProductionData& line = state.m_ProductionData[seed];
    line.Active = line.IsClicking = true;
    line.Level = 30 + seed;
    // A third seldom has a short decimal form, so the round trip fails if the float is written
    // with too few digits.
    line.OutTime /= 3;
    line.CurrentOutTiem = 0.1f;
    state.m_buffNodeList[seed].at("ADSBuffProfit") = {true, "ADSBuffProfit", 90.5f, true, 3, 3'000'000};
    state.PlayerUpgradeData.HadBoughtVipUpgrade[seed] = state.PlayerUpgradeData.HadBoughtFameUpgrade[seed] = true;
    state.PlayerUpgradeData.VipCurrentLevel[seed] = state.PlayerUpgradeData.CounselorCurrentLevelList[seed] = 2;
    state.m_UnlockTowerDataList.back().IsUnlock = true;
    state.VipSkillDataList[seed] = {20, "Active", 5};
    state.ConsumablePropsDir = {{"TJ-1d", seed}};
    state.PermanentPropsList = {{"Asset_2_1", 2, 3, 0.73f, 4, true}};
    // There are three slots, so seed 3 wraps round to slot 0.
    state.m_BoosterSaveData.EquipPermanentPropsList[seed % 3] = state.PermanentPropsList[0];
    state.tcInfo = {{"angel"}};
    state.MailDataInfosList = {{.Id = 7, .Title = "T", .RewardArray = {{"Diamond", "", 15}}, .IsAlreadyRead = true}};
    state.m_NewPlayerGuideData.UnlockVip = true;
    state.GuideProgress(GuideType::Invite).StepIndex = seed;
    state.isFirstReachDict.at("MoneyLevel2") = 0;
    state.rewardStatusDict[2] = {true, false};
    // Deliberately not in alphabetical order: the list must come back as it was filled, not
    // sorted.
    state.statisticsIdList = {"b", "a"};
    // The name has a letter outside ASCII and two quotation marks, so both the encoding and the
    // escaping have to survive.
    state.myDefaultName = "Zoë \"Z\"";
    state.activityDesignData.event_firstReset = true;
    state.userBattlePass.isUnlockAdvanced = state.PayRewardData[seed].isObtain = true;
    state.battlePassMultiple = 6;
    state.m_CurrentActivityID = 3;
    state.GameEventDataDic.at("GIFT10001").EventStartDataTime += seed;
    state.playerScore = 100 + seed;
    state.rankAINameDIC = {{9, "Ida"}, {2, "Max"}};
    state.missionStateDict = {{"4Pay", {4, 99, true, "Pay", -3}}, {"1Normal", {1, 0, false, "Normal", 0}}};
    if (state.IsEventWorld()) state.missionSocreRewardStateList[seed] = true;
}

/// What the rest of the game relies on, whatever was stored.
void ExpectSoundState() {
    const GameState& state = GameDataUtils;
    // An assertion here ends this helper only. The calling test goes on, but is marked as failed.
    ASSERT_EQ(state.m_ProductionData.size(), kLineCount);
    for (const ProductionData& line : state.m_ProductionData) {
        // Zero is a valid level, while a zero time or cost is not.
        EXPECT_TRUE(line.Level >= 0 && line.OutTime > 0 && line.Cost > 0 && line.FloorIndex < GameState::MaxFloorIndex);
    }
    EXPECT_TRUE(state.m_CurrentMoney >= 0 && state.m_CurrentDiamondNum >= 0);
    EXPECT_TRUE(state.m_ExpandByIndex >= 0 && state.m_ExpandByIndex <= 4);
    EXPECT_LT(state.m_CurrentTowerIndex, std::ssize(state.TowerUnlockInfoData));
    // The unlock flags run parallel to the building table, and a building's Id is used as the
    // index into them.
    EXPECT_EQ(state.m_UnlockTowerDataList.size(), state.TowerUnlockInfoData.size());
    EXPECT_EQ(state.PlayerUpgradeData.HadBoughtVipUpgrade.size(), state.VipUpgradeDataInfoList.size());
    for (const int level : state.PlayerUpgradeData.CounselorCurrentLevelList) EXPECT_TRUE(level >= 0 && level <= 4);
    EXPECT_EQ(state.VipSkillDataList.size(), state.VIPSkillInfoList.size());
    EXPECT_EQ(state.PayRewardData.size(), state.battlePassConfigs.size());
    EXPECT_EQ(state.m_BoosterSaveData.EquipPermanentPropsList.size(), 3u);
    for (const auto& slot : state.m_BoosterSaveData.EquipPermanentPropsList) {
        // A slot that is not equipped may hold any id. One that is equipped must name a prop from
        // the catalogue.
        EXPECT_TRUE(!slot.IsEquip || state.PropsConfigsDir.contains(slot.StrId));
    }
    for (const auto& prop : state.ConsumablePropsDir) EXPECT_TRUE(state.PropsConfigsDir.contains(prop.StrId));
    EXPECT_TRUE(state.m_CurrentActivityID >= 2 && state.m_CurrentActivityID <= 4);
}

/// The same JSON with every value that is no object or array replaced.
JsonValue WithEveryLeaf(const JsonValue& json, const JsonValue& leaf) {
    // Both loops run for each value, relying on AsArray and AsObject yielding nothing for a value
    // of another kind; the return then picks the result that fits. With -1 as the leaf,
    // {"a":[1,"x"]} becomes {"a":[-1,-1]}, while an empty array stays empty.
    JsonArray array;
    JsonObject object;
    for (const JsonValue& element : json.AsArray()) array.Add(WithEveryLeaf(element, leaf));
    for (const auto& [key, value] : json.AsObject()) object.Set(key, WithEveryLeaf(value, leaf));
    return json.IsArray() ? array : json.IsObject() ? object : leaf;
}

}  // namespace

using Persistence = StateFixture;

// The fixture's constructor has already loaded with nothing stored, so the values can be read
// without a Restart.
TEST_F(Persistence, ANewPlayerStartsFromTheDefaults) {
    const GameState& state = GameDataUtils;
    EXPECT_EQ(state.CurrentAdsBuyTimeJumpCD, -1);
    EXPECT_EQ(state.isBuyGiftActivity, 1);
    EXPECT_EQ(state.m_PrestigeConversionProfitMul, 20);
    EXPECT_EQ(state.specialAppearTime, 2000);
    EXPECT_EQ(state.playerScore, -1);
    EXPECT_TRUE(state.GA_FirstStartGame && state.m_NewPlayerGuideData.MailIsNew && !state.IsPurchaser);
    EXPECT_TRUE(state.GetNetWorkCDData(CDType::Turntable).IsFirstTime);
    EXPECT_EQ(state.m_BoosterSaveData.AllBoosterMultiplyNum, 1);
    EXPECT_TRUE(state.m_UnlockTowerDataList[0].IsUnlock && !state.m_UnlockTowerDataList[1].IsUnlock);
    ExpectSoundState();
}

// Compares two saves of the same world, one before and one after a restart. Anything that is lost,
// rounded or newly added on the way through loading shows up as a difference in the stored text.
TEST_F(Persistence, EveryWorldSurvivesSaveRestartAndSave) {
    GameDataUtils.IsBuyNewTower = true;  // its row is there from the next load on
    for (int world = 0; world < kWorldCount; ++world) {
        ChangeWorld(world);
        Play(world);
        // Runs before the save, so that whatever it changes is already part of `before`.
        DBManager::LoadBattlePassScore();
        DBManager::SaveData();
        const auto before = Stored();

        Restart();
        // A restart begins in world 0 whichever world was saved last, so the test has to go back
        // to its own.
        EXPECT_EQ(GameDataUtils.CurrentWorld, 0);
        // ChangeWorld saves world 0 before it switches. That extra save must not disturb the
        // stored values either.
        ChangeWorld(world);
        EXPECT_EQ(GameDataUtils.m_CurrentMoney, BigInteger::Pow(7, 200 + world));
        EXPECT_EQ(GameDataUtils.m_ProductionData[world].Level, 30 + world);
        DBManager::SaveData();
        auto after = Stored();
        // The sizes are compared first because after[key] below inserts an empty text for a key
        // that is missing. Together the two checks catch keys that were added, dropped or changed.
        EXPECT_EQ(after.size(), before.size());
        for (const auto& [key, value] : before) EXPECT_TRUE(after[key] == value) << key;
    }
    // Play gave world 2 a score of 102 and world 3 one of 103. The 100 and 101 it set in worlds 0
    // and 1 are not part of the total.
    EXPECT_EQ(GameDataUtils.userBattlePass.AllScore, 102 + 103);
}

// Pins the text of the stored values, including the order of the JSON fields. A change to names,
// order or number format would still pass the round trip above, yet leave existing saves
// unreadable.
TEST_F(Persistence, StoredFormsStayAsOlderSavesHaveThem) {
    Play(0);
    DBManager::SaveData();
    // Stored writes a number as its integer, a space and its float, hence "0 " and "1 ".
    // IsPurchaser was set to true, so 0 is the stored form of yes. The amounts of money and the
    // buff time are JSON strings, not numbers.
    const std::pair<const char*, const char*> beginnings[] = {
        {"IsPurchaser", "0 "},
        {"isBoughtNewPlayerPageke", "1 "},
        {"m_NextDayUniversalTime", "5000000000"},
        {"UserData0", R"({"m_PlayOnLineTime":0,"m_MainBuffMaxTime":"14400.25","m_LifetimeEarnings":"0",)"},
        {"NetWorkTime", R"({"TreasureHunt":"1772442000","TreasureHuntCurrentCD":0,"TreasureHuntEachCDUseCount":0,)"},
        {"UserProductionData0", R"([{"Level":30,"ExtraLevel":0,"MilestoneTargetLevel":25,)"},
        {"ProductionAllMulDic0", R"({"PrestigeProfit":["1","1",)"},
        {"SavePlayerUpgradeData0", R"([[{"HadBought":true},{"HadBought":false},)"},
        {"UserPropsInfor", R"({"ConsumableProps":[{"StrId":"TJ-1d","CurrentNumb":0}],"PermanentProps":[{"StrId":)"
                           R"("Asset_2_1","CurrentNumb":3,"CurrentLevel":2,"CurrentBuffPower":0.73,)"},
        {"BattlePassRewardData", R"({"NormalBattlePassRewardData":[{"rewardLv":1,"isObtain":false,"rewardName":)"
                                 R"("NormalRewardItem1"},{"rewardLv":2,"isObtain":false,"rewardName":"null"})"},
        {"StatisticsData_New", R"({"statistics0":"b","statistics1":"a"})"},
    };
    auto stored = Stored();
    // The comparison stops at the length of the expected text. A value that is shorter, or a key
    // that is absent and so reads as empty, fails.
    for (const auto& [key, text] : beginnings) EXPECT_EQ(stored[key].substr(0, strlen(text)), text);
}

TEST_F(Persistence, LinesArePricedAndMilestonesMarkedFromTheSavedLevels) {
    // One line with four fields is stored. The remaining fields, and all the other lines, have to
    // be filled in from the tables.
    Preferences::SetString("UserProductionData0", R"([{"Level":40,"ExtraLevel":10,"Active":true,"OutTime":0.3}])");
    Restart();
    const GameState& state = GameDataUtils;
    const ProductionData& line = state.m_ProductionData[0];
    // The price counts both kinds of level, 40 + 10 = 50, whereas the cost below goes by the plain
    // level of 40.
    EXPECT_EQ(line.Price, line.StartPrice * 50);
    // SplitLevelGetCost returns its factor scaled up by a million, so that whole-number arithmetic
    // can be used. The division comes last to keep the digits.
    EXPECT_EQ(line.Cost, line.StartCost * state.SplitLevelGetCost(40, 0) / Ten(6));
    // RealCost is the same formula one level lower, at 39.
    EXPECT_EQ(line.RealCost, line.StartCost * state.SplitLevelGetCost(39, 0) / Ten(6));
    EXPECT_EQ(line.OutTime, 0.3f);
    // This line has no stored record, so it aims at its first milestone.
    EXPECT_EQ(state.m_ProductionData[1].MilestoneTargetLevel, 25);
    for (const MilestoneData& milestone : state.m_MilestoneData[0][0].ViewData) {
        // Extra levels count for milestones too: one at level 50 is complete, one above that is
        // not.
        EXPECT_EQ(milestone.Complete, milestone.UnLockLevel <= 50);
    }
    // The group after the last line is about all lines together, and the others are still at level
    // 0.
    EXPECT_FALSE(state.m_WorldMilestoneData[kLineCount][0].Complete);
}

// Goes from world 0 to world 1, which must leave the event alone, and then leaves an event world
// and enters it again, which must clear it.
TEST_F(Persistence, OnlyAFreshEventWorldClearsTheEvent) {
    Play(0);
    GameDataUtils.m_TotalMilestoneCount = 9;
    GameDataUtils.currentEnterActivityCount = GameDataUtils.giftBagPackAppear = 1;
    ChangeWorld(1);
    EXPECT_EQ(GameDataUtils.m_TotalMilestoneCount, 0);
    EXPECT_EQ(GameDataUtils.playerScore, 100);
    // Play stored two missions and two names, and all four are still there.
    EXPECT_EQ(GameDataUtils.missionStateDict.size() + GameDataUtils.rankAINameDIC.size(), 4u);
    EXPECT_EQ(GameDataUtils.currentEnterActivityCount + GameDataUtils.giftBagPackAppear, 2);

    ChangeWorld(2);
    Play(2);
    GameDataUtils.currentEnterActivityCount = 1;
    // Leaving for world 0 and returning starts the event afresh: the money that Play set is gone
    // and the score is back at -1, its value for a new player.
    ChangeWorld(0);
    ChangeWorld(2);
    EXPECT_EQ(GameDataUtils.m_CurrentMoney, 0);
    EXPECT_EQ(GameDataUtils.playerScore, -1);
    EXPECT_TRUE(GameDataUtils.missionStateDict.empty());
    EXPECT_EQ(GameDataUtils.currentEnterActivityCount, 0);
}

TEST_F(Persistence, NothingIsSavedBeforeTheLoadOrDuringASwitch) {
    // Sets the world without loading it, as in the middle of a switch. The state in memory still
    // belongs to world 0, and a save now would write it under the keys of world 1.
    GameDataUtils.CurrentWorld = 1;
    DBManager::SaveData();
    EXPECT_FALSE(Preferences::HasKey("UserData1"));
    // Restarts the services without the loading that the fixture's Restart adds. A save at this
    // point would put blank values over the player's progress.
    m_Services.Restart();
    DBManager::SaveData();
    EXPECT_FALSE(Preferences::HasKey("UserData0"));
}

TEST_F(Persistence, ASaveFromBeforeTheWorldsMovesToTheFirstWorld) {
    // The old key carries no world number.
    Preferences::SetString("UserData", R"({"m_CurrentMoney":"77","m_TotalMoney":"88","m_CurrentDiamondNum":5})");
    Preferences::SetInt("isBoughtNewPlayerPageke", 0);
    Restart();
    EXPECT_FALSE(Preferences::HasKey("UserData"));
    // The second start finds the old key gone, so the values can only come from what the first
    // start wrote under the new keys.
    Restart();  // with no save in between
    EXPECT_EQ(GameDataUtils.m_CurrentMoney, 77);
    EXPECT_EQ(GameDataUtils.m_TotalMoney, 88);
    EXPECT_EQ(GameDataUtils.m_CurrentDiamondNum, 5);
    EXPECT_TRUE(GameDataUtils.GA_SecondBuyAdvisor && GameDataUtils.IsPurchaser);

    // The first world has a save by now. The old key must neither overwrite it nor be deleted.
    Preferences::SetString("UserData", R"({"m_CurrentMoney":"1"})");
    Restart();
    EXPECT_EQ(GameDataUtils.m_CurrentMoney, 77);
    EXPECT_TRUE(Preferences::HasKey("UserData"));
}

TEST_F(Persistence, SomeValuesChangeOnLoading) {
    // The reference stays usable across Restart because loading fills the same global object
    // again.
    GameState& state = GameDataUtils;
    state.m_NewPlayerGuideData.isGuideNow = state.m_NewPlayerGuideData.UnlockLine6 = true;
    // Halves go to the even neighbour on loading: 12.5 becomes 12, and 13.5 becomes 14.
    state.VipSkillDataList[0].StageTime = 12.5f;
    state.VipSkillDataList[1].StageTime = 13.5f;
    state.IsBuyNewTower = true;
    DBManager::SaveData();
    Restart();
    EXPECT_FALSE(state.m_NewPlayerGuideData.isGuideNow || state.m_NewPlayerGuideData.MailIsNew);
    EXPECT_EQ(state.VipSkillDataList[0].StageTime, 12);
    EXPECT_EQ(state.VipSkillDataList[1].StageTime, 14);
    // The bought building is added as the last row when the tables are loaded, and its flag is set
    // although nothing was unlocked by hand.
    EXPECT_EQ(state.TowerUnlockInfoData.back().UnlockType, "Cash");
    EXPECT_TRUE(state.m_UnlockTowerDataList.at(state.TowerUnlockInfoData.back().Id).IsUnlock);
}

TEST_F(Persistence, OnlyAMissingInboxGetsTheBuiltInMails) {
    EXPECT_EQ(GameDataUtils.MailDataInfosList.size(), 3u);
    // An empty list is a player who has no mails left, which is not the same as a key that was
    // never written.
    Preferences::SetString("SaveMailDataInfo", "[]");
    Restart();
    EXPECT_TRUE(GameDataUtils.MailDataInfosList.empty());
}

TEST_F(Persistence, ADamagedSectionIsSetAsideAndTheOthersAreKept) {
    Play(0);
    DBManager::SaveData();
    // Fifty characters end inside the first record, so the text can no longer be parsed.
    const std::string cut = Preferences::GetString("UserProductionData0").substr(0, 50);
    Preferences::SetString("UserProductionData0", cut);
    // Has to exist before the restart, or the message about the damaged section would be missed.
    const Log::Capture log;
    Restart();
    EXPECT_TRUE(log.Contains("UserProductionData0"));
    // Play had set level 30. The unreadable section falls back to its default while the money,
    // stored under another key, is kept.
    EXPECT_EQ(GameDataUtils.m_ProductionData[0].Level, 0);
    EXPECT_EQ(GameDataUtils.m_CurrentMoney, BigInteger::Pow(7, 200));
    // This save writes a new section under the original key. The damaged text must still be found
    // under its own key afterwards.
    DBManager::SaveData();
    EXPECT_EQ(Preferences::GetString("UserProductionData0.damaged"), cut);
}

TEST_F(Persistence, NoStoredValueLeavesTheStateUnsound) {
    Play(0);
    DBManager::SaveData();
    const auto good = Stored();
    // Damages all stored keys at once through `store`, restarts, checks the bounds and saves
    // again, since a repaired state must also be fit to save. Each round overwrites the whole set
    // of keys, so one kind of damage does not carry over into the next.
    const auto expectSound = [&](const std::string& damage, const auto& store) {
        SCOPED_TRACE(damage);
        for (const auto& [key, text] : good) store(key, text);
        Restart();
        ExpectSoundState();
        DBManager::SaveData();
    };
    // Covers wrong types as well as wrong sizes: 99 lies above limits such as the counselor level
    // of 4, and 1e300 is beyond both int and float.
    for (const JsonValue& leaf : JsonArray{nullptr, -1, 0, 99, 1e300, "x", true, JsonArray{}}) {
        expectSound("every value " + leaf.Dump(), [&](const auto& key, const auto& text) {
            // A text that is not JSON is treated as a bare 0 and thus turned into the leaf. Keys
            // that normally hold a number receive a string here.
            Preferences::SetString(key, WithEveryLeaf(JsonValue::Parse(text).value_or(0), leaf).Dump());
        });
    }
    // These are well-formed values of the wrong shape, mixed with texts that do not parse at all.
    for (const char* text : {"", "[]", "{}", "[[],[{}],3]", "[{}", "-1"}) {
        expectSound(text, [&](const auto& key, const auto&) { Preferences::SetString(key, text); });
    }
    for (const int number : {std::numeric_limits<int>::min(), std::numeric_limits<int>::max()}) {
        // Here the sections that should hold JSON text receive a plain number.
        expectSound("number", [&](const auto& key, const auto&) { Preferences::SetInt(key, number); });
    }
}

TEST_F(Persistence, AvatarsAreReadOnlyFromTheDataFolder) {
    const std::string png = Bitmap{1, 1, {0, 0, 0, 255}}.EncodePng();
    const TempFolder elsewhere;
    const std::filesystem::path outside = elsewhere.Path() / "a.png";
    std::ofstream(outside, std::ios::binary) << png;
    ASSERT_TRUE(DataFolder::Write("a.png", png));
    // Pictures 1 and 2 are the same file, named once by its relative and once by its full path.
    // Picture 3 does not exist. Pictures 4 and 5 are a valid file outside the folder, reached by
    // its full path and by a relative one that climbs out, so their location alone rules them out.
    GameDataUtils.headImgPathDict = {{"1", "a.png"},
                                     {"2", DataFolder::PathOf("a.png")->string()},
                                     {"3", "gone.png"},
                                     {"4", outside.string()},
                                     {"5", outside.lexically_relative(DataFolder::Root()).string()}};
    GameDataUtils.headImgUrlDict = {{"1", "https://a"}, {"3", "https://b"}};
    DBManager::SaveData();
    Restart();
    EXPECT_EQ(GameDataUtils.headImgDict.size(), 2u);
    EXPECT_TRUE(GameDataUtils.headImgDict.contains(1) && GameDataUtils.headImgDict.contains(2));
    EXPECT_EQ(GameDataUtils.headImgUrlDict.size(), 1u);
}

TEST_F(Persistence, ADocumentRestoresTheStateWholeOrNotAtAll) {
    Play(1);
    // Play had set this. Left on, the next load would unlock the last building and the document
    // read back would differ from the first.
    GameDataUtils.IsBuyNewTower = false;
    Preferences::SetString("GatherImdex0", "123");
    const JsonObject document = DBManager::GetGameAllData();
    EXPECT_EQ(document.size(), 19u);
    Preferences::DeleteAll();
    // Set after the document was made, to show at the end that restoring leaves this key as it is.
    Preferences::SetInt("battlePassHint", 1);
    Restart();

    // One section short, the document must be refused before anything is written. The comparison
    // of the whole store would reveal a partial restore.
    JsonObject incomplete = document;
    incomplete.Remove("SaveGameEventConfigs");
    const auto before = Stored();
    EXPECT_FALSE(DBManager::LoadGameAllData(incomplete));
    EXPECT_EQ(Stored(), before);

    ASSERT_TRUE(DBManager::LoadGameAllData(document));
    // LoadGameAllData puts the document into the store; the state follows with the next load.
    DBManager::StartLoading();
    EXPECT_EQ(DBManager::GetGameAllData(), document);
    EXPECT_EQ(GameDataUtils.battlePassHint, 1);

    Preferences::DeleteAll();
    m_Services.Restart();  // the loading screen may restore before anything is loaded
    ASSERT_TRUE(DBManager::LoadGameAllData(document));
    DBManager::StartLoading();
    EXPECT_EQ(DBManager::GetGameAllData()["SaveBuffNodeData"], document["SaveBuffNodeData"]);

    Preferences::DeleteAll();
    m_Services.Restart();
    // Before loading, some sections have no content yet and are exported as null. Such a document
    // is still accepted, but a null section must not create a key, while the filled one is
    // written.
    JsonObject early = DBManager::GetGameAllData();
    EXPECT_TRUE(early["SaveBuffNodeData"].IsNull());
    early.Set("SaveGeneralData", document["SaveGeneralData"]);
    ASSERT_TRUE(DBManager::LoadGameAllData(early));
    EXPECT_FALSE(Preferences::HasKey("SaveBuffNodeData"));
    EXPECT_EQ(Preferences::GetInt("m_CurrentDiamondNum"), document["SaveGeneralData"]["m_CurrentDiamondNum"].AsInt());
}

TEST_F(Persistence, ABadTableStopsTheStartAndIsNamed) {
    const TempFolder root;
    std::filesystem::create_directory(root.Path() / "Configs");
    // The added folder is searched for the table, so the file written below takes the place of the
    // shipped one.
    Resources::AddRoot(root.Path());
    for (const char* text : {"[{", "[]", R"([{"box1":17,"box2":1,"box3":2,"box4":3}])"}) {
        // The stream is a temporary and closes at the end of this statement, so the file is
        // complete before loading starts.
        std::ofstream(root.Path() / "Configs/TreasureData.json") << text;
        try {
            DBManager::StartLoading();
            // Reached when loading did not throw. The three texts are broken JSON, a table without
            // rows, and a well-formed row whose ids differ but include 17, which must be refused.
            ADD_FAILURE() << text;
        } catch (const ResourceError& error) {
            EXPECT_TRUE(Strings::Contains(error.what(), "Configs/TreasureData"));
        }
    }
}
