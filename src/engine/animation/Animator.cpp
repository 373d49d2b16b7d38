/*
 * Adds parameters to the clip player. SetBool starts or rests the states that m_Conditions ties to
 * a boolean, and Update scales the frame time by a float parameter before the base class advances
 * the clip.
 */
#include "engine/animation/Animator.h"

#include "engine/core/Time.h"
#include "engine/scene/Properties.h"

REGISTER_COMPONENT(Animator);

void Animator::Load(Properties& properties) {
    Animation::Load(properties);
    properties.Read("speedParameter", m_SpeedParameter);
    m_Conditions = ReadPairs(properties, "when");
}

void Animator::Play(std::string_view state, float normalizedTime) {
    AnimationState* found = Require(state);
    if (!found) return;
    // 2.25 enters at 0.25 and 2 at the start, but exactly 1 is the end; negative values become 0.
    const float fraction = normalizedTime > 1 ? std::fmod(normalizedTime, 1.0f) : Clamp01(normalizedTime);
    PlayFrom(*found, fraction * found->Length(), found->Speed(), {});
}

float Animator::GetFloat(std::string_view name) const {
    const auto found = m_Parameters.find(name);
    return found == m_Parameters.end() ? 0 : found->second;
}

void Animator::SetBool(std::string_view name, bool value) {
    if (GetBool(name) == value) return;
    SetFloat(name, value ? 1 : 0);
    for (const auto& [parameter, state] : m_Conditions) {
        if (parameter != name) continue;
        if (value) {
            Play(state, 0);
        } else if (IsPlaying(state)) {
            // Pose stops whatever is playing, so it is called only while this state is still the
            // current one.
            Pose(state, 0);
        }
    }
}

void Animator::Update() { Advance(Time::DeltaTime() * (m_SpeedParameter.empty() ? 1 : GetFloat(m_SpeedParameter))); }
