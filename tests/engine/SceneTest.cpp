/*
 * Drives a headless engine through requested frames and pointer moves, then compares what
 * components, routines, scene loads, layout, widgets and cameras report. Time passes in the frames
 * a test asks for, so counts of updates and ticks can be exact. The plain tests build their scene
 * from bare nodes, with Recorder as the probe that logs its hooks; the fixture tests share a
 * loaded scene of widgets and a click counter. State is read after the frames have run, since
 * several effects, such as destruction, wait for the end of a frame.
 */
#include <gmock/gmock.h>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "support/HeadlessEngine.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Hooks that mark a change append a word and a space to one string, so a single comparison checks
// both their order and their number. The two per-frame hooks are counted instead, as they would
// flood it.
struct Recorder : Component {
    void Awake() override { calls += "awake "; }
    void OnEnable() override { calls += "enable "; }
    void Start() override { calls += "start "; }
    void Update() override { ++updates; }
    void FixedUpdate() override { ++steps; }
    void OnDisable() override { calls += "disable "; }
    void OnApplicationFocus(bool focused) override { calls += focused ? "focus " : "blur "; }

    // The wait comes before the increment, so tick n falls n half seconds after the start and a
    // fresh routine has no tick yet.
    Coroutine Count(int times) {
        for (int i = 0; i < times; ++i) {
            co_await WaitSeconds{0.5f};
            ++ticks;
        }
    }
    Coroutine CountTwice() {
        co_await Count(1);
        co_await Count(2);
    }

    std::string calls;
    int updates = 0;
    int steps = 0;
    int ticks = 0;
};

struct Widgets : testing::Test {
    // The engine member is already built when this body runs, and each test gets its own fixture,
    // so clicks and scene changes do not leak between tests.
    Widgets() { engine.LoadScene("Widgets"); }
    void CountClicksOf(std::string_view path) {
        // The lambda holds the fixture by raw pointer. That works because the engine that fires it
        // is a member of the same fixture.
        Node::FindInScene(path)->Get<Button>()->OnClick(Callback<>::Unowned([this] { ++clicks; }));
    }

    HeadlessEngine engine;
    int clicks = 0;
};

TEST(Scene, HooksRunInOrderAndOnlyWhileActiveAndFocused) {
    HeadlessEngine engine;
    const Ref<Node> parent = Node::Create("Parent");
    const Ref<Recorder> recorder = Node::Create("Child", parent)->Add<Recorder>();
    // Two seconds give 120 updates and 100 fixed steps: 60 frames a second against 50 steps, two
    // rates that run independently.
    engine.Wait(2);
    EXPECT_EQ(recorder->updates, 120);
    EXPECT_EQ(recorder->steps, 100);

    // The parent is switched, not the recorder's own node, so this also shows that activity is
    // inherited.
    parent->SetActive(false);
    engine.Wait(1);
    parent->SetActive(true);
    engine.GetEngine().SetWindowFocus(false);
    engine.Wait(1);
    engine.GetEngine().SetWindowFocus(true);
    // Neither the inactive second nor the unfocused one adds an update, so this one frame takes
    // the count from 120 to 121. Start is not repeated when the node is enabled again.
    engine.RunFrames(1);
    EXPECT_EQ(recorder->updates, 121);
    EXPECT_EQ(recorder->calls, "awake enable start disable enable blur focus ");

    parent->Destroy();
    EXPECT_TRUE(recorder) << "until the end of the frame";
    engine.RunFrames(1);
    EXPECT_FALSE(recorder);
}

TEST(Scene, RoutinesKeepTimeAndEndWithTheirOwner) {
    HeadlessEngine engine;
    const Ref<Recorder> recorder = Node::Create("Owner")->Add<Recorder>();
    int seconds = 0;
    const Routine nested = recorder->StartCoroutine(recorder->CountTwice());
    recorder->Every(1s, [&] { ++seconds; });
    // Count(1) takes 30 frames and Count(2) another 60, so the nested routine ends on frame 90.
    // Stopping at 89 shows that handing over from one inner routine to the next costs no extra
    // frame.
    engine.RunFrames(89);
    EXPECT_EQ(recorder->ticks, 2);
    engine.RunFrames(1);
    EXPECT_EQ(recorder->ticks, 3);
    EXPECT_FALSE(nested.IsRunning());

    // With the 1.5 seconds already run this reaches 100.1, which leaves a tenth of a second of
    // slack around the hundredth call while still exposing drift in the repeating timer.
    engine.Wait(98.6f);
    EXPECT_EQ(seconds, 100);
    // This routine is still waiting when its owner is destroyed, so the frames that follow cover
    // both a pending coroutine and a repeating timer.
    recorder->StartCoroutine(recorder->Count(5));
    recorder->GetNode()->Destroy();
    engine.Wait(5);
    EXPECT_EQ(seconds, 100);
}

TEST(Scene, ADeadRefAbandonsOnlyItsOwnCallback) {
    HeadlessEngine engine;
    const Ref<Recorder> recorder = Node::Create("Owner")->Add<Recorder>();
    const Ref<Node> doomed = Node::Create("Doomed");
    doomed->Destroy();
    // Both callbacks fall due at the same moment, the broken one registered first. Its fault must
    // be logged without keeping the second from running.
    recorder->After(1s, [doomed] { doomed->SetActive(false); });
    recorder->After(1s, [recorder] { ++recorder->ticks; });
    engine.Wait(1);
    EXPECT_EQ(recorder->ticks, 1);
    EXPECT_THAT(Log::TakeFaults(), ElementsAre(HasSubstr("a dead Ref<Node> was used")));
}

TEST(Scene, ALoadHoldsUntilAllowedAndSparesKeptNodes) {
    HeadlessEngine engine;
    const Ref<Node> kept = Node::Create("Kept");
    const Ref<Node> dropped = Node::Create("Dropped");
    kept->KeepAcrossScenes();
    const auto loading = Scenes::LoadAsync("Widgets");
    // While activation is withheld, progress stops at 0.9 and the old scene stays alive, which is
    // why the dropped node still exists after a whole second.
    loading->allowSceneActivation = false;
    engine.Wait(1);
    EXPECT_EQ(loading->progress, 0.9f);
    EXPECT_TRUE(dropped);

    loading->allowSceneActivation = true;
    engine.RunFrames(1);
    EXPECT_TRUE(loading->isDone);
    EXPECT_EQ(Scenes::ActiveName(), "Widgets");
    EXPECT_TRUE(kept);
    EXPECT_FALSE(dropped);
}

TEST(Scene, AnchorsOffsetsAndCornersAgree) {
    HeadlessEngine engine;
    const Ref<Node> parent = Node::Create("Parent");
    parent->SetSize({400, 200});
    parent->SetScale(2);
    const Ref<Node> child = Node::Create("Child", parent);
    // The anchors span x from -200 to 200 and y from 0 to 100 in the parent's centred space. The
    // offsets then pull the edges in to -190..170 and 20..60, hence the size of 360 by 40.
    child->SetAnchors({0, 0.5f}, {1, 1});
    child->SetPivot({0, 1});
    child->SetOffsets({10, 20}, {-30, -40});

    EXPECT_EQ(child->Size(), (Vec2{360, 40}));
    EXPECT_EQ(child->AnchoredPosition(), (Vec2{10, -40}));
    // Corners run from bottom left through top left and top right to bottom right. The parent's
    // scale of 2 doubles the local edges, so -190 becomes -380 and 60 becomes 120.
    EXPECT_THAT(child->WorldCorners(), ElementsAre(Vec2{-380, 40}, Vec2{-380, 120}, Vec2{340, 120}, Vec2{340, 40}));
    // The position is that of the pivot, here the top left corner at local (-190, 60). Bringing it
    // to the origin shifts the rectangle by (190, -60), which turns the minimum offset (10, 20)
    // into (200, -40).
    child->SetWorldPosition({0, 0});
    EXPECT_EQ(child->OffsetMin(), (Vec2{200, -40}));
}

TEST_F(Widgets, AClickNeedsPressAndReleaseOnTheSameLiveButton) {
    CountClicksOf("Ok");
    engine.Tap("Ok");
    EXPECT_EQ(clicks, 1);
    // One drag presses on the button and lets go beside it, the next does the reverse; neither may
    // count as a click.
    engine.Drag({540, 260}, {100, 260}, 0.2f);
    engine.Drag({100, 260}, {540, 260}, 0.2f);
    engine.Require("Ok")->Get<Button>()->SetInteractable(false);
    engine.Tap("Ok");
    EXPECT_EQ(clicks, 1);
}

TEST_F(Widgets, AListTakesDragsFromItsRowsCoastsAndSpringsBack) {
    const Ref<ScrollRect> list = engine.Require("List")->Get<ScrollRect>();
    CountClicksOf("Row2");
    CountClicksOf("Row4");
    engine.Tap(Vec2{540, 1560});  // where the mask hides row 4
    // The press lands on a row, yet the movement must go to the list and cancel the row's click.
    // Pointer y grows downward, so this moves the content up.
    engine.Drag({540, 1200}, {540, 1100}, 0.1f);
    EXPECT_EQ(clicks, 0);
    const float released = list->Content()->AnchoredPosition().y;
    // The drag was quick, 100 units in a tenth of a second, so the content must travel at least as
    // far again after release.
    engine.Wait(3);
    EXPECT_GT(list->Content()->AnchoredPosition().y, released + 100);

    engine.Wheel({540, 960}, -100);
    EXPECT_NEAR(list->NormalizedPosition().y, 0, 1e-4);
    // The list is already at its end, where the normalized position is 0, so pulling on stretches
    // it past the limit until it springs back.
    engine.Drag({540, 1200}, {540, 700}, 0.3f);
    EXPECT_LT(list->NormalizedPosition().y, -0.05f);
    engine.Wait(2);
    EXPECT_NEAR(list->NormalizedPosition().y, 0, 1e-3);
}

TEST_F(Widgets, CamerasDrawInOrderOfDepthAndMasksCut) {
    const auto colorAt = [this](int x, int y) {
        const Bitmap picture = engine.GetEngine().CaptureScreen(108, 192);
        // The capture is a tenth of the 1080 by 1920 layout, four bytes to a pixel. The division
        // by 10 must come before the multiplication by the width: (540, 260) gives (26 * 108 + 54)
        // * 4 = 11448.
        const uint8_t* pixel = &picture.pixels[(y / 10 * picture.width + x / 10) * 4];
        return pixel[0] << 16 | pixel[1] << 8 | pixel[2];
    };
    EXPECT_EQ(colorAt(540, 260), 0x00FF00) << "the interface, over a world canvas of higher order";
    EXPECT_EQ(colorAt(300, 260), 0xFFFFFF);
    // These two points lie 20 units apart on either side of a mask's edge.
    EXPECT_EQ(colorAt(540, 1250), 0xFF0000);
    EXPECT_EQ(colorAt(540, 1270), 0x0000FF);

    // Raising the camera one world unit moves the world picture down by 192 layout units, while
    // the interface stays where it was.
    Camera::Main()->GetNode()->SetWorldPosition({0, 1});
    EXPECT_EQ(colorAt(300, 260 + 192), 0xFFFFFF);
    EXPECT_EQ(colorAt(540, 260), 0x00FF00);
}

TEST_F(Widgets, AnOverlayTakesTheFocusAndThePointerUntilItGoes) {
    const Ref<Recorder> recorder = Node::Create("Game")->Add<Recorder>();
    const Ref<Node> overlay = engine.GetEngine().ShowOverlay("Prefabs/Engine/Overlay");
    overlay->Find<Button>("Cover")->OnClick({overlay, &Node::Destroy});
    CountClicksOf("Ok");
    // The recorder gets its first update before the overlay holds it back, so three seconds leave
    // the count at 1.
    engine.Wait(3);
    EXPECT_EQ(recorder->updates, 1);

    // The tap is aimed at the button but lands on the cover above it, whose callback destroys the
    // overlay. Focus then returns and the game resumes with its second update.
    engine.Tap("Ok");
    engine.RunFrames(1);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(recorder->updates, 2);
    EXPECT_EQ(recorder->calls, "awake enable start blur focus ");
}

}  // namespace
