/*
 * Sets a game scene going. initMapRoot first brings the lines' factors into step with the running
 * buffs and the shop multiplier, then starts the loops that age buffs, count down the gift pack
 * and send scores. Start begins the flying bonus's countdown. A rebirth panel that was put off
 * waits behind a flag, which a poll tests until the home screen is back.
 */
#include "world/hub/MapRoot.h"

#include "engine/core/Strings.h"
#include "engine/scene/Properties.h"
#include "game/controller/GameController.h"
#include "platform/sdk/SDKSupervisorDemo.h"
#include "platform/web/LoadWebImageSave.h"
#include "state/GameDataUtils.h"

REGISTER_COMPONENT(MapRoot);

namespace {

/// Boards 0 and 1 hold the levels of the two permanent worlds.
constexpr int kMoneyBoard = 2;
constexpr int kFameBoard = 3;

void CountDownGiftBag() {
    if (GameDataUtils.IsUnderground()) return;
    float& secondsLeft =
        GameDataUtils.IsEventWorld() ? GameDataUtils.currentGiftBagTime : GameDataUtils.currentMainWorldGiftBagTime;
    // The count can end below zero: 0.4 becomes -0.6 and stays there.
    if (secondsLeft > 0) secondsLeft -= 1;
}

void SendScores() {
    const GameState& state = GameDataUtils;
    // The world's number doubles as the board's, so only worlds 0 and 1 may get here.
    if (!state.IsEventWorld()) Sdk().SendRankingList(state.CurrentWorld, state.GetProductionTotalLevel());
    Sdk().SendRankingList(kMoneyBoard, state.GetRichFraction(state.m_TotalMoney));
    if (state.IsMainWorld()) {
        Sdk().SendRankingList(kFameBoard, state.GetRichFraction(GameController::TotalPrestige()));
    }
}

}  // namespace

void MapRoot::Load(Properties& properties) {
    std::vector<std::string> flags;
    properties.Read("CountryIconSp", flags);
    for (const std::string& flag : flags) CountryIconSp.push_back(Sprite::Load(flag));
    properties.Read("ActiveTextColor", ActiveTextColor);
    properties.Read("CanActiveTextColor", CanActiveTextColor);
    properties.Read("NotActivatTextColor", NotActivatTextColor);
}

void MapRoot::initMapRoot() {
    loadWebImageSave = Get<LoadWebImageSave>();
    MatchFactorsToTimedBuffs();
    MatchShopFactorToMultiplier();
    LoopCacualteBuffState();
    LoopUpdateGiftBagTime();
    // Start copies this into the countdown, so it must be set before then, or the count would
    // begin at 0.
    ufoShowTime = UfoConfig().ufoInterval;
    const auto startReminders = [this] {
        InitRedPointList();
        LoopCheckQuickBuyVip();
        LoopCheckQuickBuyFame();
    };
    Scheduler().Schedule({this, startReminders}, 1);
    LoopUpdateToRich();
}

void MapRoot::Start() {
    currentUFOCountTime = ufoShowTime;
    ResetUFOTime();
}

void MapRoot::LoopUpdateGiftBagTime() {
    Scheduler().Loop({this, CountDownGiftBag}, 1, "LoopUpdateGiftBagTime", TimerPace::Seconds);
}

void MapRoot::LoopUpdateToRich() { Scheduler().Loop({this, SendScores}, 60, "LoopUpdateToRich"); }

void MapRoot::loadCurrentName() {
    Scheduler().Loop({this, [this] { CurrentPanelName = GameController::GetCurrentPanelName(); }}, 0.2f,
                     "loadCurrentName");
}

bool MapRoot::IsGameEventOpenning(std::string_view key) {
    if (!Game().CanPlayGameEvent) return false;
    return std::any_of(kGameEventTypes.begin(), kGameEventTypes.end(), [key](GameEventType type) {
        const GameEventData event = GameDataUtils.GetGameEventData(type);
        return event.Active && !event.EventType.empty() && Strings::Contains(event.EventType, key);
    });
}

TowerUnlockDataInfo MapRoot::AddNewTowerInfo() {
    // The table's size is the next index: three rows give Offer(3). Until the row is added,
    // another call gives the same index.
    return TowerUnlockDataInfo::Offer(static_cast<int>(GameDataUtils.TowerUnlockInfoData.size()));
}

void MapRoot::IsDelayOpenResetFame() {
    // The flag is cleared before a panel opens, so a repeated call does nothing. Any other
    // ResetType uses the flag up without opening a panel.
    if (!std::exchange(IsDelayOpenResetFamePanel, false)) return;
    if (ResetType == "Normal") Game().OpenReSetPanel(true);
    if (ResetType == "Diamond")
        Game().OpenGetTimeJumpAndMorePrestigePanel(kFameReward, std::exchange(TempmNextPrestige, 0));
}

void MapRoot::LoopCheckIsDelayOpenResetFame() {
    // Opening the panel clears the flag, so that same pass returns true and ends the loop.
    Poll("LoopCheckIsDelayOpenResetFame", 0.5f, [] {
        if (GameController::isInUIMenuNavigation()) Instance()->IsDelayOpenResetFame();
        return !Instance()->IsDelayOpenResetFamePanel;
    });
}

// The step keeps only the pointer `key`, so the string must outlive the loop, as a literal does.
// `check` is a plain function pointer and cannot capture, which is why callers go through
// Instance().
void MapRoot::Poll(const char* key, float period, bool (*check)()) {
    const auto step = [key, check] {
        if (check()) Scheduler().UnScheduleAll(key);
    };
    Scheduler().Loop({this, step}, period, key);
}
