#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "engine/ui/Pointer.h"

class ScrollRect;

/// Beside a ScrollRect, and after it: takes over the keeping in bounds, so that the content's active children, rather
/// than its rectangle, cover the viewport. Attributes: the public fields.
class ScrollRestrictor : public Component, public DragHandler {
public:
    enum class MoveMentType { Unrestricted, Elastic, Clamped };
    enum class StartCorner { Top, Bottom, Left, Right };

    /// A node's rectangle in the space of `frame`, or of the world.
    static Rect GetLocalRectMinMax(const Node& target, const Ref<Node>& frame);
    /// In the content's space; nothing when there is no active child.
    std::optional<Rect> GetContentMinMaxWithInActiveChildren() const;
    /// The move that would bring the content into bounds.
    Vec2 CalContentBoundOffset() const;
    /// How far the content follows a pull beyond its bounds.
    float RubberDelta(float overstretch, float viewSize) const;

    void RestrictScrollQuickly();
    void SetContentPosCoverOffset(Vec2 offset);
    /// Brings that edge of the children to the viewport's, if they reach beyond it.
    void SetAlignmentWithDirect(StartCorner edge);
    void SetTop() { SetAlignmentWithDirect(StartCorner::Top); }
    void SetBottom() { SetAlignmentWithDirect(StartCorner::Bottom); }
    void SetLeft() { SetAlignmentWithDirect(StartCorner::Left); }
    void SetRight() { SetAlignmentWithDirect(StartCorner::Right); }

    void Load(Properties& properties) override;
    void Awake() override;
    void OnBeginDrag(const PointerEvent&) override { mDraing = true; }
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent&) override { mDraing = false; }

    MoveMentType movementType = MoveMentType::Elastic;
    /// The resistance of the rubber band. The time of the spring back is the scroll view's elasticity.
    float ElasticDamp = 0.5f;
    /// Where content that is smaller than the viewport rests.
    StartCorner startCorner = StartCorner::Top;

private:
    void LateUpdate() override;
    Vec2 AlongScrollAxes(Vec2 offset) const;
    Rect View() const { return GetLocalRectMinMax(*viewPort, content); }
    void MoveContent(Vec2 offset) const { content->SetLocalPosition(content->LocalPosition() + offset); }
    void SpringBack(Vec2 offset);

    Ref<ScrollRect> mScroll;
    Ref<Node> content;
    Ref<Node> viewPort;
    bool mDraing = false;
    /// The inertia that was taken over from the scroll view.
    Vec2 mVelocity;
};
