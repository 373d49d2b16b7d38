/*
 * Plays the share prompts through a headless game: money is raised, a manager is bought or a panel
 * is opened directly, the share button is tapped, and the diamonds before and after are compared.
 * The tests write to the global GameDataUtils that the running game also reads, so order matters:
 * prompts are rearmed before the money is set, and the game gets time to run before its top panel
 * is read. The manager tests also tie the text and picture of a post to the shop line its manager
 * works for.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <regex>

#include "engine/core/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/events/CEventMonitor.h"
#include "framework/panels/BaseView.h"
#include "framework/panels/PanelManager.h"
#include "game/controller/GameController.h"
#include "support/HeadlessGame.h"
#include "support/ShopHelpers.h"
#include "world/ufo/UFOItem.h"

using testing::HasSubstr;

namespace {

class SharingTest : public testing::Test {
protected:
    /// Taps twice, and gives the diamonds that this has paid once all is over.
    int Share(const std::string& button) {
        // The balance is read before the first tap, so a payment for each tap would show up as 40
        // where 20 is expected. The point is worked out only once, because the button may be gone
        // by the second tap and Require would then have nothing to find.
        const int diamonds = GameDataUtils.m_CurrentDiamondNum;
        const Vec2 point = HeadlessGame::PointOf(*game.Require(button));
        game.Tap(point);
        game.Tap(point);
        game.Wait(4);
        return GameDataUtils.m_CurrentDiamondNum - diamonds;
    }
    void HoldMoneyOfRow(int id) {
        // Trigger_condition serves as an exponent here: a row holding 9 gives 10^9. The balance
        // lands exactly on that power, so a prompt has to count reaching the amount, not only
        // passing it. The wait lets the game notice the new balance.
        GameDataUtils.m_CurrentMoney = BigInteger::Pow(10, GameDataUtils.shareItemInfoDict.at(id).Trigger_condition);
        game.Wait(1.5f);
    }
    static void RearmPrompts() {
        // Bound by reference, so the 1 is written into the dictionary itself. Keys that don't
        // begin with M keep their state.
        for (auto& [name, isStillToCome] : GameDataUtils.isFirstReachDict) {
            if (name.starts_with("M")) isStillToCome = 1;
        }
    }

    HeadlessGame game;
};

TEST_F(SharingTest, EachMoneyCardComesOnceAndPaysOnceForAHalfSizeScreenshot) {
    RearmPrompts();
    // Rows 11 and 12 open the same panel, so the panel's name can't tell them apart; the reported
    // event can, as it ends in the row's id.
    const std::pair<int, std::string> cards[]{{9, "UI_CashSharePanel1_1"},
                                              {10, "UI_CashSharePanel1_2"},
                                              {11, "UI_CashSharePanel2"},
                                              {12, "UI_CashSharePanel2"},
                                              {13, "UI_CashSharePanel3"}};
    for (const auto& [id, name] : cards) {
        HoldMoneyOfRow(id);
        ASSERT_EQ(game.Top(), name);
        // Held while the card is open, so that its two buttons can still be examined after the
        // share, when the menu is back on top.
        const Ref<Node> card = game.Require(name);
        const std::string texts = game.TextOf(name);
        EXPECT_THAT(texts, testing::AllOf(HasSubstr(GameDataUtils.myDefaultName), HasSubstr("$1")));
        EXPECT_EQ(Share("btn_Share"), 20);
        EXPECT_EQ(TimesReported(fmt::format("share_open_game_ufo_{}", id)), 1);
        EXPECT_EQ(game.Top(), "UI_MenuNavigation");
        EXPECT_TRUE(card->Find("Bg/btn_Share")->IsActiveSelf() && card->Find("Bg/btn_Close")->IsActiveSelf());
    }
    // Takes whichever file comes first. Directory order is unspecified, so the half width has to
    // hold for each picture the five shares left behind.
    const std::filesystem::directory_iterator shared(DataFolder::Root() / "shared");
    const Bitmap picture = Bitmap::Decode(*DataFolder::Read("shared/" + shared->path().filename().string())).value();
    EXPECT_EQ(picture.width, GameController::CapruerScreen().width / 2);
}

TEST_F(SharingTest, CardsWaitForTheFirstRebirthAndOnlyTheGrandestIsShown) {
    RearmPrompts();
    // With no rebirth the money alone must open nothing. Raising the count to 1 then brings the
    // card without another change of the balance, so the prompt has to stay pending meanwhile.
    GameDataUtils.m_ReSetCount = 0;
    HoldMoneyOfRow(11);
    EXPECT_EQ(game.Top(), "UI_MenuNavigation");
    GameDataUtils.m_ReSetCount = 1;
    game.Wait(1.5f);
    const int diamonds = GameDataUtils.m_CurrentDiamondNum;
    game.Tap("UI_CashSharePanel2/Bg/btn_Close");
    game.Wait(4);
    // All the prompts were rearmed, so a second card could still follow the closed one. Finding
    // the menu here shows that none did, and the unchanged balance shows that closing pays
    // nothing.
    EXPECT_EQ(game.Top(), "UI_MenuNavigation");
    EXPECT_EQ(GameDataUtils.m_CurrentDiamondNum, diamonds);
}

TEST_F(SharingTest, EachPromotedManagerPostsOnceThePlayerIsHome) {
    RearmPrompts();
    for (const int manager : {1, 18, 20, 32}) {
        GameDataUtils.PlayerUpgradeData.HadBoughtVipUpgrade.at(manager) = false;
        GameDataUtils.m_CurrentMoney = GameDataUtils.VipUpgradeDataInfoList.at(manager).Price;
        Game().OpenUIUpgradePanel("vip", false);
        Events::DisPatchEvent("UIUpgradePanelBuyVip", {.BoughtVipIndex = manager});
        game.Wait(0.5f);
        // The purchase happens while the upgrade panel is open, and the post must not cover it.
        // Only after that panel is closed may the post appear.
        EXPECT_EQ(game.Top(), "UI_UpgradePanel");
        Game().CloseCurrentPanel();
        game.Wait(1);
        ASSERT_EQ(game.Top(), "UI_ManagerSharePanel") << "manager " << manager;
        EXPECT_EQ(Share("btn_Share"), 20);
    }
}

TEST_F(SharingTest, EveryPostShowsItsManager) {
    const struct {
        int target;
        const char* name;
        const char* portrait;
    } managers[]{{4, "Pixel", "vip_5"}, {-1, "Sterling", "vip_11"}, {-2, "Gloria", "vip_12"}};
    for (int id = 1; id <= 8; ++id) {
        // The remainder mixes rows and managers: ids 3 and 6 take the first entry, 1, 4 and 7 the
        // second, 2, 5 and 8 the third. Name and portrait therefore have to follow the target,
        // whatever the row's id, and this includes the negative targets.
        const auto& [target, name, portrait] = managers[id % 3];
        Game().OpenUIManagerSharePanel(id, target);
        game.Wait(0.3f);
        EXPECT_EQ(game.TextOf("Bg/frame/txt_Name"), name);
        EXPECT_EQ(game.Require("HeadImg/img_HeadImg")->Get<Image>()->GetSprite().Name(), portrait);
    }
}

/// The line whose room a post's picture shows, in the world whose rooms it is drawn from; -1 for none.
int LineShownIn(const std::string& post, int world) {
    const std::string picture = Resources::Read("Sprite/FriendInvite/" + post, ".svg");
    std::smatch room;
    const std::regex roomOfWorld(fmt::format(R"re(/business_{}_sprite_(\d+)")re", world));
    return std::regex_search(picture, room, roomOfWorld) ? std::stoi(room[1]) - 1 : -1;
}

TEST_F(SharingTest, EveryManagersPostTellsOfThatManagersOwnShopInEveryLanguage) {
    int rows = 0;
    for (const int world : {0, 1}) {  // the share prompts' two kinds of manager row; the event worlds have none
        if (world > 0) game.GoToWorld(world);
        for (const std::string& language : GameState::LanguageType) {
            Game().SetLanguage(language);
            for (const auto& [id, row] : GameDataUtils.shareItemInfoDict) {
                if (row.Type != fmt::format("Manager_{}", world)) continue;
                // A row is visited once for each language but counted only in English, so the
                // total can be compared with the size of the table at the end.
                rows += language == "EN";
                // For manager rows Trigger_condition is an index into the manager list, not an
                // exponent as it is for the money rows.
                const int line = GameDataUtils.VipUpgradeDataInfoList.at(row.Trigger_condition).vipTargetProductID;
                SCOPED_TRACE(fmt::format("row {} in {}, the manager of line {}", id, language, line));
                ASSERT_GE(line, 0) << "a post tells of one shop";
                const std::string shop = GameDataUtils.GetUnitLanguageStr(fmt::format("props_{}_{}", world, line + 1),
                                                                          LanugageChunk::propsStr);
                EXPECT_EQ(LineShownIn(row.GIF, world), line) << row.GIF;

                Game().OpenUIManagerSharePanel(id, line);
                game.Wait(0.3f);
                const Ref<Text> text = game.Require("UI_ManagerSharePanel/Bg/frame/txt_Content")->Get<Text>();
                EXPECT_THAT(text->GetText(), HasSubstr(shop));
                EXPECT_EQ(text->FittedFontSize(), text->FontSize()) << "the card's text fits at its full size";
                Game().CloseCurrentPanel();
                game.Wait(0.3f);
            }
        }
    }
    const auto isManagers = [](const auto& entry) { return entry.second.Type.starts_with("Manager"); };
    // Counts manager rows of whatever world, so a row for a world that the loop above leaves out
    // would make the totals differ.
    EXPECT_EQ(rows, std::ranges::count_if(GameDataUtils.shareItemInfoDict, isManagers)) << "every manager row is told";
}

TEST_F(SharingTest, TheFlyingBonusPaysOnceAndCountsTheShare) {
    UFOItem::GrantReward("share", {}, {});
    game.Wait(0.5f);
    // The amount comes from the bonus table, not the 20 of the cards. Share taps twice, so the
    // count of 1 below also shows that the second tap was ignored.
    EXPECT_EQ(Share("ShareButton"), GameDataUtils.m_UFOSolotData[0].ufoCrystalBonus);
    EXPECT_EQ(GameDataUtils.TotalUfoShareCount, 1);
    EXPECT_EQ(game.Top(), "UI_MenuNavigation");
}

TEST_F(SharingTest, TheGuideSharesTheGamesIconAndPaysOnce) {
    Game().m_Pm->OpenPanel<BaseView>("UI_ShareGuidePanel", "Prefabs/UI/Panel/World_0/UI_ShareGuidePanel");
    game.Wait(0.5f);
    EXPECT_EQ(Share("btn_Share"), 20);
    EXPECT_FALSE(std::filesystem::is_empty(DataFolder::Root() / "shared"));
}

}  // namespace
