#pragma once

#include "engine/core/Signal.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/ui/Pointer.h"

class Image;

/// Raises a click. The graphics on its node and under it are what can be pressed.
/// Attributes: interactable, pressedSprite, disabledSprite (both for the image at `target`, by default its own), and
/// pressScale, to which the node shrinks while it is held.
class Button : public Component, public PointerHandler {
public:
    /// Adds a listener.
    void OnClick(Callback<> listener) { m_Clicked.Add(std::move(listener)); }
    void RemoveAllListeners() { m_Clicked.Clear(); }
    /// Acts as a click does: not at all while the button is not interactable.
    void Click();

    bool IsInteractable() const { return m_Interactable; }
    void SetInteractable(bool interactable);
    /// The image that shows the states, if there is one.
    Ref<Image> GetImage() const;
    void SetStateSprites(Sprite pressed, Sprite disabled);

    void Load(Properties& properties) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

private:
    void ShowState(bool held);

    Signal<> m_Clicked;
    std::string m_TargetPath;
    Sprite m_PressedSprite;
    Sprite m_DisabledSprite;
    float m_PressScale = 1;
    Vec2 m_RestScale{1, 1};
    bool m_Interactable = true;
    bool m_Held = false;
};
