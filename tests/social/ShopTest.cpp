/*
 * Drives the diamond shop, its carousel, the gift packs and the interstitial offer through a
 * headless game, then compares balances, visible texts and the panel on top. Each test builds its
 * own game and acts either by tapping or by calling a panel's method directly. Many purchases are
 * tried twice in a row to show that they pay once. Result panels lie on top of each other and have
 * to be dismissed from the top down, and waits leave room for animations and delayed payments.
 */
#include <gmock/gmock.h>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LoopList.h"
#include "engine/ui/Text.h"
#include "game/controller/GameController.h"
#include "host/DesktopHost.h"
#include "platform/sdk/SDKSupervisorDemo.h"
#include "production/rules/LineOffers.h"
#include "social/shop/BannerContoller.h"
#include "social/shop/RandomScreenAdsPanel.h"
#include "social/shop/UIGetDiamondPanel.h"
#include "social/shop/UI_CommonPack_Mono.h"
#include "support/HeadlessGame.h"
#include "support/ShopHelpers.h"
#include "world/hub/MapRoot.h"

namespace {

constexpr char kHome[] = "UI_MenuNavigation";
constexpr char kCarousel[] = "HorizontalScroll_Infinity";

int Diamonds() { return GameDataUtils.m_CurrentDiamondNum; }

/// The page in view, and the page whose dot is lit.
std::string Banner(const HeadlessGame& game) {
    // Page nodes count from one but are reported from zero, while the dots already count from
    // zero: Page2 with Point1 lit gives "page 1, dot 1". Nothing visible gives an empty text, and
    // two pages visible at once are both written, so a comparison with a single page fails.
    std::string shown;
    for (int page = 0; page < 3; ++page) {
        if (game.Visible("Page" + std::to_string(page + 1))) shown += "page " + std::to_string(page);
    }
    for (int page = 0; page < 3; ++page) {
        if (game.Visible("Point" + std::to_string(page) + "/light")) shown += ", dot " + std::to_string(page);
    }
    return shown;
}

void Dismiss(HeadlessGame& game, std::string_view panel, std::string_view button) {
    // A failed ASSERT leaves only this helper: the button is not pressed, the failure is recorded,
    // and the calling test runs on.
    ASSERT_EQ(game.Top(), panel);
    Press(game, button);
}

}  // namespace

TEST(DiamondShop, SellsEachPackAndThenDropsItsNotice) {
    HeadlessGame game;
    Press(game, "DiamondShopButon");
    EXPECT_TRUE(game.Visible("AdsRoot"));
    EXPECT_FALSE(game.Visible("DiscountCostText") || game.Visible("DiscountTag"));
    const Ref<Node> list = game.Require("UI_DiamondShopPanel/bg/ScrollViewController");

    for (int row = 0; row < 5; ++row) {
        const int before = Diamonds();
        const int amount = GameDataUtils.DiamondShopInfoList[row].GetDiamondNum;
        // Looked up from the row itself, because the same button name occurs in each of the five
        // rows.
        game.Tap(game.PointOf(*list->Find("Viewport/Content")->Child(row)->Find("btnBuy")));
        game.Wait(0.5f);
        EXPECT_EQ(game.TextOf("Text_1/Text_0"), std::to_string(amount));
        Dismiss(game, "UI_GetDiamondPanel", "OKButton");
        EXPECT_EQ(Diamonds(), before + amount);
    }
    EXPECT_FALSE(game.Visible("AdsRoot"));
    // With the notice gone the list takes a new place and height, which are pinned here as layout
    // values.
    EXPECT_FLOAT_EQ(list->AnchoredPosition().y, -1118);
    EXPECT_FLOAT_EQ(list->SizeDelta().y, 1023.2f);
}

TEST(DiamondShop, CarouselTurnsFollowsSwipesAndEndsWithThePanel) {
    HeadlessGame game;
    Press(game, "DiamondShopButon");
    EXPECT_EQ(Banner(game), "page 1, dot 1");
    game.Wait(5);
    EXPECT_EQ(Banner(game), "page 0, dot 0");

    const Ref<LoopList> list = game.Require(kCarousel)->Get<LoopList>();
    const Vec2 middle = game.PointOf(*list->GetNode());
    // A swipe to the left goes to the next cell and one to the right to the previous: 3, then 2,
    // 1, 0 and -1. The index is not wrapped, so a cell below zero still has to be turned into an
    // existing page.
    for (const auto& [swipe, cell] : {std::pair{-200.0f, 3}, {200.0f, 2}, {200.0f, 1}, {200.0f, 0}, {200.0f, -1}}) {
        game.Drag(middle, middle + Vec2{swipe, 0}, 0.1f);
        game.Wait(0.5f);
        EXPECT_EQ(list->GetCurrentIndex(), cell);
    }
    EXPECT_EQ(Banner(game), "page 1, dot 1") << "mirrored to the left of the first cell";
    EXPECT_EQ(game.Top(), "UI_DiamondShopPanel") << "a swipe is no tap";

    Game().CloseCurrentPanelNotAnim();
    // Updates the content after the shop has closed. This must not put the carousel's next turn
    // back into the scheduler. The list is still held, so its key can be read.
    Game().UpdateScrollContent();
    EXPECT_FALSE(Scheduler().IsPending(list->GetNode()->Get<BannerContoller>()->AutoMoveKey()));
}

TEST(DiamondShop, ItsCarouselLeavesTheFlyingBonusOnesTurning) {
    HeadlessGame game;
    Game().OpenUIUFOADSPanel(1000, {});
    game.Wait(0.5f);
    // The path names the panel because the shop's carousel has the same node name.
    const Ref<LoopList> bonus = game.Require("UI_UFOAdsPanel/bg/HorizontalScroll_Infinity")->Get<LoopList>();
    Game().OpenDiamondShopPanel();
    game.Wait(0.5f);
    Game().CloseCurrentPanel();
    game.Wait(1);
    ASSERT_EQ(game.Top(), "UI_UFOAdsPanel");
    const int shown = bonus->GetCurrentIndex();
    // Longer than the 5 seconds in which the shop's carousel turned in the test above, so a bonus
    // carousel that still runs must have moved on by now.
    game.Wait(5.5f);
    EXPECT_NE(bonus->GetCurrentIndex(), shown);
}

TEST(DiamondShop, StarterPackIsSoldOnceAndLeavesTheBanner) {
    HeadlessGame game;
    GameDataUtils.m_NewPlayerGuideData.UnlockCounselor = false;
    Game().OpenDiamondShopPanel();
    game.RunFrames(20);
    // A single page is shown without a dot.
    EXPECT_EQ(Banner(game), "page 0");
    const int diamonds = Diamonds();
    const Ref<Button> page = game.Require("Page1")->Get<Button>();
    const Vec2 middle = game.PointOf(*page->GetNode());
    // Swipes both ways over the page, which is itself the buy button. The balance below would
    // change if the end of a drag counted as a click.
    for (const float swipe : {-200.0f, 200.0f}) game.Drag(middle, middle + Vec2{swipe, 0}, 0.1f);
    game.Wait(0.5f);
    EXPECT_EQ(Diamonds(), diamonds) << "a swipe across the only page is no tap";
    EXPECT_EQ(Banner(game), "page 0");
    // Worked out before the clicks, since the sum needs the balance from before the sale.
    const BigInteger money = GameDataUtils.m_CurrentMoney + MapRoot::CaculateBoosterReward(864000);

    // Both clicks come without a frame between them, so the first has to block the second by
    // itself. Two sales would give 400 diamonds, not 200.
    page->Click();
    page->Click();
    EXPECT_EQ(Diamonds(), diamonds + 200);
    EXPECT_EQ(GameDataUtils.m_CurrentMoney, money);
    EXPECT_EQ(game.Top(), "UI_GetTimeJumpAndMorePrestigePanel");
    // The sale opens two results, and the one for the diamonds lies beneath the one for the money.
    EXPECT_EQ(GameController::GetPrePanelName(), "UI_GetDiamondPanel");
    EXPECT_EQ(Banner(game), "");
    EXPECT_FLOAT_EQ(game.Require("UI_DiamondShopPanel/bg/ScrollViewController")->SizeDelta().y, 1397.2f);
}

TEST(DiamondPopUps, TheResultRunsItsFollowUpOnce) {
    HeadlessGame game;
    int followUps = 0;
    Game().OpenGetDiamondPanel(5, 7, Callback<>::Unowned([&] { ++followUps; }));
    // Closed twice with no time in between, so the second call meets a panel that is already
    // closing. The panel is then opened again without a follow-up, and the count must stay at 1:
    // the earlier follow-up may not be kept for the next opening.
    Game().GetDiamondPanel->CloseThisPanel();
    Game().GetDiamondPanel->CloseThisPanel();
    game.Wait(1);
    Game().OpenGetDiamondPanel(5, 1);
    game.Wait(0.5f);
    Dismiss(game, "UI_GetDiamondPanel", "OKButton");
    EXPECT_EQ(followUps, 1);
    EXPECT_EQ(game.Top(), kHome);
}

TEST(DiamondPopUps, AGiftPaysOnceWhenItsFlightLands) {
    HeadlessGame game;
    const int diamonds = Diamonds();
    Game().OpenUIGetLittleDiamondPanel(3, 10);
    game.Wait(0.5f);
    const Ref<Button> collect = game.Require("BackButton")->Get<Button>();
    collect->Click();
    collect->Click();
    // The collection is counted at once, but the diamonds stay the same until the flight lands.
    // Restarting before that must still pay the 10, and only once in spite of the two clicks.
    EXPECT_EQ(GameDataUtils.x3bufFreceiveNum3, 1);
    EXPECT_EQ(Diamonds(), diamonds);
    game.Restart();
    EXPECT_EQ(Diamonds(), diamonds + 10) << "quitting lands the flight";
}

TEST(GiftPack, GrantsOnceAndClosesAfterItsPopUps) {
    // Starts the multiplier from a known 1, so the 4 expected at the end is the work of one pack.
    HeadlessGame game({.prepare = [] { GameDataUtils.m_BoosterSaveData.AllBoosterMultiplyNum = 1; }});
    const int diamonds = Diamonds();
    GameDataUtils.currentGiftBagID = 10001;
    Game().OpenUICommonPack_Mono(10001);
    game.Wait(0.5f);
    EXPECT_EQ(game.TextOf("txtCountdown"), "02:00:00");
    // Time passes before the pack is closed and reopened from the menu. A countdown that started
    // afresh on opening would show 02:00:00 again, not 01:59.
    game.Wait(10);
    Press(game, "btnClose");
    Press(game, "Grid4/TurntableButton");
    EXPECT_THAT(game.TextOf("txtCountdown"), testing::StartsWith("01:59:"));
    EXPECT_EQ(game.TextOf("txtBuy"), "$0.99");
    EXPECT_EQ(game.TextOf("txtCollect"), "Diamonds X60");

    Press(game, "UI_CommonPack/BackGroup/btnBuy");
    // Calls the handler directly after the tap, as a second purchase while the first is still
    // showing its results.
    Game().UICommonPack_Mono->OnBtnBuyClick();
    // The three results come in this order, and Dismiss fails on any other. The button's full path
    // is given because the diamond panel has an OKButton too.
    Dismiss(game, "UI_GetTimeJumpAndMorePrestigePanel", "UI_GetTimeJumpAndMorePrestigePanel/BackGroup/OKButton");
    Dismiss(game, "UI_GetDiamondPanel", "OKButton");
    Dismiss(game, "UI_TurntableRewardPanel", "LateButton");
    game.Wait(1);
    EXPECT_EQ(game.Top(), kHome);
    EXPECT_FALSE(game.Visible("Grid4"));
    EXPECT_FALSE(Scheduler().IsPending("CommonPackUpdateActivityTime"));

    // A third attempt, on the reopened pack that is already sold. The totals below cover the whole
    // test and still amount to a single pack.
    Game().OpenUICommonPack_Mono(10001);
    Game().UICommonPack_Mono->OnBtnBuyClick();
    EXPECT_EQ(Diamonds(), diamonds + 60);
    EXPECT_EQ(GameDataUtils.m_BoosterSaveData.AllBoosterMultiplyNum, 4);
    EXPECT_EQ(PropsOwned("TJ-1d"), 1);
    EXPECT_TRUE(GameDataUtils.IsPurchaser);
}

TEST(GiftPack, TheEventWorldsPackComesWithItsFourthLine) {
    HeadlessGame game;
    // The main world's pack was offered, and has run out.
    GameDataUtils.currentGiftBagID = 10001;
    GameDataUtils.currentMainWorldGiftBagTime = 0;
    game.Wait(1);
    game.GoToWorld(2);
    game.Wait(1);
    while (game.Top() != kHome) Game().CloseCurrentPanelNotAnim();
    // Sets the lines active directly, which by itself offers nothing; the call after the loop has
    // to bring up the pack.
    for (int line = 0; line < 4; ++line) GameDataUtils.m_ProductionData[line].Active = true;
    LineOffers::AfterUnlock();
    game.Wait(0.5f);
    ASSERT_EQ(game.Top(), "UI_CommonPack");
    EXPECT_NE(game.TextOf("txtCountdown"), "00:00:00");
    Press(game, "UI_CommonPack/BackGroup/btnBuy");
    // The two worlds keep separate flags. This sale moves only the event world's flag to 2, while
    // the main world's stays at 1.
    EXPECT_EQ(GameDataUtils.isBuyGiftActivity, 2);
    EXPECT_EQ(GameDataUtils.isBuyGift, 1) << "the main world's pack is still to be had";

    while (game.Top() != kHome) Game().CloseCurrentPanelNotAnim();
    game.GoToWorld(0);
    game.Wait(2);
    EXPECT_EQ(GameDataUtils.currentMainWorldGiftBagTime, 0);
    EXPECT_FALSE(game.Visible("Grid4")) << "the main world's offer that ran out stays over";
}

TEST(GiftPack, EachPackShowsItsOwnPictureAndHoldsAllThreeGoods) {
    HeadlessGame game;
    int packs = 0;
    for (const DiscountPackItemInfo& pack : GameDataUtils.DiscountPackItemInfoList) {
        // Puts the flag back to 1, so that the pack sold in the previous round doesn't block this
        // one.
        GameDataUtils.isBuyGift = 1;
        const int diamonds = Diamonds();
        const int multiplier = GameDataUtils.m_BoosterSaveData.AllBoosterMultiplyNum;
        Game().OpenUICommonPack_Mono(pack.PackID);
        EXPECT_TRUE(Game().UICommonPack_Mono->Find<Image>("BackGroup/imgTopic")->GetSprite() ==
                    GameController::LoadEventSprite(pack.PackImg, 1));
        Game().UICommonPack_Mono->OnBtnBuyClick();
        EXPECT_GT(Diamonds(), diamonds);
        EXPECT_GT(GameDataUtils.m_BoosterSaveData.AllBoosterMultiplyNum, multiplier);
        // Counts the pack within the check: one item must be owned after the first, two after the
        // second. This relies on a new game owning none.
        EXPECT_EQ(PropsOwned("TJ-1d"), ++packs);
        while (game.Top() != kHome) Game().CloseCurrentPanelNotAnim();
    }
    // Also keeps the test from passing on an empty list, for which the loop would check nothing.
    EXPECT_EQ(packs, 4);
}

TEST(Prices, EveryShopWritesThemOneWay) {
    HeadlessGame game;
    const struct {
        int pack;
        const char* price;
        const char* struckOut;
    } packs[] = {{10001, "$0.99", "$3.99"}, {10002, "$2.99", "$7.99"}, {20001, "$9.99", "$16.99"}};
    for (const auto& [pack, price, struckOut] : packs) {
        Game().OpenUICommonPack_Mono(pack);
        game.Wait(0.5f);
        EXPECT_EQ(game.TextOf("txtBuy"), price) << pack;
        EXPECT_EQ(game.TextOf("txt_FakeCost"), struckOut) << pack;
        while (game.Top() != kHome) Game().CloseCurrentPanelNotAnim();
    }
    Game().OpenDiamondShopPanel();
    game.Wait(0.5f);
    const Ref<Node> rows = game.Require("UI_DiamondShopPanel/bg/ScrollViewController/Viewport/Content");
    // The shop's own rows must write the price in the same form as the packs above.
    EXPECT_EQ(rows->Child(0)->Find<Text>("txtCashCost")->GetText(), "$0.99");
}

TEST(InterstitialOffer, PaysTwoDiamondsWithOrWithoutAnAdvertisement) {
    HeadlessGame game;
    int offers = 0;
    for (const bool hasAd : {true, false}) {
        const int diamonds = Diamonds();
        // Without a host no advertisement can play, and the offer must pay all the same. The host
        // is put back before the taps that collect the reward.
        if (!hasAd) Bridge::SetHost(nullptr);
        // Passes 0 and then 1, while offers itself is already 1 and then 2. The checks below use
        // the raised number, for the stored count as well as for the name of the reported event.
        Game().OpenRandomScreenAdsPanel(offers++);
        const Ref<Button> button = Game().randomScreenAdsPanel->Find<Button>("ClickShowAds");
        // The button stays locked for about a second: still off at 0.9 seconds, and ready for the
        // tap at 1.1.
        game.Wait(0.9f);
        EXPECT_FALSE(button->IsInteractable());
        game.Wait(0.2f);
        game.Tap("ClickShowAds");
        game.Wait(1);
        EXPECT_EQ(Sdk().ADSPlaying(), hasAd);
        EXPECT_FALSE(button->IsInteractable());

        game.Until("TapHint", 10);
        Bridge::SetHost(&game.Host());
        game.Tap("ClickShowAds");
        game.Tap("ClickShowAds");
        game.Wait(4);
        EXPECT_EQ(game.Top(), kHome);
        EXPECT_EQ(Diamonds(), diamonds + 2);
        EXPECT_EQ(GameDataUtils.CurrentShowAdsCount, offers);
        EXPECT_EQ(TimesReported("Interstitial_badUser_daily_reward_" + std::to_string(offers)), 1);
    }
}

TEST(InterstitialOffer, ComesByItselfToAnOldPlayerWhoHasBoughtNothing) {
    HeadlessGame game({.prepare = [] { GameDataUtils.BirthDayNetDate = DateTime(2026, 2, 1).ToString(); }});
    // Shortens the countdown to the offer, so that it comes within the 10 seconds allowed below.
    // Nothing in the test opens the panel itself.
    MapRoot::Instance()->currentScreenAdsCountTime = 2;
    EXPECT_TRUE(game.WaitFor([&] { return game.Top() == "UI_RandomScreenAdsPanel"; }, 10));
}
