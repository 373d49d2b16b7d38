#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

class ParticleSystem;

/// A reward in flight: the particles on its node burst from a point, scatter for a moment, and are then pulled to a
/// counter. Positions are in world units. Attributes: DelayTime, MoveSpeed, RandomTarget, RandomL, RandomR,
/// TargetOffset.
class MoneyFly : public Component {
public:
    void Load(Properties& properties) override;

    /// Call this once, before the first play. The particles will move in the space of `localTransform`.
    void Init(const Ref<Node>& localTransform);
    /// Changes that space. An empty Ref changes nothing.
    void SetTarget(const Ref<Node>& space);

    /// `particleEndCallBack` runs in each frame in which particles arrive, `endCallback` once after the system's
    /// duration. A new play replaces both.
    void PlayMoneyFly(Vec2 startPos, Vec2 targetPos, Callback<> particleEndCallBack = {}, Callback<> endCallback = {});
    /// The same with about `particleCount` particles, in eight bursts.
    void PlayMoneyFlyDIYCountEffect(int particleCount, Vec2 startPos, Vec2 targetPos,
                                    Callback<> particleEndCallBack = {}, Callback<> endCallback = {});
    /// From where it is to the origin.
    void PlayParticle() { PlayMoneyFly(m_Node->WorldPosition(), {}); }
    /// Moves the effect the fraction `time` of the way to `pos`.
    void SetThisPosition(Vec2 pos, float time);

private:
    /// What is fixed for one particle slot when it is first pulled.
    struct Pull {
        float fraction = 0;
        Vec2 target;
    };

    void Update() override;
    void SetParticlePos(float deltaTime);

    /// Seconds of free flight, and the share of the way that a particle covers in a second.
    float DelayTime = 0;
    float MoveSpeed = 1;
    /// Each particle aims at its own point, up to this far left and right of the target.
    bool RandomTarget = false;
    float RandomL = 1;
    float RandomR = 1;
    /// Added to every target.
    Vec2 TargetOffset;

    Ref<ParticleSystem> particle;
    Ref<Node> m_Space;
    std::vector<Pull> m_Pulls;
    Vec2 m_Target;
    float delayTime = 0;
    size_t currentParticleCount = 0;
    Callback<> m_OnArrival;
    Routine m_End;
};
