/*
 * Plays a test rig and judges it by where its hand is, by the text that its callbacks append to
 * the notes, and by the colour of one captured pixel. Play replaces what runs and what is queued,
 * while Queue waits its turn. The last test walks the shipped rigs as data, without a figure.
 */
#include "engine/animation/Figure.h"

#include <gmock/gmock.h>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "support/HeadlessEngine.h"

namespace {

using testing::ElementsAre;

struct FigureTest : testing::Test {
    FigureTest() { figure->SetRig("Figures/Test/Stick"); }
    Callback<> Note(std::string text) {
        return {figure, [this, text] { notes += text; }};
    }
    float DistanceOfHandFrom(Vec2 point) const { return (figure->PartTransform("hand").origin - point).Length(); }
    std::vector<uint8_t> ColorOfRestingHand() {
        auto pixel = engine.GetEngine().CaptureScreen(540, 960).Cropped(285, 480, 1, 1).pixels;
        // Drops the last of the pixel's four bytes, so the tests compare three colour values.
        pixel.pop_back();
        return pixel;
    }

    HeadlessEngine engine;
    Ref<Figure> figure = Node::Create("Figure", engine.Show("Prefabs/TestCanvas")->Parent())->Add<Figure>();
    std::string notes;
};

TEST_F(FigureTest, BonesCarryTheirSlotsAndHoldTheLastPose) {
    figure->Play("reach", false);
    engine.Wait(1);
    EXPECT_LT(DistanceOfHandFrom({10, 30}), 0.01f);
    figure->Play("raise", false);
    // No time has passed since Play, so the fade still shows the held end of "reach".
    EXPECT_LT(DistanceOfHandFrom({10, 30}), 0.01f) << "the next animation fades in";
    engine.Wait(1);
    EXPECT_LT(DistanceOfHandFrom({10, 20}), 0.01f);
}

TEST_F(FigureTest, ALoopCompletesOnceAndRaisesItsEventsOnEveryPass) {
    figure->SetTimeScale(2);
    figure->Play("raise", true, Note("done "), {figure, [this](std::string_view name) { notes.append(name) += ' '; }});
    // At double speed this is 1.1 seconds of animation: a whole pass and over half of the next.
    // "done" comes at the end of the first pass, although the loop goes on.
    engine.Wait(0.55f);
    // Freezing stops the events too; the second that follows adds nothing to the notes.
    figure->SetFrozen(true);
    engine.Wait(1);
    EXPECT_EQ(notes, "halfway done halfway ");
}

TEST_F(FigureTest, TheQueueFollowsOnUnlessItIsReplaced) {
    figure->Play("raise", true, Note("1"));
    figure->Queue("reach", false, Note("2"));
    figure->Queue("raise", false, Note("dropped"));
    // A loop gives way to the queue when its pass ends; otherwise "reach" would never get its
    // turn.
    engine.Wait(0.7f);
    EXPECT_EQ(figure->CurrentAnimation(), "reach");
    engine.Wait(0.5f);
    // The queued "reach" has noted its 2 by now. This Play throws out the "raise" behind it before
    // that can complete.
    figure->Play("reach", false, Note("3"));
    engine.Wait(2);
    // Nothing is running any more, so the queued animation starts without a Play.
    figure->Queue("raise", false, Note("4"));
    engine.Wait(2);
    EXPECT_EQ(notes, "1234");
}

TEST_F(FigureTest, SkinsRecolourAndSwapWhatIsDrawn) {
    EXPECT_THAT(ColorOfRestingHand(), ElementsAre(255, 0, 0));
    figure->SetSkin("blue");
    figure->SetSkin("plaid");
    // An unknown skin is a fault and leaves the last good one on, hence the blue below.
    EXPECT_THAT(Log::TakeFaults(), ElementsAre(testing::HasSubstr("no skin 'plaid'")));
    EXPECT_THAT(ColorOfRestingHand(), ElementsAre(0, 0, 255));
    figure->SetSkin("bare");
    const auto bare = ColorOfRestingHand();
    figure->SetActive(false);
    // With the bare skin the pixel equals that of a hidden figure: nothing is drawn there.
    EXPECT_EQ(bare, ColorOfRestingHand());
}

TEST_F(FigureTest, EveryShippedSkinHasItsSprites) {
    const auto names = Resources::List("Figures", ".xml");
    // Without this, an empty list would let the loops pass without checking anything.
    ASSERT_FALSE(names.empty());
    for (const std::string& name : names) {
        const Rig& rig = Rig::Load("Figures/" + name);
        for (const auto& [skinName, skin] : rig.skins) {
            for (const auto& [garment, sprite] : skin.garments) {
                // An empty name stands for a garment that draws nothing in this skin.
                EXPECT_TRUE(sprite.empty() || Sprite::Exists(rig.spriteFolder + sprite)) << skinName << ' ' << sprite;
            }
        }
    }
}

}  // namespace
