#pragma once

#include <map>

#include "engine/animation/Animation.h"

/// A clip player whose clips are states, steered by named parameters. Beyond Animation's attributes:
/// - speedParameter: the float that scales the speed of every state;
/// - when: "parameter=state, ...", states that are entered when a boolean becomes true and rest when it becomes false.
class Animator : public Animation {
public:
    using Animation::Play;
    /// Enters a state at a fraction of its length. Above 1 only the part after the point counts.
    void Play(std::string_view state, float normalizedTime);

    /// A parameter that was never set is 0.
    float GetFloat(std::string_view name) const;
    void SetFloat(std::string_view name, float value) { m_Parameters[std::string(name)] = value; }
    bool GetBool(std::string_view name) const { return GetFloat(name) != 0; }
    void SetBool(std::string_view name, bool value);

    void Load(Properties& properties) override;

private:
    void Update() override;

    std::map<std::string, float, std::less<>> m_Parameters;
    Pairs m_Conditions;
    std::string m_SpeedParameter;
};
