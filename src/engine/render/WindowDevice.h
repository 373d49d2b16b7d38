#pragma once

#include <vector>

#include "engine/render/RenderDevice.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

/// Draws in a window, on the graphics card where there is one.
class WindowDevice final : public RenderDevice {
public:
    /// Throws StartupError.
    explicit WindowDevice(SDL_Window* window);
    WindowDevice(const WindowDevice&) = delete;
    WindowDevice& operator=(const WindowDevice&) = delete;
    ~WindowDevice() override;

    /// In pixels.
    Vec2 Size() const;
    void Clear(Color color);
    void Present();

    void AddPage() override;
    void RemovePages() override;
    void Upload(int page, int x, int y, const Bitmap& bitmap) override;
    /// Reads from the graphics card, which waits for what it has been given to draw.
    Bitmap Download(int page, int x, int y, int width, int height) override;
    /// Only a page that is a target can be read back.
    bool CanDownload(int page) const override { return m_IsTarget[page]; }
    void DrawTriangles(int page, std::span<const DeviceVertex> vertices) override;

private:
    SDL_Renderer* m_Renderer;
    std::vector<SDL_Texture*> m_Pages;
    std::vector<bool> m_IsTarget;
};
