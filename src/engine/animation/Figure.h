#pragma once

#include "engine/animation/Playhead.h"
#include "engine/animation/Rig.h"
#include "engine/ui/Graphic.h"

/// An animated cut-out character, standing on its node's pivot. Only its clock runs while it is off the screen.
/// Attributes: rig, skin, animation (played in a loop), timeScale.
///
///     figure->Play("jump", false, {this, &Worker::Landed});
///     figure->Queue("idle", true);
///
/// An unknown skin or animation is a fault.
class Figure : public Graphic {
public:
    /// A resource path such as "Figures/Patron". Resets the skin and stops the animation.
    void SetRig(std::string_view path);
    const std::string& Skin() const { return m_Skin; }
    void SetSkin(std::string_view name);

    /// Starts an animation from its beginning, in place of the playing and the queued ones and their callbacks.
    /// `done` is called once, at the end of the first pass; `onEvent` with the name of each event.
    void Play(std::string_view animation, bool loop, Callback<> done = {}, Callback<std::string_view> onEvent = {});
    /// Plays an animation when the one before it has next reached its end.
    void Queue(std::string_view animation, bool loop, Callback<> done = {});
    bool HasAnimation(std::string_view animation) const;
    /// The name of the animation that is playing or whose last pose is held; empty before the first.
    std::string_view CurrentAnimation() const;

    float TimeScale() const { return m_TimeScale; }
    void SetTimeScale(float scale) { m_TimeScale = scale; }
    /// A frozen figure holds its pose.
    void SetFrozen(bool frozen) { m_Frozen = frozen; }
    /// Where a bone or slot is now, in the node's space.
    Affine PartTransform(std::string_view name) const;

    void Load(Properties& properties) override;
    void Draw(const Painter& painter) override;
    Rect Bounds(const Rect& nodeRect) const override;

private:
    struct Entry {
        const Rig::Motion* motion = nullptr;
        bool loop = false;
        Callback<> done;
        Callback<std::string_view> onEvent;
    };
    struct PartPose;

    void Update() override;
    const Rig::Motion* Require(std::string_view animation) const;
    void Begin(Entry entry);
    void BeginQueued();
    void Dress();
    std::vector<PartPose> CurrentPose() const;
    static void Mix(const Rig::Motion& motion, float time, float weight, std::vector<PartPose>& poses);

    const Rig* m_Rig = nullptr;
    std::string m_Skin;
    std::string m_ColorMap;
    /// One for each part. Empty until the skin is first drawn.
    std::vector<Sprite> m_Sprites;

    Entry m_Current;
    std::vector<Entry> m_Queue;
    Playhead m_Playhead;
    bool m_Ended = false;
    /// Changes with every new animation, which tells an update that one of its callbacks has overtaken it.
    unsigned m_Generation = 0;

    /// The pose that the current animation is fading in from.
    const Rig::Motion* m_Previous = nullptr;
    float m_PreviousTime = 0;
    float m_Blend = 1;

    /// The clock of the rig's overlays.
    double m_Age = 0;
    float m_TimeScale = 1;
    bool m_Frozen = false;
};
