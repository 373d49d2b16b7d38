#include "framework/loop/BasicController.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Properties.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Text.h"
#include "framework/loop/TimeHelper.h"
#include "game/controller/GameController.h"
#include "platform/sdk/SDKSupervisorDemo.h"
#include "state/GameDataUtils.h"

namespace {

/// Old saves had this key without the world's index.
constexpr std::string_view kGatherKeyStem = "GatherImdex";
constexpr std::string_view kPaidUntilKeyStem = "GatherPaidUntil";
constexpr int64_t kSecondsPerDay = 86400;
/// A clock that has gone back further than this was wrong before, and its owner should not wait for it to catch up.
constexpr int64_t kLongestSetBack = 30 * kSecondsPerDay;
/// The end of the year 9999, where the calendar ends.
constexpr int64_t kLastTimeIndex = 253'402'300'799;

std::string GatherKey(int world = GameDataUtils.CurrentWorld) {
    return std::string(kGatherKeyStem) + std::to_string(world);
}

std::string PaidUntilKey() { return std::string(kPaidUntilKeyStem) + std::to_string(GameDataUtils.CurrentWorld); }

void StoreGatherTime(int64_t timeIndex) { Preferences::SetString(GatherKey(), std::to_string(timeIndex)); }

}  // namespace

void BasicController::initOnApplicationConfig(Callback<bool> checkOffline, Callback<> saveOnLeave) {
    CheckOfflineGather_CB = std::move(checkOffline);
    SaveInOffline_CB = std::move(saveOnLeave);
}

bool BasicController::WebReuqestJudge(bool isShowGatherUI) {
    if (isShowGatherUI && Sdk().ADSPlaying()) return false;
    return !GameDataUtils.isShowStop && !GameDataUtils.isInAnimatedScenes;
}

void BasicController::SynTimeIndex(int64_t timeIndex) {
    m_PaidUntil = std::max(m_PaidUntil, gameLoopTimeIndex);
    gameLoopTimeIndex = timeIndex;
    m_SecondsRun = 0;
    m_IsRunningTimeChecked = true;
}

void BasicController::initOfflineConfig() {
    gameLoopTimeIndex = GetGatherTime();
    m_SecondsRun = 0;
    m_PaidUntil = Strings::ParseLong(Preferences::GetString(PaidUntilKey())).value_or(0);
}

int64_t BasicController::GetGatherTime() {
    Preferences::DeleteKey(kGatherKeyStem);
    const std::string stored = Preferences::GetString(GatherKey());
    // Measured from 0, an absence would last since 1970.
    const int64_t timeIndex = Strings::ParseLong(stored).value_or(0);
    if (timeIndex > 0 && timeIndex <= kLastTimeIndex) return timeIndex;

    if (!stored.empty()) Log::Error(" offlineGather long.TryParse fail ");
    StoreGatherTime(GameDataUtils.LoadingTimeIndex);
    return GameDataUtils.LoadingTimeIndex;
}

void BasicController::SaveGatherTime() const {
    StoreGatherTime(gameLoopTimeIndex);
    if (m_PaidUntil > gameLoopTimeIndex) {
        Preferences::SetString(PaidUntilKey(), std::to_string(m_PaidUntil));
    } else {
        Preferences::DeleteKey(PaidUntilKey());
    }
}

void BasicController::SaveGatherTimeLocal() { StoreGatherTime(NowTimeIndex()); }

int64_t BasicController::NowTimeIndex() { return TimeHelper::ConvertDateTimeInt(TimeHelper::GetCurrentTime()); }

// From the running time, and not from the stored one: the lines work and pay while a slow server is asked for the time.
int64_t BasicController::ComparisonTimeIndex(int64_t futuretime) const {
    // Two clocks that count whole seconds may differ by one.
    if (futuretime < gameLoopTimeIndex - 1) Log::Error(" Offline futuretime lost");
    const bool wasPutRight = m_PaidUntil > futuretime + kLongestSetBack;
    const int64_t from = wasPutRight ? gameLoopTimeIndex : std::max(gameLoopTimeIndex, m_PaidUntil);
    return std::max<int64_t>(futuretime - from, 0);
}

int64_t BasicController::SharedAbsence(int64_t futuretime, int64_t absence) const {
    const int64_t lastCounted = futuretime - m_SecondsRun;
    int64_t lastElsewhere = 0;
    for (int world = 0; world < kWorldCount; ++world) {
        const int64_t mark = Strings::ParseLong(Preferences::GetString(GatherKey(world))).value_or(0);
        // A mark past the present was made before the clock was set back, and says nothing of this absence.
        if (world != GameDataUtils.CurrentWorld && mark <= lastCounted) lastElsewhere = std::max(lastElsewhere, mark);
    }
    return std::clamp<int64_t>(lastCounted - lastElsewhere, 0, std::max<int64_t>(absence, 0));
}

int64_t BasicController::NetTimeIndex(DateTime datetime) {
    return kSecondsPerDay - (datetime - datetime.Date()).WholeSeconds();
}

void BasicController::Load(Properties& properties) { properties.Read("isShowFPSGUI", isShowFPSGUI); }

void BasicController::Start() {
    initOfflineConfig();
    mLogicScheduler.Loop({this, &BasicController::LoopTimeIndexOneScend}, 1, "LoopTimeIndexOneScend",
                         TimerPace::Seconds);
    if (isShowFPSGUI) m_FpsLabel = Instantiate("Prefabs/UI/Common/FpsLabel")->Find<Text>("Text");
}

void BasicController::OnApplicationFocus(bool focusStatus) {
    isPauseGameIndex = !focusStatus;
    focusStatus ? CheckOfflineGather_CB(true) : SaveInOffline_CB();
}

void BasicController::OnApplicationPause(bool pauseStatus) {
    if (pauseStatus) SaveInOffline_CB();
}

void BasicController::OnApplicationQuit() { SaveInOffline_CB(); }

void BasicController::Update() {
    MeasureFrameRate();
    OnLocalLoop();
    ++mLogicLoopIndex;
    OnViewLoop();
}

void BasicController::MeasureFrameRate() {
    if (const auto event = m_FrameRate.CaculateFPS(Time::UnscaledDeltaTime())) {
        GameController::GAEventNoKey(std::string(*event));
    }
    if (m_FpsLabel) m_FpsLabel->SetText("FPS: " + Strings::FromFloat(m_FrameRate.FPS()));
}
