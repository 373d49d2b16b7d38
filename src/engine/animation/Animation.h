#pragma once

#include <deque>
#include <optional>

#include "engine/animation/Playhead.h"
#include "engine/scene/Component.h"

/// One clip as one player holds it.
class AnimationState {
public:
    /// `paths` has the node of each of the clip's tracks.
    AnimationState(std::string name, const Clip& clip, std::vector<std::optional<std::string>> paths);

    const std::string& Name() const { return m_Name; }
    float Length() const { return m_Clip->length; }
    float GetTime() const { return m_Playhead.time; }
    void SetTime(float seconds) { m_Playhead.time = seconds; }
    /// Negative plays backwards.
    float Speed() const { return m_Speed; }
    void SetSpeed(float speed) { m_Speed = speed; }

    /// Other players of the same clip do not get the event.
    void AddEvent(ClipEvent event);
    bool HasEvent(std::string_view name) const;

private:
    friend class Animation;

    std::string m_Name;
    const Clip* m_Clip;
    /// Nothing for a track that is left out.
    std::vector<std::optional<std::string>> m_Paths;
    std::vector<Ref<Node>> m_Targets;
    std::vector<ClipEvent> m_Events;
    Playhead m_Playhead;
    float m_Speed = 1;
};

/// Plays keyframe clips, one at a time, on its node and those under it. A clip waits while the node is inactive, and
/// its events go to OnClipEvent of the node's components. Attributes: clips, bind, play, speed (docs/animation.md).
///
/// An empty clip name stands for the default clip, which is the first. An unknown name is a fault.
class Animation : public Component {
public:
    /// Adds the clip at a path under Clips/, as the `clips` attribute does.
    void AddClip(std::string name, std::string_view path);
    /// Null, and no fault, when there is no such clip.
    AnimationState* State(std::string_view name = {});
    std::deque<AnimationState>& States() { return m_States; }
    float Length(std::string_view name = {});

    /// Plays on from the state's time, at its speed. A clip that has ended or was stopped starts again.
    void Play(std::string_view name = {});
    /// From one end to the other at normal speed. `done` is dropped if the play is stopped or replaced.
    void PlayForward(std::string_view name = {}, Callback<> done = {});
    void PlayBackward(std::string_view name = {}, Callback<> done = {});
    bool IsPlaying() const { return m_Current != nullptr; }
    bool IsPlaying(std::string_view name) const { return m_Current && m_Current->Name() == name; }

    /// Leaves the nodes as they are.
    void Stop();
    /// Runs the playing clip to its end at once, with its events and its callback, and stops.
    void Finish();
    /// Stops, and sets the nodes as a clip has them at `seconds`. No event is raised.
    void Pose(std::string_view name, float seconds);

    void Load(Properties& properties) override;
    void OnEnable() override;

protected:
    using Pairs = std::vector<std::pair<std::string, std::string>>;

    /// Reads "a=b, c", where the second pair has an empty left side.
    static Pairs ReadPairs(Properties& properties, std::string_view attribute);
    /// Moves the playing clip on by `seconds`, times its speed.
    void Advance(float seconds);
    AnimationState* Require(std::string_view name);
    void PlayFrom(AnimationState& state, float seconds, float speed, Callback<> done);

private:
    /// Where a node stands when no clip displaces it.
    struct RestPose {
        Ref<Node> node;
        Vec2 position;
        Vec2 offset;
    };

    void Update() override;
    void Step(float clipSeconds, Wrap wrap);
    void Sample(AnimationState& state);
    void FindTargets(AnimationState& state) const;
    void Apply(const Track& track, float time, Node& node);
    void Displace(Node& node, Vec2 offset);
    std::optional<std::string> Bound(const std::string& path) const;
    void Raise(const ClipEvent& event) const;

    std::deque<AnimationState> m_States;
    Pairs m_Bindings;
    std::vector<RestPose> m_RestPoses;
    AnimationState* m_Current = nullptr;
    Callback<> m_Done;
    /// Changes with every play and stop, which tells a step that one of its own events has overtaken it.
    unsigned m_Generation = 0;
    float m_DefaultSpeed = 1;
    bool m_PlayOnEnable = false;
};
