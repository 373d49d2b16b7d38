#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

class ParticleSystem;

/// Plays together the particle systems that were active at and under its node when it was created.
class SingleParticleSysCtrl : public Component {
public:
    /// The first of them, if there is one.
    Ref<ParticleSystem> MainParticleSystem() const;
    void PlayAllEffect() const;

    void Awake() override;

private:
    std::vector<Ref<ParticleSystem>> particleSystems;
};

/// Sets the drawing order of a trail, which is a particle system on a Canvas of its own, as it starts.
/// Attributes: m_TrailRanderer (the trail's path; its own node by default), m_SortingOrder.
class TrailSortingOrder : public Component {
public:
    void Load(Properties& properties) override;
    void Start() override;

private:
    std::string m_TrailRanderer;
    int m_SortingOrder = 0;
};

/// Remembers the colour that the image on its node was created with.
class MorbBaseSprite : public Component {
public:
    void Awake() override;

    Color color;
};

/// The same for a text.
class MorbTextMesh : public MorbBaseSprite {};
