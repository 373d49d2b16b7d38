#pragma once

#include <array>

#include "framework/panels/AnimatedView.h"

class Image;
class Text;

/// The widgets of the gift pack's panel.
class UI_CommonPack_tcfp : public AnimatedView {
public:
    void Awake() override;

protected:
    struct Slot {
        Ref<Image> picture;
        Ref<Text> caption;
    };

    Ref<Button> btnClose;
    Ref<Button> btnBuy;
    Ref<Image> imgTopic;
    Ref<Text> txtTitle;
    Ref<Text> txtCountdown;
    Ref<Text> txt_FakeCost;
    Ref<Text> txtBuy;
    /// For the pack's first, second and third reward.
    std::array<Slot, 3> m_Slots;
};
