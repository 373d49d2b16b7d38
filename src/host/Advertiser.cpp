/*
 * One advertisement runs at a time. Show notes its kind in m_Playing and puts up the placeholder,
 * and Update waits for that to disappear before it posts the outcome and clears m_Playing. A
 * request that arrives in between is dropped.
 */
#include "host/Advertiser.h"

#include "engine/Engine.h"
#include "host/AdPlaceholder.h"
#include "host/SdkMessages.h"

namespace {

constexpr int kInterstitial = 1;
constexpr int kVideo = 2;

void PostReady(int adType) { PostSdkMessage(SdkMessageType::AdAvailability, {{"adType", adType}, {"hasAd", 1}}); }

void PostOnScreen(int adType, bool onScreen) {
    PostSdkMessage(SdkMessageType::AdPlayStatus, {{"adType", adType}, {"adPlayStatus", onScreen ? 1 : 0}});
}

}  // namespace

void Advertiser::AnnounceAll() {
    PostReady(kInterstitial);
    PostReady(kVideo);
}

void Advertiser::Show(std::string_view request) {
    const int adType = JsonObject::Parse(request).value_or(JsonObject()).GetInt("adType");
    if (m_Playing || (adType != kInterstitial && adType != kVideo)) return;

    m_Playing = adType;
    m_Watched = false;
    PostOnScreen(adType, true);
    m_Placeholder = m_Engine.ShowOverlay("Prefabs/Host/AdPlaceholder")->Find<AdPlaceholder>("");
    m_Placeholder->Play(adType == kVideo, {this, [this] { m_Watched = true; }});
}

void Advertiser::Update() {
    if (!m_Playing || m_Placeholder || !m_Engine.HasFocus()) return;
    if (m_Playing == kVideo) {
        // The callback sets m_Watched before the placeholder destroys itself, so the flag is final
        // here. A video closed early reports a reward of 0.
        PostSdkMessage(SdkMessageType::VideoFinished, {{"adType", kVideo}, {"reward", m_Watched ? 1 : 0}});
    }
    PostOnScreen(*m_Playing, false);
    AnnounceAll();
    m_Playing.reset();
}
