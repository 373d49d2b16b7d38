/*
 * Puts a figure into its holder and hangs three effects about it. The idle effect starts at once
 * and is not kept, while the other two wait for PlayArrival and PlayLevelUp. A default-made
 * StaffFigure holds null references, so test it with operator bool before calling those or
 * BindSkill.
 */
#include "production/views/StaffFigure.h"

#include "engine/animation/ParticleSystem.h"
#include "engine/scene/Prefab.h"
#include "state/GameDataUtils.h"
#include "world/figures/HumanRandomAction.h"
#include "world/figures/HumanSkillDialog.h"
#include "world/hub/MapRoot.h"

namespace {

/// From the feet to the chest.
constexpr Vec2 kEffectOffset{0, 70};

Ref<ParticleSystem> AddEffect(std::string_view path, const Ref<Node>& parent) {
    const auto effect = Instantiate<ParticleSystem>(path, parent);
    effect->GetNode()->SetLocalPosition(kEffectOffset);
    return effect;
}

}  // namespace

StaffFigure::StaffFigure(const Ref<Node>& holder, const Prefab& figure)
    : m_Holder(holder), m_Human(figure.Instantiate<HumanRandomAction>(holder)) {
    AddEffect("Prefabs/Effects/Idle", m_Human->GetNode())->Play();
    m_LevelUp = AddEffect("Prefabs/Effects/LevelUp", m_Human->GetNode());
    // Hangs on the holder rather than the figure, so it does not move along with it, and
    // PlayArrival has to place it first.
    m_Arrival = AddEffect("Prefabs/Effects/Appear", holder);
}

void StaffFigure::BindSkill(int skill) const {
    if (!GameDataUtils.IsUnderground()) return;
    m_Human->HumanDialog()->initSkillDialog(skill, {m_Human, [skill] { MapRoot::ActiveVipSkill(skill); }});
}

void StaffFigure::PlayArrival() const {
    // Both positions count in the holder's space: a figure at (10, 20) puts the effect at (10,
    // 90).
    m_Arrival->GetNode()->SetLocalPosition(m_Human->GetNode()->LocalPosition() + kEffectOffset);
    m_Arrival->Play();
}

void StaffFigure::PlayLevelUp() const { m_LevelUp->Play(); }
