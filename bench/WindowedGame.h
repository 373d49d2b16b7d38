#pragma once

#include <optional>

#include "engine/Window.h"
#include "support/HeadlessGame.h"

struct SDL_Renderer;

/// Holds the window, so that it can open before the game boots.
struct WindowFirst {
    std::optional<Window> opened;
};

/// The headless game, shown in the real window at 540 x 960, with sound. As in main(), the window opens before the game
/// boots, and every frame of the loading screen is drawn in it.
class WindowedGame : private WindowFirst, public HeadlessGame {
public:
    explicit WindowedGame(GameSetup setup = {.played = true});
    /// The window closes before the engine ends, as in main().
    ~WindowedGame() override { opened.reset(); }

    /// Draws the scene, and waits until its last pixel is there.
    void Draw();
    void RunAndDrawFrame();
    /// Waits for whatever has been sent to the window's renderer.
    void FinishDrawing() const;
    /// Draws every frame of the curtain and the transition scene.
    void GoToWorld(int world);

    Window& window;
    SDL_Renderer* const renderer;

private:
    static GameSetup OpeningTheWindow(GameSetup setup, WindowFirst& place);
};
