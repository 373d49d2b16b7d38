#pragma once

#include "engine/core/Object.h"

class HumanRandomAction;
class Node;
class ParticleSystem;
class Prefab;

/// A manager or a counselor, in a holder of its own, with the effects that mark its arrival and its promotions.
class StaffFigure {
public:
    StaffFigure() = default;
    StaffFigure(const Ref<Node>& holder, const Prefab& figure);

    explicit operator bool() const { return static_cast<bool>(m_Holder); }
    const Ref<Node>& Holder() const { return m_Holder; }
    const Ref<HumanRandomAction>& Human() const { return m_Human; }

    /// In the underground, gives the figure the bubble of a skill. Elsewhere there are no skills.
    void BindSkill(int skill) const;
    void PlayArrival() const;
    void PlayLevelUp() const;

private:
    Ref<Node> m_Holder;
    Ref<HumanRandomAction> m_Human;
    Ref<ParticleSystem> m_Arrival;
    Ref<ParticleSystem> m_LevelUp;
};
