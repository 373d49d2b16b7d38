/*
 * Follows consumable props from the places that give them to their use in the inventory. Tests
 * often replace the held props directly, open the panel by its button, and compare captions, drawn
 * pictures, money or the buffs on a line. Others change world, restart or let time pass, to see
 * that buffs, cooldowns and daily counts carry over. Money keeps growing while a test runs, so
 * payments are checked against a range and not an exact sum.
 */
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/loop/BasicController.h"
#include "game/controller/GameController.h"
#include "production/views/row/UIProductionLineItem.h"
#include "production/views/tower/UIMainFactory.h"
#include "rewards/equipment/ProductBuffIconItem.h"
#include "rewards/props/PropInventory.h"
#include "support/RewardGame.h"
#include "world/hub/MapRoot.h"

namespace {

class Inventory : public RewardGame {
protected:
    // Replaces the whole list, so props left from an earlier step are dropped. Time passes before
    // the press because the list changes underneath a running game.
    void OpenWith(std::vector<ConsumableProps> held) {
        GameDataUtils.ConsumablePropsDir = std::move(held);
        game.Wait(1.1f);
        Press("PropsBtn");
    }
    /// Whether the money has risen from `before` by a jump of that length, and little else.
    static bool WasPaid(const BigInteger& before, int seconds) {
        // For 7200 seconds the gain must reach the reward for 7200 and stay below that for 7800;
        // the gap leaves room for what the lines earn meanwhile. Both bounds are worked out at the
        // time of the call, so `before` should be read shortly before the payment.
        const BigInteger gain = GameDataUtils.m_CurrentMoney - before;
        return gain >= MapRoot::CaculateBoosterReward(seconds) && gain < MapRoot::CaculateBoosterReward(seconds + 600);
    }
    /// A node's picture as drawn, so that two names of one picture look the same.
    std::vector<uint8_t> Look(std::string_view path) const { return LookOf(*game.Require(path)); }
    /// The same for a node that may be scrolled out of sight.
    static std::vector<uint8_t> LookOf(const Node& node) {
        return node.Get<Image>()->GetSprite().Rasterize(0.25f).pixels;
    }
};

TEST_F(Inventory, EachTapUsesOneOfTheTopRowsProp) {
    OpenWith({{"Profit2_1", 1}, {"Discount50_2", 0}, {"Levels5_1", 0}, {"TJ-2h", 0}});
    const auto left = [](int line, const char* buff) {
        return GameDataUtils.m_buffNodeList.at(line).at(buff).Duration;
    };
    // The point is taken once, since the next prop moves up into the first row when the one above
    // is used up. The same spot thus works through the whole list.
    const Vec2 useButton = game.PointOf(*game.Require("PropsListCell/BG/Button"));
    EXPECT_EQ(game.TextOf("PropsListCell/BG/RedPoint"), "2");
    game.Tap(useButton);
    EXPECT_FALSE(game.Visible("PropsListCell/BG/RedPoint"));
    game.Tap(useButton - Vec2{300, 0});  // the row is a button too
    // The margin of 2 seconds covers the time that runs off during the taps.
    EXPECT_NEAR(left(0, "PropsProfitx2"), 1800, 2);

    game.Tap(useButton);
    EXPECT_NEAR(left(1, "PropsDiscountx5"), 600, 2);
    const int64_t levels = GameDataUtils.GetALLProductionTotalLevel();
    game.Tap(useButton);
    EXPECT_EQ(GameDataUtils.GetALLProductionTotalLevel(), levels + 5);

    const BigInteger money = GameDataUtils.m_CurrentMoney;
    game.Tap(useButton);
    EXPECT_TRUE(WasPaid(money, 7200));
    // Using the last copy removes the entry itself, so no row with a count of zero is left behind.
    EXPECT_TRUE(GameDataUtils.ConsumablePropsDir.empty());
    EXPECT_FALSE(game.Visible("PropsListCell"));
}

TEST_F(Inventory, TheVideoJumpHasOneNameAndOnePictureFromTheShopToItsUse) {
    GameDataUtils.m_ReSetCount = 1;  // the shop sells it after a first rebirth
    for (const char* language : {"EN", "RU", "KO"}) {
        SCOPED_TRACE(language);
        Game().SetLanguage(language);
        // The language is set before the panel opens, so the name and picture are read from a
        // panel drawn in that language.
        OpenWith({{"TJ-30Min", 0}});
        const std::string name = game.TextOf("PropsListCell/BG/TitleTop");
        const std::vector<uint8_t> picture = Look("PropsListCell/BG/Icon");
        Press("BG/CloseBtn");

        Press("btnPropeller");
        Press("btnBooster");  // a free chest may open the chests first
        EXPECT_EQ(game.TextOf("boosterCell0/txtName"), name);
        EXPECT_EQ(Look("boosterCell0/ImgIcon"), picture);
        Press("btnClosePanel");

        Game().OpenAdsTimeJumpRewardPanel(30);
        game.Wait(0.5f);
        EXPECT_EQ(game.TextOf("RewardText_1"), name);
        EXPECT_EQ(Look("UI_TurntableRewardPanel/BackGroup/RewardIcon"), picture);
        Press("UseButton");
        EXPECT_EQ(Look("UI_GetTimeJumpAndMorePrestigePanel/BackGroup/Icon"), picture);
        // Closing the result lets the next language start from the menu. Jumps still held do not
        // disturb it, because OpenWith replaces the list.
        Press("UI_GetTimeJumpAndMorePrestigePanel/BackGroup/OKButton");
    }
}

TEST_F(Inventory, AJumpOrAMultiplierHasTheShopsPictureOfItsSizeOnEveryScreen) {
    GameDataUtils.m_ReSetCount = 1;  // the shop sells time jumps after a first rebirth
    Press("btnPropeller");
    Press("btnBooster");
    const auto shop = [](int row) { return LookOf(*Node::FindInScene(fmt::format("boosterCell{}/ImgIcon", row))); };
    // The pixels are copied out while the shop is open, so they can still be compared after it
    // closes.
    const std::vector<uint8_t> day = shop(1);
    const std::vector<uint8_t> week = shop(2);
    const std::vector<uint8_t> triple = shop(5);
    const std::vector<uint8_t> twelve = shop(6);
    // If the sizes looked alike, the checks below would pass with the wrong picture, so the test
    // stops here in that case.
    ASSERT_NE(week, day);
    ASSERT_NE(twelve, triple);
    Press("btnClosePanel");

    Game().OpenBattlePassPanel();
    game.Wait(0.5f);
    const auto pass = [](std::string_view icon) { return LookOf(*Node::FindInScene(icon)); };
    EXPECT_EQ(pass("PayReward20/icon1"), week) << "the pass's 7-day jump";
    EXPECT_EQ(pass("PayReward20/icon2"), twelve) << "the pass's x12";
    EXPECT_EQ(pass("PayReward10/icon2"), triple) << "x6, which the shop does not sell, as the x3 below it";
    EXPECT_EQ(pass("NormalReward1/icon"), day) << "the pass's 1-day jump";
    Press("BtnClose");

    Game().GetTimeDefinePropsReward("TJ-7d", 7);
    game.Wait(0.5f);
    EXPECT_EQ(Look("UI_TurntableRewardPanel/BackGroup/RewardIcon"), week) << "the pop-up of a given jump";
    // Putting the jump off keeps it, which is how it comes to stand in the inventory's first row
    // for the next check.
    Press("LateButton");
    Press("PropsBtn");
    EXPECT_EQ(Look("PropsListCell/BG/Icon"), week) << "the inventory";
    Press("PropsListCell/BG/Button");
    EXPECT_EQ(Look("UI_GetTimeJumpAndMorePrestigePanel/BackGroup/Icon"), week) << "the used jump's result";
    Press("UI_GetTimeJumpAndMorePrestigePanel/BackGroup/OKButton");
    Press("BG/CloseBtn");

    Game().GetMultipleReward(12);
    game.Wait(0.5f);
    EXPECT_EQ(Look("UI_GetTimeJumpAndMorePrestigePanel/BackGroup/Icon"), twelve) << "a given multiplier's result";
}

TEST_F(Inventory, EveryTimeJumpIsCalledByItsLengthWhereverATableNamesIt) {
    // The lengths cover each unit and the plural forms: below an hour the name counts minutes,
    // from 86400 seconds it counts days. Russian has one form for 1 and 21 hours, another for 4
    // and a third for 12; Spanish separates 1 day from 14.
    const std::tuple<const char*, int, const char*> named[] = {
        {"EN", 1800, "30-minute time jump"},    {"EN", 3600, "1-hour time jump"},
        {"EN", 30 * 86400, "30-day time jump"}, {"RU", 3600, "Прыжок на 1 час"},
        {"RU", 4 * 3600, "Прыжок на 4 часа"},   {"RU", 12 * 3600, "Прыжок на 12 часов"},
        {"RU", 21 * 3600, "Прыжок на 21 час"},  {"RU", 2 * 86400, "Прыжок на 2 дня"},
        {"ES", 86400, "Salto de 1 día"},        {"ES", 14 * 86400, "Salto de 14 días"},
        {"JA", 1800, "30分タイムジャンプ"},
    };
    for (const auto& [language, seconds, name] : named) {
        Game().SetLanguage(language);
        EXPECT_EQ(GameController::TimeJumpName(seconds), name) << language << " " << seconds;
    }

    // Gives a time jump's length in seconds, or 0 for an id without a config and for props of
    // another kind. The loops below take 0 as a sign to skip the entry.
    const auto lengthOf = [](const std::string& id) {
        const PropsConfigs* prop = GameDataUtils.PropsConfigsDir.Find(id);
        return prop && prop->BuffType == "timeJump" ? static_cast<int64_t>(prop->BuffPower) : 0;
    };
    const Bitmap stopwatch = Sprite::Load("TexturesOnLoad/World_0_SinglePack/TimejumpProps").Rasterize(0.25f);
    for (const std::string& language : GameState::LanguageType) {
        SCOPED_TRACE(language);
        Game().SetLanguage(language);
        for (const AllItemInfo& item : GameDataUtils.AllItemInfoList) {
            if (const int64_t seconds = lengthOf(item.ItemName)) {
                EXPECT_EQ(GameDataUtils.GetUnitLanguageStr(item.ItemName), GameController::TimeJumpName(seconds));
            }
        }
        for (const auto& [rung, reward] : GameDataUtils.rewardItemInfoDict) {
            // The parameter is looked up as a prop id only for rewards of this type; other rewards
            // count as length 0.
            const int64_t seconds = reward.Reward_Type == "ConsumableProps" ? lengthOf(reward.Parameter) : 0;
            if (!seconds) continue;
            EXPECT_EQ(GameDataUtils.GetUnitLanguageStr(reward.name_text, LanugageChunk::propsStr),
                      GameController::TimeJumpName(seconds))
                << rung;
            // The icon's path does not depend on the language, so one pass over the pictures is
            // enough.
            if (language == "EN") {
                const Sprite icon = Sprite::Load("TexturesOnLoad/World_0_SingleIcon/" + reward.icon);
                EXPECT_EQ(icon.Rasterize(0.25f).pixels, stopwatch.pixels) << rung;
            }
        }
    }
}

TEST_F(Inventory, OtherWorldsListOnlyTimeJumpsAndNoWorldAnUnknownProp) {
    // Of the three entries the main world can use two, as Gone has no config. World 1 can use only
    // TJ-1d, which therefore takes the first row although it stands last in the list.
    GameDataUtils.ConsumablePropsDir = {{"Profit2_1", 0}, {"Gone", 0}, {"TJ-1d", 0}};
    EXPECT_EQ(PropInventory::UsableHere().size(), 2u);
    game.GoToWorld(1);
    Game().OpenPropsView();
    game.Wait(0.5f);
    EXPECT_EQ(game.TextOf("PropsListCell/BG/TitleTop"), "1-day time jump");
    EXPECT_EQ(PropInventory::UsableHere().size(), 1u);
}

/// What line 2 shows and pays in the current world: the captions of its icons, its price, and its item's factor.
struct FlowerShop {
    static constexpr int kLine = 2;
    std::vector<std::string> icons;
    std::string price;
    std::string factor;

    // Reads the three values from different places: the captions from the row on screen, the price
    // from the production data and the factor from the multiplier table. A stale row or a stale
    // table therefore shows up as a difference.
    static FlowerShop Now() {
        const auto& row = Game().UIMainFactory->ProductionLineItemList().at(kLine);
        FlowerShop shop;
        for (const auto& icon : row->BuffIconListRoot->GetAllInChildren<ProductBuffIconItem>()) {
            shop.icons.push_back(icon->Find<Text>("txtPowerNum")->GetText());
        }
        const BigInteger& factor = GameDataUtils.m_AllMulDic.at("PropsProfit").at(kLine);
        shop.price = GameDataUtils.m_ProductionData[kLine].Price.ToString();
        // Factors are kept in millionths, so x3 reads 3000000. A value of 1 or less is taken as no
        // boost and written as 1000000, so that different ways of storing no boost compare equal.
        shop.factor = (factor > 1 ? factor : BigInteger(1'000'000)).ToString();
        return shop;
    }
    // Compares all three values, including the order of the icons.
    bool operator==(const FlowerShop&) const = default;
    // GoogleTest finds this function by its argument's type and uses it to print both sides of a
    // failed comparison.
    friend void PrintTo(const FlowerShop& shop, std::ostream* out) {
        *out << "icons [";
        for (const std::string& icon : shop.icons) *out << icon << " ";
        *out << "], price " << shop.price << ", factor " << shop.factor;
    }
};

// Items are used only in the main world, and so act only on its lines, though their time runs in every world.
TEST_F(Inventory, AnItemUsedAtHomeActsOnlyOnTheMainWorldsLine) {
    // Holds world 1 at index 0 and world 2 at index 1, read before any item is used, as the
    // measure for every later visit.
    std::vector<FlowerShop> elsewhere;
    for (const int world : {1, 2}) {
        game.GoToWorld(world);
        game.Wait(1.1f);
        elsewhere.push_back(FlowerShop::Now());
    }
    game.GoToWorld(0);
    const FlowerShop home = FlowerShop::Now();
    OpenWith({{"Profit3_3", 0}});
    game.Tap("PropsListCell/BG/Button");
    Game().CloseCurrentPanelNotAnim();
    game.Wait(1.1f);
    const FlowerShop boosted = FlowerShop::Now();
    // The later comparisons prove something only if the item really took effect at home, so a
    // missing boost or icon ends the test here.
    ASSERT_EQ(boosted.factor, "3000000");
    ASSERT_EQ(boosted.icons.size(), home.icons.size() + 1);

    // Visits both other worlds and comes back to world 0, so callers can compare the main world
    // directly afterwards.
    const auto expectOtherWorldsUnmoved = [&](const char* after) {
        for (const int world : {1, 2}) {
            game.GoToWorld(world);
            game.Wait(1.1f);
            EXPECT_EQ(FlowerShop::Now(), elsewhere[world - 1]) << "world " << world << ", " << after;
        }
        game.GoToWorld(0);
        game.Wait(1.1f);
    };
    expectOtherWorldsUnmoved("the item just used");
    EXPECT_EQ(FlowerShop::Now(), boosted);

    // The restart happens while world 1 is current, so the running item is loaded there and not on
    // the world it belongs to.
    game.GoToWorld(1);
    game.Restart(60);
    expectOtherWorldsUnmoved("a restart");
    EXPECT_EQ(FlowerShop::Now(), boosted);

    game.Away(1800);
    game.Wait(1.1f);
    // Equality with the reading from before the use means that the icon, the price and the factor
    // have all gone back.
    EXPECT_EQ(FlowerShop::Now(), home) << "the item ran out";
}

TEST_F(Inventory, TheTwoVideoRowsCoolDownSideBySideAndTheDailyLimitHolds) {
    // Leaves exactly two videos for the day, and the test watches both.
    GameDataUtils.propsAdsWatchNum = GameDataUtils.propsAds.MaxAdsCountOneDay - 2;
    OpenWith({{"TJ-1h", 0}});
    WatchVideo("PropsAdsItem/BG/Button");
    Press("LateButton");
    EXPECT_EQ(game.TextOf("PropsListCell/BG/TitleTop"), "30-minute time jump");
    Press("BG/CloseBtn");

    // Both rows get the same short cooldown, so a wait of 13 seconds outlasts the two only if they
    // run at the same time. A finished cooldown reads -1.
    GameDataUtils.propsAdsCD = GameDataUtils.CurrentAdsBuyTimeJumpCD = 10;
    Press("btnPropeller");
    game.Wait(13);
    EXPECT_EQ(GameDataUtils.propsAdsCD, -1);
    EXPECT_EQ(GameDataUtils.CurrentAdsBuyTimeJumpCD, -1);
    Press("btnClosePanel");

    Press("PropsBtn");
    WatchVideo("PropsAdsItem/BG/Button");
    // One jump came from each video; the first was kept by LateButton.
    EXPECT_EQ(Held("TJ-30Min"), 2);
    // The limit must still hold after a load, which shows that the count of watched videos is
    // saved.
    game.Restart();
    Press("PropsBtn");
    EXPECT_EQ(game.TextOf("PropsAdsItem/BG/Button"), "Come back tomorrow");
}

TEST_F(Inventory, TheButtonCountsTheVideoJumpOnlyWhileOneIsDue) {
    GameDataUtils.isFirstReachLine5 = 0;
    OpenWith({{"TJ-1h", 0}});
    Press("BG/CloseBtn");
    // One is the held jump and one the video that is due.
    EXPECT_EQ(game.TextOf("PropsBtn/CountBG/CountText"), "2");
    // Each case rules out the video on its own: first the daily limit with no cooldown running,
    // then a cooldown with no video watched.
    for (const auto& [watched, cooldown] : {std::pair{GameDataUtils.propsAds.MaxAdsCountOneDay, -1}, {0, 600}}) {
        GameDataUtils.propsAdsWatchNum = watched;
        GameDataUtils.propsAdsCD = cooldown;
        // Switches to whichever world is not current, so that each round really changes world. The
        // time jump counts in both.
        game.GoToWorld(GameDataUtils.CurrentWorld == 0 ? 1 : 0);
        game.Wait(1.1f);
        EXPECT_EQ(game.TextOf("PropsBtn/CountBG/CountText"), "1") << watched;
    }
}

TEST_F(Inventory, AVideoRowsCooldownEndsOnTimeInAnyWorldAndAcrossARestart) {
    const int cooldown = GameDataUtils.propsAds.CD;
    OpenWith({{"TJ-1h", 0}});
    WatchVideo("PropsAdsItem/BG/Button");
    // Shows that watching did start the cooldown, before the value is overwritten below.
    ASSERT_GT(GameDataUtils.propsAdsCD, cooldown - 10);
    const int64_t watched = BasicController::NowTimeIndex();
    // Both cooldowns restart at the full length, level with the time just noted, so one expected
    // value serves for both.
    GameDataUtils.propsAdsCD = GameDataUtils.CurrentAdsBuyTimeJumpCD = cooldown;
    Press("LateButton");
    Press("BG/CloseBtn");

    game.GoToWorld(1);
    game.Wait(100);
    game.Restart(200);
    game.Wait(30);
    // Uses the game's clock instead of adding up 100, 200 and 30, so the time spent in presses,
    // world changes and loading is counted as well.
    const auto left = static_cast<int>(cooldown - (BasicController::NowTimeIndex() - watched));
    EXPECT_NEAR(GameDataUtils.propsAdsCD, left, 3);
    EXPECT_NEAR(GameDataUtils.CurrentAdsBuyTimeJumpCD, left, 3);

    // Two seconds beyond the expected end cover part of the margin allowed above.
    game.Wait(static_cast<float>(left + 2));
    while (game.Top() != "UI_MenuNavigation") Game().CloseCurrentPanelNotAnim();
    Game().OpenPropsView();
    game.Wait(0.5f);
    EXPECT_EQ(game.TextOf("PropsAdsItem/BG/Button"), "Watch a video");
}

TEST_F(Inventory, ADayJumpsPopupPaysOnlyWhenUsedAndCallsBackOnce) {
    int closed = 0;
    for (const char* button : {"LateButton", "UI_TurntableRewardPanel/BackGroup/CloseButton", "UseButton"}) {
        const BigInteger money = GameDataUtils.m_CurrentMoney;
        // The callback must run however the pop-up is closed: put off, closed by its cross or
        // used.
        Game().GetTimeDefinePropsReward("TJ-2d", 2, {&Game(), [&closed] { ++closed; }});
        game.Wait(0.5f);
        // The reward depends on current income, so it is worked out next to the caption that it is
        // compared with.
        const BigInteger worth = MapRoot::CaculateBoosterReward(2 * 86400);
        EXPECT_EQ(game.TextOf("RewardText_2"), "($" + GameDataUtils.GetTillholdMoneyMode(worth, false, true) + ")")
            << "what it pays, as the other time jumps say";
        Press(button);
        EXPECT_EQ(WasPaid(money, 2 * 86400), std::string_view(button) == "UseButton") << button;
    }
    // Two of the three buttons keep the jump; the third uses it up.
    EXPECT_EQ(Held("TJ-2d"), 2);

    // This pop-up is given no callback. Had the one before stayed registered, closing this would
    // raise the count to 4.
    Game().OpenAdsTimeJumpRewardPanel(30);
    game.Wait(0.5f);
    Press("LateButton");
    EXPECT_EQ(closed, 3);
}

}  // namespace
