#pragma once

#include "engine/scene/Component.h"
#include "rewards/videos/VideoTimeJump.h"

/// The row above the inventory's list, which gives a time jump for a video.
class PropsAdsItem : public Component {
public:
    static constexpr char kUpdateEvent[] = "PropsAdsItemUpdateContent";

    /// The inventory's video: its limit, its cooldown and its timer.
    static VideoTimeJump::Terms Terms();

    void Awake() override;
    void OnDestroy() override;

private:
    void UpdateContent();
    void OnClickUsed();

    VideoTimeJump m_Offer;
};
