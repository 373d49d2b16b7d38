/*
 * Tests the small building blocks of the framework one at a time: object pool, sprite cache,
 * tweens, thrown objects, layout, animation helpers, buttons and plain utilities. Most tests put a
 * component on a new node or show a prefab, let simulated time pass, and read positions, colours
 * or flags from the nodes. Callbacks carry an owner next to the function and write into locals of
 * the test. The expected numbers depend on the exact waits, so a changed wait also changes what
 * must be compared.
 */
#include "engine/animation/ParticleSystem.h"
#include "engine/scene/BoxCollider2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "framework/FrameworkFixture.h"
#include "framework/animation/AnimationExtension.h"
#include "framework/animation/AnimatorHelper.h"
#include "framework/assets/KXTextureManage.h"
#include "framework/assets/PoolManager.h"
#include "framework/layout/VerticalOrHorizontalLayoutLight.h"
#include "framework/tweens/BezierBase.h"
#include "framework/tweens/NodeTweeners.h"
#include "framework/utilities/HexColor.h"
#include "framework/utilities/UtilsClass.h"
#include "framework/widgets/ButtonIpointerClick.h"
#include "framework/widgets/SmallVisuals.h"

namespace {

using WidgetsTest = FrameworkFixture;

TEST_F(WidgetsTest, APoolHandsOutItsOldestIdleCopyAndNeverOneCopyTwice) {
    const auto pools = Node::Create("Pools")->Add<PoolManager>();
    pools->CreateNewTypePool("coin", Prefab::Load("Prefabs/Kit/Icon"), 2, {1000, 1000});
    const DataNode first = pools->DequeueInProducts("coin");
    const DataNode second = pools->DequeueInProducts("coin");
    EXPECT_EQ(pools->GetNode()->ChildCount(), 2);

    // The copy is taken out of the pool's node and scaled, so that its return has something to
    // undo.
    second._objTran->SetParent({});
    second._objTran->SetScale(3);
    // The second copy is returned twice. The repeat must be ignored, or the third request below
    // would hand it out again while it is in use.
    for (const DataNode& node : {second, first, second}) pools->EnQueueProductToPool("coin", node);
    EXPECT_EQ(second._objTran->WorldPosition(), (Vec2{1000, 1000}));
    EXPECT_EQ(second._objTran->Scale(), (Vec2{1, 1}));
    EXPECT_EQ(pools->DequeueInProducts("coin"), second);
    EXPECT_EQ(pools->DequeueInProducts("coin"), first);
    // Both idle copies are out, so this request makes a third one, which goes straight back and is
    // the only idle copy left.
    pools->EnQueueProductToPool("coin", pools->DequeueInProducts("coin"));
    EXPECT_EQ(pools->GetNode()->ChildCount(), 3);

    pools->DestoryProductPoolObj("coin");
    engine.RunFrames(1);
    // Only the idle copy is destroyed, 3 - 1 = 2; the two that were handed out live on. The frame
    // before this lets the destruction take effect.
    EXPECT_EQ(pools->GetNode()->ChildCount(), 2);
    EXPECT_FALSE(pools->DequeueInProducts("coin"));
}

TEST_F(WidgetsTest, TheAtlasCacheFindsSpritesByExactName) {
    const auto cache = Node::Create("Cache")->Add<KXTextureManage>();
    // FindSpriteFormBuffer looks only at what is already cached, so it finds nothing before the
    // first load.
    EXPECT_FALSE(cache->FindSpriteFormBuffer("Sprite/Icons", "coin"));
    EXPECT_EQ(cache->LoadAtlasSprite("Sprite/Icons", "coin"), Sprite::Load("Sprite/Icons/coin"));
    // The case of the letters counts, so "Coin" is not "coin".
    EXPECT_FALSE(cache->LoadAtlasSprite("Sprite/Icons", "Coin"));
}

TEST_F(WidgetsTest, EachTweenStyleTakesItsOwnWay) {
    using enum BaseTweener::Style;
    const struct {
        BaseTweener::Style style;
        std::array<float, 3> x;  // after 0.25, 1.25 and 2.25 s
        int completions;
    } cases[] = {
        {Once, {25, 100, 100}, 1}, {Loop, {25, 25, 25}, 0}, {Repeatedly, {25, 75, 0}, 0}, {PingPong, {70, 75, 25}, 0}};
    for (const auto& [style, x, completions] : cases) {
        const auto tweener = Node::Create("Mover")->Add<QVTweenLocalPosition>();
        tweener->GetNode()->SetLocalPosition({60, 0});
        tweener->To = {100, 0};
        tweener->style = style;
        int completed = 0;
        tweener->OnCompleted.Add({tweener, [&] { ++completed; }});
        for (size_t i = 0; i < x.size(); ++i) {
            // The waits add up: 0.25, then one more second for each later sample.
            engine.Wait(i == 0 ? 0.25f : 1);
            EXPECT_NEAR(tweener->position().x, x[i], 6) << static_cast<int>(style) << " at " << i;
        }
        // Running back to the start finishes the Once tween a second time, but its listener has
        // already had its one call.
        tweener->PlayReverse();
        engine.Wait(1.1f);
        EXPECT_EQ(completed, completions) << "a listener hears one completion only";
        tweener->GetNode()->Destroy();
    }
}

TEST_F(WidgetsTest, TweenersBlendColourAndScaleAndTurnTheShorterWayOnlyOnce) {
    const Ref<Graphic> beacon = engine.Show("Prefabs/Framework/Visuals")->Find<Graphic>("Beacon");
    const auto turn = beacon->Get<QVTweenLocalRotation>();
    engine.Wait(0.5f);
    // Halfway the angle is near 0 and it ends at -10. The longer way round would pass near 180
    // instead.
    EXPECT_NEAR(turn->rotation(), 0, 1);
    engine.Wait(0.6f);
    EXPECT_EQ(beacon->GetColor(), Color::Hex(0x0000FF));
    EXPECT_NEAR(beacon->GetNode()->Scale().x, 2.1f, 0.1f);
    // Starting it again once it has finished leaves it at its end and does not jump back to the
    // beginning.
    turn->PlayForward();
    EXPECT_NEAR(turn->rotation(), -10, 0.01f);
}

TEST_F(WidgetsTest, TheSmallVisualsActOnWhatTheyWereCreatedWith) {
    const Ref<Node> visuals = engine.Show("Prefabs/Framework/Visuals");
    // Spare was inactive when the prefab was created. Switching it on later does not add it to the
    // effects that PlayAllEffect starts.
    visuals->Find("Fireworks/Spare")->SetActive(true);
    visuals->Find<SingleParticleSysCtrl>("Fireworks")->PlayAllEffect();
    engine.Wait(0.4f);
    EXPECT_TRUE(visuals->Find<ParticleSystem>("Fireworks/Lit")->IsPlaying());
    EXPECT_FALSE(visuals->Find<ParticleSystem>("Fireworks/Spare")->IsPlaying());
    EXPECT_EQ(visuals->Find<Canvas>("Trail")->Order(), 7);
    // The field keeps the colour from creation, although a tween is changing the graphic on the
    // same node.
    EXPECT_EQ(visuals->Find<MorbBaseSprite>("Beacon")->color, Color::Hex(0xFF0000));
    EXPECT_TRUE(visuals->Find("Flash")->IsActiveSelf());
    engine.Wait(0.2f);
    EXPECT_FALSE(visuals->Find("Flash")->IsActiveSelf());
}

TEST_F(WidgetsTest, AThrowArcsUpwardsEitherWayAndCanChainFromItsCallback) {
    const auto mover = Node::Create("Thrown")->Add<BezierBase>();
    mover->jumpHeight = 4;
    // The callback launches the same mover again, so the finished throw must be fully put away
    // before its callback runs. The second throw has an empty callback and ends the chain.
    mover->InitEmit({0, 0}, {10, 0}, {this, [&] { mover->InitEmit({10, 0}, {0, 0}, {}, 2); }}, 2);
    for (int leg = 0; leg < 2; ++leg) {
        engine.Wait(1);
        // The jump height of 4 is the height of the curve's control point. At the middle a
        // quadratic curve reaches half of it: 2 * 0.5 * 0.5 * 4 = 2.
        EXPECT_NEAR(mover->GetNode()->LocalPosition().y, 2, 0.05f);
        engine.Wait(1.05f);
    }
    EXPECT_TRUE(mover->BezierOver());
    EXPECT_EQ(mover->GetNode()->LocalPosition(), Vec2{});

    mover->InitEmit({0, 0}, {10, 0}, {}, 1);
    // The target is moved after the launch, and the throw must still end exactly on it.
    mover->mTargetPoint = {20, 5};
    engine.Wait(1.1f);
    EXPECT_EQ(mover->LogicPosition(), (Vec2{20, 5})) << "the arc follows its target";
}

TEST_F(WidgetsTest, TheLightLayoutStacksOnlyActiveChildren) {
    const auto layout = Node::Create("Stack")->Add<VerticalOrHorizontalLayoutLight>();
    for (int i = 0; i < 4; ++i) Node::Create("Row", layout->GetNode())->SetSize({50, 100});
    layout->GetNode()->Child(1)->SetActive(false);
    layout->CompleteRebuild(0, 20);
    // Child 3 is the third active row. Above it are two rows of 100 and 15 of padding and spacing;
    // 215 + 100 + 20 then gives the height of 335.
    EXPECT_EQ(layout->GetNode()->Child(3)->AnchoredPosition(), (Vec2{0, -215}));
    EXPECT_EQ(layout->GetNode()->Size().y, 335);
}

TEST_F(WidgetsTest, TheSelfStartingHelpersDoTheirWork) {
    const Ref<Node> helpers = engine.Show("Prefabs/Framework/Helpers");
    std::string ends;
    const auto door = helpers->Find<AnimationExtension>("Door");
    // Played backwards, the animation arrives at its start, so only the first callback is heard.
    door->PlayBackAnim("Fade", {this, [&] { ends += "start"; }}, {this, [&] { ends += "end"; }});
    const auto lamp = helpers->Find<AnimatorHelper>("Lamp");
    lamp->AnimsToBeginStart();
    // The lamp is put at the first moment of its animation at once, before any frame runs.
    EXPECT_EQ(lamp->GetNode()->Alpha(), 0);
    lamp->AnimationPlay();
    engine.Wait(1.9f);
    EXPECT_EQ(ends, "start");
    EXPECT_EQ(lamp->GetNode()->Alpha(), 1);
    EXPECT_EQ(helpers->Find<Text>("Fading")->GetColor().a, 0.25f);
    EXPECT_EQ(helpers->Find<BoxCollider2D>("Target")->size, (Vec2{80, 40}));
    // The toast is still there after 1.9 seconds and gone after 2.1, so it lives for about two.
    EXPECT_TRUE(helpers->Find("Toast")->IsActiveSelf());
    engine.Wait(0.2f);
    EXPECT_FALSE(helpers->Find("Toast")->IsActiveSelf());
}

TEST_F(WidgetsTest, AHeldButtonSinksAndLeavingItCountsAsARelease) {
    const auto button = engine.Show("Prefabs/Framework/Helpers")->Find<ButtonIpointerClick>("Sinking");
    std::vector<float> heightsAtRelease;
    button->AddPointerEvent({}, {this, [&] { heightsAtRelease.push_back(button->GetNode()->LocalPosition().y); }});
    engine.Drag({540, 660}, {540, 100}, 0.2f);
    button->Get<Button>()->SetInteractable(false);
    engine.Tap(Vec2{540, 660});
    // The button rests at 300 and sinks by 16 when held. The 284 shows that the finger's leaving
    // is heard while it is still down; a button that is not interactable does not sink.
    EXPECT_THAT(heightsAtRelease, testing::ElementsAre(284, 300, 300));
}

TEST(Utilities, ColoursAnglesAndStrips) {
    EXPECT_EQ(HexColor::ColorToHex(HexColor::HexToColor("98FF13ff")), "98FF13FF");
    // Exactly eight hexadecimal digits are accepted, in either case. Too short, a leading #, nine
    // digits or a wrong letter gives the default colour.
    for (const char* bad : {"FFF", "#98FF13FF", "98FF13FF0", "98FF13GG"}) EXPECT_EQ(HexColor::HexToColor(bad), Color());
    EXPECT_EQ(UtilsClass::GetAngleFromVector({0, -1}), 270);
    EXPECT_EQ(UtilsClass::GetAngleFromVector180({0, -1}), -90);
    // The angle is about 359.94 and is rounded after it has been made positive, so 360 is a
    // possible result besides 0.
    EXPECT_EQ(UtilsClass::GetAngleFromVector({1, -0.001f}), 360);
    const UtilsClass::Geometry strip = UtilsClass::CreateMesh6({{0, 2}, {2, 4}, {4, 2}});
    // Three points span two quads of two triangles each: 2 * 6 = 12 indices.
    EXPECT_EQ(strip.triangles.size(), 12u);
    EXPECT_EQ(strip.vertices[3].position, (Vec2{1, 2}));
    EXPECT_EQ(strip.vertices[3].uv, (Vec2{1, 0.5f}));
}

}  // namespace
