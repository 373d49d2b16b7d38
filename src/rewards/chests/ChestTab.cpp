/*
 * Offers a free chest for a video and a deluxe chest for diamonds. InitChestInfo writes the
 * contents and prices once per opening and starts a timer that checks the free chest every second
 * until StopRefreshing. Its cooldown and daily count come from the FreeChest record, which is read
 * afresh at each step. Both kinds end in MapRoot's OpenChestGetReward: the free one after the
 * network check and the video, the deluxe one after its dialog. onFreeChestReady tells the owner
 * whether a free chest is waiting, and has to be set before the timer starts.
 */
#include "rewards/chests/ChestTab.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/events/CEventMonitor.h"
#include "game/controller/GameController.h"
#include "platform/sdk/SDKSupervisorDemo.h"
#include "state/GameDataUtils.h"
#include "world/hub/MapRoot.h"

REGISTER_COMPONENT(ChestTab);

namespace {

constexpr char kFree[] = "Free";
constexpr char kDeluxe[] = "Deluxe";
constexpr char kRefreshTimer[] = "ShowOpenFreeChestBtnCdTime";
constexpr char kFreeButton[] = "BoxRoot/FreeChest/btnOpenFreeChest";
constexpr char kDeluxeButton[] = "BoxRoot/DeluxeChest/btnOpenDeluxChest";
constexpr int kVideoAdPlace = 1;
/// The video's own events are sent for this many chests a day.
constexpr int kReportedChestsPerDay = 3;

NetWorkCDData FreeChestCDData() { return GameDataUtils.GetNetWorkCDData(CDType::FreeChest); }

/// The name of the day's next free chest, as an advertisement's placement and in the analytics.
std::string FreeChestName(int openedToday) { return "freeChest" + std::to_string(openedToday + 1); }

void ShowContents(const Node& chest, int itemCount, int powerUpChance, int assetChance) {
    chest.Find<Text>("itemChance/Count/txtGetNum")->SetText(std::to_string(itemCount));
    chest.Find<Text>("itemChance/txtChanceL")->SetText(fmt::format("{}%", powerUpChance));
    chest.Find<Text>("itemChance/txtChanceR")->SetText(fmt::format("{}%", assetChance));
}

// Called from the dialog that OpenDeluxeChest shows once it has found enough diamonds; the price
// is taken before the chest opens.
void BuyDeluxeChest() {
    GameController::SubDiamond(GameDataUtils.ChestArgumentsInfo.SpecialChestPrice);
    MapRoot::Instance()->OpenChestGetReward(kDeluxe);
    GameController::GAEventNoKey("deluxeChest_open");
}

}  // namespace

void ChestTab::Awake() {
    GameController::WireButton(Find<Button>(kFreeButton), {this, [this] { OpenCheestToGetReward(kFree); }});
    GameController::WireButton(Find<Button>(kDeluxeButton), {this, [this] { OpenCheestToGetReward(kDeluxe); }});
}

void ChestTab::InitChestInfo() {
    initChest();
    Scheduler().Loop({this, &ChestTab::checkFreeChestIsCanOpen}, 1, kRefreshTimer, TimerPace::Seconds);
}

void ChestTab::StopRefreshing() { Scheduler().UnSchedule(kRefreshTimer); }

// The hint and the chests exclude each other, so exactly one of them shows.
void ChestTab::SetUnlocked(bool unlocked) const {
    Find("introduce")->SetActive(unlocked);
    Find("BoxRoot")->SetActive(unlocked);
    Find("UnlockObj")->SetActive(!unlocked);
}

void ChestTab::initChest() const {
    const ChestArguments& chests = GameDataUtils.ChestArgumentsInfo;
    // The left figure adds the common and rare chances and the right one is the epic chance: 60,
    // 30 and 10 would show as 90% and 10%.
    ShowContents(*Find("BoxRoot/DeluxeChest"), chests.SpecialItemCount,
                 chests.SpecialCommonChance + chests.SpecialRareChance, chests.SpecialEpicChance);
    ShowContents(*Find("BoxRoot/FreeChest"), chests.FreeItemCount, chests.FreeCommonChance + chests.FreeRareChance,
                 chests.FreeEpicChance);
    Find(kDeluxeButton)->Find<Text>("txtOpenCost")->SetText(std::to_string(chests.SpecialChestPrice));

    // The locked tab names the amount of money to reach, with the number and its unit joined by a
    // space.
    const MoneyTextPair goal = GameDataUtils.GetTillholdMoneyModeArray(Game().OneQ);
    Find<Text>("UnlockObj/tip_money_txt")
        ->SetText(Strings::Format(GameDataUtils.GetUnitLanguageStr("Have"), goal.number + " " + goal.unit));
}

void ChestTab::checkFreeChestIsCanOpen() {
    // Before the chests are unlocked there is nothing to redraw, but the owner is still told, so
    // that its mark goes out.
    if (!GameDataUtils.m_NewPlayerGuideData.UnlockChest) return onFreeChestReady(false);

    const NetWorkCDData record = FreeChestCDData();
    // Either a running cooldown or a used-up daily limit makes the player wait, and both show the
    // countdown. Without a wait, a missing video leaves the button disabled with the loading text.
    const bool mustWait = record.CurrentCD > 0 || record.DailyUseCount >= record.DailyUseLimit;
    const bool ready = !mustWait && Sdk().HasVideoADS();
    const Ref<Button> button = Find<Button>(kFreeButton);
    button->SetInteractable(ready);
    button->Find<Text>("txtOpen")->SetText(
        mustWait ? GameController::NumToHMS(static_cast<double>(record.CurrentCD))
                 : GameDataUtils.GetUnitLanguageStr(ready ? "Watch_video_to_open" : "Loading"));
    // Shows how many are left of the day's limit: 2 used of 5 gives "3/5". The lower bound keeps a
    // count above the limit from showing a negative number.
    Find<Text>("BoxRoot/FreeChest/titleFreeTimeNumTip")
        ->SetText(fmt::format("{}/{}", std::max(record.DailyUseLimit - record.DailyUseCount, 0), record.DailyUseLimit));
    onFreeChestReady(ready);
    if (ready) ReportFreeChestOffered(record.DailyUseCount);
}

void ChestTab::ReportFreeChestOffered(int openedToday) {
    // Guards the index into the flags below; chests beyond the array are not reported.
    if (openedToday < 0 || openedToday >= std::ssize(FreeChestHadGAappear)) return;
    // The timer comes here every second while a chest is ready. The exchange sets the flag and
    // returns the old one, so each chest's event is sent only the first time.
    if (std::exchange(FreeChestHadGAappear[openedToday], true)) return;
    GameController::GAEventNoKey(FreeChestName(openedToday) + "_AdsBtn_appear");
}

void ChestTab::OpenCheestToGetReward(std::string_view kind) {
    if (kind == kDeluxe) return OpenDeluxeChest();
    // The video starts only from the callback of the network check, not directly from the click.
    Game().OpenCheckNetWorkPanel(CDType::FreeChest, {this, &ChestTab::ShowFreeChestVideo});
}

void ChestTab::ShowFreeChestVideo() {
    Sdk().ShowVideo(FreeChestName(FreeChestCDData().DailyUseCount), kVideoAdPlace,
                    {this, &ChestTab::OnFreeChestVideoWatched});
}

void ChestTab::OnFreeChestVideoWatched() {
    // Read before the count goes up, so that every event below names the chest being opened: a
    // count of 0 gives "freeChest1".
    const int openedToday = FreeChestCDData().DailyUseCount;
    const std::string name = FreeChestName(openedToday);
    GameController::GAEventNoKey(name + "_btn_click");
    if (openedToday < kReportedChestsPerDay && Sdk().HasVideoADS())
        GameController::GAEventNoKey(name + "_AdsBtn_click");
    GameController::GAEventNoKey(name + "_open");

    // Counts the use in the record that the timer reads, so the next check sees the new count.
    GameDataUtils.AddNetWorkCDCount(CDType::FreeChest);
    ++GameDataUtils.m_BoosterSaveData.FreeChestTodayOpenNum;
    MapRoot::Instance()->OpenChestGetReward(kFree);
    if (openedToday <= kReportedChestsPerDay) GameController::GAEventNoKey(name + "AdsBtn_show");
    Events::DisPatchEvent("ClearBoosterSeened");
}

void ChestTab::OpenDeluxeChest() {
    GameController::GAEvent("deluxeChest_btn_click");
    if (GameController::EnoughDiamond(GameDataUtils.ChestArgumentsInfo.SpecialChestPrice)) {
        // Nothing is paid yet: the diamonds are taken in BuyDeluxeChest, when the dialog calls it.
        Game().OpenEnoughtDiamondPanel("Chest", {this, BuyDeluxeChest});
    } else {
        GameController::GAEventNoKey("deluxeChest_diamondTips");
        // The callback only reports; the deluxe chest is not bought afterwards without another
        // click.
        Game().OpenNoEnoughtDiamondPanel({}, {this, [] { GameController::GAEventNoKey("deluxeChest_shopJump"); }});
    }
    Events::DisPatchEvent("ClearBoosterSeened");
}
