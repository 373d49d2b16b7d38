/*
 * Runs values over time on one list of shared states, while handles hold only weak references.
 * Each factory ends in Value, whose new state joins the list. Update then takes it through
 * Advance, which moves the clock, Seek, which turns the position into a pass and a fraction, and
 * Show, which applies the value. A sequence is a tween whose Show moves its steps through Follow,
 * which calls Seek again. Callbacks run in the middle of this and may kill or restart the tween,
 * so its flags are tested again after them.
 */
#include "engine/animation/Tween.h"

#include <vector>

#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "engine/ui/Image.h"

namespace {

constexpr double kNever = std::numeric_limits<double>::infinity();

}  // namespace

struct Tween::State {
    struct Step {
        double start;
        std::shared_ptr<State> tween;
    };

    bool IsAlive() const { return !killed && apply; }
    // The delay counts once, not for each pass: a delay of 0.5 and three passes of 2 give 6.5.
    double Total() const { return loops < 0 ? kNever : delay + duration * loops; }
    void Advance(float seconds);
    void Seek(double time);
    void Show(float fraction);
    void Follow(double time);
    void RewindSteps();

    /// Takes the value. Its owner is the tween's.
    Callback<float> apply;
    float from = 0;
    float to = 1;
    Callback<> onUpdate;
    Callback<> onComplete;
    std::vector<Step> steps;
    double duration = 0;
    double delay = 0;
    int loops = 1;
    Loop loop = Loop::Restart;
    Ease ease = Ease::OutQuad;
    bool unscaled = false;
    bool keepAlive = false;

    /// Seconds since the start, the delay included.
    double position = 0;
    double pass = 0;
    bool started = false;
    bool completed = false;
    bool backwards = false;
    bool paused = false;
    bool killed = false;
    bool inSequence = false;
};

namespace {

std::vector<std::shared_ptr<Tween::State>> g_Running;
const StaticReset kReset([] { g_Running.clear(); });

}  // namespace

// Steps of a sequence do not come through here, so a finished step is not killed and its sequence
// can play it again.
void Tween::State::Advance(float seconds) {
    Seek(position + (backwards ? -seconds : seconds));
    if (backwards ? position > 0 : !completed) return;  // the completion callback may have restarted it
    paused = true;
    killed |= !keepAlive;
}

void Tween::State::Seek(double time) {
    position = std::clamp(time, 0.0, Total());
    // Nothing is applied during the first delay, so a property's start value is not read too
    // early.
    if (position < delay && !started) return;
    started = true;
    const bool atEnd = position >= Total();
    const double passes = atEnd || duration <= 0 ? std::max(loops, 1) : std::max(0.0, position - delay) / duration;
    // At the end the last pass stays, at fraction 1, instead of a new one at 0. With three passes
    // of 2 seconds and no delay, position 5 is pass 2 at 0.5, and 6 is pass 2 at 1.
    const double newPass = atEnd ? passes - 1 : std::floor(passes);
    // A new pass first finishes the old one, so that steps which a long frame skipped still
    // complete, and then takes them back to their starts.
    if (std::exchange(pass, newPass) < newPass && loop == Loop::Restart && !steps.empty()) {
        Show(1);
        RewindSteps();
    }
    const float fraction = static_cast<float>(passes - pass);
    Show(loop == Loop::Yoyo && std::fmod(pass, 2) == 1 ? 1 - fraction : fraction);
    if (IsAlive()) onUpdate();
    // The flag changes before the call, so a Restart inside the callback can clear it again.
    // Leaving the end clears it too, and the next arrival calls again.
    if (!std::exchange(completed, atEnd) && atEnd && IsAlive()) onComplete();
}

void Tween::State::Show(float fraction) {
    const float eased = Eased(ease, fraction);
    apply(eased == 1 ? to : Lerp(from, to, eased));
    // The ease bends a sequence's timeline. At the end each step is sent beyond its own total, so
    // rounding cannot leave one short.
    const double time = fraction >= 1 ? kNever : eased * duration;
    // Steps that lie ahead let go of their properties first, the last one first.
    for (size_t i = steps.size(); i-- > 0;) {
        if (time < steps[i].start) steps[i].tween->Follow(-1);
    }
    for (size_t i = 0; i < steps.size() && IsAlive(); ++i) {
        if (time >= steps[i].start) steps[i].tween->Follow(time - steps[i].start);
    }
}

/// Moves a step of a sequence, unless it already rests at that end.
void Tween::State::Follow(double time) {
    if (!IsAlive() || (time < 0 ? !started : completed && time >= Total())) return;
    Seek(time);
    // Cleared after Seek, not before: a step without length is at its end even at 0, and would
    // call onComplete during the rewind.
    if (time < 0) started = completed = false;
}

void Tween::State::RewindSteps() {
    // Backwards, so the earliest step writes last. With moves from 0 to 5 and from 5 to 8, the
    // property goes to 5 and then 0; the other order would leave it at 5.
    for (size_t i = steps.size(); i-- > 0;) steps[i].tween->Follow(-1);
}

Tween::Tween(std::shared_ptr<State> state) : m_State(state) { g_Running.push_back(std::move(state)); }

template <class Change>
Tween Tween::With(Change change) const {
    if (const auto state = m_State.lock(); state && state->IsAlive()) change(*state);
    return *this;
}

Tween Tween::Value(float from, float to, float seconds, Callback<float> setter) {
    auto state = std::make_shared<State>();
    state->duration = std::max(seconds, 0.0f);
    state->apply = std::move(setter);
    state->from = from;
    state->to = to;
    return Tween(std::move(state));
}

template <class Target, class Getter, class Setter, class T>
Tween Tween::OfProperty(const Ref<Target>& target, Getter get, Setter set, T to, float seconds) {
    // Filled at the first call and then kept, so later passes and restarts begin at the same
    // value. The shared pointer lets the const lambda write it.
    const auto from = std::make_shared<std::optional<T>>();
    const auto apply = [object = &*target, get, set, from, to](float fraction) {
        if (!*from) *from = std::invoke(get, object);
        std::invoke(set, object, fraction == 1 ? to : Lerp(**from, to, fraction));
    };
    return Value(0, 1, seconds, {target, apply});
}

Tween Tween::Move(Ref<Node> node, Vec2 to, float seconds) {
    return OfProperty(node, &Node::AnchoredPosition, &Node::SetAnchoredPosition, to, seconds);
}

Tween Tween::MoveLocal(Ref<Node> node, Vec2 to, float seconds) {
    return OfProperty(node, &Node::LocalPosition, &Node::SetLocalPosition, to, seconds);
}

Tween Tween::MoveWorld(Ref<Node> node, Vec2 to, float seconds) {
    return OfProperty(node, &Node::WorldPosition, &Node::SetWorldPosition, to, seconds);
}

Tween Tween::Scale(Ref<Node> node, Vec2 to, float seconds) {
    const auto set = [](Node* target, Vec2 scale) { target->SetScale(scale); };
    return OfProperty(node, &Node::Scale, set, to, seconds);
}

Tween Tween::Rotate(Ref<Node> node, float to, float seconds) {
    return OfProperty(node, &Node::Rotation, &Node::SetRotation, to, seconds);
}

Tween Tween::Resize(Ref<Node> node, Vec2 to, float seconds) {
    return OfProperty(node, &Node::SizeDelta, &Node::SetSizeDelta, to, seconds);
}

Tween Tween::FadeGroup(Ref<Node> node, float to, float seconds) {
    return OfProperty(node, &Node::Alpha, &Node::SetAlpha, to, seconds);
}

Tween Tween::Fade(Ref<Graphic> graphic, float to, float seconds) {
    const auto get = [](Graphic* target) { return target->GetColor().a; };
    const auto set = [](Graphic* target, float alpha) { target->SetColor(target->GetColor().WithAlpha(alpha)); };
    return OfProperty(graphic, get, set, to, seconds);
}

Tween Tween::Tint(Ref<Graphic> graphic, Color to, float seconds) {
    return OfProperty(graphic, &Graphic::GetColor, &Graphic::SetColor, to, seconds);
}

Tween Tween::Fill(Ref<Image> image, float to, float seconds) {
    return OfProperty(image, &Image::FillAmount, &Image::SetFillAmount, to, seconds);
}

Tween Tween::Sequence(Ref<Object> owner) {
    // Linear keeps the steps at their real speed, where the default ease would distort their
    // times. The duration starts at 0 and Insert extends it.
    return Value(0, 1, 0, {owner, [](float) {}}).SetEase(Ease::Linear);
}

Tween Tween::Insert(Tween step, bool alongside) const {
    const auto tween = step.m_State.lock();
    if (!tween) return *this;
    // From here on Update drops the step from its list, and the sequence owns it.
    tween->inSequence = true;
    // An endless step would give the sequence an infinite length.
    tween->loops = std::max(tween->loops, 1);
    return With([&](State& sequence) {
        // A joined step shares the last start: appending 1 second, joining 3 and appending again
        // gives starts at 0, 0 and 3. The step's total is read now, so changing its delay or loops
        // later does not move the others.
        const double start = alongside && !sequence.steps.empty() ? sequence.steps.back().start : sequence.duration;
        sequence.steps.push_back({start, tween});
        sequence.duration = std::max(sequence.duration, start + tween->Total());
    });
}

Tween Tween::Append(Tween step) const { return Insert(std::move(step), false); }

Tween Tween::Join(Tween step) const { return Insert(std::move(step), true); }

Tween Tween::AppendInterval(float seconds) const {
    return Append(Value(0, 1, seconds, [](float) {}));
}

Tween Tween::AppendCallback(Callback<> callback) const {
    return Append(Value(0, 1, 0, [](float) {}).OnComplete(std::move(callback)));
}

Tween Tween::SetEase(Ease ease) const {
    return With([&](State& state) { state.ease = ease; });
}

Tween Tween::SetDelay(float seconds) const {
    return With([&](State& state) { state.delay = std::max(seconds, 0.0f); });
}

Tween Tween::SetLoops(int count, Loop loop) const {
    return With([&](State& state) {
        state.loops = count == 0 ? 1 : count;
        state.loop = loop;
    });
}

Tween Tween::SetUnscaled(bool unscaled) const {
    return With([&](State& state) { state.unscaled = unscaled; });
}

Tween Tween::KeepAlive() const {
    return With([](State& state) { state.keepAlive = true; });
}

Tween Tween::OnUpdate(Callback<> callback) const {
    return With([&](State& state) { state.onUpdate = std::move(callback); });
}

Tween Tween::OnComplete(Callback<> callback) const {
    return With([&](State& state) { state.onComplete = std::move(callback); });
}

Tween::operator bool() const {
    const auto state = m_State.lock();
    return state && state->IsAlive();
}

bool Tween::IsPlaying() const { return *this && !m_State.lock()->paused; }

void Tween::Kill() const {
    // Only marks the tween; Update removes it later, so this works from within a callback.
    With([](State& state) { state.killed = true; });
}

void Tween::Pause() const {
    With([](State& state) { state.paused = true; });
}

void Tween::PlayForward() const {
    With([](State& state) { state.paused = state.backwards = false; });
}

void Tween::PlayBackwards() const {
    With([](State& state) {
        state.paused = false;
        state.backwards = true;
    });
}

void Tween::Restart() const {
    With([](State& state) {
        // A tween that had started keeps `started`, so after a restart it shows its start value
        // during the delay.
        state.RewindSteps();
        state.position = state.pass = 0;
        state.paused = state.backwards = state.completed = false;
    });
}

void Tweens::Update(float deltaTime, float unscaledDeltaTime) {
    // A tween that a callback starts waits for the next frame.
    for (size_t i = 0, count = g_Running.size(); i < count; ++i) {
        // A copy, because callbacks may add tweens and so move the vector's storage.
        const auto state = g_Running[i];
        if (!state->IsAlive() || state->paused || state->inSequence) continue;
        bool abandoned = true;
        Guarded("A tween", [&] {
            state->Advance(state->unscaled ? unscaledDeltaTime : deltaTime);
            abandoned = false;
        });
        // Still true when an exception cut Advance short, so a failing tween does not fail again
        // every frame.
        state->killed |= abandoned;
    }
    std::erase_if(g_Running, [](const auto& state) { return !state->IsAlive() || state->inSequence; });
}

void Tweens::Kill(const Object* owner) {
    for (const auto& state : g_Running) state->killed |= state->apply.IsOwnedBy(owner);
}
