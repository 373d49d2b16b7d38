#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <climits>
#include <cmath>
#include <latch>
#include <memory>
#include <ranges>
#include <stdexcept>
#include <thread>

#include "engine/core/Log.h"
#include "engine/render/BitmapDevice.h"
#include "engine/render/Fonts.h"
#include "engine/render/FramePictures.h"
#include "engine/render/PictureQueue.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Warming.h"
#include "support/HeadlessEngine.h"
#include "support/ReadingDevice.h"

namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;

/// Only a picture that never comes takes this long, however busy the machine.
constexpr auto kPatience = 120s;

// Each of the four bytes of a pixel is 200, alpha included, so the picture is not opaque. The cast
// comes first so that the product is worked out in size_t.
Bitmap Square(int side) { return {side, side, std::vector<uint8_t>(size_t(side) * side * 4, 200)}; }

Bitmap Broken() { throw std::runtime_error("broken markup"); }

/// The width of a picture in the atlas, in pixels.
float WidthOf(const AtlasRegion& region) { return (region.uv.max.x - region.uv.min.x) * RenderDevice::kPageSize; }
/// The atlas's rows run downwards, and its pictures' uv upwards.
float HeightOf(const AtlasRegion& region) { return (region.uv.min.y - region.uv.max.y) * RenderDevice::kPageSize; }

/// Asks in each round until a picture as wide as the key's first number is ready, and gives all that were ready.
std::vector<Atlas::Key> AskUntilReady(PictureQueue& queue, const Atlas::Key& key) {
    std::vector<Atlas::Key> ready;
    for (const auto end = std::chrono::steady_clock::now() + kPatience;
         std::ranges::find(ready, key) == ready.end() && std::chrono::steady_clock::now() < end;
         std::this_thread::sleep_for(1ms)) {
        // Asked again in every round, because a take drops what was not asked for since the take
        // before. Asked only once, a picture that is still being drawn would be lost.
        queue.Ask(key, [key] { return Square(int(key.first)); }, {});
        for (const PictureQueue::Picture& picture : queue.TakeReady()) {
            // The drawing makes a square as wide as the key's first number, so the width shows
            // that picture and key belong together.
            EXPECT_EQ(picture.bitmap.width, int(picture.key.first));
            ready.push_back(picture.key);
        }
    }
    return ready;
}

TEST(PictureQueue, DrawsTheLatestQuestionFirstAndDropsTheUnasked) {
    // With a single thread the pictures are drawn one after another, which gives the drawing an
    // order to check.
    PictureQueue queue(1);
    std::latch started(1);
    std::latch gate(1);
    std::atomic<int> drawn = 0;
    // The width and the first step are captured by copy, as the drawing runs on another thread
    // after this call has returned. Only the counter is shared.
    const auto ask = [&](
                         uint64_t width, const std::function<void()>& first = [] {}) {
        queue.Ask({width, 0}, [=, &drawn] { return first(), ++drawn, Square(int(width)); }, {});
    };
    // Picture 1 keeps the only thread busy until the gate opens, so the questions below pile up
    // behind it and none is drawn early.
    ask(1, [&] { started.count_down(), gate.wait(); });
    started.wait();
    ask(4);
    // Ends the round in which 4 was asked for. Picture 1 is asked for again after it, as it would
    // otherwise be dropped too, though a thread has it in hand.
    queue.TakeReady();
    ask(1);
    ask(2);
    ask(3);
    gate.count_down();
    for (const auto end = std::chrono::steady_clock::now() + kPatience;
         drawn < 3 && std::chrono::steady_clock::now() < end;) {
        std::this_thread::sleep_for(1ms);
    }

    std::vector<Atlas::Key> ready;
    for (const PictureQueue::Picture& picture : queue.TakeReady()) ready.push_back(picture.key);
    // Picture 1 was in hand already. Of the two that waited, 3 was asked for later and so goes
    // first.
    const std::vector<Atlas::Key> latestFirst{{1, 0}, {3, 0}, {2, 0}};
    EXPECT_EQ(ready, latestFirst);
    // Picture 4 was not asked for in that round, so it was dropped, drawn or not; asked again, it comes.
    EXPECT_EQ(AskUntilReady(queue, {4, 0}).back(), (Atlas::Key{4, 0}));
}

TEST(PictureQueue, DropsWhatWasInHandWhenCleared) {
    PictureQueue queue(1);
    std::latch started(1);
    std::latch gate(1);
    queue.Ask({1, 0}, [&] { return started.count_down(), gate.wait(), Square(1); }, {});
    started.wait();
    // The thread is in the middle of picture 1 here and still finishes it, but the result must not
    // come out.
    queue.Clear();
    gate.count_down();
    // The whole list is compared, and not just its end, since picture 1 would turn up in front of
    // 2.
    EXPECT_EQ(AskUntilReady(queue, {2, 0}), (std::vector<Atlas::Key>{{2, 0}}));
}

TEST(PictureQueue, APictureThatThrowsIsLoggedAndComesOutEmpty) {
    PictureQueue queue(1);
    std::vector<PictureQueue::Picture> ready;
    for (const auto end = std::chrono::steady_clock::now() + kPatience;
         ready.empty() && std::chrono::steady_clock::now() < end; std::this_thread::sleep_for(1ms)) {
        queue.Ask({0, 0}, Broken, {});
        ready = queue.TakeReady();
    }
    ASSERT_EQ(ready.size(), 1u);
    EXPECT_TRUE(ready.front().bitmap.pixels.empty());
    // There is one fault however many rounds asked: a failure counts as a result and is not tried
    // again while it waits to be taken.
    EXPECT_THAT(Log::TakeFaults(), ElementsAre(HasSubstr("broken markup")));
    EXPECT_EQ(AskUntilReady(queue, {2, 0}).back(), (Atlas::Key{2, 0})) << "its thread goes on";
}

TEST(PictureQueue, DropsWhatWaitsWhenItStops) {
    // Each of two threads holds a picture until the queue has begun to stop. Either may finish first, so a few rounds
    // show whether one takes another picture while the other is waited for.
    for (int round = 0; round < 4; ++round) {
        // Declared before the queue, whose threads use both of these until it has been destroyed.
        std::atomic<bool> stopping = false;
        std::atomic<int> drawn = 0;
        auto queue = std::make_unique<PictureQueue>(2);
        for (const uint64_t held : {1, 2}) {
            std::latch started(1);
            queue->Ask({held, 0},
                       [&] {
                           started.count_down();
                           while (!stopping) std::this_thread::sleep_for(1ms);
                           // Gives reset time to begin, so that the thread comes free while the
                           // queue is already stopping.
                           std::this_thread::sleep_for(50ms);
                           return Square(1);
                       },
                       {});
            // Both threads have to be busy before the rest is asked for, or a free one would start
            // on it at once.
            started.wait();
        }
        for (uint64_t waiting = 3; waiting < 8; ++waiting) {
            queue->Ask({waiting, 0}, [&] { return ++drawn, Square(1); }, {});
        }
        stopping = true;
        queue.reset();
        // Five pictures, 3 to 7, were waiting when the threads came free, and neither thread took
        // one.
        EXPECT_EQ(drawn, 0) << round;
    }
}

// What a paused window draws again for: a picture that TakeReady would give, and no other that a thread finishes.
TEST(PictureQueue, HasReadyOnlyWhatWasAskedForSinceTheLastTakeAndNotCleared) {
    PictureQueue queue(1);
    // Each picture has one latch that tells when its drawing began and one that holds it there. As
    // there is a single thread, the start of the next picture proves that the one before is
    // finished.
    std::latch started1(1);
    std::latch gate1(1);
    std::latch started2(1);
    std::latch gate2(1);
    std::latch started3(1);
    std::latch gate3(1);
    queue.Ask({1, 0}, [&] { return started1.count_down(), gate1.wait(), Square(1); }, {});
    started1.wait();
    queue.Ask({2, 0}, [&] { return started2.count_down(), gate2.wait(), Square(2); }, {});
    // Begins a new round while 1 is in hand and 2 waits. From here neither counts as asked for
    // until it is asked for again.
    queue.TakeReady();
    gate1.count_down();
    started2.wait();  // so 1 is ready
    EXPECT_FALSE(queue.HasReady()) << "1 was not asked for since the last take";
    // The only thread is held by 2, so this cannot be drawn anew. The finished picture counts as
    // ready as soon as it is asked for again.
    queue.Ask({1, 0}, [] { return Square(1); }, {});
    EXPECT_TRUE(queue.HasReady());
    EXPECT_EQ(queue.TakeReady().size(), 1u);
    EXPECT_FALSE(queue.HasReady());

    queue.Clear();
    gate2.count_down();
    queue.Ask({3, 0}, [&] { return started3.count_down(), gate3.wait(), Square(3); }, {});
    started3.wait();  // so 2 is done
    EXPECT_FALSE(queue.HasReady()) << "2 was in hand at the clear";
    gate3.count_down();
    for (const auto end = std::chrono::steady_clock::now() + kPatience;
         !queue.HasReady() && std::chrono::steady_clock::now() < end;) {
        std::this_thread::sleep_for(1ms);
    }
    const std::vector<PictureQueue::Picture> ready = queue.TakeReady();
    ASSERT_EQ(ready.size(), 1u);
    EXPECT_EQ(ready.front().key, (Atlas::Key{3, 0}));
}

// Below the frames' priority, any other work on the machine would take nearly all of the threads' time, and a large
// picture would stay soft for seconds.
TEST(PictureQueue, RasterisesAtThePriorityOfTheThreadThatAsksAsAFramesPicturesDo) {
    // On Linux a priority belongs to a thread, and 0 means the calling one, so each thread reports
    // its own.
    const int asking = getpriority(PRIO_PROCESS, 0);
    // No priority is as high as INT_MAX, so a value that was never noted cannot pass for a match.
    std::atomic<int> large = INT_MAX;
    std::atomic<int> small = INT_MAX;
    std::latch drawn(2);
    // Makes a drawing that notes the priority from within, where it is that of the thread doing
    // the work.
    const auto noting = [&](std::atomic<int>& priority) {
        return [&] {
            priority = getpriority(PRIO_PROCESS, 0);
            drawn.count_down();
            return Square(1);
        };
    };
    PictureQueue queue(1);
    FramePictures frame(1);
    queue.Ask({1, 0}, noting(large), {});
    frame.Ask({1, 0}, noting(small), {1, 1}, 1);
    // Counts both drawings, and each stores its priority before it counts down, so both values are
    // there afterwards.
    drawn.wait();
    EXPECT_EQ(large, asking);
    EXPECT_EQ(small, asking);
}

TEST(FramePictures, APictureThatThrowsIsLoggedAndLeftBlankAndTheFrameGoesOn) {
    // With no thread of its own the frame draws it; with one, that thread does.
    for (const int threads : {0, 1}) {
        SCOPED_TRACE(threads);
        BitmapDevice device(8, 8);
        Atlas atlas(device);
        FramePictures pictures(threads);
        std::latch begun(1);
        // Ask returns a region at once and Place fills it in later, so the regions are read only
        // after Place.
        const AtlasRegion& broken = pictures.Ask(
            {1, 0}, [&] { return begun.count_down(), Broken(); }, {64, 64}, 4096);
        // Makes sure that the thread has taken the broken picture before Place runs. Without a
        // thread nothing begins until Place, and this wait would never end.
        if (threads > 0) begun.wait();
        const AtlasRegion& drawn = pictures.Ask(
            {2, 0}, [] { return Square(64); }, {64, 64}, 4096);
        ASSERT_NO_THROW(pictures.Place(atlas));
        EXPECT_TRUE(broken.IsBlank());
        EXPECT_EQ(WidthOf(drawn), 64);
        EXPECT_THAT(Log::TakeFaults(), ElementsAre(HasSubstr("broken markup")));

        const AtlasRegion& next = pictures.Ask(
            {3, 0}, [] { return Square(32); }, {32, 32}, 1024);
        pictures.Place(atlas);
        EXPECT_EQ(WidthOf(next), 32) << "the next frame's pictures are placed";
    }
}

struct Streaming : testing::Test {
    HeadlessEngine engine;
    ReadingDevice device{108, 192};
    // Built with true, this renderer lets smaller pictures stand in for large ones. The renderers
    // for captures below are built without it and give a picture in full at once.
    Renderer renderer{device, true};

    // In this viewport, level 0 of PictureOf is a sprite's own size, -1 half of it and -2 a
    // quarter. In one of 540 x 960, level 0 comes to half as many pixels across.
    void SetUp() override { renderer.SetViewport({{}, {1080, 1920}}); }

    /// Waits until a picture that the renderer waits for is ready, if it waits for one. False if none comes.
    bool WaitForAPicture() const {
        for (const auto end = std::chrono::steady_clock::now() + kPatience;
             renderer.IsWaitingForPictures() && !renderer.HasPicturesReady(); std::this_thread::sleep_for(1ms)) {
            if (std::chrono::steady_clock::now() > end) return false;
        }
        return true;
    }

    /// Draws a frame each time a picture is ready, until the sprite is there in full.
    const AtlasRegion* WaitFor(const Sprite& sprite) {
        const auto end = std::chrono::steady_clock::now() + kPatience;
        for (renderer.DrawScene(); std::chrono::steady_clock::now() < end; renderer.DrawScene()) {
            // Asked for anew before each frame, because a region belongs to the frame it was asked
            // in. A width short of the sprite's own means that the full picture is not there yet.
            const AtlasRegion* region = &renderer.PictureOf(sprite, 0, false);
            if (WidthOf(*region) == sprite.Size().x) return region;
            if (!WaitForAPicture()) return nullptr;
        }
        return nullptr;
    }

    /// Shows the prefabs, in that order, until the door among them is sharp; then shows the next ones in another
    /// scene and draws its first frame, noting what that frame rasterised.
    void ChangeScene(std::initializer_list<std::string_view> shown, std::initializer_list<std::string_view> next) {
        for (const std::string_view prefab : shown) engine.Show(prefab);
        ASSERT_TRUE(WaitFor(Sprite::Load("Sprite/Transition/door")));
        // WaitFor returns after asking but before drawing, so this draws the old scene's last
        // frame, with the door sharp in it.
        renderer.DrawScene();
        engine.LoadScene("Widgets");
        for (const std::string_view prefab : next) engine.Show(prefab);
        // Turned on after the old scene's last frame and just before the new one's first, so that
        // nothing else gets into the record. It stays on for the caller to read and turn off.
        Warming::Record(true);
        renderer.DrawScene();
    }

    // Matches a record with exactly one entry, a picture of the trophy at whatever level.
    static auto IsTheTrophy() {
        return ElementsAre(
            testing::VariantWith<Warming::Picture>(testing::Field(&Warming::Picture::path, "Sprite/Icons/trophy")));
    }
};

TEST_F(Streaming, ALargePictureHasASmallerOneInItsPlaceUntilItIsReady) {
    const Sprite large = Sprite::FromBitmap(Square(1024));
    // A reference, because the region gets its place only in the DrawScene that follows.
    const AtlasRegion& standIn = renderer.PictureOf(large, 0, false);
    renderer.DrawScene();
    EXPECT_EQ(WidthOf(standIn), 256);
    EXPECT_TRUE(WaitFor(large));

    BitmapDevice other(108, 192);
    Renderer capture(other);
    capture.SetViewport({{}, {1080, 1920}});
    // No frame is drawn before this check: the picture is in the atlas by the time PictureOf
    // returns.
    EXPECT_EQ(WidthOf(capture.PictureOf(large, 0, false)), 1024);
}

TEST_F(Streaming, OnceAFrameHasSpentItsShareSmallerPicturesStandIn) {
    // Line backdrops take a few milliseconds each at this size, so a frame's share runs out after a few of them.
    const std::vector<Sprite> backdrops = Sprite::LoadAll("TexturesOnLoad/World_0_BGLineMap");
    ASSERT_GE(backdrops.size(), 8u);
    std::vector<const AtlasRegion*> regions;
    for (const Sprite& backdrop : backdrops) regions.push_back(&renderer.PictureOf(backdrop, -1, false));
    renderer.DrawScene();

    // Level -1 halves the sprite, and its width may be rounded, so a picture counts as full when
    // it is less than a pixel off.
    const float full = backdrops.front().Size().x / 2;
    const auto inFull = std::ranges::count_if(
        regions, [full](const AtlasRegion* region) { return std::abs(WidthOf(*region) - full) < 1; });
    EXPECT_GE(inFull, 1);
    // At least one picture in full shows that a frame makes progress, and fewer than all shows
    // that it stops when its share is spent.
    EXPECT_LT(inFull, std::ssize(regions));
    const AtlasRegion& last = *regions.back();
    EXPECT_GT(WidthOf(last), 0) << "a stand-in is drawn in the same frame";
    EXPECT_LE(WidthOf(last) * HeightOf(last), 64 * 64);

    // Level -2 was not asked for before, so this picture cannot come from the atlas and has to be
    // rasterised in the new frame.
    const AtlasRegion& next = renderer.PictureOf(backdrops.front(), -2, false);
    renderer.DrawScene();
    EXPECT_NEAR(WidthOf(next), backdrops.front().Size().x / 4, 1) << "the next frame has a share of its own";
    EXPECT_TRUE(WaitFor(backdrops.back()));
}

TEST_F(Streaming, PutsAFramesPicturesInTheAtlasWhenTheFrameIsDrawnAndEachOnlyOnce) {
    // Half size, 64 x 64 pixels at the most, so that the frame draws them in full however long they take on a busy
    // machine.
    std::vector<Sprite> icons;
    for (const Sprite& icon : Sprite::LoadAll("Sprite/Icons")) {
        // The limit is on the area, so an icon of 256 x 64 would pass as well as one of 128 x 128.
        if (icons.size() < 6 && icon.Size().x * icon.Size().y <= 128 * 128) icons.push_back(icon);
    }
    ASSERT_EQ(icons.size(), 6u);
    std::vector<const AtlasRegion*> regions;
    for (const Sprite& icon : icons) regions.push_back(&renderer.PictureOf(icon, -1, false));
    EXPECT_EQ(&renderer.PictureOf(icons.front(), -1, false), regions.front()) << "asked twice, drawn once";
    const int64_t before = renderer.GetAtlas().Additions();
    renderer.DrawScene();
    // There were seven questions for six icons, and the repeated one adds nothing.
    EXPECT_EQ(renderer.GetAtlas().Additions() - before, std::ssize(icons));
    for (size_t i = 0; i < icons.size(); ++i) {
        EXPECT_NEAR(WidthOf(*regions[i]), icons[i].Size().x / 2, 0.01) << icons[i].Path();
    }
    // In the next frame they come from the atlas, and what the last frame handed out stays as it was.
    const AtlasRegion first = *regions.front();
    const AtlasRegion& again = renderer.PictureOf(icons.front(), -1, false);
    // The new frame has a region of its own, while the equal uv shows that it points to the same
    // place in the atlas.
    EXPECT_NE(&again, regions.front());
    EXPECT_EQ(again.uv, first.uv);
}

TEST_F(Streaming, PreparesWhatWarmingHoldsOverSeveralFramesSoThatDrawingFindsIt) {
    const std::vector<Sprite> icons = Sprite::LoadAll("Sprite/Icons");
    std::vector<Warming::Item> items;
    for (const Sprite& icon : icons) items.emplace_back(Warming::Picture{icon.Path(), 0});
    constexpr std::string_view kText = "BANKRUPT";
    items.emplace_back(Warming::Glyphs{std::string(kText), 110, 0.06f});
    // This only puts the items in line. The frames drawn below work them off bit by bit.
    Warming::Prepare(items);
    renderer.DrawScene();
    EXPECT_GT(Warming::Waiting(), 0u) << "one frame spends only a few milliseconds on it";
    // The limit of 1000 frames keeps a preparation that makes no progress from hanging the test,
    // and the check after the loop then fails.
    for (int frame = 0; frame < 1000 && Warming::Waiting() > 0; ++frame) renderer.DrawScene();
    ASSERT_EQ(Warming::Waiting(), 0u);

    // The record notes what had to be rasterised, so it stays empty if everything asked for was
    // found in the atlas.
    Warming::Record(true);
    for (const Sprite& icon : icons) renderer.PictureOf(icon, 0, false);
    for (const char character : kText) renderer.GlyphOf(Fonts::Find(character), 110, 0.06f);
    EXPECT_THAT(Warming::TakeRecorded(), testing::IsEmpty());
    // Neither was prepared at this size, so both have to be recorded. This also proves that the
    // recording works and that the empty list above means something.
    renderer.PictureOf(icons.front(), 1, false);
    renderer.GlyphOf(Fonts::Find('B'), 36, 0);
    const std::vector<Warming::Item> rasterized{Warming::Picture{icons.front().Path(), 1}, Warming::Glyphs{"B", 36, 0}};
    EXPECT_EQ(Warming::TakeRecorded(), rasterized);
    Warming::Record(false);
}

TEST_F(Streaming, ANewScenesFirstFrameDrawsWhatTheLastOnesLastFrameDrewAsSharpAndForgetsTheRest) {
    ChangeScene({"Prefabs/Engine/Door", "Prefabs/Engine/Trophy"}, {"Prefabs/Engine/Door"});
    EXPECT_THAT(Warming::TakeRecorded(), testing::IsEmpty()) << "the door is drawn as it was, and not as a stand-in";
    const Sprite door = Sprite::Load("Sprite/Transition/door");
    EXPECT_EQ(WidthOf(renderer.PictureOf(door, 0, false)), door.Size().x);
    // The trophy was in the last frame too, but a picture is read back only when the new scene's
    // first frame draws it.
    EXPECT_EQ(device.downloads, 1) << "only the door, which the first frame drew, was read back";

    engine.Show("Prefabs/Engine/Trophy");
    renderer.DrawScene();
    EXPECT_THAT(Warming::TakeRecorded(), IsTheTrophy()) << "the first frame did not draw the trophy, so it was dropped";
    Warming::Record(false);
}

TEST_F(Streaming, ANewSceneReadsBackOnlyWhatItsFirstFrameDrawsOfTheLastOnesLastFrame) {
    // Out of the transition scene, or the loading screen, the next scene draws none of the last one's pictures.
    ChangeScene({"Prefabs/Engine/Door", "Prefabs/Engine/Trophy"}, {});
    EXPECT_EQ(device.downloads, 0) << "the next scene drew neither the door nor the trophy";
    Warming::Record(false);
}

TEST_F(Streaming, ANewSceneTriesToReadBackNothingFromPagesThatCannotBe) {
    // Set before the change of scene, since its first frame is the one that would read back.
    device.canDownload = false;
    ChangeScene({"Prefabs/Engine/Door"}, {"Prefabs/Engine/Door"});
    EXPECT_EQ(device.downloads, 0) << "each try would log that it cannot read a texture back";
    const Sprite door = Sprite::Load("Sprite/Transition/door");
    EXPECT_THAT(
        Warming::TakeRecorded(),
        testing::Contains(testing::VariantWith<Warming::Picture>(testing::Field(&Warming::Picture::path, door.Path()))))
        << "the door stands in until it is ready, as where nothing is carried";
    Warming::Record(false);
    EXPECT_TRUE(WaitFor(door));
}

TEST_F(Streaming, ANewSceneCopiesOutNothingThatTheLastFrameHidUnderAnOpaquePicture) {
    // The order counts: what is shown later is drawn on top, so the door covers the trophy. The
    // tests above show the door first, which leaves both to be seen.
    const std::initializer_list<std::string_view> trophyUnderDoor = {"Prefabs/Engine/Trophy", "Prefabs/Engine/Door"};
    ChangeScene(trophyUnderDoor, trophyUnderDoor);
    EXPECT_THAT(Warming::TakeRecorded(), IsTheTrophy()) << "the door hid the trophy, so only the door was copied out";
    Warming::Record(false);
}

TEST_F(Streaming, PreparesAgainAtANewSizeWhatItHadPrepared) {
    const std::vector<Sprite> icons = Sprite::LoadAll("Sprite/Icons");
    std::vector<Warming::Item> items;
    for (const Sprite& icon : icons) items.emplace_back(Warming::Picture{icon.Path(), 0});
    Warming::Prepare(items);
    // Draws until nothing waits, and tells whether it got that far. It is used a second time after
    // the resize, which puts prepared items back in line.
    const auto prepareAll = [this] {
        for (int frame = 0; frame < 1000 && Warming::Waiting() > 0; ++frame) renderer.DrawScene();
        return Warming::Waiting() == 0;
    };
    ASSERT_TRUE(prepareAll());
    // Draws one icon in a frame, which sets it apart from those that were only prepared.
    renderer.PictureOf(icons.front(), 0, false);
    renderer.DrawScene();

    renderer.SetViewport({{}, {540, 960}});
    EXPECT_EQ(Warming::Waiting(), icons.size() - 1) << "all but the one that was drawn";
    ASSERT_TRUE(prepareAll());
    Warming::Record(true);
    // The first icon is left out, as it was not prepared again and would have to be rasterised
    // now.
    for (const Sprite& icon : icons | std::views::drop(1)) renderer.PictureOf(icon, 0, false);
    EXPECT_THAT(Warming::TakeRecorded(), testing::IsEmpty());
    Warming::Record(false);
}

// As SDL's Direct3D 9 renderer drops what its targets held at a resize or a lost device.
TEST_F(Streaming, StartsTheAtlasAfreshAndPreparesAgainWhatItHadPreparedWhenThePagesAreLost) {
    const std::vector<Sprite> icons = Sprite::LoadAll("Sprite/Icons");
    std::vector<Warming::Item> items;
    for (const Sprite& icon : icons) items.emplace_back(Warming::Picture{icon.Path(), 0});
    Warming::Prepare(items);
    for (int frame = 0; frame < 1000 && Warming::Waiting() > 0; ++frame) renderer.DrawScene();
    ASSERT_EQ(Warming::Waiting(), 0u);
    renderer.PictureOf(icons.front(), 0, false);
    renderer.DrawScene();

    // Tells the renderer that what its pages held is gone, so it may not go on using places in
    // them that it had handed out.
    renderer.ForgetPages();
    EXPECT_EQ(renderer.GetAtlas().PageCount(), 1);
    EXPECT_EQ(Warming::Waiting(), icons.size() - 1) << "all but the one that was drawn";
    Warming::Record(true);
    renderer.PictureOf(icons.front(), 0, false);
    EXPECT_THAT(Warming::TakeRecorded(), testing::SizeIs(1)) << "the picture that was drawn is rasterised again";
    Warming::Record(false);
}

// A window's renderer resets its targets at a resize, so the next size may come before a frame is drawn again.
TEST_F(Streaming, ARasterisingForTheOldSizeIsDroppedAtAResizeRightAfterAReset) {
    renderer.DrawScene();
    const Sprite large = Sprite::FromBitmap(Square(1001));
    renderer.PictureOf(large, 0, false);
    // No frame is drawn between this and the resize, and the rasterising for the old size may
    // still be under way.
    renderer.ForgetPages();
    renderer.SetViewport({{}, {540, 960}});
    float width = 0;
    for (renderer.DrawScene();; renderer.DrawScene()) {
        width = WidthOf(renderer.PictureOf(large, 0, false));
        if (width > 256 || !WaitForAPicture()) break;
    }
    EXPECT_NEAR(width, 500.5f, 1) << "at the new size";
}

TEST_F(Streaming, AddsTheNextPageAheadOnceItsFramesHaveAddedNoPictureForASecond) {
    Atlas& atlas = renderer.GetAtlas();
    renderer.DrawScene();
    std::vector<Sprite> sprites;
    while (atlas.PageCount() < 2) {
        // Each square is a sprite of its own, so none is found in the atlas, and they fill the
        // first page until a second is needed.
        sprites.push_back(Sprite::FromBitmap(Square(64)));
        renderer.PictureOf(sprites.back(), 0, false);
        renderer.DrawScene();
    }
    renderer.DrawScene();
    engine.Wait(0.9f);
    renderer.DrawScene();
    EXPECT_EQ(atlas.PageCount(), 2) << "pictures were added less than a second ago";

    // With the 0.9 seconds before, this makes 1.1 since the last picture was added, which is past
    // the second that has to go by.
    engine.Wait(0.2f);
    renderer.DrawScene();
    EXPECT_EQ(atlas.PageCount(), 3);
    engine.Wait(2);
    renderer.DrawScene();
    EXPECT_EQ(atlas.PageCount(), 3) << "one empty page is enough";

    BitmapDevice other(108, 192);
    Renderer capture(other);
    capture.SetViewport({{}, {1080, 1920}});
    capture.DrawScene();
    capture.PictureOf(sprites.front(), 0, false);
    // As long a wait as the one above and more than the second that the fixture's renderer needs,
    // so time is not what keeps the atlas at one page.
    engine.Wait(2);
    capture.DrawScene();
    EXPECT_EQ(capture.GetAtlas().PageCount(), 1) << "a screen capture adds no page that it does not need";
}

TEST(Warming, ACaptureOfTheScreenPreparesNothing) {
    HeadlessEngine engine;
    Warming::Prepare({Warming::Picture{"Sprite/Icons/trophy", 0}});
    engine.GetEngine().CaptureScreen(108, 192);
    // The capture has drawn the screen, yet the item is still in line for a renderer that streams.
    EXPECT_EQ(Warming::Waiting(), 1u);
}

}  // namespace
