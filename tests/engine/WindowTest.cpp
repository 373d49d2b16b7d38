#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <stdexcept>
#include <thread>

#include "engine/Window.h"
#include "engine/render/Atlas.h"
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

// A reset comes while the window has no focus, as at a lock screen: the exposed event draws the paused screen with
// stand-ins, and once the pictures are ready it is drawn again, in full, and then left alone.
TEST_F(DummyWindow, DrawsThePausedScreenAgainOnceItsPicturesAreReadyAfterAReset) {
    Window window({.title = "Tillhold", .pausedSign = "Prefabs/Engine/Paused", .height = 1920});
    Renderer& renderer = window.GetRenderer();
    engine.Show("Prefabs/Engine/Door");
    const Sprite door = Sprite::Load("Sprite/Transition/door");
    const auto doorWidth = [&] {
        const AtlasRegion& region = renderer.PictureOf(door, 0, false);
        return (region.uv.max.x - region.uv.min.x) * RenderDevice::kPageSize;
    };
    window.Present();
    SDL_PumpEvents();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    const auto push = [](SDL_Event event) { SDL_PushEvent(&event); };
    push({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}});
    push({.type = SDL_RENDER_DEVICE_RESET});
    push({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_EXPOSED}});
    const int64_t before = renderer.GetAtlas().Frame();
    std::jthread quitter([push] {
        std::this_thread::sleep_for(std::chrono::seconds(2));
        push({.type = SDL_QUIT});
    });
    window.Run(engine.GetEngine());

    EXPECT_FALSE(renderer.IsWaitingForPictures());
    const int64_t frames = renderer.GetAtlas().Frame() - before;
    EXPECT_GE(frames, 2) << "the exposed event's, and one with the pictures in full";
    EXPECT_LE(frames, 10) << "not one each time the window looks for events";
    EXPECT_EQ(doorWidth(), door.Size().x * renderer.PixelScale());
}

}  // namespace
