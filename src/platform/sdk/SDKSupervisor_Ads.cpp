#include "engine/core/Log.h"
#include "platform/sdk/SDKSupervisor.h"
#include "platform/server/StatisticsService.h"
#include "state/GameDataUtils.h"

namespace {

/// The values of "msgType".
enum class SdkMessage {
    AdAvailability = 0,
    VideoFinished = 1,
    AdPlayStatus = 2,
    SignIn = 4,
    Share = 5,
    Invited = 8,
    ServerRequest = 9,
};

constexpr int kAdClosed = 0;

}  // namespace

void SDKSupervisor::ShowVideo(std::string_view placement, int adPlace, Callback<> onReward) {
    ADSPlacement(placement);
    ShowADS(kVideoAd, adPlace, std::move(onReward));
}

void SDKSupervisor::ADSPlacement(std::string_view placement) { CallSdk("pp", {placement}); }

void SDKSupervisor::ShowADS(int adType, int adPlace, Callback<> isfinish, const JsonObject* eventJsonStr) {
    _isfinish = std::move(isfinish);
    m_AdPlace = adPlace;
    SetADSState(adType, false);

    JsonObject request{{"adType", adType}, {"adPlace", adPlace}};
    if (eventJsonStr) request.Set("eventJsonStr", *eventJsonStr);
    // Only the SDK's answer clears the flag, so a request that went nowhere must not set it.
    const bool sent = Dispatch("cc", {request.Dump()});
    if (sent && (adType == kVideoAd || adType == kInterstitialAd)) m_ADSPlaying = true;
}

void SDKSupervisor::SetADSState(int adType, bool state) {
    if (adType == kBannerAd) m_HasBanner = state;
    if (adType == kInterstitialAd) m_HasScreenADS = state;
    if (adType == kVideoAd) m_HasVideoADS = state;
}

void SDKSupervisor::RemoveADS() { Dispatch("dd", {JsonObject{{"adType", kBannerAd}}.Dump()}); }
void SDKSupervisor::UnlockForADS(std::string_view level) { Dispatch("ff", {level}); }
void SDKSupervisor::Privacy() { Dispatch("showConsent"); }

void SDKSupervisor::receivedAdMsg(const JsonObject& jobj) {
    const int adType = jobj.GetInt("adType");
    switch (static_cast<SdkMessage>(jobj.GetInt("msgType"))) {
        case SdkMessage::AdAvailability: SetADSState(adType, jobj.GetInt("hasAd") != 0); break;
        case SdkMessage::VideoFinished: OnVideoFinished(jobj.GetInt("reward") != 0); break;
        case SdkMessage::AdPlayStatus:
            if (jobj.GetInt("adPlayStatus") == kAdClosed) OnAdClosed(adType);
            break;
        case SdkMessage::SignIn: OnSignIn(jobj); break;
        case SdkMessage::Share: shareState(jobj.GetInt("status")); break;
        case SdkMessage::Invited:
            Log::Info("8:invite");
            SetInviteSuccess(0);
            break;
        case SdkMessage::ServerRequest:
            if (const JsonObject* data = jobj.GetJsonObject("data")) {
                StatisticsService::SetQueue(jobj.GetInt("requestId"), *data);
            }
            break;
    }
}

// The time away while it played was spent in the game as it stood when it began, and the reward may change that (a
// rebirth clears the lines), so the reward follows the offline check.
void SDKSupervisor::OnVideoFinished(bool rewarded) {
    if (!rewarded) return;
    AfterTheAbsence({this, &SDKSupervisor::FinishAd});
    m_ADSPlaying = false;
}

// A video that was closed early pays nothing, but the time that it covered is paid as after any other.
void SDKSupervisor::OnAdClosed(int adType) {
    const bool covered = std::exchange(m_ADSPlaying, false);
    if (adType == kInterstitialAd) return covered ? AfterTheAbsence({this, &SDKSupervisor::FinishAd}) : FinishAd();
    if (covered) AfterTheAbsence({});
}

void SDKSupervisor::AfterTheAbsence(Callback<> then) { extraVedioCb ? extraVedioCb(std::move(then)) : then(); }

// Taken before it runs, so that an SDK that says so twice is paid once, and a callback may show the next one.
void SDKSupervisor::FinishAd() {
    const Callback<> finish = std::exchange(_isfinish, {});
    if (!finish) return;
    finish();
    ++GameDataUtils.TotalAdsCount;
    m_KeepReward();
}
