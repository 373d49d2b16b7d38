/*
 * Keeps a switch and the nodes for its two states in step: a click goes through SetOn, which
 * clears the radio siblings, swaps the nodes and then tells the listeners.
 */
#include "engine/ui/Toggle.h"

#include "engine/scene/Properties.h"

REGISTER_COMPONENT(Toggle);

void Toggle::SetOn(bool on, bool notify) {
    if (std::exchange(m_IsOn, on) == on) return;
    if (on && m_Radio) {
        // The siblings go off first, so listeners hear their false before this one's true.
        // SetOn(false) skips this loop, so it does not recurse.
        for (const Ref<Node>& sibling : m_Node->Parent()->Children()) {
            const Ref<Toggle> other = sibling->Get<Toggle>();
            if (other && other.Get() != this && other->m_Radio) other->SetOn(false, notify);
        }
    }
    Show();
    if (notify) m_Changed.Raise(on);
}

void Toggle::Load(Properties& properties) {
    properties.Read("isOn", m_IsOn);
    properties.Read("interactable", m_Interactable);
    properties.Read("onNode", m_OnPath);
    properties.Read("offNode", m_OffPath);
    properties.Read("radio", m_Radio);
}

void Toggle::Awake() { Show(); }

void Toggle::OnPointerClick(const PointerEvent&) {
    if (m_Interactable) SetOn(m_Radio || !m_IsOn);
}

void Toggle::Show() const {
    if (!m_OnPath.empty()) Find(m_OnPath)->SetActive(m_IsOn);
    if (!m_OffPath.empty()) Find(m_OffPath)->SetActive(!m_IsOn);
}
