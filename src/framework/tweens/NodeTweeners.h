#pragma once

#include "framework/tweens/BaseTweener.h"

/// A tweener of a node's position or rotation. Attributes: the public fields.
template <class T>
class PlacementTweener : public ValueTweener<T> {
public:
    void StartValue() override { Form = this->Value(); }
    void EndValue() override { To = this->Value(); }
    void Load(Properties& properties) override;

    T Form{};
    T To{};
    float MoveTime = 1;

private:
    typename ValueTweener<T>::Course GetCourse() const override { return {Form, To, MoveTime}; }
};

extern template class PlacementTweener<Vec2>;
extern template class PlacementTweener<float>;

/// Moves the anchored position, whatever the time scale.
class QVTweenRectTranPosition : public PlacementTweener<Vec2> {
public:
    Vec2 position() const { return Value(); }

private:
    Vec2 Value() const override { return m_Node->AnchoredPosition(); }
    void SetValue(Vec2 position) override { m_Node->SetAnchoredPosition(position); }
    void SetingTweener(Tween tweener) const override { BaseTweener::SetingTweener(tweener.SetUnscaled()); }
};

class QVTweenLocalPosition : public PlacementTweener<Vec2> {
public:
    Vec2 position() const { return Value(); }

private:
    Vec2 Value() const override { return m_Node->LocalPosition(); }
    void SetValue(Vec2 position) override { m_Node->SetLocalPosition(position); }
};

/// Moves the position in the world.
class QVTweenPosition : public PlacementTweener<Vec2> {
public:
    Vec2 position() const { return Value(); }

private:
    Vec2 Value() const override { return m_Node->WorldPosition(); }
    void SetValue(Vec2 position) override { m_Node->SetWorldPosition(position); }
};

/// Turns the node, in degrees in the world, the shorter way round. It plays forward only if it has never played.
class QVTweenLocalRotation : public PlacementTweener<float> {
public:
    void PlayForward() override;
    void PlayReverse() override;
    float rotation() const { return Value(); }

private:
    float Value() const override;
    void SetValue(float degrees) override;
    float Blend(float from, float to, float fraction) const override;

    bool m_HasPlayed = false;
};

/// Attributes: the public fields.
class QVTweenScale : public ValueTweener<Vec2> {
public:
    Vec2 Scale() const { return Value(); }
    void StartValue() override { formScale = Scale(); }
    void EndValue() override { toScale = Scale(); }
    void Load(Properties& properties) override;

    Vec2 formScale{1, 1};
    Vec2 toScale{1, 1};
    float animTime = 1;

private:
    Course GetCourse() const override { return {formScale, toScale, animTime}; }
    Vec2 Value() const override { return m_Node->Scale(); }
    void SetValue(Vec2 scale) override { m_Node->SetScale(scale); }
};
