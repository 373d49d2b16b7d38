#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <latch>
#include <stdexcept>
#include <thread>

#include "engine/Window.h"
#include "engine/render/Atlas.h"
#include "engine/render/PictureQueue.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "support/HeadlessEngine.h"

namespace {

/// SDL's video driver that needs no display, with its software renderer, whose textures can be targets.
struct DummyWindow : testing::Test {
    DummyWindow() { setenv("SDL_VIDEODRIVER", "dummy", 1); }
    ~DummyWindow() override { unsetenv("SDL_VIDEODRIVER"); }

    HeadlessEngine engine;

    /// Draws a frame, puts a picture into the atlas, and runs the window until it has taken the event.
    /// Whether the atlas still holds the picture.
    bool KeepsThePictureThrough(Uint32 type) {
        Window window({.title = "Tillhold", .pausedSign = "Prefabs/Engine/Paused", .height = 192});
        window.Present();
        Atlas& atlas = window.GetRenderer().GetAtlas();
        const Atlas::Key key{42, 0};
        atlas.Add(key, {2, 2, std::vector<uint8_t>(16, 255)}, {2, 2});
        window.Present();
        if (!atlas.Find(key)) throw std::runtime_error("the picture is not in the atlas");

        SDL_PumpEvents();
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        SDL_Event event{.type = type};
        SDL_PushEvent(&event);
        SDL_Event quit{.type = SDL_QUIT};
        SDL_PushEvent(&quit);
        window.Run(engine.GetEngine());
        return atlas.Find(key) != nullptr;
    }
};

// SDL's Direct3D 9 renderer drops what its targets held at a resize or a lost device, and says so with these events;
// a picture that the atlas kept would draw as nothing.
TEST_F(DummyWindow, ForgetsTheAtlasWhenTheRendererSaysThatItsTargetsWereReset) {
    EXPECT_FALSE(KeepsThePictureThrough(SDL_RENDER_TARGETS_RESET));
}

TEST_F(DummyWindow, ForgetsTheAtlasWhenTheRendererSaysThatItsDeviceWasReset) {
    EXPECT_FALSE(KeepsThePictureThrough(SDL_RENDER_DEVICE_RESET));
}

TEST_F(DummyWindow, KeepsTheAtlasThroughOtherEvents) { EXPECT_TRUE(KeepsThePictureThrough(SDL_KEYMAPCHANGED)); }

/// Only a fault makes anything here take this long, however busy the machine.
constexpr auto kPatience = std::chrono::seconds(120);

bool WaitUntil(const std::function<bool()>& condition) {
    for (const auto end = std::chrono::steady_clock::now() + kPatience; !condition();) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

/// Waits until the window, which runs on another thread, has looked for events so many more times.
bool LetItLook(int times) {
    for (int time = 0; time < times; ++time) {
        SDL_Event look{.type = SDL_USEREVENT};
        SDL_PushEvent(&look);
        if (!WaitUntil([] { return SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_USEREVENT, SDL_USEREVENT) == 0; })) {
            return false;
        }
    }
    return true;
}

// A reset comes while the window has no focus, as at a lock screen, and the threads that rasterise large pictures are
// held up by other work: the exposed event draws the paused screen with stand-ins, and nothing more is drawn however
// long the window waits. Once they go on, the screen is drawn again as its pictures come, one or more of them to a
// frame (a busy frame leaves more of them to those threads), until the door is in full, and then it is left alone.
TEST_F(DummyWindow, DrawsThePausedScreenAgainOnlyOnceAPictureThatItWaitsForIsReady) {
    Window window({.title = "Tillhold", .pausedSign = "Prefabs/Engine/Paused", .height = 640});
    Renderer& renderer = window.GetRenderer();
    engine.Show("Prefabs/Engine/Door");
    const Sprite door = Sprite::Load("Sprite/Transition/door");
    for (window.Present(); renderer.IsWaitingForPictures(); window.Present()) {
        ASSERT_TRUE(WaitUntil([&] { return renderer.HasPicturesReady(); }));
    }

    std::latch held(Renderer::kPictureThreads);
    std::latch gate(1);
    for (int thread = 0; thread < Renderer::kPictureThreads; ++thread) {
        const Atlas::Key other{~uint64_t{0} - thread, -1};
        renderer.Pictures()->Ask(other, [&] { return held.count_down(), gate.wait(), Bitmap{}; }, {});
    }
    held.wait();
    SDL_PumpEvents();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    const auto push = [](SDL_Event event) { SDL_PushEvent(&event); };
    push({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}});
    push({.type = SDL_RENDER_DEVICE_RESET});
    push({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_EXPOSED}});
    const Atlas& atlas = renderer.GetAtlas();
    const int64_t before = atlas.Frame();
    bool waited = false;
    int64_t whileHeld = -1;
    bool drewTheDoor = false;
    int64_t once = -1;
    int64_t leftAlone = -1;
    std::jthread player([&] {
        // Between frames, which is all that the window does while nothing is ready.
        waited = LetItLook(20) && renderer.IsWaitingForPictures();
        whileHeld = atlas.Frame() - before;
        gate.count_down();
        // A frame sets the flag afresh as it begins, so it is read again once the window has looked for events since.
        drewTheDoor = WaitUntil(
            [&] { return !renderer.IsWaitingForPictures() && LetItLook(3) && !renderer.IsWaitingForPictures(); });
        once = atlas.Frame();
        leftAlone = LetItLook(20) ? atlas.Frame() - once : -1;
        push({.type = SDL_QUIT});
    });
    window.Run(engine.GetEngine());
    player.join();

    EXPECT_TRUE(waited) << "the screen showed stand-ins while the pictures were held up";
    EXPECT_EQ(whileHeld, 2) << "the focus's and the exposed event's, but none while the pictures were held up";
    ASSERT_TRUE(drewTheDoor);
    EXPECT_GT(once - before, 2) << "one as the pictures came";
    EXPECT_EQ(leftAlone, 0);
    const AtlasRegion& region = renderer.PictureOf(door, 0, false);
    EXPECT_EQ((region.uv.max.x - region.uv.min.x) * RenderDevice::kPageSize, door.Size().x * renderer.PixelScale());
}

}  // namespace
