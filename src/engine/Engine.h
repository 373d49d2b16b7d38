#pragma once

#include <memory>
#include <string_view>

#include "engine/core/Object.h"
#include "engine/render/Bitmap.h"

class Node;
class Scene;
class Services;
struct ServiceOptions;

/// Owns the services and the scene, and runs the frame. It needs no window: Window shows it in one, and the tests
/// step it by hand. There is one at a time, and destroying it returns every static to its start value.
class Engine {
public:
    /// Throws StartupError.
    explicit Engine(const ServiceOptions& options);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    static Engine& Get();
    Services& GetServices() { return *m_Services; }

    /// One frame, short of drawing. Without focus it does nothing, and under an overlay it runs only the overlay.
    void RunFrame(float seconds);
    /// The screen as it is now, drawn off screen at any size.
    Bitmap CaptureScreen(int width = 1080, int height = 1920);

    /// Raises the focus and pause hooks when the game's focus changes, and commits the preferences when it goes.
    void SetWindowFocus(bool focused);
    /// False too while an overlay is shown.
    bool HasFocus() const { return m_GameFocused; }
    bool HasWindowFocus() const { return m_WindowFocused; }

    /// Covers the game with a prefab of the host's, whose root is a canvas, as another app would. From the end of this
    /// frame until the overlay's node is destroyed the game has no focus: only the overlay's components get pointer
    /// events and updates (with Time::UnscaledDeltaTime), and no tween or routine runs. The host is still updated.
    Ref<Node> ShowOverlay(std::string_view prefabPath);

    /// Asks the window to close after this frame.
    void RequestQuit() { m_QuitRequested = true; }
    bool IsQuitRequested() const { return m_QuitRequested; }
    /// Raises the quit hook and commits the preferences, once. No frame runs after it.
    void Quit();

private:
    void RunGameFrame(float seconds);
    void RunOverlayFrame(float seconds);
    void RefreshFocus();

    std::unique_ptr<Services> m_Services;
    std::unique_ptr<Scene> m_Scene;
    Ref<Node> m_Overlay;
    bool m_WindowFocused = true;
    bool m_GameFocused = true;
    bool m_QuitRequested = false;
    bool m_HasQuit = false;
};
