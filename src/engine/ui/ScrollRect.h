#pragma once

#include <string>

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "engine/ui/Pointer.h"

/// Moves a content node inside a viewport by drag and wheel, with inertia and elastic ends. Give the viewport a Mask,
/// and an Image so that its gaps can be dragged too.
/// Attributes: content (a path, "Content" by default; its parent is the viewport), horizontal (false), vertical
/// (true), movement ("unrestricted", "elastic", "clamped"), elasticity, inertia, decelerationRate.
class ScrollRect : public Component, public DragHandler {
public:
    enum class Movement { Unrestricted, Elastic, Clamped };

    bool horizontal = false;
    bool vertical = true;
    Movement movement = Movement::Elastic;
    /// Seconds that the content takes to spring back.
    float elasticity = 0.1f;
    bool inertia = true;
    /// The fraction of the speed that is left after a second.
    float decelerationRate = 0.135f;
    /// Canvas units a second.
    Vec2 velocity;

    Ref<Node> Content() const;
    Ref<Node> Viewport() const { return Content()->Parent(); }
    /// (0, 0) shows the content's bottom left, (1, 1) its top right.
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(int axis, float position);
    void ScrollToTop();
    void StopMovement() { velocity = {}; }
    bool IsDragging() const { return m_Dragging; }
    /// Called with the normalised position, late in each frame in which the content has moved or changed size.
    void OnValueChanged(Callback<Vec2> listener) { m_Changed.Add(std::move(listener)); }

    void Load(Properties& properties) override;
    void OnDisable() override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnWheel(float notches) override;

protected:
    void LateUpdate() override;

private:
    bool Scrolls(int axis) const { return axis == 0 ? horizontal : vertical; }
    Rect ContentBounds() const;
    /// How far the content, moved by `shift`, would have to go back to cover the viewport.
    Vec2 Overshoot(Vec2 shift = {}) const;
    void Coast(float seconds);

    Signal<Vec2> m_Changed;
    std::string m_ContentPath = "Content";
    mutable Ref<Node> m_Content;
    Vec2 m_DragStartPointer;
    Vec2 m_DragStartPosition;
    Vec2 m_LastPosition;
    Rect m_LastBounds;
    bool m_Dragging = false;
};
