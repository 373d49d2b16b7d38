#pragma once

#include <string>

#include "engine/animation/Tween.h"
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "engine/scene/Properties.h"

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

    virtual void PlayForward() { Play(true); }
    virtual void PlayReverse() { Play(false); }
    /// Take the property as it is now for the start and for the end value.
    virtual void StartValue() = 0;
    virtual void EndValue() = 0;

    void Load(Properties& properties) override;
    void Start() override;

    Ease easeStyle = Ease::Linear;
    /// Plays forward by itself as it starts.
    bool IsStartRun = true;
    Style style = Style::Once;
    /// The seconds of one leg.
    float MoveTime = 1;
    /// Its listeners hear the next completion only.
    Signal<> OnCompleted;
    /// What a completion does.
    Callback<> OnComplete{this, &BaseTweener::TweenAnim};

protected:
    /// False when the node lacks what is to be moved; a play then does nothing.
    virtual bool HasTarget() const { return true; }
    virtual bool IgnoresTimeScale() const { return false; }
    /// Gives what sets the property at each fraction of a leg, which starts at one end or where the property is.
    virtual Callback<float> BeginLeg(bool forward, bool fromHere) = 0;

private:
    void Play(bool forward);
    void RunLeg(bool forward, bool fromHere, Callback<> next);
    void TweenAnim();

    Tween m_Leg;
    std::string m_CompletedEvent;
};

/// A tweener of a value that can be blended. The names of its three attributes are the derived class's.
template <class T>
class ValueTweener : public BaseTweener {
public:
    void StartValue() override {
        if (HasTarget()) Form = Value();
    }
    void EndValue() override {
        if (HasTarget()) To = Value();
    }
    void Load(Properties& properties) override {
        BaseTweener::Load(properties);
        properties.Read(m_Names.from, Form);
        properties.Read(m_Names.to, To);
        properties.Read(m_Names.seconds, MoveTime);
    }

    virtual T Value() const = 0;

    T Form{};
    T To{};

protected:
    struct AttributeNames {
        const char* from = "Form";
        const char* to = "To";
        const char* seconds = "MoveTime";
    };
    ValueTweener() = default;
    explicit ValueTweener(AttributeNames names) : m_Names(names) {}

    virtual void SetValue(T value) = 0;
    virtual T Blend(T from, T to, float fraction) const { return Lerp(from, to, fraction); }

private:
    Callback<float> BeginLeg(bool forward, bool fromHere) override {
        const T from = fromHere ? Value() : forward ? Form : To;
        const T to = forward ? To : Form;
        SetValue(from);
        return {this, [=, this](float fraction) { SetValue(Blend(from, to, fraction)); }};
    }

    AttributeNames m_Names;
};
