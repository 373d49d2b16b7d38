#pragma once

#include <string>

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "engine/ui/Pointer.h"

/// A switch that a click flips. Attributes: isOn, interactable, onNode and offNode (paths of what shows in each
/// state), and radio: of the radio toggles under one parent only one is on, and a click cannot turn it off.
class Toggle : public Component, public PointerHandler {
public:
    bool IsOn() const { return m_IsOn; }
    /// Tells the listeners when the value changes and `notify` is set.
    void SetOn(bool on, bool notify = true);
    void OnValueChanged(Callback<bool> listener) { m_Changed.Add(std::move(listener)); }
    bool IsInteractable() const { return m_Interactable; }
    void SetInteractable(bool interactable) { m_Interactable = interactable; }

    void Load(Properties& properties) override;
    void Awake() override;
    void OnPointerClick(const PointerEvent& event) override;

private:
    void Show() const;

    Signal<bool> m_Changed;
    std::string m_OnPath;
    std::string m_OffPath;
    bool m_IsOn = false;
    bool m_Interactable = true;
    bool m_Radio = false;
};
