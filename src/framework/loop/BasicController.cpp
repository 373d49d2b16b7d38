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
constexpr int64_t kSecondsPerDay = 86400;
/// The end of the year 9999, where the calendar ends.
constexpr int64_t kLastTimeIndex = 253'402'300'799;

std::string GatherKey() { return std::string(kGatherKeyStem) + std::to_string(GameDataUtils.CurrentWorld); }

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

void BasicController::SaveGatherTime() const { StoreGatherTime(gameLoopTimeIndex); }

void BasicController::SaveGatherTimeLocal() { StoreGatherTime(NowTimeIndex()); }

int64_t BasicController::NowTimeIndex() { return TimeHelper::ConvertDateTimeInt(TimeHelper::GetCurrentTime()); }

int64_t BasicController::ComparisonTimeIndex(int64_t futuretime) {
    const int64_t gatherTime = GetGatherTime();
    if (futuretime >= gatherTime) return futuretime - gatherTime;
    Log::Error(" Offline futuretime lost");
    return 0;
}

int64_t BasicController::NetTimeIndex(DateTime datetime) {
    return kSecondsPerDay - (datetime - datetime.Date()).WholeSeconds();
}

void BasicController::Load(Properties& properties) { properties.Read("isShowFPSGUI", isShowFPSGUI); }

void BasicController::Start() {
    initOfflineConfig();
    mLogicScheduler.Loop({this, &BasicController::LoopTimeIndexOneScend}, 1, "LoopTimeIndexOneScend");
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
