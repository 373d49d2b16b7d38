/*
 * Plays clips on a prefab in a headless engine and compares the poses and events that come out.
 * The listener sits on the player's own node and writes each event into one string; NoteDone
 * appends to the same string, so a single comparison checks the order of events and completion.
 * The playhead's table needs no engine, and the last test loads the shipped clips from disk.
 */
#include <gmock/gmock.h>

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/ui/Image.h"
#include "support/HeadlessEngine.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct Listener : Component {
    void OnClipEvent(std::string_view name, std::string_view parameter) override {
        heard.append(name).append(parameter).append(" ");
        // Runs after the event is written down, so a test can change the play from inside an event
        // and still see "Middle" in the record.
        if (name == "Middle") atMiddle();
    }

    std::string heard;
    Callback<> atMiddle;
};

struct AnimationTest : testing::Test {
    Callback<> NoteDone() {
        return {listener, [this] { listener->heard += "done "; }};
    }
    float X() const { return card->AnchoredPosition().x; }

    // The members below are built from one another in this order: the engine has to come first and
    // the player before the listener and the card.
    HeadlessEngine engine;
    Ref<Node> root = engine.Show("Prefabs/Animation/Player");
    Ref<Animation> player = root->Find<Animation>("Plain");
    Ref<Listener> listener = player->GetNode()->Add<Listener>();
    Ref<Node> card = player->Find("Frame/Card");
};

TEST_F(AnimationTest, PosesTheBoundNodesWithoutEvents) {
    player->Pose("Move", 0.25f);
    EXPECT_FLOAT_EQ(X(), 25);
    EXPECT_FLOAT_EQ(card->Alpha(), 0.25f);
    EXPECT_EQ(card->Get<Image>()->GetColor(), (Color{0.25f, 0, 0, 1}));
    EXPECT_EQ(card->Find("Dot")->AnchoredPosition(), (Vec2{7, 30}));

    // A time beyond the end gives the end pose. The wait shows that Pose starts no play: a second
    // later the dot is still where it was put.
    player->Pose("Move", 5);
    engine.Wait(1);
    EXPECT_EQ(card->Find("Dot")->AnchoredPosition(), (Vec2{7, 10}));
    EXPECT_FALSE(card->Find("Dot")->IsActiveSelf());
    EXPECT_EQ(listener->heard, "");
}

TEST_F(AnimationTest, RaisesEachEventOnceInEitherDirection) {
    player->PlayForward("Move", NoteDone());
    engine.Wait(2);
    EXPECT_FALSE(player->IsPlaying());
    player->PlayBackward("Move", NoteDone());
    EXPECT_EQ(X(), 100);
    player->Finish();
    EXPECT_EQ(X(), 0);
    // The "!" is Middle's parameter. Backwards, the same three events come in reverse, and "done"
    // still comes last.
    EXPECT_EQ(listener->heard, "Begin Middle! End done End Middle! Begin done ");
}

TEST_F(AnimationTest, AnEventThatReplacesThePlayCancelsTheRestOfIt) {
    listener->atMiddle = {listener, [this] { player->PlayForward(); }};
    player->PlayForward("Move", NoteDone());
    // Finish stops at Middle, where the new play takes over, so neither End nor the first play's
    // "done" is heard.
    player->Finish();
    EXPECT_EQ(listener->heard, "Begin Middle! ");
    EXPECT_TRUE(player->IsPlaying("Move"));
}

TEST_F(AnimationTest, MistakesAreFaultsThatSayWhereAndLeaveNobodyWaiting) {
    player->AddClip("Bad", "Test/Broken");
    player->PlayForward("Bad", NoteDone());
    player->AddClip("Lost", "Kit/Dialog");
    player->Play("Lost");
    engine.Wait(1);
    // One fault each for reading the file, for playing the clip that was therefore not added, and
    // for a clip whose target this player lacks. The failed play still calls its completion.
    EXPECT_THAT(Log::TakeFaults(), ElementsAre(HasSubstr("Clips/Test/Broken.xml:3"), HasSubstr("no clip 'Bad'"),
                                               HasSubstr("cannot animate 'BackGroup'")));
    EXPECT_EQ(listener->heard, "done ");
}

TEST_F(AnimationTest, AnAnimatorFollowsItsParameters) {
    const auto animator = root->Get<Animator>();
    const auto x = [&] { return root->Find("Box")->AnchoredPosition().x; };
    animator->Play("Slide", 1.35f);
    // Whole passes drop out of the start time: 1.35 leaves 0.35, which is an x of 35.
    engine.Wait(1);
    EXPECT_NEAR(x(), 35, 0.01f);
    animator->SetFloat("speed", -1);
    engine.RunFrames(6);
    EXPECT_NEAR(x(), 25, 0.01f);

    animator->SetFloat("speed", 1);
    animator->SetBool("go", true);
    engine.RunFrames(30);
    EXPECT_NEAR(x(), 50, 0.01f);
    animator->SetBool("go", false);
    engine.RunFrames(30);
    EXPECT_EQ(x(), 0);
}

TEST(PlayheadTest, WrapsAndReportsWhatItPassed) {
    const std::vector<ClipEvent> events{{0, "a", ""}, {1, "b", ""}, {2, "c", ""}};
    // Each case is one step of a clip 2 seconds long. PingPong for 4.5 goes up (a, b, c), down (b,
    // a) and up again to 0.5; the turning points count once. A step of 2000 loops reports a few
    // passes, not all of them.
    const struct {
        Wrap wrap;
        float seconds;
        float time;
        std::string passed;
    } cases[] = {
        {Wrap::Once, 9, 2, "abc"},
        {Wrap::Loop, 3.5f, 1.5f, "abcab"},
        {Wrap::Loop, -0.5f, 1.5f, "ac"},
        {Wrap::PingPong, 4.5f, 0.5f, "abcba"},
        {Wrap::Loop, 4000.5f, 0.5f, "abcabca"},
    };
    for (const auto& test : cases) {
        Playhead playhead;
        std::string passed;
        for (const auto& event : playhead.Advance(test.seconds, 2, test.wrap, events).events) passed += event.name;
        EXPECT_EQ(passed, test.passed);
        EXPECT_EQ(playhead.time, test.time) << test.passed;
    }
}

TEST(ShippedClipsTest, AllLoad) {
    const HeadlessEngine engine;
    const auto folder = Resources::Locate("Clips/Kit/Dialog", ".xml").value().parent_path().parent_path();
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.is_directory()) continue;
        // Relative to the parent of Clips and without the extension, which is the form that Load
        // takes: "Clips/Kit/Dialog".
        const std::string path = entry.path().lexically_relative(folder.parent_path()).replace_extension();
        EXPECT_GT(Clip::Load(path).length, 0) << path;
    }
}

}  // namespace
