#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

class Engine;
class Node;
class Renderer;
class WindowDevice;
struct SDL_Window;
union SDL_Event;

/// Shows the engine's screen, letterboxed, in a resizable desktop window, and feeds it the mouse, the keys and the
/// focus.
class Window {
public:
    struct Options {
        std::string title;
        /// A sprite.
        std::string icon;
        /// A prefab whose root is a canvas, shown while the window has no focus.
        std::string pausedSign;
        /// In pixels. With 0 the window fits the desktop.
        int height = 0;
    };

    /// Throws StartupError when there is no display.
    explicit Window(Options options);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    /// Runs frames until the window is closed, the process is told to end or the game asks to quit. Throws
    /// StartupError, without saving, when a resource that the game needs cannot be read.
    void Run(Engine& engine);
    /// Draws the scene and shows it.
    void Present();
    Renderer& GetRenderer() { return *m_Renderer; }

private:
    void Handle(const SDL_Event& event, Engine& engine);
    void SetFocus(bool focused, Engine& engine);
    Vec2 ToScreen(int x, int y) const;

    Options m_Options;
    SDL_Window* m_Window = nullptr;
    std::unique_ptr<WindowDevice> m_Device;
    std::unique_ptr<Renderer> m_Renderer;
    Ref<Node> m_PausedSign;
};
