#pragma once

#include <memory>

#include "engine/animation/Ease.h"
#include "engine/core/Callback.h"
#include "engine/core/Math.h"

class Graphic;
class Image;
class Node;

/// A handle to a value in motion. A tween starts by itself, and ends with the node or owner that it was made for; the
/// handle need not be kept, and one that is empty or outlived its tween does nothing.
///
///     Tween::Scale(icon, {1.2f, 1.2f}, 0.1f).SetLoops(2, Tween::Loop::Yoyo).OnComplete({this, &Panel::Refresh});
///     Tween::Value(shown, total, 0.8f, {this, [this](float value) { Show(value); }});
///
/// The one-liners start from the value that the property has once the delay is over. The ease is OutQuad unless set.
class Tween {
public:
    enum class Loop { Restart, Yoyo };
    static constexpr int kForever = -1;

    Tween() = default;

    /// Lives as long as the owner of `setter`.
    static Tween Value(float from, float to, float seconds, Callback<float> setter);
    /// To an anchored position.
    static Tween Move(Ref<Node> node, Vec2 to, float seconds);
    static Tween MoveLocal(Ref<Node> node, Vec2 to, float seconds);
    static Tween MoveWorld(Ref<Node> node, Vec2 to, float seconds);
    static Tween Scale(Ref<Node> node, Vec2 to, float seconds);
    /// To a local angle in degrees, however many turns away.
    static Tween Rotate(Ref<Node> node, float to, float seconds);
    /// To a size delta.
    static Tween Resize(Ref<Node> node, Vec2 to, float seconds);
    /// Fades a node together with everything under it.
    static Tween FadeGroup(Ref<Node> node, float to, float seconds);
    static Tween Fade(Ref<Graphic> graphic, float to, float seconds);
    static Tween Tint(Ref<Graphic> graphic, Color to, float seconds);
    static Tween Fill(Ref<Image> image, float to, float seconds);

    /// An empty timeline for the four operations below, which ends with `owner`.
    static Tween Sequence(Ref<Object> owner);
    /// Takes over `step` and plays it after everything so far.
    Tween Append(Tween step) const;
    /// Takes over `step` and plays it alongside the last appended one.
    Tween Join(Tween step) const;
    Tween AppendInterval(float seconds) const;
    Tween AppendCallback(Callback<> callback) const;

    Tween SetEase(Ease ease) const;
    Tween SetDelay(float seconds) const;
    /// `count` passes in all, or kForever.
    Tween SetLoops(int count, Loop loop = Loop::Restart) const;
    /// Runs on the clock that ignores the time scale.
    Tween SetUnscaled(bool unscaled = true) const;
    /// Keeps the tween when it has reached an end, so that it can be restarted or reversed.
    Tween KeepAlive() const;
    /// Called after every step. It may kill the tween.
    Tween OnUpdate(Callback<> callback) const;
    /// Called when a forward play reaches the end.
    Tween OnComplete(Callback<> callback) const;

    /// True until the tween has finished or was killed.
    explicit operator bool() const;
    bool IsPlaying() const;
    /// Stops where it is, without completing.
    void Kill() const;
    void Pause() const;
    void PlayForward() const;
    void PlayBackwards() const;
    void Restart() const;

    struct State;

private:
    explicit Tween(std::shared_ptr<State> state);
    template <class Target, class Getter, class Setter, class T>
    static Tween OfProperty(const Ref<Target>& target, Getter get, Setter set, T to, float seconds);
    Tween Insert(Tween step, bool alongside) const;
    template <class Change>
    Tween With(Change change) const;

    std::weak_ptr<State> m_State;
};

namespace Tweens {

/// Advances every tween. The engine calls this once a frame.
void Update(float deltaTime, float unscaledDeltaTime);
/// Kills every tween that was made for `owner`.
void Kill(const Object* owner);

}  // namespace Tweens
