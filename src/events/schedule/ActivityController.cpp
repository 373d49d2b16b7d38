#include "events/schedule/ActivityController.h"

#include <memory>

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Seconds.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Strings.h"
#include "engine/storage/Preferences.h"
#include "framework/events/CEventMonitor.h"
#include "framework/loop/TimeHelper.h"
#include "game/controller/GameController.h"
#include "state/DBManager.h"
#include "state/GameDataUtils.h"

namespace {

constexpr char kStartTimeKey[] = "EventStartTime";
constexpr char kStartTimeFormat[] = "yyyy_MM_dd_HH_mm_ss";
/// When the first event ends with the next regular one no further off than this, a whole cooldown comes first.
constexpr int64_t kLongestGapForSpecialCD = 2 * kSecondsPerDay;
/// How far the local clock may go back on its own, as it does when summer time ends. An anchor no further ahead than
/// this was set by the clock as it is.
constexpr int64_t kLocalClockStepBack = kSecondsPerHour;

std::unique_ptr<ActivityController> instance;
const StaticReset kReset([] { instance.reset(); });

int64_t Now() { return TimeHelper::ConvertDateTimeInt(Clock::Now()); }

/// Between two worlds the state is saved and about to be loaded again, so the timers must leave it alone. The next
/// scene sets them by the clock.
bool IsBetweenWorlds() { return !GameController::_instance || !DBManager::IsWorldLoaded(); }

/// A dialog opened while the scene is still being built would end up under the home screen.
void OnceSceneIsBuilt(void (*open)()) {
    if (Game().menuNavigation) return open();
    Routines::After(0, {&Game(), open});
}

void ClearScoreTrack() {
    GameDataUtils.missionSocreRewardStateList.clear();
    Preferences::DeleteKey("ActivityMissionData");
}

std::string DurationText(int64_t seconds) {
    if (seconds <= 0) return {};
    const TimeSpan span = TimeSpan::FromSeconds(static_cast<double>(seconds));
    if (span.Days() > 0) return fmt::format("{}D {}H", span.Days(), span.Hours());
    if (span.Hours() > 0) return fmt::format("{}H {}M", span.Hours(), span.Minutes());
    if (span.Minutes() > 0) return fmt::format("{}M {}S", span.Minutes(), span.Seconds());
    return fmt::format("{}S", seconds);
}

}  // namespace

ActivityController& ActivityController::Instance() {
    if (!instance) instance = std::make_unique<ActivityController>();
    return *instance;
}

std::optional<std::string> ActivityController::ReadConfig(const std::string& path) {
    if (!Resources::Locate(path, ".json")) {
        Log::Fault("无法加载配置 {}", path);
        return std::nullopt;
    }
    std::string text = Resources::Read(path, ".json");
    if (!text.empty()) return text;
    Log::Fault("配置错误 {}", path);
    return std::nullopt;
}

void ActivityController::AnalysisActivityTime() {
    const std::optional<std::string> text = ReadConfig("Configs/ActivityConfig/ActivityTimeConfig");
    if (!text) return;
    const std::optional<JsonArray> rows = JsonArray::Parse(*text);
    if (!rows) return Log::Fault("解析错误");
    const std::string firstStart = Preferences::GetString(kStartTimeKey, Clock::Now().ToString(kStartTimeFormat));
    for (const JsonValue& row : *rows) {
        ActivityInfoList.push_back(
            {row["ID"].ToString(), firstStart, row["EventDuration"].ToString(), row["EventCD"].ToString()});
    }
    if (ActivityInfoList.empty()) return;

    const ActivityInfo& timing = ActivityInfoList.front();
    const int64_t duration = Strings::ParseLong(timing.EventDuration).value_or(0);
    const int64_t cooldown = Strings::ParseLong(timing.EventCD).value_or(0);
    if (duration <= 0 || cooldown <= 0) return Log::Fault("配置出错");
    duringTime = duration;
    cdTime = cooldown;

    const std::optional<DateTime> start = DateTime::Parse(timing.EventStartTime, kStartTimeFormat);
    if (!start) Log::Error("配置出错");
    startTime = start ? TimeHelper::ConvertDateTimeInt(*start) : Now();
}

void ActivityController::CorrectionTime() {
    if (duringTime == 0) return;  // there is no schedule without its table
    JudgeOfflineTime();
    if (GameDataUtils.isFirstActivityTime) {
        UpdateTimeFirstPlay();
    } else {
        UpdateTime();
    }
    UpdateRankAI(true);
}

void ActivityController::JudgeOfflineTime() {
    GameState& state = GameDataUtils;
    if (!GameController::IsOneWorld() || !state.IsInActivityWhenExit) return;
    if (Now() - state.ExitGameTime < duringTime) return;
    state.IsInActivityWhenExit = false;
    ClearActivityData();
    state.isFirstArriveActivityWorld = true;
    OnceSceneIsBuilt(OfferRankReward);
}

// ---- The clock that the schedule runs by ----

// Up to an anchor that lies ahead, all the time would count as inside the event, however long. Each one goes on from
// where the schedule last saw it, on the clock that set it, so that what was played of the event, or of the cooldown
// after it, stays played. With nothing seen of it, it starts afresh now.
void ActivityController::BringBackFromAhead() {
    GameState& state = GameDataUtils;
    const int64_t now = Now();
    const int64_t seenAt = m_LastCheck ? ScheduleNow() : ScheduleNowAfterLastSave(now);
    const auto bringBack = [&](int64_t& anchor) {
        if (anchor <= now + kLocalClockStepBack) return false;
        anchor = now - std::max<int64_t>(seenAt - anchor, 0);
        return true;
    };
    bringBack(state.normalStartTime);
    bringBack(state.startTime_FirstPlay);
    bringBack(state.specialCDStartTime);
    if (bringBack(startTime)) {
        Preferences::SetString(kStartTimeKey, TimeHelper::GetTime(startTime).ToString(kStartTimeFormat));
    }
    m_LastCheck = Check{now, Clock::Monotonic()};
}

// A clock that was put right before the last save has measured the time since it, and that time passed for the event
// as on any clock. One that was still ahead at that save reads a time before it now, and the time away cannot be told.
int64_t ActivityController::ScheduleNowAfterLastSave(int64_t now) {
    const GameState& state = GameDataUtils;
    return state.ExitScheduleTime + std::max<int64_t>(now - state.ExitGameTime, 0);
}

int64_t ActivityController::ScheduleNow() const {
    if (!m_LastCheck) return Now();
    return m_LastCheck->clock + (Clock::Monotonic() - m_LastCheck->monotonic).WholeSeconds();
}

// ---- First-play mode ----

void ActivityController::StartFirstActivity() {
    if (!GameDataUtils.isFirstActivityCanStart || !isActivityStart) return;
    GameDataUtils.isFirstActivityCanStart = false;
    GameDataUtils.startTime_FirstPlay = Now();
    isInActivity = true;
    ActivityStartFirst();
}

void ActivityController::ActivityStartFirst() {
    GameDataUtils.isFirstArriveActivityWorld = true;
    isActivityFristDes = true;
    Preferences::SetString(kStartTimeKey, Clock::Now().ToString(kStartTimeFormat));
}

void ActivityController::UpdateTimeFirstPlay() {
    BringBackFromAhead();
    const int64_t now = Now();
    isActivityStart = now >= startTime;
    if (!isActivityStart) {
        waitStartTime_FirstPlay = startTime - now;
    } else if (!GameDataUtils.isFirstActivityCanStart) {
        activityPassTime = passTime_FirstPlay = now - GameDataUtils.startTime_FirstPlay;
        JudgeActivityStateFirstPlay();
        if (GameDataUtils.isSpecalCD) specialCDPassTime = now - GameDataUtils.specialCDStartTime;
    }
    TimekeepingFirstPlay();
}

void ActivityController::TimekeepingFirstPlay() {
    if (!GameDataUtils.isFirstActivityTime) return;
    timer_FirstPlay.Stop();
    timer_FirstPlay = Routines::Every(1, {this, &ActivityController::TickFirstPlay});
}

void ActivityController::TickFirstPlay() {
    if (IsBetweenWorlds()) return;
    if (GameDataUtils.isSpecalCD) {
        if (++specialCDPassTime < GameDataUtils.cdTime_FirstPlay) return;
        GameDataUtils.isFirstActivityTime = false;
        timer_FirstPlay.Stop();
        if (!GameDataUtils.isActivityStart) ActivityStart();
        UpdateTime();
    } else if (!isActivityStart) {
        if (--waitStartTime_FirstPlay <= 0) UpdateTimeFirstPlay();
    } else if (isInActivity) {
        ++passTime_FirstPlay;
        JudgeActivityStateFirstPlay();
    }
}

void ActivityController::JudgeActivityStateFirstPlay() {
    if (GameDataUtils.isSpecalCD) Log::Info("特殊CD中");
    isInActivity = !GameDataUtils.isSpecalCD && passTime_FirstPlay < duringTime;
    if (!isInActivity && !GameDataUtils.isSpecalCD) ActivityOverFirst();
}

void ActivityController::ActivityOverFirst() {
    GameState& state = GameDataUtils;
    const int64_t intoCycle = (Now() - startTime) % Cycle();
    if (intoCycle < duringTime || Cycle() - intoCycle <= kLongestGapForSpecialCD) {
        state.isSpecalCD = true;
        state.cdTime_FirstPlay = cdTime;
        state.specialCDStartTime = Now();
        specialCDPassTime = 0;
    } else {
        Log::Info("没有特殊CD，直接进入正常时间流");
        state.isFirstActivityTime = false;
        timer_FirstPlay.Stop();
    }
    AnnounceEnd();
}

// ---- Normal mode ----

void ActivityController::UpdateTime() {
    BringBackFromAhead();
    passTime = Now() - GameDataUtils.normalStartTime;
    // Every start moves the anchor, so this event ended a whole cooldown ago, while the game was away.
    if (GameDataUtils.isActivityStart && passTime >= Cycle()) return ActivityOver();
    JudgeActivityState();
    Timekeeping();
}

void ActivityController::Timekeeping() {
    const auto tick = [this] {
        ++passTime;
        if (!IsBetweenWorlds()) JudgeActivityState();
    };
    timer.Stop();
    timer = Routines::Every(1, {this, tick});
}

void ActivityController::JudgeActivityState() {
    if (passTime % Cycle() <= duringTime && !GameDataUtils.isActivityStart) {
        ActivityStart();
        // Counted on from the old anchor, the event would end early and at once start again.
        passTime = Now() - GameDataUtils.normalStartTime;
    }
    const int64_t intoCycle = passTime % Cycle();
    if (intoCycle <= duringTime) {
        activityPassTime = passTime;
        remainTime = duringTime - intoCycle;
        isInActivity = remainTime > 0;
        if (!isInActivity) waitStartTime = cdTime;
    } else {
        waitStartTime = Cycle() - intoCycle;
        isInActivity = waitStartTime <= 1;
        if (!GameDataUtils.isActivityOver) ActivityOver();
    }
}

// A start that is noticed late becomes the anchor, so that nobody loses part of an event by being away.
void ActivityController::ActivityStart() {
    GameState& state = GameDataUtils;
    state.isActivityStart = true;
    state.isActivityOver = false;
    state.isFirstArriveActivityWorld = true;
    state.normalStartTime = Now();
    isActivityFristDes = true;
    ClearScoreTrack();
}

void ActivityController::ActivityOver() {
    Log::Info("活动结束调用一次(正常时间流)");
    GameDataUtils.isActivityStart = false;
    GameDataUtils.isActivityOver = true;
    AnnounceEnd();
}

// ---- The end of an event, in either mode ----

/// Runs once for each event. The board is settled before the reward is offered, so that band and place agree.
void ActivityController::AnnounceEnd() {
    ClearActivityData();
    ChangedCurrentActivityID();
    CorrectionTime();
    Events::DisPatchEvent("UpdataOtherWorldBtnIcon");
    OnceSceneIsBuilt([] { Game().OpenUIActivityInTheEndPanel_Mono(); });
    OnceSceneIsBuilt(OfferRankReward);
}

void ActivityController::ClearActivityData() {
    ++GameDataUtils.currentEnterActivityCount;
    GameDataUtils.isFirstGiftBagTime = 0;
    ClearScoreTrack();
}

void ActivityController::ChangedCurrentActivityID() {
    int& id = GameDataUtils.m_CurrentActivityID;
    id = id == GameState::ActivityScenes.back() ? GameState::ActivityScenes.front() : id + 1;
    Log::Info(" 当前活动ID =  {}", id);
}

bool ActivityController::HasPlayedEventEnded() { return GameDataUtils.currentEnterActivityCount > 0; }

void ActivityController::OfferRankReward() {
    const bool isOwed = GameDataUtils.playerRewardID != -1 && HasPlayedEventEnded();
    Game().OpenActivityRankRewardGetPanel(isOwed && GameController::IsOneWorld());
}

// ---- Readings ----

int64_t ActivityController::ActivityRemainTime() const {
    return GameDataUtils.isFirstActivityTime ? duringTime - passTime_FirstPlay : remainTime;
}

int64_t ActivityController::ActivityPassTime() const { return std::min(activityPassTime, duringTime); }

bool ActivityController::GetActivityOpenFactor() const {
    return isInActivity && GameDataUtils.m_LifetimeEarnings >= Game().OneT;
}

std::string ActivityController::GetRemainTimeStr() const { return DurationText(ActivityRemainTime()); }

std::string ActivityController::GetRamainTime() const {
    const std::string left = GetRemainTimeStr();
    if (left.empty()) return GameDataUtils.GetUnitLanguageStr("top_eventEnd");
    return Strings::Format(GameDataUtils.GetUnitLanguageStr("countDownText_event"), left);
}

std::optional<int64_t> ActivityController::SecondsToWait() const {
    if (!GameDataUtils.isFirstActivityTime) return waitStartTime;
    if (!isActivityStart) return waitStartTime_FirstPlay;
    if (GameDataUtils.isFirstActivityCanStart) return std::nullopt;
    return GameDataUtils.cdTime_FirstPlay - specialCDPassTime;
}

std::string ActivityController::GetWaitStartTime() const {
    if (!SecondsToWait()) return {};
    const bool isFirst = GameDataUtils.isFirstActivityTime && !isActivityStart;
    const char* key = isFirst ? "event_startCountdown" : "event_nextCountdown";
    return Strings::Format(GameDataUtils.GetUnitLanguageStr(key), GetWaitStartTime2());
}

std::string ActivityController::GetWaitStartTime2() const { return DurationText(SecondsToWait().value_or(0)); }

std::string ActivityController::GetStartTime() const {
    return fmt::format("{}:{}:{}", waitStartTime / 3600, waitStartTime / 60 % 60, waitStartTime % 60);
}
