#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "engine/ui/Pointer.h"

/// Beside a Button: sinks it while it is held, if it is interactable, and reports every press and release. Leaving
/// the button counts as a release. Attributes: the three offsets.
///
/// A release clicks only over the button, so a button whose press lands near its top edge would sink away from the
/// pointer and lose the click. A child "SunkBand", where there is one, is shown only while the button is sunk, and is
/// then as high as the drop, to take the strip that the button has left.
class ButtonIpointerClick : public Component, public PointerHandler {
public:
    void AddPointerEvent(Callback<> down, Callback<> up);
    void SetCallBack(Callback<> down, Callback<> up) { AddPointerEvent(std::move(down), std::move(up)); }

    void ButtonDownEffect(bool isFixed, bool isAsset);
    void ButtonDownEffectReStore();

    void Load(Properties& properties) override;
    void OnDisable() override { ButtonDownEffectReStore(); }
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override { OnPointerUp(event); }

    /// How far a fixed, an ordinary and an asset button sink. A press sinks it as an ordinary one.
    float ButtonDownOffSet = 10;
    float OtherBtnDownOffSet = 16;
    float AssetDownOffSet = 3;

private:
    static constexpr char kSunkBand[] = "SunkBand";

    /// Shows the band as high as the button now lies below its rest, or hides it at 0.
    void ShowSunkBand(float depth) const;

    Callback<> ClickDownCB;
    Callback<> ClickUpCB;
    /// The height to return to, while it is sunk.
    std::optional<float> ReStorePosY;
};
