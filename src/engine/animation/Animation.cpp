/*
 * Plays one clip at a time by moving a playhead and writing each track's value to its node.
 * Loading turns clip paths into node paths through the bindings, and PlayFrom looks up the nodes,
 * so that each later Step only has to sample. Every play goes through PlayFrom, which first calls
 * Stop; this rewinds the old state, drops its callback and changes m_Generation. Step compares
 * that number after running events, because a handler may start or stop a clip in the middle of
 * it.
 */
#include "engine/animation/Animation.h"

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/scene/Properties.h"
#include "engine/ui/Image.h"

REGISTER_COMPONENT(Animation);

namespace {

using Property = Track::Property;

constexpr std::string_view kClipFolder = "Clips/";
constexpr std::string_view kDropped = "-";

// Apply uses the Graphic or Image without testing for null, so FindTargets accepts a node only if
// this returns true.
bool CanShow(const Node& node, Property property) {
    if (property == Property::Color) return !!node.Get<Graphic>();
    return (property != Property::Fill && property != Property::Sprite) || node.Get<Image>();
}

}  // namespace

AnimationState::AnimationState(std::string name, const Clip& clip, std::vector<std::optional<std::string>> paths)
    : m_Name(std::move(name)), m_Clip(&clip), m_Paths(std::move(paths)), m_Events(clip.events) {}

void AnimationState::AddEvent(ClipEvent event) {
    // Keeps the events in order of time. A new event goes behind those of equal time: 0.5 added to
    // 0.2, 0.5, 0.9 lands just before 0.9.
    const auto later = std::find_if(m_Events.begin(), m_Events.end(), [&](auto& old) { return old.time > event.time; });
    m_Events.insert(later, std::move(event));
}

bool AnimationState::HasEvent(std::string_view name) const {
    return std::any_of(m_Events.begin(), m_Events.end(), [name](auto& event) { return event.name == name; });
}

Animation::Pairs Animation::ReadPairs(Properties& properties, std::string_view attribute) {
    std::vector<std::string> items;
    properties.Read(attribute, items);
    Pairs pairs;
    for (const std::string& item : items) {
        const size_t equals = item.find('=');
        const std::string left = equals == std::string::npos ? "" : item.substr(0, equals);
        // Without an equals sign `equals` is npos, and adding 1 wraps it to 0, so the whole item
        // becomes the right side. Only the first sign splits: "a=b=c" gives "a" and "b=c".
        pairs.emplace_back(Strings::Trim(left), Strings::Trim(item.substr(equals + 1)));
    }
    return pairs;
}

void Animation::Load(Properties& properties) {
    properties.Read("play", m_PlayOnEnable);
    properties.Read("speed", m_DefaultSpeed);
    // The speed and the bindings must be read before the clips, since AddClip applies both as it
    // builds each state.
    m_Bindings = ReadPairs(properties, "bind");
    for (const auto& [name, path] : ReadPairs(properties, "clips")) AddClip(name, path);
}

void Animation::AddClip(std::string name, std::string_view path) {
    try {
        const Clip& clip = Clip::Load(fmt::format("{}{}", path.starts_with(kClipFolder) ? "" : kClipFolder, path));
        std::vector<std::optional<std::string>> paths;
        for (const Track& track : clip.tracks) paths.push_back(Bound(track.path));
        // m_States is a deque because m_Current and callers hold pointers to its elements, which
        // adding at the end of a deque leaves valid. A clip that cannot be read is not added, so
        // if the first one fails the next becomes the default.
        m_States.emplace_back(name.empty() ? clip.name : name, clip, std::move(paths)).SetSpeed(m_DefaultSpeed);
    } catch (const ResourceError& error) {
        Log::Fault("{}", error.what());
    }
}

// The first binding that matches wins, and it matches whole path segments only. With
// "Body=Rig/Torso", "Body/Arm" becomes "Rig/Torso/Arm" while "BodyArt" is unchanged. With "Body="
// the same path becomes "Arm", without a leading slash, and "Body=-" leaves the track out.
std::optional<std::string> Animation::Bound(const std::string& path) const {
    for (const auto& [from, to] : m_Bindings) {
        if (path != from && !path.starts_with(from + '/')) continue;
        if (to == kDropped) return std::nullopt;
        return to.empty() && path != from ? path.substr(from.size() + 1) : to + path.substr(from.size());
    }
    return path;
}

AnimationState* Animation::State(std::string_view name) {
    for (AnimationState& state : m_States) {
        if (name.empty() || state.Name() == name) return &state;
    }
    return nullptr;
}

AnimationState* Animation::Require(std::string_view name) {
    AnimationState* state = State(name);
    if (!state) Log::Fault("{} has no clip '{}'", m_Node->Path(), name);
    return state;
}

float Animation::Length(std::string_view name) {
    const AnimationState* state = Require(name);
    return state ? state->Length() : 0;
}

void Animation::OnEnable() {
    // If a clip other than the default was playing when the node was disabled, it carries on
    // instead of being replaced.
    if (m_PlayOnEnable && !m_States.empty() && (!m_Current || m_Current == State())) {
        PlayFrom(m_States.front(), 0, m_DefaultSpeed, {});
    }
}

void Animation::Play(std::string_view name) {
    AnimationState* state = Require(name);
    if (!state || state == m_Current) return;
    // A reversed clip at time 0 has nothing left to play, so it starts from its end. This is the
    // case after PlayBackward, which leaves the speed at -1 and, once stopped, the time at 0.
    const bool fromEnd = state->Speed() < 0 && state->GetTime() == 0;
    PlayFrom(*state, fromEnd ? state->Length() : state->GetTime(), state->Speed(), {});
}

void Animation::PlayForward(std::string_view name, Callback<> done) {
    if (AnimationState* state = Require(name)) return PlayFrom(*state, 0, 1, std::move(done));
    // With no such clip the callback still runs, at once, so a caller that waits for it is not
    // left hanging.
    done();
}

void Animation::PlayBackward(std::string_view name, Callback<> done) {
    if (AnimationState* state = Require(name)) return PlayFrom(*state, state->Length(), -1, std::move(done));
    done();
}

void Animation::PlayFrom(AnimationState& state, float seconds, float speed, Callback<> done) {
    // Stop comes first because it rewinds m_Current, which may be this same state; done later, it
    // would undo SetTime. Sampling at the end shows the first pose now rather than at the next
    // update.
    Stop();
    m_Current = &state;
    m_Done = std::move(done);
    state.SetTime(seconds);
    state.SetSpeed(speed);
    state.m_Playhead.Begin();
    FindTargets(state);
    Sample(state);
}

void Animation::Stop() {
    if (m_Current) m_Current->SetTime(0);
    m_Current = nullptr;
    m_Done = {};
    ++m_Generation;
}

void Animation::Finish() {
    // A step one second longer than the clip passes the end from any position, in the direction of
    // play: length 2 at speed -0.5 gives -3. Wrap::Once makes a looping clip end too.
    if (m_Current) Step(std::copysign(m_Current->Length() + 1, m_Current->Speed()), Wrap::Once);
}

void Animation::Pose(std::string_view name, float seconds) {
    AnimationState* state = Require(name);
    if (!state) return;
    // PlayFrom has already sampled the pose when Stop ends the play, so no time passes and no
    // event is reached.
    PlayFrom(*state, std::clamp(seconds, 0.0f, state->Length()), state->Speed(), {});
    Stop();
}

void Animation::Update() { Advance(Time::DeltaTime()); }

void Animation::Advance(float seconds) {
    if (m_Current) Step(seconds * m_Current->Speed(), m_Current->m_Clip->wrap);
}

void Animation::Step(float clipSeconds, Wrap wrap) {
    AnimationState& state = *m_Current;
    const unsigned generation = m_Generation;
    const auto progress = state.m_Playhead.Advance(clipSeconds, state.Length(), wrap, state.m_Events);
    // The nodes are moved before the events are raised, so handlers see them as they stand at the
    // new time.
    Sample(state);
    for (const ClipEvent& event : progress.events) {
        if (generation == m_Generation) Raise(event);
    }
    if (!progress.reachedEnd || generation != m_Generation) return;
    // The callback is taken out before Stop, which would clear it, and is called after Stop, so
    // that it can start another clip without having it stopped here.
    const Callback<> done = std::exchange(m_Done, {});
    if (wrap == Wrap::Once) Stop();
    done();
}

void Animation::Raise(const ClipEvent& event) const {
    // Goes by index and reads the size each time, because a handler may add or remove components,
    // which could invalidate an iterator.
    for (size_t i = 0; i < m_Node->Components().size(); ++i) {
        Guarded(event.name, [&] { m_Node->Components()[i]->OnClipEvent(event.name, event.parameter); });
    }
}

void Animation::FindTargets(AnimationState& state) const {
    state.m_Targets.assign(state.m_Paths.size(), nullptr);
    for (size_t i = 0; i < state.m_Paths.size(); ++i) {
        auto& path = state.m_Paths[i];
        if (!path) continue;
        const Ref<Node> node = TryFind(*path);
        if (node && CanShow(*node, state.m_Clip->tracks[i].property)) {
            state.m_Targets[i] = node;
        } else {
            Log::Fault("The clip '{}' of {} cannot animate '{}'", state.Name(), m_Node->Path(), *path);
            // m_Targets, m_Paths and the clip's tracks share one index, so a track that fails is
            // emptied rather than erased. Later plays then skip it and do not log the fault again.
            path.reset();
        }
    }
}

void Animation::Sample(AnimationState& state) {
    const float time = state.GetTime();
    for (size_t i = 0; i < state.m_Targets.size(); ++i) {
        if (Node* node = state.m_Targets[i].Get()) Apply(state.m_Clip->tracks[i], time, *node);
    }
}

void Animation::Apply(const Track& track, float time, Node& node) {
    switch (track.property) {
        case Property::Position: return node.SetAnchoredPosition(track.VectorAt(time));
        case Property::X: return node.SetAnchoredPosition({track.NumberAt(time), node.AnchoredPosition().y});
        case Property::Y: return node.SetAnchoredPosition({node.AnchoredPosition().x, track.NumberAt(time)});
        case Property::Offset: return Displace(node, track.VectorAt(time));
        case Property::Scale: return node.SetScale(track.VectorAt(time));
        case Property::Rotation: return node.SetRotation(track.NumberAt(time));
        case Property::Size: return node.SetSizeDelta(track.VectorAt(time));
        case Property::Alpha: return node.SetAlpha(Clamp01(track.NumberAt(time)));
        // Active and Sprite take the value of the last key reached, since they cannot be blended
        // between keys.
        case Property::Active: return node.SetActive(track.KeyAt(time).value[0] != 0);
        case Property::Color: return node.Get<Graphic>()->SetColor(track.ColorAt(time));
        case Property::Fill: return node.Get<Image>()->SetFillAmount(track.NumberAt(time));
        case Property::Sprite: return node.Get<Image>()->SetSprite(track.KeyAt(time).sprite);
    }
}

// Offsets are added to the rest position, not to the current one. A node at x 10 with offsets 5
// and then 8 goes to 15 and then 18, not 23. A move made by other code while the offset is not
// zero is overwritten by the next sample.
void Animation::Displace(Node& node, Vec2 offset) {
    auto rest =
        std::find_if(m_RestPoses.begin(), m_RestPoses.end(), [&](auto& old) { return old.node.Get() == &node; });
    if (rest == m_RestPoses.end()) rest = m_RestPoses.insert(rest, {&node, node.AnchoredPosition(), {}});
    // While the node is at rest, code or a layout may give it a new place.
    if (rest->offset == Vec2{}) rest->position = node.AnchoredPosition();
    rest->offset = offset;
    node.SetAnchoredPosition(rest->position + offset);
}
