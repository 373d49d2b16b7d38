#pragma once

#include <string>

#include "engine/animation/Tween.h"
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

/// Moves one property of its node between a start and an end value. A new play replaces the running one.
/// Attributes: easeStyle, IsStartRun, style, and completedEvent, a key of the event table for every completion.
class BaseTweener : public Component {
public:
    enum class Style {
        /// There, and the only style that completes.
        Once,
        /// There, again and again.
        Loop,
        /// There and back.
        Repeatedly,
        /// To and fro for ever, from wherever the property is.
        PingPong,
    };

    using OnCompleteEvent = Signal<>;
    using BaseTweenerComplete = Callback<>;

    virtual void PlayForward() { Play(true); }
    virtual void PlayReverse() { Play(false); }
    /// Take the property as it is now for the start and for the end value, where the tweener does that.
    virtual void StartValue() {}
    virtual void EndValue() {}
    /// Tells the listeners of a completion.
    virtual void TweenAnim();

    void Load(Properties& properties) override;
    void Start() override;

    Ease easeStyle = Ease::Linear;
    /// Plays forward by itself as it starts.
    bool IsStartRun = true;
    Style style = Style::Once;
    /// Its listeners hear the next completion only.
    OnCompleteEvent OnCompleted;
    /// What a completion does.
    BaseTweenerComplete OnComplete{this, &BaseTweener::TweenAnim};

protected:
    /// False when the node lacks what is to be moved; a play then does nothing.
    virtual bool HasTarget() const { return true; }
    /// Prepares each leg.
    virtual void SetingTweener(Tween tweener) const { tweener.SetEase(easeStyle); }
    /// Starts a leg at one end, or where the property is.
    virtual Tween BeginLeg(bool forward, bool fromHere) = 0;

private:
    void Play(bool forward);
    void RunLeg(bool forward, bool fromHere, Callback<> next);

    Tween m_Leg;
    std::string m_CompletedEvent;
};

/// A tweener of a value that can be blended.
template <class T>
class ValueTweener : public BaseTweener {
protected:
    struct Course {
        T start;
        T end;
        /// Of one leg.
        float seconds = 0;
    };

    virtual Course GetCourse() const = 0;
    virtual T Value() const = 0;
    virtual void SetValue(T value) = 0;
    virtual T Blend(T from, T to, float fraction) const { return Lerp(from, to, fraction); }

private:
    Tween BeginLeg(bool forward, bool fromHere) final {
        const Course course = GetCourse();
        const T from = fromHere ? Value() : forward ? course.start : course.end;
        const T to = forward ? course.end : course.start;
        SetValue(from);
        const auto step = [=, this](float fraction) { SetValue(Blend(from, to, fraction)); };
        return Tween::Value(0, 1, course.seconds, {this, step});
    }
};
