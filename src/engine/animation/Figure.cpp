/*
 * Plays layered keyframe animations on a rig of parts and draws the result. Update advances the
 * clocks and, at the end of a pass, moves on to the queue; Draw builds the pose afresh from those
 * clocks. A pose starts at rest, then takes in the rig's overlays, the animation being left and
 * the current one, in that order. A rig must be set before a skin or an animation can be chosen.
 */
#include "engine/animation/Figure.h"

#include "engine/animation/Scatter.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/render/Painter.h"
#include "engine/scene/Properties.h"

REGISTER_COMPONENT(Figure);

namespace {

constexpr float kBlendSeconds = 0.12f;
/// Figures start at different ages, so that a crowd does not blink as one.
constexpr float kMaxHeadStart = 10;

}  // namespace

/// What the animations make of one part: first relative to its rest pose, then, once placed, in the node's space.
struct Figure::PartPose {
    Vec2 offset;
    float rotation = 0;
    Vec2 scale{1, 1};
    Color color;
    bool visible = true;
    /// Shown in place of the skin's.
    const Sprite* sprite = nullptr;
    Affine transform;
};

void Figure::Load(Properties& properties) {
    Graphic::Load(properties);
    properties.Read("timeScale", m_TimeScale);
    std::string name;
    // The rig goes first, since setting it resets the skin and the animation.
    if (properties.Read("rig", name)) SetRig(name);
    if (properties.Read("skin", name)) SetSkin(name);
    if (properties.Read("animation", name) && !name.empty()) Play(name, true);
}

void Figure::SetRig(std::string_view path) {
    try {
        m_Rig = &Rig::Load(path);
    } catch (const ResourceError& error) {
        return Log::Fault("{}", error.what());
    }
    m_Age = Scatter(0, kMaxHeadStart);
    m_Queue.clear();
    // Emptied first, so that Begin finds nothing to blend from: the part indices of the old motion
    // do not belong to the new rig.
    m_Current = {};
    Begin({});
    SetSkin(m_Rig->defaultSkin);
}

void Figure::SetSkin(std::string_view name) {
    if (!m_Rig || !m_Rig->skins.contains(name)) {
        return Log::Fault("The figure '{}' has no skin '{}'", m_Rig ? m_Rig->path : "", name);
    }
    m_Skin = name;
    // The empty list tells Draw to dress the figure again.
    m_Sprites.clear();
}

bool Figure::HasAnimation(std::string_view animation) const { return m_Rig && m_Rig->animations.contains(animation); }

std::string_view Figure::CurrentAnimation() const {
    return m_Current.motion ? std::string_view(m_Current.motion->clip.name) : std::string_view();
}

const Rig::Motion* Figure::Require(std::string_view animation) const {
    if (HasAnimation(animation)) return &m_Rig->animations.find(animation)->second;
    Log::Fault("The figure '{}' has no animation '{}'", m_Rig ? m_Rig->path : "", animation);
    return nullptr;
}

void Figure::Play(std::string_view animation, bool loop, Callback<> done, Callback<std::string_view> onEvent) {
    // Looked up before anything changes, so that an unknown name leaves the current animation and
    // the queue alone.
    const Rig::Motion* motion = Require(animation);
    if (!motion) return;
    m_Queue.clear();
    Begin({motion, loop, std::move(done), std::move(onEvent)});
}

void Figure::Queue(std::string_view animation, bool loop, Callback<> done) {
    const Rig::Motion* motion = Require(animation);
    if (!motion) return;
    m_Queue.push_back({motion, loop, std::move(done), {}});
    // With nothing left to reach an end, the entry would otherwise wait forever.
    if (!m_Current.motion || m_Ended) BeginQueued();
}

// Saves the motion and time being left before they are overwritten. It remembers one predecessor,
// so a third animation started in mid-blend drops the first from the mix at once. Without a
// predecessor the blend starts out complete.
void Figure::Begin(Entry entry) {
    m_Previous = m_Current.motion;
    m_PreviousTime = m_Playhead.time;
    m_Blend = m_Previous ? 0 : 1;
    m_Current = std::move(entry);
    m_Playhead = {};
    m_Ended = false;
    ++m_Generation;
}

void Figure::BeginQueued() {
    if (m_Queue.empty()) return;
    Begin(std::move(m_Queue.front()));
    m_Queue.erase(m_Queue.begin());
}

void Figure::Update() {
    if (m_Frozen) return;
    const float seconds = Time::DeltaTime() * std::max(m_TimeScale, 0.0f);
    m_Age += seconds;
    m_Blend = std::min(m_Blend + seconds / kBlendSeconds, 1.0f);
    if (!m_Current.motion || m_Ended) return;

    const Clip& clip = m_Current.motion->clip;
    const unsigned generation = m_Generation;
    const auto progress =
        m_Playhead.Advance(seconds, clip.length, m_Current.loop ? Wrap::Loop : Wrap::Once, clip.events);
    for (const ClipEvent& event : progress.events) {
        // A callback may have started another animation, and the remaining events belong to the
        // one before.
        if (generation == m_Generation) m_Current.onEvent(event.name);
    }
    if (!progress.reachedEnd || generation != m_Generation) return;
    // Must precede BeginQueued, which clears it again when an entry follows.
    m_Ended = !m_Current.loop;
    // Taken out so that a loop calls it after the first pass alone, and before BeginQueued
    // replaces the entry that holds it.
    const Callback<> done = std::exchange(m_Current.done, {});
    BeginQueued();
    // Comes last, so that a Play inside it wins over the entry just begun.
    done();
}

// Works one motion into the poses; its parts and its clip's tracks run in parallel. Offsets and
// rotations add up, while scales and colours multiply after being drawn towards the neutral value:
// a scale of 3 at weight 0.5 counts as 2.
void Figure::Mix(const Rig::Motion& motion, float time, float weight, std::vector<PartPose>& poses) {
    // Visibility and sprites have no in-between, so they come from a motion with at least half the
    // weight. Alpha follows the same rule.
    const bool prevails = weight >= 0.5f;
    for (size_t i = 0; i < motion.parts.size(); ++i) {
        const Track& track = motion.clip.tracks[i];
        PartPose& pose = poses[motion.parts[i]];
        switch (track.property) {
            using Property = Track::Property;
            case Property::Offset: pose.offset += track.VectorAt(time) * weight; break;
            case Property::X: pose.offset.x += track.NumberAt(time) * weight; break;
            case Property::Y: pose.offset.y += track.NumberAt(time) * weight; break;
            // Whole turns are dropped from a pose that is being left, or the part would unwind them.
            case Property::Rotation: pose.rotation += std::remainder(track.NumberAt(time), 360.0f) * weight; break;
            case Property::Scale: pose.scale = pose.scale * Lerp(Vec2{1, 1}, track.VectorAt(time), weight); break;
            case Property::Alpha: pose.color.a *= prevails ? Clamp01(track.NumberAt(time)) : 1; break;
            case Property::Color: pose.color = pose.color * Lerp(Color{}, track.ColorAt(time), weight); break;
            case Property::Active: pose.visible = prevails ? track.KeyAt(time).value[0] != 0 : pose.visible; break;
            case Property::Sprite: pose.sprite = prevails ? &track.KeyAt(time).sprite : pose.sprite; break;
            default: break;
        }
    }
}

std::vector<Figure::PartPose> Figure::CurrentPose() const {
    std::vector<PartPose> poses(m_Rig->parts.size());
    for (size_t i = 0; i < poses.size(); ++i) poses[i].visible = m_Rig->parts[i].visible;
    for (const Rig::Motion& motion : m_Rig->overlays) {
        // The remainder is taken in double before the narrowing, so that a large age does not
        // coarsen the motion.
        Mix(motion, static_cast<float>(std::fmod(m_Age, motion.clip.length)), 1, poses);
    }
    // A blend below 1 implies a previous motion, as Begin sees to.
    if (m_Blend < 1) Mix(*m_Previous, m_PreviousTime, 1 - m_Blend, poses);
    if (m_Current.motion) Mix(*m_Current.motion, m_Playhead.time, m_Blend, poses);

    for (size_t i = 0; i < poses.size(); ++i) {
        const Rig::Part& part = m_Rig->parts[i];
        PartPose& pose = poses[i];
        pose.transform =
            Affine::From(part.position + pose.offset, part.rotation + pose.rotation, part.scale * pose.scale);
        if (part.parent < 0) continue;
        const PartPose& parent = poses[part.parent];
        // The parent's transform must already be in the node's space, so a parent has to come
        // before its children in the list.
        pose.transform = parent.transform * pose.transform;
        pose.color = parent.color * pose.color;
        pose.visible &= parent.visible;
    }
    return poses;
}

Affine Figure::PartTransform(std::string_view name) const {
    if (const int index = m_Rig ? m_Rig->PartIndex(name) : -1; index >= 0) return CurrentPose()[index].transform;
    Log::Fault("{} has no bone or slot '{}'", m_Node->Path(), name);
    return {};
}

void Figure::Dress() {
    const Rig::Skin& skin = m_Rig->skins.at(m_Skin);
    m_ColorMap = skin.ColorMap();
    m_Sprites.resize(m_Rig->parts.size());
    for (const int slot : m_Rig->drawOrder) {
        const std::string& garment = skin.garments.at(m_Rig->parts[slot].wears);
        // A slot without a garment keeps an empty sprite, which Draw skips unless the animation
        // supplies one.
        if (!garment.empty()) m_Sprites[slot] = Sprite::Load(m_Rig->spriteFolder + garment).Recolored(m_ColorMap);
    }
}

Rect Figure::Bounds(const Rect&) const { return m_Rig ? m_Rig->bounds : Rect{}; }

void Figure::Draw(const Painter& painter) {
    if (!m_Rig) return;
    if (m_Sprites.empty()) Dress();
    const auto poses = CurrentPose();
    for (const int slot : m_Rig->drawOrder) {
        const PartPose& pose = poses[slot];
        if (!pose.visible || pose.color.a <= 0) continue;
        const Sprite sprite = pose.sprite ? pose.sprite->Recolored(m_ColorMap) : m_Sprites[slot];
        if (!sprite) continue;
        // Puts the pivot on the part's origin: a sprite of 40 by 60 with its pivot at 0.5, 0 spans
        // from -20, 0 to 20, 60.
        const Vec2 corner = -sprite.Pivot() * sprite.Size();
        painter.Transformed(pose.transform).DrawSprite(sprite, {corner, corner + sprite.Size()}, m_Color * pose.color);
    }
}
