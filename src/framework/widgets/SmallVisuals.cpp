/*
 * Holds small components that set up or remember something once, as their node comes to life. The
 * particle list and the colour are taken in Awake and not refreshed, so later additions or colour
 * changes go unnoticed.
 */
#include "framework/widgets/SmallVisuals.h"

#include "engine/animation/ParticleSystem.h"
#include "engine/scene/Properties.h"
#include "engine/ui/Canvas.h"

REGISTER_COMPONENT(SingleParticleSysCtrl);
REGISTER_COMPONENT(TrailSortingOrder);
REGISTER_COMPONENT(MorbBaseSprite);
REGISTER_COMPONENT(MorbTextMesh);

Ref<ParticleSystem> SingleParticleSysCtrl::MainParticleSystem() const {
    return particleSystems.empty() ? nullptr : particleSystems.front();
}

void SingleParticleSysCtrl::PlayAllEffect() const {
    for (const Ref<ParticleSystem>& system : particleSystems) {
        // The list dates from Awake, so an entry that is null by now is skipped.
        if (system) system->Play();
    }
}

void SingleParticleSysCtrl::Awake() { particleSystems = m_Node->GetAllInChildren<ParticleSystem>(); }

void TrailSortingOrder::Load(Properties& properties) {
    properties.Read("m_TrailRanderer", m_TrailRanderer);
    properties.Read("m_SortingOrder", m_SortingOrder);
}

void TrailSortingOrder::Start() { Find<Canvas>(m_TrailRanderer)->SetOrder(m_SortingOrder); }

// Graphic covers images and texts alike, so MorbTextMesh needs no code of its own.
void MorbBaseSprite::Awake() { color = Find<Graphic>("")->GetColor(); }
