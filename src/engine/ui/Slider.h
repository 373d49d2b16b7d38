#pragma once

#include <string>

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "engine/ui/Pointer.h"

/// A value along the node's width, as a progress bar or, when interactable, to be dragged.
/// Attributes: min, max, value, wholeNumbers, interactable (false by default), fillNode (the path of an image, whose
/// fill amount follows) and handleNode (of a node, whose anchors follow).
class Slider : public Component, public PointerHandler, public DragHandler {
public:
    float Value() const { return m_Value; }
    /// Clamped to the range; not-a-number is the minimum.
    void SetValue(float value, bool notify = true);
    float MinValue() const { return m_Min; }
    float MaxValue() const { return m_Max; }
    void SetRange(float min, float max);
    /// 0 for an empty range.
    float NormalizedValue() const;
    void OnValueChanged(Callback<float> listener) { m_Changed.Add(std::move(listener)); }
    void SetInteractable(bool interactable) { m_Interactable = interactable; }

    void Load(Properties& properties) override;
    void Awake() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

private:
    void Show() const;

    Signal<float> m_Changed;
    std::string m_FillPath;
    std::string m_HandlePath;
    float m_Min = 0;
    float m_Max = 1;
    float m_Value = 0;
    bool m_WholeNumbers = false;
    bool m_Interactable = false;
};
