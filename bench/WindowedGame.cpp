/*
 * Opens the window from the game's boot hook and draws the boot's frames in it; afterwards a frame
 * is drawn only on request or during a world change, and each drawing waits for OpenGL to finish.
 */
#include "WindowedGame.h"

#include <SDL.h>

#include <stdexcept>

#include "game/controller/GameController.h"

namespace {

void FinishDrawingIn(SDL_Renderer* renderer) {
    // SDL batches its commands, so they must reach OpenGL before glFinish can wait for them.
    SDL_RenderFlush(renderer);
    reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish"))();
}

SDL_Renderer* RendererOfWindow() {
    SDL_Renderer* const renderer = SDL_GetRenderer(SDL_GL_GetCurrentWindow());
    if (!renderer) throw std::runtime_error("the window does not draw with OpenGL");
    return renderer;
}

}  // namespace

GameSetup WindowedGame::OpeningTheWindow(GameSetup setup, WindowFirst& place) {
    // The hook runs while HeadlessGame is being constructed, so `place` must exist by then;
    // WindowFirst is the earlier base for that reason.
    setup.beforeBoot = [&place](HeadlessGame& game) {
        Window& window = place.opened.emplace(
            Window::Options{.title = "Tillhold", .pausedSign = "Prefabs/Engine/Paused", .height = 960});
        SDL_Renderer* const renderer = RendererOfWindow();
        game.afterFrame = [&window, renderer] {
            window.Present();
            FinishDrawingIn(renderer);
        };
    };
    return setup;
}

WindowedGame::WindowedGame(GameSetup setup)
    : HeadlessGame(OpeningTheWindow(std::move(setup), *this)), window(*opened), renderer(RendererOfWindow()) {
    afterFrame = nullptr;
}

void WindowedGame::Draw() {
    window.Present();
    FinishDrawing();
}

void WindowedGame::RunAndDrawFrame() {
    RunFrames(1);
    Draw();
}

void WindowedGame::FinishDrawing() const { FinishDrawingIn(renderer); }

void WindowedGame::GoToWorld(int world) {
    afterFrame = [this] { Draw(); };
    HeadlessGame::GoToWorld(world);
    afterFrame = nullptr;
}
