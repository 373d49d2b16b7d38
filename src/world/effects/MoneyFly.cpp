/*
 * Plays a particle system at a start point and, after a delay, draws its particles toward a
 * target. A play sets the target, callbacks and timers; Update then counts the delay down and
 * hands each later frame to SetParticlePos, which moves the particles and notices arrivals by a
 * falling count. Init must run before a play, since it finds the system that the plays use.
 */
#include "world/effects/MoneyFly.h"

#include "engine/animation/ParticleSystem.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/Properties.h"

REGISTER_COMPONENT(MoneyFly);

namespace {

constexpr int kBurstCount = 8;
constexpr int kMostParticles = 60;

}  // namespace

void MoneyFly::Load(Properties& properties) {
    properties.Read("DelayTime", DelayTime);
    properties.Read("MoveSpeed", MoveSpeed);
    properties.Read("RandomTarget", RandomTarget);
    properties.Read("RandomL", RandomL);
    properties.Read("RandomR", RandomR);
    properties.Read("TargetOffset", TargetOffset);
}

void MoneyFly::Init(const Ref<Node>& localTransform) {
    particle = Find<ParticleSystem>("");
    m_Pulls.reserve(particle->MaxParticles());
    SetTarget(localTransform);
}

void MoneyFly::SetTarget(const Ref<Node>& space) {
    if (!space) return;
    m_Space = space;
    particle->SetSimulationSpace(space);
}

void MoneyFly::PlayMoneyFly(Vec2 startPos, Vec2 targetPos, Callback<> particleEndCallBack, Callback<> endCallback) {
    m_Node->SetWorldPosition(startPos);
    m_Target = targetPos + TargetOffset;
    m_OnArrival = std::move(particleEndCallBack);
    currentParticleCount = 0;
    delayTime = DelayTime;
    m_Pulls.clear();
    particle->Play();

    // Stopped even when the new play has no endCallback, so that an earlier play's can't run late.
    m_End.Stop();
    if (endCallback) m_End = After(particle->Duration() * 1s, std::move(endCallback));
}

void MoneyFly::PlayMoneyFlyDIYCountEffect(int particleCount, Vec2 startPos, Vec2 targetPos,
                                          Callback<> particleEndCallBack, Callback<> endCallback) {
    // Rounds up to whole bursts: 20 gives (20 + 7) / 8 = 3 a burst, 24 in all, and the cap of 60
    // gives 8 a burst, 64 in all.
    const int perBurst = (std::clamp(particleCount, 0, kMostParticles) + kBurstCount - 1) / kBurstCount;
    std::vector<ParticleSystem::Burst> bursts;
    for (int i = 0; i < kBurstCount; ++i) bursts.push_back({particle->Duration() / kBurstCount * i, perBurst});
    particle->SetBursts(std::move(bursts));
    PlayMoneyFly(startPos, targetPos, std::move(particleEndCallBack), std::move(endCallback));
}

void MoneyFly::SetThisPosition(Vec2 pos, float time) {
    m_Node->SetWorldPosition(Lerp(m_Node->WorldPosition(), pos, Clamp01(time)));
}

void MoneyFly::Update() {
    // A system that has stopped is still followed until the count is 0, or its last arrivals would
    // go unreported.
    if (!particle || (!particle->IsPlaying() && currentParticleCount == 0)) return;
    if (delayTime > 0) {
        delayTime -= Time::DeltaTime();
    } else {
        SetParticlePos(Time::DeltaTime());
    }
}

void MoneyFly::SetParticlePos(float deltaTime) {
    const auto particles = particle->Particles();
    while (m_Pulls.size() < particles.size()) {
        Vec2 target = m_Target;
        if (RandomTarget) target.x = Random::Range(target.x - RandomL, target.x + RandomR);
        // The target is converted because the Lerp below mixes it with positions in the simulation
        // space. With MoveSpeed 3 and a frame of 0.02 s the fraction is 0.06, so each pull covers
        // 6% of what is left.
        m_Pulls.push_back({Clamp01(MoveSpeed * deltaTime), (m_Space ? m_Space : GetNode())->ToLocal(target)});
    }
    for (size_t i = 0; i < particles.size(); ++i) {
        particles[i].position = Lerp(particles[i].position, m_Pulls[i].target, m_Pulls[i].fraction);
    }
    // exchange stores the new count and returns the old one: a drop from 5 to 3 runs the callback
    // once, not twice.
    if (particles.size() < std::exchange(currentParticleCount, particles.size())) m_OnArrival();
}
