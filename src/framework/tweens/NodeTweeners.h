#pragma once

#include "framework/tweens/BaseTweener.h"

// The tweeners of a node's placement. Attributes: Form, To and MoveTime, besides BaseTweener's.

/// Moves the anchored position, whatever the time scale.
class QVTweenRectTranPosition : public ValueTweener<Vec2> {
public:
    Vec2 Value() const override { return m_Node->AnchoredPosition(); }

private:
    void SetValue(Vec2 position) override { m_Node->SetAnchoredPosition(position); }
    bool IgnoresTimeScale() const override { return true; }
};

class QVTweenLocalPosition : public ValueTweener<Vec2> {
public:
    Vec2 Value() const override { return m_Node->LocalPosition(); }

private:
    void SetValue(Vec2 position) override { m_Node->SetLocalPosition(position); }
};

/// Moves the position in the world.
class QVTweenPosition : public ValueTweener<Vec2> {
public:
    Vec2 Value() const override { return m_Node->WorldPosition(); }

private:
    void SetValue(Vec2 position) override { m_Node->SetWorldPosition(position); }
};

/// Its attributes are formScale, toScale and animTime.
class QVTweenScale : public ValueTweener<Vec2> {
public:
    QVTweenScale() : ValueTweener({"formScale", "toScale", "animTime"}) {}
    Vec2 Value() const override { return m_Node->Scale(); }

private:
    void SetValue(Vec2 scale) override { m_Node->SetScale(scale); }
};

/// Turns the node, in degrees in the world, the shorter way round. It plays forward only if it has never played.
class QVTweenLocalRotation : public ValueTweener<float> {
public:
    void PlayForward() override;
    void PlayReverse() override;
    float Value() const override;

private:
    void SetValue(float degrees) override;
    float Blend(float from, float to, float fraction) const override;

    bool m_HasPlayed = false;
};
