/*
 * Runs two world effects from their prefabs in a bare engine and checks where things are after a
 * set time. The cloud test reads positions before and after a name is repeated in the speed list;
 * the money test follows particles to their target and counts the callbacks.
 */
#include <gtest/gtest.h>

#include "engine/animation/ParticleSystem.h"
#include "support/HeadlessEngine.h"
#include "world/effects/MoneyFly.h"
#include "world/effects/SkyCloudLoopMove.h"

namespace {

TEST(SkyCloudLoopMove, CloudsWrapAtTheEdgeUnlessANameIsListedTwice) {
    HeadlessEngine engine;
    const auto sky = engine.Show("Prefabs/World/Clouds")->Get<SkyCloudLoopMove>();
    engine.Wait(1);
    EXPECT_NEAR(sky->Find("West")->AnchoredPosition().x, 288, 10);
    EXPECT_NEAR(sky->Find("West")->AnchoredPosition().y, 50, 0.01f);
    EXPECT_NEAR(sky->Find("East")->AnchoredPosition().x, 96, 5);
    EXPECT_EQ(sky->Find("Still")->AnchoredPosition(), Vec2{});

    const Vec2 east = sky->Find("East")->AnchoredPosition();
    // West now stands in the list twice. Once the speeds are set again, East has to stay where it
    // is as well.
    sky->MoveSpeedStruct.push_back({"West", 2});
    sky->SetSpeedStting();
    engine.Wait(1);
    EXPECT_EQ(sky->Find("East")->AnchoredPosition(), east);
}

TEST(MoneyFly, ParticlesReachTheCounterAndTheEndIsReportedOnce) {
    HeadlessEngine engine;
    const auto flight = engine.Show("Prefabs/Effects/Fly/Gold1")->Get<MoneyFly>();
    const Ref<Node> canvas = flight->GetNode()->Parent();
    flight->Init(canvas);
    int arrivals = 0;
    int ends = 0;
    flight->PlayMoneyFly({0, -2}, {-1, 3}, Callback<>::Unowned([&] { ++arrivals; }),
                         Callback<>::Unowned([&] { ++ends; }));

    engine.Wait(0.88f);
    const auto particles = flight->Get<ParticleSystem>()->Particles();
    ASSERT_FALSE(particles.empty());
    EXPECT_LT((canvas->ToWorld(particles.front().position) - Vec2{-1, 4}).Length(), 0.4f);
    // The sum is 0 only if neither callback has run yet, though the first particle is already
    // close to the counter.
    EXPECT_EQ(arrivals + ends, 0);
    engine.Wait(3);
    EXPECT_GT(arrivals, 1);
    EXPECT_EQ(ends, 1);
}

}  // namespace
