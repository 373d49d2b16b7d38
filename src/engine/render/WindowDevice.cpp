/*
 * Draws through SDL's 2D renderer from pages, square RGBA textures that are addressed by the order
 * in which they were added. m_Pages and m_IsTarget grow and are cleared together, so one index
 * serves both. Upload and Download move pixels to and from a page, DrawTriangles draws from one
 * page at a time, and nothing drawn shows until Present.
 */
#include "engine/render/WindowDevice.h"

#include <SDL.h>

#include "engine/core/Log.h"
#include "engine/core/Services.h"

WindowDevice::WindowDevice(SDL_Window* window) : m_Renderer(SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC)) {
    // Without the flag, SDL may also choose a driver that cannot wait for the screen's refresh.
    if (!m_Renderer) m_Renderer = SDL_CreateRenderer(window, -1, 0);
    if (!m_Renderer) throw StartupError(fmt::format("cannot draw in the window: {}", SDL_GetError()));
}

// Destroying the renderer also frees the textures made from it, so the pages need no call of their
// own.
WindowDevice::~WindowDevice() { SDL_DestroyRenderer(m_Renderer); }

Vec2 WindowDevice::Size() const {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(m_Renderer, &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

void WindowDevice::Clear(Color color) {
    SDL_SetRenderDrawColor(m_Renderer, Truncate<Uint8>(color.r * 255), Truncate<Uint8>(color.g * 255),
                           Truncate<Uint8>(color.b * 255), 255);
    SDL_RenderClear(m_Renderer);
}

void WindowDevice::Present() { SDL_RenderPresent(m_Renderer); }

// A page is a target, as only a target's pixels can be read back; where a card has no targets, it cannot be.
void WindowDevice::AddPage() {
    SDL_Texture* page =
        SDL_CreateTexture(m_Renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, kPageSize, kPageSize);
    // Noted before the fallback below reuses the variable, after which a static texture would pass
    // for a target.
    m_IsTarget.push_back(page != nullptr);
    if (!page)
        page = SDL_CreateTexture(m_Renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, kPageSize, kPageSize);
    if (!page) Log::Error("cannot make a texture: {}", SDL_GetError());
    SDL_SetTextureBlendMode(page, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(page, SDL_ScaleModeLinear);
    m_Pages.push_back(page);
}

void WindowDevice::RemovePages() {
    for (SDL_Texture* page : m_Pages) SDL_DestroyTexture(page);
    m_Pages.clear();
    m_IsTarget.clear();
}

void WindowDevice::Upload(int page, int x, int y, const Bitmap& bitmap) {
    const SDL_Rect area{x, y, bitmap.width, bitmap.height};
    SDL_UpdateTexture(m_Pages[page], &area, bitmap.pixels.data(), bitmap.width * 4);
}

Bitmap WindowDevice::Download(int page, int x, int y, int width, int height) {
    Bitmap bitmap{width, height, std::vector<uint8_t>(static_cast<size_t>(width) * height * 4)};
    const SDL_Rect area{x, y, width, height};
    if (SDL_SetRenderTarget(m_Renderer, m_Pages[page]) != 0 ||
        SDL_RenderReadPixels(m_Renderer, &area, SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(), width * 4) != 0) {
        Log::Warning("cannot read a texture back: {}", SDL_GetError());
        bitmap = {};
    }
    // Needed after a failed read too, as the target may already have been switched; later drawing
    // would otherwise go into the page.
    SDL_SetRenderTarget(m_Renderer, nullptr);
    return bitmap;
}

void WindowDevice::DrawTriangles(int page, std::span<const DeviceVertex> vertices) {
    constexpr int kStride = sizeof(DeviceVertex);
    // There must be at least one vertex.
    const DeviceVertex& first = vertices.front();
    // SDL reads positions, colours and texture coordinates straight from the interleaved vertices,
    // stepping a whole DeviceVertex each time. Without indices, each three vertices in turn make a
    // triangle.
    SDL_RenderGeometryRaw(m_Renderer, m_Pages[page], &first.position.x, kStride,
                          reinterpret_cast<const SDL_Color*>(first.color.data()), kStride, &first.uv.x, kStride,
                          static_cast<int>(vertices.size()), nullptr, 0, 0);
}
