#include "WindowedGame.h"

#include <SDL.h>

#include <stdexcept>

#include "game/controller/GameController.h"

WindowedGame::WindowedGame(const GameSetup& setup)
    : HeadlessGame(setup),
      window({.title = "Tillhold", .pausedSign = "Prefabs/Engine/Paused", .height = 960}),
      renderer(SDL_GetRenderer(SDL_GL_GetCurrentWindow())) {
    if (!renderer) throw std::runtime_error("the window does not draw with OpenGL");
}

void WindowedGame::Draw() {
    window.Present();
    FinishDrawing();
}

void WindowedGame::RunAndDrawFrame() {
    RunFrames(1);
    Draw();
}

void WindowedGame::FinishDrawing() const {
    SDL_RenderFlush(renderer);
    reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish"))();
}

void SettleAtHome(HeadlessGame& game) {
    constexpr int kMostPanels = 20;
    game.Wait(2);
    for (int closed = 0; !GameController::isInUIMenuNavigation(); ++closed) {
        if (closed == kMostPanels) throw std::runtime_error(game.Top() + " does not close");
        Game().CloseCurrentPanel();
        game.Wait(1);
    }
}
