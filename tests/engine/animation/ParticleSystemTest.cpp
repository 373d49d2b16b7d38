/*
 * Runs a fountain effect and its Mist layer by engine time and looks at their live particles.
 * Playing and stopping the fountain reaches the layer as well, and a system counts as playing
 * until its last particle has died.
 */
#include "engine/animation/ParticleSystem.h"

#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "support/HeadlessEngine.h"

namespace {

struct ParticleSystemTest : testing::Test {
    HeadlessEngine engine;
    Ref<ParticleSystem> fountain = engine.Show("Prefabs/Animation/Fountain")->Get<ParticleSystem>();
    Ref<ParticleSystem> mist = fountain->Find<ParticleSystem>("Mist");
};

TEST_F(ParticleSystemTest, BurstsComeOnTimeUpToTheLimitAndDieOut) {
    engine.Wait(0.2f);
    EXPECT_FALSE(fountain->IsPlaying());
    fountain->Play();
    // Counts at 0.3, 0.6, 0.9, 1.2 and 1.5 seconds after Play.
    for (const size_t expected : {3, 4, 1, 1, 0}) {
        engine.Wait(0.3f);
        EXPECT_EQ(fountain->Particles().size(), expected);
    }
    EXPECT_FALSE(fountain->IsPlaying());
}

TEST_F(ParticleSystemTest, ALoopingLayerRunsUntilTheEffectIsStopped) {
    fountain->Play();
    engine.Wait(3);
    EXPECT_NEAR(mist->Particles().size(), 5, 1);
    fountain->Stop();
    // Stop ends only the emission; the particles already out live on for up to 0.6 seconds.
    EXPECT_TRUE(mist->IsPlaying());
    engine.Wait(0.6f);
    EXPECT_FALSE(mist->IsPlaying());
}

TEST_F(ParticleSystemTest, ParticlesLiveInTheSimulationSpaceAndCanBeMoved) {
    const Ref<Node> node = fountain->GetNode();
    node->SetLocalPosition({300, 0});
    node->SetScale(2);
    // Set before Play, so that the particles are born at the node's place in its parent's space,
    // at x 300.
    fountain->SetSimulationSpace(node->Parent());
    fountain->Play();
    engine.RunFrames(1);
    fountain->Particles()[1].position = {-50, 0};
    // Moving the node must not drag them along: both rise by 50 from where they were, one from 300
    // and one from -50.
    node->SetLocalPosition({});
    engine.RunFrames(15);
    EXPECT_LT((fountain->Particles()[0].position - Vec2{300, 50}).Length(), 0.1f);
    EXPECT_LT((fountain->Particles()[1].position - Vec2{-50, 50}).Length(), 0.1f);
}

TEST_F(ParticleSystemTest, LeavesTheGamesRandomNumbersAlone) {
    Random::Seed(5);
    const float expected = Random::Value();
    Random::Seed(5);
    fountain->Play();
    engine.Wait(1);
    // The second draw matches only if the particles took no number from the shared sequence in
    // between.
    EXPECT_EQ(Random::Value(), expected);
}

}  // namespace
