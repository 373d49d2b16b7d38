/*
 * Runs a tweener as a chain of legs, in which the callback of one leg picks the next. Play maps
 * the style to that chain, and RunLeg stops the old leg before it starts another, so m_Leg holds
 * the only one. OnComplete leads to TweenAnim unless it is replaced.
 */
#include "framework/tweens/BaseTweener.h"

#include "engine/scene/Properties.h"
#include "framework/events/CEventMonitor.h"

void BaseTweener::Load(Properties& properties) {
    properties.Read("IsStartRun", IsStartRun);
    properties.Read("style", style, {"Once", "Loop", "Repeatedly", "PingPong"});
    properties.Read("completedEvent", m_CompletedEvent);
    if (std::string name; properties.Read("easeStyle", name)) {
        if (const auto ease = EaseByName(name)) {
            easeStyle = *ease;
        } else {
            properties.Reject("easeStyle", "the name of an ease");
        }
    }
}

void BaseTweener::Start() {
    if (std::exchange(IsStartRun, false)) PlayForward();
}

void BaseTweener::Play(bool forward) {
    if (!HasTarget()) return;
    switch (style) {
        case Style::Once: return RunLeg(forward, false, {this, [this] { OnComplete(); }});
        case Style::Loop: return RunLeg(forward, false, {this, [=, this] { Play(forward); }});
        // The way back gets an empty callback, so the chain ends after two legs.
        case Style::Repeatedly: return RunLeg(forward, false, {this, [=, this] { RunLeg(!forward, true, {}); }});
        case Style::PingPong: return RunLeg(forward, true, {this, [=, this] { Play(!forward); }});
    }
}

void BaseTweener::RunLeg(bool forward, bool fromHere, Callback<> next) {
    m_Leg.Kill();
    m_Leg = BeginLeg(forward, fromHere).OnComplete(std::move(next));
    SetingTweener(m_Leg);
}

void BaseTweener::TweenAnim() {
    Events::DisPatchEvent(m_CompletedEvent);
    // The list is emptied before it is raised, so a listener added during the calls waits for the
    // next completion.
    std::exchange(OnCompleted, {}).Raise();
}
