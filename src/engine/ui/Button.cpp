/*
 * Turns pointer events into clicks and into a visible state. The press events, enabling, disabling
 * and the setters all end in ShowState, which settles the node's scale and the image's override
 * sprite together.
 */
#include "engine/ui/Button.h"

#include "engine/scene/Properties.h"
#include "engine/ui/Image.h"

REGISTER_COMPONENT(Button);

void Button::Click() {
    if (m_Interactable) m_Clicked.Raise();
}

void Button::SetInteractable(bool interactable) {
    m_Interactable = interactable;
    ShowState(m_Held);
}

Ref<Image> Button::GetImage() const { return TryFind<Image>(m_TargetPath); }

void Button::SetStateSprites(Sprite pressed, Sprite disabled) {
    m_PressedSprite = std::move(pressed);
    m_DisabledSprite = std::move(disabled);
    ShowState(m_Held);
}

void Button::Load(Properties& properties) {
    properties.Read("interactable", m_Interactable);
    properties.Read("target", m_TargetPath);
    properties.Read("pressedSprite", m_PressedSprite);
    properties.Read("disabledSprite", m_DisabledSprite);
    properties.Read("pressScale", m_PressScale);
}

void Button::OnEnable() { ShowState(false); }
void Button::OnDisable() { ShowState(false); }
void Button::OnPointerDown(const PointerEvent&) { ShowState(true); }
void Button::OnPointerUp(const PointerEvent&) { ShowState(false); }
// Input sends enter and exit only to the node being pressed, so entering means that the held
// pointer has come back.
void Button::OnPointerEnter(const PointerEvent&) { ShowState(true); }
void Button::OnPointerExit(const PointerEvent&) { ShowState(false); }

void Button::OnPointerClick(const PointerEvent&) {
    if (IsActiveAndEnabled()) Click();
}

void Button::ShowState(bool held) {
    held = held && m_Interactable;
    if (held != m_Held && m_PressScale != 1) {
        // The resting scale is read only as a hold begins. Read later, it would be the pressed
        // scale, and releasing would not restore the node.
        if (held) m_RestScale = m_Node->Scale();
        m_Node->SetScale(m_RestScale * (held ? m_PressScale : 1));
    }
    m_Held = held;
    if (const Ref<Image> image = GetImage()) {
        image->SetOverrideSprite(!m_Interactable ? m_DisabledSprite : held ? m_PressedSprite : Sprite());
    }
}
