/*
 * Keeps a number within a range and shows it through an image's fill, a handle's anchors or both.
 * Presses and drags turn the pointer's place into a value for SetValue, which rounds, clamps and
 * shows it before it tells the listeners.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Properties.h"
#include "engine/ui/Image.h"

REGISTER_COMPONENT(Slider);

void Slider::SetValue(float value, bool notify) {
    if (m_WholeNumbers) value = std::round(value);
    // Not-a-number fails the comparison and so becomes m_Min. The inner max makes an inverted
    // range collapse to its minimum: from 5 to 2, a value of 7 gives 5.
    value = value > m_Min ? std::min(value, std::max(m_Min, m_Max)) : m_Min;
    const bool changed = std::exchange(m_Value, value) != value;
    Show();
    if (changed && notify) m_Changed.Raise(value);
}

void Slider::SetRange(float min, float max) {
    m_Min = min;
    m_Max = max;
    SetValue(m_Value);
}

float Slider::NormalizedValue() const { return m_Max > m_Min ? (m_Value - m_Min) / (m_Max - m_Min) : 0; }

void Slider::Load(Properties& properties) {
    properties.Read("min", m_Min);
    properties.Read("max", m_Max);
    properties.Read("value", m_Value);
    properties.Read("wholeNumbers", m_WholeNumbers);
    properties.Read("interactable", m_Interactable);
    properties.Read("fillNode", m_FillPath);
    properties.Read("handleNode", m_HandlePath);
}

// Load writes the fields directly, so the value is first clamped and shown here, without
// notifying.
void Slider::Awake() { SetValue(m_Value, false); }

void Slider::OnPointerDown(const PointerEvent& event) { OnDrag(event); }

void Slider::OnDrag(const PointerEvent& event) {
    const Rect rect = m_Node->LocalRect();
    if (!m_Interactable || rect.Width() <= 0) return;
    SetValue(Lerp(m_Min, m_Max, (m_Node->ScreenToLocal(event.position).x - rect.min.x) / rect.Width()));
}

void Slider::Show() const {
    const float fraction = NormalizedValue();
    if (!m_FillPath.empty()) Find<Image>(m_FillPath)->SetFillAmount(fraction);
    if (m_HandlePath.empty()) return;
    const Ref<Node> handle = Find(m_HandlePath);
    handle->SetAnchors({fraction, handle->AnchorMin().y}, {fraction, handle->AnchorMax().y});
}
