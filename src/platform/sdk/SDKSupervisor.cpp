/*
 * Starts the link to the host's SDK and wraps its methods in typed calls. initSupervisor asks the
 * bridge whether an SDK is there and keeps the answer in sdkLogic, which CallSdk checks before it
 * passes a call on. Configuration flags are read from one JSON object fetched at the start.
 * Separately, the first day of play is kept in the preferences, and the player's age in days is
 * reported from it.
 */
#include "platform/sdk/SDKSupervisor.h"

#include "engine/core/Device.h"
#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "engine/net/Bridge.h"
#include "engine/storage/Preferences.h"
#include "framework/loop/TimeHelper.h"
#include "platform/sdk/AndroidSDKMsgHandler.h"
#include "platform/server/ServerCommunication.h"
#include "state/DBManager.h"

namespace {

// Holds no time of day, so two moments of one day give the same text; caculatePlayer7Day compares
// days that way.
constexpr std::string_view kDateFormat = "yyyyMMdd";
constexpr std::string_view kBirthDayKey = "birthDay";
constexpr std::string_view kCurrentDayKey = "CurrentDay";
constexpr int64_t kSecondsPerDay = 86'400;

/// Stands in for the host's description of the device.
JsonObject SampleDevice() {
    return {{"os", "Android"},
            {"gaid", ""},
            {"appName", "Tillhold"},
            {"idfa", ""},
            {"channel", "development"},
            {"apiVer", "2"},
            {"appVerName", Device::AppVersion()},
            {"imsi", ""},
            {"deviceId", "sample-device"},
            {"appVerCode", "1"},
            {"imei", ""},
            {"apiPackageName", "com.tillhold.game"},
            {"packageName", "com.tillhold.game"},
            {"androidId", ""}};
}

}  // namespace

// Puts the static state back to where it stands before initSupervisor. If configParams stayed,
// GetConfigParam would keep the old values, as it reads them only when there are none.
const StaticReset SDKSupervisor::kReset([] {
    sdkLogic = false;
    configParams.reset();
    s_RemoteSwitches.clear();
});

void SDKSupervisor::InitSDKDemoInLoadingScreen() {
    initSupervisor();
    _dBManager = Get<DBManager>();
    DBManager::StartLoading();
    ServerCommunication::_instance->SetServerInterfaceUrl();
    // Stores the first day before the next step reads it, so a new player has one from the first
    // launch.
    UserbirthDayInfor();
    caculatePlayer7Day();
}

void SDKSupervisor::initSupervisor() {
    // Goes to the bridge directly, because CallSdk would refuse while sdkLogic is still false. The
    // steps below depend on the answer.
    sdkLogic = Bridge::Call("aa").AsBool();
    GetConfigParam();
    DeployPlatform();
    // GetDeviceId asks the SDK first; the engine's identifier fills in when that yields nothing.
    if (GetDeviceId().empty()) deviceId = Device::UniqueIdentifier();
    m_Node->KeepAcrossScenes();
}

void SDKSupervisor::DeployPlatform() {
    _androidSDKMsgHandler = m_Node->GetOrAdd<AndroidSDKMsgHandler>();
    _androidSDKMsgHandler->init();
    // Needs the handler created above, since it registers a receiver on it.
    DeployUsefullFunc();
    DeployStatistical();
}

void SDKSupervisor::DeployUsefullFunc() {
    _androidSDKMsgHandler->Register("receivedAdMsg", {this, &SDKSupervisor::receivedAdMsg});
}

void SDKSupervisor::OnApplicationFocus(bool focused) {
    if (focused) CallSdk("jj");
}

void SDKSupervisor::OnApplicationPause(bool paused) {
    if (paused) CallSdk("ii");
}

// Without an SDK the result is an empty JsonValue, so the wrappers below convert that instead of
// each checking for a host.
JsonValue SDKSupervisor::CallSdk(std::string_view method, const JsonArray& args) {
    return sdkLogic ? Bridge::Call(method, args) : JsonValue();
}

// True means that the call was handed to the channel, not that the SDK carried it out, as no
// result is read. It is false until DeployPlatform has created the handler, or when there is no
// host.
bool SDKSupervisor::Dispatch(std::string_view method, const JsonArray& args) {
    if (!_androidSDKMsgHandler || !Bridge::HasHost()) return false;
    _androidSDKMsgHandler->DeployFunc(method, args);
    return true;
}

std::optional<DateTime> SDKSupervisor::StoredBirthDay() {
    return DateTime::Parse(Preferences::GetString(kBirthDayKey), kDateFormat);
}

void SDKSupervisor::UserbirthDayInfor() {
    // Written only when no readable day is stored, so later launches keep the first one.
    if (!StoredBirthDay()) Preferences::SetString(kBirthDayKey, TimeHelper::getDateTime(kDateFormat));
}

// Reports the age in whole days, at most once for a given day. An age of 194,400 seconds is
// reported as 2.
void SDKSupervisor::caculatePlayer7Day() {
    const std::string today = TimeHelper::getDateTime(kDateFormat);
    const std::optional<DateTime> birthDay = StoredBirthDay();
    if (!birthDay || Preferences::GetString(kCurrentDayKey) == today) return;

    const int64_t age = TimeHelper::ConvertDateTimeInt(Clock::Now()) - TimeHelper::ConvertDateTimeInt(*birthDay);
    // Exactly 86,400 seconds is still too young. A clock set back before the first day gives a
    // negative age and stops here too.
    if (age <= kSecondsPerDay) return;
    _CaculateDayAction(static_cast<int>(age / kSecondsPerDay));
    // Marked only after a report, so a launch that was too early does not use up the day.
    Preferences::SetString(kCurrentDayKey, today);
}

const std::string& SDKSupervisor::GetDeviceId() {
    // The answer is kept, but an empty one is not taken as final and the next call asks again.
    if (deviceId.empty()) deviceId = CallSdk("de").AsString();
    return deviceId;
}

std::string SDKSupervisor::GetOtherDeviceId() { return CallSdk("ode").AsString(); }
std::string SDKSupervisor::GetCommonJson() { return sdkLogic ? CallSdk("co").AsString() : SampleDevice().Dump(); }
int64_t SDKSupervisor::GetTimeStamp_AS() { return sdkLogic ? CallSdk("st").AsLong() : TimeHelper::GetTimeStampTicks(); }
int SDKSupervisor::GetNotchHeight() { return CallSdk("nh").AsInt(); }
bool SDKSupervisor::isTest() { return CallSdk("kk").AsBool(); }
void SDKSupervisor::CopyToClipboard(std::string_view text) { CallSdk("cp", {text}); }
std::string SDKSupervisor::CompressStr(std::string_view text) { return CallSdk("enc", {text}).AsString(); }
std::string SDKSupervisor::DeCompressStr(std::string_view text) { return CallSdk("dec", {text}).AsString(); }

void SDKSupervisor::GetConfigParam() {
    // Parameters are read once. After a failure configParams stays empty, so a later call tries
    // again.
    if (configParams) return;
    if (!sdkLogic) {
        Log::Error("There is no SDK to read the configuration parameters from");
        return;
    }
    const std::string text = CallSdk("params").AsString();
    if (text.empty()) return;
    configParams = JsonObject::Parse(text);
    // Without the text, which holds the analytics secret.
    if (!configParams) Log::Error("The configuration parameters are not a JSON object");
}

const JsonValue& SDKSupervisor::Param(std::string_view key) {
    // Static because the function returns a reference, which must outlive the call.
    static const JsonValue missing;
    return configParams ? (*configParams)[key] : missing;
}

// This and the other flags compared with 1 are on for exactly that value; 2 counts as off.
bool SDKSupervisor::IsBuildDebug() { return Param("buildType").AsInt() == 1; }
bool SDKSupervisor::IsCommonLog() { return Param("isCommonLog").AsInt() == 1; }
// On unless told otherwise: a missing value gives true, 0 gives false, and 1 or 2 gives true.
bool SDKSupervisor::IsShowReview() { return Param("isShowReview").IsNull() || Param("isShowReview").AsInt() != 0; }
std::string SDKSupervisor::GetReviewUrl() { return Param("reviewUrl").AsString(); }
// False for "B" alone; a missing parameter gives true.
bool SDKSupervisor::GetGameType() { return Param("gameType").AsString() != "B"; }
bool SDKSupervisor::IsDesignEventServiceOn() { return Param("designEventsOn").AsInt() == 1; }
bool SDKSupervisor::IsLevelServiceOn() { return Param("levelEventsOn").AsInt() == 1; }
