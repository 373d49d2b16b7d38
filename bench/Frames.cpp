// What the game costs while it is watched, while it starts, and while it is left alone.

#include <SDL.h>
#include <fmt/core.h>

#include <ctime>
#include <thread>

#include "Measure.h"
#include "WindowedGame.h"
#include "engine/render/Renderer.h"
#include "game/controller/GameController.h"

namespace {

using namespace std::chrono_literals;

/// Paced as the window paces it, up to the game scene's first picture.
void LoadingBar(benchmark::State& state) {
    constexpr auto kFrameTime = 16667us;
    WindowedGame game({.played = true, .stopAtTitle = true});
    while (!game.Visible("SliderBG")) game.RunAndDrawFrame();

    std::vector<Elapsed> frames;
    const auto runs = Sample(state, [&] {
        for (auto next = std::chrono::steady_clock::now(); !GameController::_instance;) {
            std::this_thread::sleep_until(next);
            frames.push_back(Time([&] { game.RunAndDrawFrame(); }));
            // A late frame moves the schedule to the present, so later frames do not rush to catch
            // up: after a frame of 20 ms the next starts at once, after one of 5 ms it waits for
            // 16.667 ms.
            next = std::max(next + kFrameTime, std::chrono::steady_clock::now());
        }
    });
    const double frameMilliseconds = kFrameTime.count() / 1e3;
    const auto late = std::ranges::count_if(frames, [=](Elapsed frame) { return frame.wall > frameMilliseconds; });
    // The single iteration gives one sample, so this median is the whole run, the sleeps between
    // frames included.
    Report::Add(
        "the loading bar, from 1 to the game scene", Median(runs), 2500,
        fmt::format("{} frames, {} of them late, the longest {:.0f} ms", frames.size(), late, Longest(frames).wall));
}
MEASURE(LoadingBar, 1);

void HomeFrame(benchmark::State& state) {
    HeadlessGame game({.played = true});
    game.SettleAtHome();
    const auto frames = Sample(state, [&] { game.RunFrames(1); });
    Report::Add("a home-screen frame without drawing, median", Median(frames), 0.3);
    Report::Add("the same, 99th percentile", Percentile(frames, 0.99), 2,
                fmt::format("the longest of {} took {:.1f} ms", frames.size(), Longest(frames).wall));
}
// Each iteration is one frame, so this is 120 seconds of play at the engine's frame rate.
MEASURE(HomeFrame, 120 * HeadlessEngine::kFramesPerSecond);

/// The yardstick for drawing: translucent, textured and filtered squares, spread over the window.
class BlendedQuads {
public:
    static constexpr int kCount = 500;
    static constexpr int kSide = 64;

    explicit BlendedQuads(const WindowedGame& game)
        : m_Game(game),
          m_Texture(SDL_CreateTexture(game.renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, kSide, kSide)) {
        // 128 in each byte is a grey of about half opacity, so each pixel must be blended with
        // what lies under it.
        const std::vector<uint8_t> pixels(kSide * kSide * 4, 128);
        SDL_UpdateTexture(m_Texture, nullptr, pixels.data(), kSide * 4);
        SDL_SetTextureBlendMode(m_Texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(m_Texture, SDL_ScaleModeLinear);
        for (int quad = 0; quad < kCount; ++quad) {
            // The remainders scatter the squares and keep them whole inside 540 x 960: quad 5
            // lands at 485 % 476 = 9 and 1055 % 896 = 159.
            const Vec2 place{float(quad * 97 % (540 - kSide)), float(quad * 211 % (960 - kSide))};
            // Without indices SDL takes vertices in threes, so a square is two triangles that
            // repeat the corners of their shared diagonal. Each uv is also the corner's offset, in
            // sides of the square.
            for (const Vec2 uv : {Vec2{0, 0}, Vec2{1, 0}, Vec2{1, 1}, Vec2{0, 0}, Vec2{1, 1}, Vec2{0, 1}}) {
                const Vec2 corner = place + uv * kSide;
                m_Vertices.push_back({{corner.x, corner.y}, {255, 255, 255, 255}, {uv.x, uv.y}});
            }
        }
    }
    ~BlendedQuads() { SDL_DestroyTexture(m_Texture); }

    void Draw() const {
        SDL_RenderClear(m_Game.renderer);
        SDL_RenderGeometry(m_Game.renderer, m_Texture, m_Vertices.data(), int(m_Vertices.size()), nullptr, 0);
        SDL_RenderPresent(m_Game.renderer);
        m_Game.FinishDrawing();
    }

private:
    const WindowedGame& m_Game;
    SDL_Texture* m_Texture;
    std::vector<SDL_Vertex> m_Vertices;
};

/// The screen and the yardstick take turns, so that both meet the same load.
void HomeDrawing(benchmark::State& state) {
    WindowedGame game;
    game.SettleAtHome();
    // This holds a reference to the game and a texture of its renderer, so it is declared after
    // the game and destroyed before it.
    const BlendedQuads quads(game);
    std::vector<Elapsed> screens;
    std::vector<Elapsed> yardsticks;
    int drawCalls = 0;
    // The samples that this returns are dropped, as each covers a game frame and both drawings
    // together.
    Sample(state, [&] {
        game.RunFrames(1);
        screens.push_back(Time([&] { game.Draw(); }));
        yardsticks.push_back(Time([&] { quads.Draw(); }));
        drawCalls = std::max(drawCalls, game.window.GetRenderer().DrawCalls());
    });
    const Elapsed screen = Median(screens);
    const Elapsed yardstick = Median(yardsticks);
    Report::Add("drawing it at 540 x 960, most draw calls", drawCalls, 60, "");
    Report::Add("the same, against 500 blended 64-pixel quads", screen.wall / yardstick.wall, 2, " x",
                fmt::format("{:.2f} ms against {:.2f} ms; {:.2f} ms of CPU", screen.wall, yardstick.wall, screen.own));
}
MEASURE(HomeDrawing, 400);

/// The window's own loop, and every thread of the process.
void UnfocusedWindow(benchmark::State& state) {
    constexpr auto kWatched = 4s;
    WindowedGame game;
    game.Draw();
    SDL_Event focusLost{.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}};
    // Waiting window events are gathered and dropped first; otherwise an earlier change of focus
    // could arrive after the pushed one and undo it.
    SDL_PumpEvents();
    SDL_FlushEvent(SDL_WINDOWEVENT);
    SDL_PushEvent(&focusLost);

    std::chrono::duration<double> used{};
    std::thread watcher([&] {
        std::this_thread::sleep_for(1s);  // for the save and the sign
        const std::clock_t start = std::clock();
        std::this_thread::sleep_for(kWatched);
        // std::clock counts the CPU time of the whole process, not the time slept: 0.04 s used in
        // the four seconds is 1 % of a core.
        used = 1.0s * (std::clock() - start) / CLOCKS_PER_SEC;
        SDL_Event quit{.type = SDL_QUIT};
        // Run holds the benchmark's thread, so the quit has to come from this one.
        SDL_PushEvent(&quit);
    });
    Sample(state, [&] { game.window.Run(game.GetEngine()); });
    // Only after the join may `used` be read, as the watcher writes it without a lock.
    watcher.join();
    Report::Add("an unfocused window", 100 * used / kWatched, 1, " %", "of a core, all threads");
}
MEASURE(UnfocusedWindow, 1);

}  // namespace
