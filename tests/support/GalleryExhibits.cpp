// What the gallery shows: a line for each panel, and one more for each of its tabs and notable states.

#include "engine/core/Services.h"
#include "engine/ui/Text.h"
#include "framework/events/CEventMonitor.h"
#include "framework/events/CEventObj.h"
#include "framework/panels/PanelManager.h"
#include "game/controller/GameController.h"
#include "mainscreen/hud/UIFixedUIMain.h"
#include "social/mail/ServerMailController.h"
#include "state/GameDataUtils.h"
#include "support/Gallery.h"
#include "support/HeadlessGame.h"
#include "world/hub/MapRoot.h"

namespace Gallery {
namespace {

using Step = std::function<void(HeadlessGame&)>;

// Fills the last column of a row in place of a bare true. A row without it must be undone by
// closing its panels, since Walk goes on with the same game.
constexpr bool kLasting = true;
// The wait between two joined steps. An exhibit's own seconds come on top of it, after the last
// step.
constexpr float kPopSeconds = 0.4f;

/// An amount with as many digits as a text can get.
BigInteger Fortune() { return BigInteger::Pow(10, 18) * 888'888; }

/// A step that calls an operation of the controller.
template <class Result, class... Parameters, class... Arguments>
Step Call(Result (GameController::*operation)(Parameters...), Arguments... arguments) {
    // The arguments are copied into the step, because it runs long after the table was built.
    // Game() is asked for only at that point, so the same step works for whichever game is
    // running. A pointer to a member function carries no default arguments, so a row has to spell
    // out each one. What the operation returns is dropped.
    return [=](HeadlessGame&) { (Game().*operation)(arguments...); };
}

// For actions that need the controller or the data but not the headless game. As with the other
// steps, nothing happens until the exhibit is opened, so the action may look things up that do not
// exist yet when the table is built.
Step Do(std::function<void()> action) {
    return [=](HeadlessGame&) { action(); };
}

// Keeps the pointer and not a copy of the text, so the path must outlive the table. The string
// literals in the rows do.
Step Tap(const char* path) {
    return [=](HeadlessGame& game) { game.Tap(path); };
}

/// Taps the middle of the screen until something shows.
Step TapUntil(const char* path) {
    return [=](HeadlessGame& game) {
        // Looks before it taps, so something that already shows costs no tap. At a quarter of a
        // second each, the 80 taps span about 20 seconds of waiting; after that it is up to
        // Require.
        for (int taps = 0; taps < 80 && !game.Visible(path); ++taps) {
            game.Tap(Vec2{540, 960});
            game.Wait(0.25f);
        }
        game.Require(path);
    };
}

// Pause(0) serves the exhibits that are already on the home screen: they need a step, but have
// nothing to open.
Step Pause(float seconds) {
    return [=](HeadlessGame& game) { game.Wait(seconds); };
}

/// Turns the wheel over the middle of the screen.
Step Scroll(float notches) {
    // The point is fixed, so the wheel acts on whatever lies under it at that moment. Join this
    // after the step that opens the list.
    return [=](HeadlessGame& game) { game.Wheel({540, 1100}, notches); };
}

/// One step, a moment for a panel to open, and the next.
Step operator>>(Step first, Step second) {
    // Chains group from the left: a >> b >> c is (a >> b) >> c and waits 0.4 seconds twice. A
    // plain function that takes a HeadlessGame& can be joined as it is, as long as the other side
    // is already a Step; two plain functions cannot, since neither is of a class type.
    return [=](HeadlessGame& game) {
        first(game);
        game.Wait(kPopSeconds);
        second(game);
    };
}

// Stands in for the answer that an operation wants to report back, where an exhibit has no use for
// it.
const Callback<> kNothing;

// ---- States ----

void ShowEveryNotice() {
    UIFixedUIMain& hud = *Game().FixedUIMain;
    // The event gets the address of an entry in GameDataUtils, not of a local copy, so it still
    // points at something after this function has returned.
    Events::DisPatchEvent("MilestoneCompleteTipsApper",
                          {.MilestoneData = &GameDataUtils.m_WorldMilestoneData.front().front()});
    hud.SendUFOState("normal", {});
    // These figures are only set, and nothing here announces them. Whatever displays them has to
    // pick them up during the two seconds that the exhibit waits.
    GameDataUtils.currentGiftBagID = 10001;
    GameDataUtils.currentMainWorldGiftBagTime = 7200;
    GameDataUtils.giftBagPackAppear = GameDataUtils.isBuyGiftActivity = 1;
}

void AnnounceBuilding() {
    Game().FixedUIMain->OpenFameResetRedPoint(false);
    Game().OpenAndCloseReSetTips(true, 2, 0);
    Game().ApperTopNewTowerTips(1);
}

// Leaves the reward panel open. The chest exhibits want just that; FillInventory has to close it
// each time.
void OpenChest() { Game().m_MapRoot->OpenChestGetReward("Deluxe"); }

void FillInventory(HeadlessGame& game) {
    // Plays no reward show to its end: each panel gets one frame and is closed before the next
    // chest, so the panels do not pile up. The step ends where it began, and the rows that use it
    // can go on from the home screen.
    for (int chest = 0; chest < 4; ++chest) {
        OpenChest();
        game.RunFrames(1);
        Game().CloseCurrentPanelNotAnim();
    }
}

Step Mail(int row) {
    return Do([=] {
        // The row counts in the order in which the dictionary is walked, and the entry is looked
        // up when the step runs. std::next does not check the end, so there must be more mails
        // than the row's number. The inbox comes first in the table because its panel is passed
        // along.
        const auto mail = std::next(ServerMailController::Instance().mailDataDict.begin(), row);
        Game().OpenMailNewsPanel(Game().uIMailShowNewPanel, mail->first);
    });
}

// Needs both steps that the table puts before it: FillInventory, so that there is a first asset
// for at(0), and the booster panel, which is passed along.
void OpenFirstAsset() { Game().OpenAssetsTipsPanel(GameDataUtils.PermanentPropsList.at(0), Game().boosterPanel); }

// Sets the reward and the place by hand, so the panel can be shown in the main world without an
// event having been played and won.
void OpenRankReward() {
    GameDataUtils.playerRewardID = GameDataUtils.playerRankPos = 1;
    Game().OpenActivityRankRewardGetPanel(true);
}

// The id is looked up when the step runs. The booster panel is passed along, so a row has to open
// it first.
Step Booster(int id) {
    return Do(
        [=] { Game().OpenConfirmBuyBoosterPanel(Game().boosterPanel, GameDataUtils.BoosterItemDataList.at(id)); });
}

// Shows the prize of a chosen row without a spin, so the picture does not depend on luck.
Step Prize(int row) {
    return Do([=] { Game().OpenTurntableRewardPanel(GameDataUtils.m_TurntableData.at(row)); });
}

Step Promotion(GameEventType type) {
    return Do([=] { Game().OpenEventPromotePanel(GameDataUtils.GetGameEventData(type), 100'000); });
}

// One panel serves many purchases, and the purpose tells it which. The two texts are passed on as
// they are; rows whose purpose needs none leave them out. Both callbacks stay empty, since no
// exhibit goes through with the purchase.
Step Spend(const char* purpose, const char* first = "", const char* second = "") {
    return Call(&GameController::OpenEnoughtDiamondPanel, purpose, kNothing, kNothing, first, second);
}

void OpenFullRanking() {
    GameDataUtils.FBbtnStageIndex = 1;
    GameDataUtils.FbUserNameStr = "Maximiliane Bellweather";
    // The panel opens first and its list is replaced afterwards, so that entries which opening it
    // may have brought in do not mix with these twelve.
    Game().OpenRichRankPanel();
    GameDataUtils.rankInfoList.clear();
    constexpr int kOwnPlace = 9;
    for (int place = 1; place <= 12; ++place) {
        const bool isOwn = place == kOwnPlace;
        // Whole division keeps the scores falling with the place: 24000 for the first, 2666 for
        // the ninth, 2000 for the twelfth. The buildings go from 8 down to 1 at the eighth place
        // and are 0 from the ninth on, the player's own row included. The names come from entries
        // 1 to 12 of the random list, without the ninth, so it must hold at least 13.
        GameDataUtils.rankInfoList.push_back(
            {.rankingIndex = place,
             .nickName = isOwn ? GameDataUtils.FbUserNameStr : GameDataUtils.randomNameList.at(place),
             .rankingData = 24'000 / place,
             .buildId = 8 / place,
             .isOwn = isOwn ? 1 : 0});
    }
    // Places count from 1 and the list from 0, so the ninth place is entry 8. This copies the row,
    // so it has to follow the loop that fills the list.
    GameDataUtils.myInfo = GameDataUtils.rankInfoList.at(kOwnPlace - 1);
    // The panel is already open, so it has to be told that the list is a different one now.
    Events::DisPatchEvent("RefreshRank");
}

void OpenInviteResult() {
    // Set before the panel opens, as no event follows here to make it read the list again.
    GameDataUtils.inviteResultList = {{"Amber Otter", ""}, {"Brisk Heron", ""}, {"Cosy Tailor", ""}};
    Game().OpenInviteResultPanel();
}

/// The one panel that has no open operation.
void OpenShareGuide() {
    Game().m_Pm->OpenPanel<BaseView>("UI_ShareGuidePanel", "Prefabs/UI/Panel/World_0/UI_ShareGuidePanel");
}

/// Tries every tip on the guide's card, and leaves the one that fits it worst.
void ShowTightestTip(HeadlessGame& game) {
    // Stands for all the tips with a single exhibit. The chosen one stays on the card, so the
    // Proofreader reads it afterwards and reports it if even that one does not fit.
    const Ref<Text> card = game.Require("txtGuideTips_Txt")->Get<Text>();
    std::vector<std::pair<float, std::string>> tips;
    for (const auto& [key, tip] : GameDataUtils._languageInfor.GuideStr) {
        card->SetText(tip);
        // A tip that overflows or lacks a glyph scores 0, which is below any real font size, so it
        // beats one that merely had to shrink. Of the scores 32, 0 and 28 the 0 is chosen, and
        // without it the 28. The text has to be set first, because the card measures what it
        // holds.
        tips.emplace_back(card->Overflows() || card->HasMissingGlyph() ? 0 : card->FittedFontSize(), tip);
    }
    // Equal scores are settled by the text itself, so the choice does not change from run to run.
    // There must be at least one tip, as an empty list has no minimum.
    card->SetText(std::ranges::min(tips).second);
}

Step InviteReward(int rung) {
    return Do([=] {
        // With the rung's own picture, as the invite panel hands it over.
        const RewardItemInfo& reward = GameDataUtils.rewardItemInfoDict.at(rung);
        Game().OpenGetRewardPanel(GameController::LoadAtlasWorldSprite(TexturePackPath::SingleIcon, reward.icon, 1),
                                  reward, {});
    });
}

Step DataNotice(Notice::Kind kind, const char* path) {
    // Passes a list with a single notice in it. The long paths in the table put the panel's line
    // breaks to the test.
    return Do([=] { Game().OpenDataNoticePanel({{kind, path}}); });
}

Step Guide(GuideType guide) {
    return Do([=] {
        // Starts the guide from its first step, whatever the stage or the played save had reached.
        // It has to happen before the guide opens.
        GameDataUtils.GuideProgress(guide).StepIndex = 0;
        Game().OpenPlayerGuideController(guide);
    });
}

// Rows are visited in this order, and most share one game, so a row finds what earlier ones left.
// The empty props list comes before the first chest, and the signed-out ranking before the full
// one. Lasting rows stand near the end to save restarts: an unfiltered tour of world 0 needs three
// games, the other worlds one. Two rows may share a name only if their worlds differ, since the
// picture is named after it.
std::vector<Exhibit> MakeExhibits() {
    using G = GameController;
    using enum GameEventType;
    // The beginnings that several rows share. Those that tap a button expect the home screen, so
    // they can only stand first in a chain or after a step that returns there.
    const Step info = Tap("btnInfo");
    const Step upgrades = Tap("btnUpgrade");
    const Step boosters = Call(&G::OpenUIBoosterPanel, false, true);
    const Step fame = Tap("btnRebirth");
    const Step inbox = Tap("btnEmail");
    const Step intro = Call(&G::OpenBeginPanel);
    // The type picks what the panel hands out: the rows use 0 for money, 1 for fame and 2 for the
    // multiplier. Call takes the amount by value, so the step does not hold on to the temporary
    // that the reference stands for.
    const auto reward = [](int type, const BigInteger& amount) {
        return Call(&G::OpenGetTimeJumpAndMorePrestigePanel, type, amount, kNothing, -1);
    };

    // clang-format off
    return {
        // The home screen
        {"UI_MainFactory", "", kAll, Pause(0)},
        {"UI_MenuNavigation", "", kAll, Pause(0)},
        {"UI_FixedUIMain", "", kAll, Pause(0)},
        {"UI_CameraMask", "", kMain, Call(&G::OpenCameraMask, true)},
        {"UI_MessagePanel", "milestones", kAll, info >> Tap("MilestoneButton")},
        {"UI_MessagePanel", "buildings", kHomelands, info >> Tap("TowerButton")},
        {"UI_MessagePanel", "career", kAll, info >> Tap("StatisticsButton")},
        {"UI_MilestoneViewPanel", "", kAll, Call(&G::OpenMilestoneViewPanel, 1)},
        {"UI_MilestoneViewPanel", "all", kAll, Call(&G::OpenMilestoneViewPanel, kLineCount)},
        {"UI_MaxMilestonePanel", "", kAll, Call(&G::OpenUIMaxMilestonePanel)},
        {"UI_SettingPanel", "", kAll, Call(&G::OpenSettingPanel)},
        {"UI_SetLanguagePanel", "", kMain, Call(&G::OpenSetLanguagePanel)},
        {"UI_ScorePanel", "", kMain, Call(&G::OpenScorePanel)},
        {"UI_OfflinePanel", "", kAll, Call(&G::OpenOfflinePanel, 98'049, Fortune()), 1.5f},
        {"UI_OfflinePanel2", "", kAll, Call(&G::OpenOfflinePanel2, Fortune(), 1, 2), 1.5f},
        {"UI_OfflineRewardPanel", "", kAll, Call(&G::OpenOfflineRewardPanel, Fortune(), 1, 4), 1.5f},
        {"UI_OtherWorldPanel", "", kMain | kFestivals, Tap("btn_OtherWorld")},
        {"UI_SkillHelpPanel", "", kCaves, Call(&G::OpenSkillHelpPanel)},
        {"UI_UFOAngelPanel", "", kAll, Call(&G::OpenUIUFOAngelPanel)},
        {"UI_UFOAdsPanel", "", kAll, Call(&G::OpenUIUFOADSPanel, Fortune(), Vec2{})},

        // Upgrades and rebirth
        {"UI_UpgradePanel", "managers", kAll, upgrades >> Tap("btnVip")},
        {"UI_UpgradePanel", "fame", kHomelands, upgrades >> Tap("btnPR")},
        {"UI_UpgradePanel", "counselors", kAll, upgrades >> Tap("btnCounselor")},
        {"UI_UpgradePanelConfirmFameCostPanel", "", kHomelands, upgrades >> Call(&G::OpenConfirmFameCostPanel, 0, BigInteger(300'000))},
        {"UI_UpgradePanelConfirmBuyCounselor", "", kAll, upgrades >> Call(&G::OpenUIUpgradePanelConfirmBuyCounselor, 1)},
        {"UI_UpgradeNotEnoughtTicket", "", kAll, Call(&G::OpenUIUpgradeNotEnoughtTicket)},
        {"UI_ExchangeGoldTicketPanel", "", kAll, Call(&G::OpenExchangeGoldTicketPanel)},
        {"UI_RiseFamePanel", "", kAll, fame},
        {"UI_RiseWarningPanel", "", kAll, fame >> Do([] { Game().OpenRiseWarningPanel(Game().RiseFamePanel); })},
        {"UI_ReSetPanel", "", kAll, fame >> Call(&G::OpenReSetPanel, false)},
        {"UI_ReSetPanel", "bonus", kAll, Call(&G::OpenReSetPanel, true)},
        {"UI_ReSetHelpPanel", "", kAll, Call(&G::OpenReSetHelpPanel)},
        {"UI_GetTimeJumpAndMorePrestigePanel", "money", kAll, reward(0, Fortune()), 1.5f},
        {"UI_GetTimeJumpAndMorePrestigePanel", "fame", kAll, reward(1, Fortune()), 1.5f},
        {"UI_GetTimeJumpAndMorePrestigePanel", "multiplier", kMain, reward(2, 12)},
        {"UI_ExpandDiamondPanel", "short", kAll, Call(&G::OpenNoEnoughtDiamondPanel, kNothing, kNothing)},
        {"UI_ExpandDiamondPanel", "rebirth", kAll, Spend("Fame_0", "100", "888.888 T")},
        {"UI_ExpandDiamondPanel", "booster", kMain, Spend("Fame_1", "100", "888.888 T")},
        {"UI_ExpandDiamondPanel", "offline", kAll, Spend("Offline", "888.888 T", "10")},
        {"UI_ExpandDiamondPanel", "chest", kMain, Spend("Chest")},
        {"UI_ExpandDiamondPanel", "hunt", kMain, Spend("TreasureHunt", "4", "25")},
        {"UI_ExpandDiamondPanel", "money", kAll, Call(&G::OpenOpenGetMoneyNumPanel, kNothing, Fortune())},

        // Boosters, chests and mini-games
        {"UI_BoosterPanel", "boosters", kAll, boosters},
        {"UI_BoosterPanel", "boosters-end", kAll, boosters >> Scroll(-30)},
        {"UI_BoosterPanel", "chests", kMain, boosters >> Tap("btnTreasure")},
        {"UI_BoosterPanel", "chest-help", kMain, boosters >> Tap("btnTreasure") >> Tap("btnShowExplain")},
        {"UI_BoosterPanel", "no-equipment", kMain, boosters >> Tap("btnAsset")},
        {"UI_ConfirmBuyBoosterPanel", "time", kAll, boosters >> Tap("boosterCell1/btnBuy")},
        {"UI_ConfirmBuyBoosterPanel", "multiplier", kHomelands, boosters >> Booster(6)},
        {"UI_GetMoreChestPanel", "", kMain, boosters >> Do([] { Game().OpenGetMoreChestPanel(Game().boosterPanel); })},
        {"UI_PropsListPanel", "empty", kAll, Call(&G::OpenPropsView)},
        {"UI_OpenChestShowRewardPanel", "", kMain, Do(OpenChest) >> Pause(1), 0.5f},
        {"UI_OpenChestShowRewardPanel", "all", kMain, Do(OpenChest) >> TapUntil("btnContinue"), 2},
        {"UI_PropsListPanel", "", kMain, FillInventory >> Call(&G::OpenPropsView)},
        {"UI_BoosterPanel", "equipment", kMain, FillInventory >> boosters >> Tap("btnAsset")},
        {"UI_AssetsTipsPanel", "", kMain, FillInventory >> boosters >> Do(OpenFirstAsset)},
        {"UI_MainBuffPanel", "", kAll, Call(&G::OpenMainBuffPanel)},
        {"UI_TurntablePanel", "", kAll, Call(&G::OpenTurntablePanel)},
        {"UI_TurntableRewardPanel", "diamonds", kMain, Prize(1)},
        {"UI_TurntableRewardPanel", "time", kAll, Prize(4)},
        {"UI_TurntableRewardPanel", "tickets", kMain, Prize(7)},
        {"UI_TurntableRewardPanel", "days", kMain, Call(&G::OpenUpdateDayJumpTimePanel, 1, kNothing, "TJ-1d")},
        {"UI_TurntableRewardPanel", "video", kMain, Call(&G::OpenAdsTimeJumpRewardPanel, 30)},
        {"UI_TreasureHuntWindow", "", kHomelands, Call(&G::OpenTreasureHuntWindow)},
        {"UI_TreasureHuntHelpPanel", "", kMain, Call(&G::OpenTreasureHuntHelpPanel)},
        {"UI_TreasureHuntHelpPanel", "second", kMain, Call(&G::OpenTreasureHuntHelpPanel) >> Tap("NextButton")},
        {"UI_TreasureHuntPanel", "", kHomelands, Call(&G::OpenTreasureHuntPanel) >> Pause(1) >> Tap("Cell6") >> Tap("Cell11")},

        // Festivals, the pass and promotions
        {"UI_EventDescribePanel", "", kFestivals, Call(&G::OpenEventDesPanel)},
        {"UI_PurchaseProductionLinePanel_Mono", "", kFestivals, Call(&G::OpenPurchaseLinePanel, 0)},
        {"UI_MissionPanel_Mono", "", kFestivals, Call(&G::OpenUIMissionPanel)},
        {"UI_MissionRefreshPanel_Mono", "", kFestivals, Call(&G::OpenUIMissionPanel) >> Call(&G::OpenUIMissionRefreshPanel_Mono)},
        {"UI_MissionQuestionPanel_Mono", "", kFestivals, Call(&G::OpenUIMissionQuestionPanel_Mono)},
        {"UIMissionScoreRewardPanel", "", kFestivals, Do([] { Game().OpenUIMissionScoreRewardPanel(GameDataUtils.missionScoreReward_List.data.at(1)); })},
        {"UIActivityRankPanel", "", kFestivals, Call(&G::OpenActivityRankPanel)},
        {"UIActivityRankDesPanel", "", kFestivals, Call(&G::OpenActivityRankDesPanel)},
        {"UIActivityRankRewardDesPanel", "", kFestivals, Call(&G::OpenActivityRankRewardDesPanel)},
        {"UIActivityRankRewardGetPanel", "", kMain, Do(OpenRankReward)},
        {"UI_ActivityInTheEndPanel_Mono", "", kFestivals, Call(&G::OpenUIActivityInTheEndPanel_Mono)},
        {"UI_BattlePass", "", kMain | kFestivals, Call(&G::OpenBattlePassPanel)},
        {"UI_BattlePassPay", "", kMain, Call(&G::OpenBattlePassPayPanel)},
        {"UI_EventPromotePanel", "buff", kMain, Promotion(X4BUFF1001)},
        {"UI_EventPromotePanel", "sale", kMain, Promotion(Recharge_discount2001)},
        {"UI_EventPromotePanel", "bonus", kMain, Promotion(Recharge_discount2002)},
        {"UI_EventPromotePanel", "boosters", kMain, Promotion(Booster_discount3001)},
        {"UI_EventPromotePanel", "gift", kMain, Promotion(GIFT10001)},
        {"UI_EventOverPanel", "", kMain, Do([] { Game().OpenEventOverPanel(GameDataUtils.GetGameEventData(X4BUFF1001)); })},

        // Mail and the shop
        {"UI_MailShowNewPanel", "", kAll, inbox},
        {"UI_MailNewsPanel", "", kAll, inbox >> Mail(0)},
        {"UI_MailNewsPanel", "time", kMain, inbox >> Mail(1)},
        {"UI_MailNewsPanel", "link", kMain, inbox >> Mail(2)},
        {"UI_DiamondShopPanel", "", kAll, Call(&G::OpenDiamondShopPanel)},
        {"UI_GetDiamondPanel", "", kMain, Call(&G::OpenGetDiamondPanel, 1200, 3, kNothing)},
        {"UI_GetLittleDiamondPanel", "", kMain, Call(&G::OpenUIGetLittleDiamondPanel, 3, 10)},
        {"UI_CommonPack", "starter", kMain, Call(&G::OpenUICommonPack_Mono, 10001)},
        {"UI_CommonPack", "growth", kMain, Call(&G::OpenUICommonPack_Mono, 10002)},
        {"UI_CommonPack", "tycoon", kMain, Call(&G::OpenUICommonPack_Mono, 20001)},
        {"UI_CommonPack", "festival", kFestivals, Call(&G::OpenUICommonPack_Mono, 30001)},
        {"UI_RandomScreenAdsPanel", "", kMain, Call(&G::OpenRandomScreenAdsPanel, 0)},

        // Ranking, invitations and sharing
        {"UI_RichRankPanel", "signed-out", kHomelands, Call(&G::OpenRichRankPanel)},
        {"UI_FriendInvitePanel", "", kMain, Call(&G::OpenFriendInvitePanel)},
        {"UI_InviteResultPanel", "", kMain, Do(OpenInviteResult)},
        {"UI_GetRewardPanel", "diamonds", kMain, InviteReward(1)},
        {"UI_GetRewardPanel", "equipment", kMain, InviteReward(5)},
        {"UI_GetRewardPanel", "time", kMain, InviteReward(2)},
        {"UI_RichRankPanel", "", kHomelands, Do(OpenFullRanking)},
        {"UI_PlayerSharePanel", "", kAll, Call(&G::OpenPlayerSharePanel)},
        {"UI_ShareGuidePanel", "", kMain, Do(OpenShareGuide)},
        {"UI_CashSharePanel1_1", "", kMain, Call(&G::OpenUICashSharePanel1_1, 9)},
        {"UI_CashSharePanel1_2", "", kMain, Call(&G::OpenUICashSharePanel1_2, 10)},
        {"UI_CashSharePanel2", "", kMain, Call(&G::OpenUICashSharePanel2, 11)},
        {"UI_CashSharePanel3", "", kMain, Call(&G::OpenUICashSharePanel3, 13)},
        {"UI_ManagerSharePanel", "", kMain, Call(&G::OpenUIManagerSharePanel, 1, 1)},
        {"UI_ManagerSharePanel", "", kCaves, Call(&G::OpenUIManagerSharePanel, 5, 5)},

        // What changes the home screen, and the shows
        {"GuidanceMaskUI", "", kMain, Do([] { Game().OpenGuidanceMask(Game().FixedUIMain->TurntableButtonRect(), {}); }), 1},
        {"UI_FixedUIMain", "notices", kAll, Do(ShowEveryNotice), 2},
        {"UI_FixedUIMain", "building", kHomelands, Do(AnnounceBuilding)},
        {"UI_MainFactory", "cellar", kHomelands, Pause(2) >> Tap("ToUnderGroupButton"), 2},
        {"UI_MainFactory", "roof", kAll, Do([] { if (Game().IsInUnderground()) Game().ChangeTheViewToTarget(false); }) >> Scroll(60), 2},
        {"UI_DataNoticePanel", "damaged", kMain, DataNotice(Notice::Kind::SaveSetAside, "/home/maximiliane.bellweather/.local/share/tillhold/preferences.db.damaged-2")},
        {"UI_DataNoticePanel", "failing", kMain, DataNotice(Notice::Kind::SaveFailing, "/media/maximiliane/Spiele und Sicherungen/tillhold")},
        {"UI_CheckNetWorkPanel", "", kMain, Call(&G::OpenCheckNetWorkPanel, CDType::EndEnum, kNothing, Callback<int64_t>()), 0.3f},
        {"UI_ChangeTowerAnimPanel", "", kMain, Call(&G::OpenChangeTowerAnimPanel, kNothing, kNothing), 0.3f},
        {"UI_ReSetAnimPanel", "", kAll, Call(&G::OpenReSetAnimPanel, kNothing, true), 1.5f},
        {"UI_ChangeWorldPanel", "", kAll, Call(&G::OpenChangeWorldPanel, 0, true, 0.0f, true), 0.4f, kLasting},
        {"PlayerGuideController", "", kMain, Guide(GuideType::turntable) >> Pause(1) >> ShowTightestTip, 0.5f, kLasting},
        {"UI_BeginPanel", "heyday", kMain, intro, 2},
        {"UI_BeginPanel", "crisis", kMain, intro >> TapUntil("Mov_2"), 2},
        {"UI_BeginPanel", "handover", kMain, intro >> TapUntil("Mov_3"), 2},
        {"UI_BeginPanel", "dawn", kMain, intro >> TapUntil("Mov_4"), 2, kLasting},
    };
    // clang-format on
}

}  // namespace

const std::vector<Exhibit>& Exhibits() {
    // Built at the first call and kept until the program ends, so the reference stays good for
    // every tour. Building it only puts steps together and runs none, so it needs no game.
    static const std::vector<Exhibit> exhibits = MakeExhibits();
    return exhibits;
}

}  // namespace Gallery
