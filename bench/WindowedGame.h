#pragma once

#include "engine/Window.h"
#include "support/HeadlessGame.h"

struct SDL_Renderer;

/// The headless game, shown in the real window at 540 x 960, with sound.
class WindowedGame : public HeadlessGame {
public:
    explicit WindowedGame(const GameSetup& setup = {.played = true});

    /// Draws the scene, and waits until its last pixel is there.
    void Draw();
    void RunAndDrawFrame();
    /// Waits for whatever has been sent to the window's renderer.
    void FinishDrawing() const;

    Window window;
    SDL_Renderer* const renderer;
};

/// Closes whatever greets the player, and lets the camera come to rest.
void SettleAtHome(HeadlessGame& game);
