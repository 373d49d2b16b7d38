#include "engine/Window.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/Engine.h"
#include "engine/audio/Audio.h"
#include "engine/core/Allocator.h"
#include "engine/core/Log.h"
#include "engine/core/Services.h"
#include "engine/render/Renderer.h"
#include "engine/render/WindowDevice.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Input.h"

namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr auto kFrameTime = std::chrono::microseconds(16667);
/// A longer stall than this is not caught up on.
constexpr float kMaxFrameSeconds = 1.0f / 3;
/// How often a window without focus looks for events. SDL's own wait looks every millisecond on some video drivers.
constexpr auto kIdleTime = std::chrono::milliseconds(50);
constexpr float kShareOfDesktop = 0.9f;
constexpr float kIconPixels = 128;
constexpr Color kLetterbox = Color::Hex(0x1B1429);

/// The largest rectangle of the screen's shape in the middle of `size`, on whole pixels.
Rect Letterboxed(Vec2 size) {
    const float scale = std::min(size.x / kScreenSize.x, size.y / kScreenSize.y);
    const Vec2 shown{std::max(std::round(kScreenSize.x * scale), 1.0f),
                     std::max(std::round(kScreenSize.y * scale), 1.0f)};
    const Vec2 corner{std::floor((size.x - shown.x) / 2), std::floor((size.y - shown.y) / 2)};
    return {corner, corner + shown};
}

Vec2 SizeForDesktop() {
    SDL_Rect desktop{0, 0, 1920, 1080};
    SDL_GetDisplayUsableBounds(0, &desktop);
    return Letterboxed(Vec2{static_cast<float>(desktop.w), static_cast<float>(desktop.h)} * kShareOfDesktop).Size();
}

void StartVideo() {
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw StartupError(fmt::format("there is no display: {}", SDL_GetError()));
    // With no display SDL falls back to a driver that shows nothing. That is wanted only when it was asked for.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if ((driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER")) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw StartupError("there is no display to open a window on");
    }
}

void SetIcon(SDL_Window* window, const Sprite& sprite) {
    if (!sprite) return;
    Bitmap icon = sprite.Rasterize(kIconPixels / sprite.Size().x);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(icon.pixels.data(), icon.width, icon.height, 32,
                                                              icon.width * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(window, surface);
    SDL_FreeSurface(surface);
}

}  // namespace

Window::Window(Options options) : m_Options(std::move(options)) {
    Allocator::ShareOneHeap();
    StartVideo();
    const Vec2 size = m_Options.height > 0 ? kScreenSize * (m_Options.height / kScreenSize.y) : SizeForDesktop();
    m_Window = SDL_CreateWindow(m_Options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                Truncate(size.x), Truncate(size.y), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!m_Window) throw StartupError(fmt::format("cannot open a window: {}", SDL_GetError()));
    SDL_SetWindowMinimumSize(m_Window, 180, 320);
    SDL_StopTextInput();
    if (!m_Options.icon.empty()) SetIcon(m_Window, Sprite::Load(m_Options.icon));
    m_Device = std::make_unique<WindowDevice>(m_Window);
    m_Renderer = std::make_unique<Renderer>(*m_Device, true);
    Audio::Open();
}

Window::~Window() {
    Audio::Close();
    m_Renderer.reset();
    m_Device.reset();
    SDL_DestroyWindow(m_Window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::Run(Engine& engine) {
    auto lastFrame = SteadyClock::now() - kFrameTime;
    auto nextFrame = SteadyClock::now();
    while (!engine.IsQuitRequested()) {
        SDL_Event event;
        while (SDL_PollEvent(&event)) Handle(event, engine);
        if (!engine.HasWindowFocus()) {
            // While the paused screen shows stand-ins, as after a reset, it is drawn again each time one of its
            // pictures has become ready, and only then, however long they take; otherwise nothing is drawn.
            if (m_Renderer->HasPicturesReady()) Present();
            std::this_thread::sleep_for(kIdleTime);
            lastFrame = SteadyClock::now() - kFrameTime;
            continue;
        }

        const auto now = SteadyClock::now();
        engine.RunFrame(
            std::min(std::chrono::duration<float>(now - std::exchange(lastFrame, now)).count(), kMaxFrameSeconds));
        if (const std::string error = Log::TakeFatalError(); !error.empty()) throw StartupError(error);
        Present();

        nextFrame = std::max(nextFrame + kFrameTime, SteadyClock::now());
        std::this_thread::sleep_until(nextFrame);
    }
    engine.Quit();
}

void Window::Present() {
    m_Device->Clear(kLetterbox);
    m_Renderer->SetViewport(Letterboxed(m_Device->Size()));
    m_Renderer->DrawScene();
    m_Device->Present();
}

void Window::Handle(const SDL_Event& event, Engine& engine) {
    if (event.type == SDL_QUIT) return engine.RequestQuit();  // SIGINT and SIGTERM arrive as this too
    // The renderer has dropped what the pages held, as Direct3D 9 does at a resize or a lost device, and the atlas
    // would draw blanks where it thinks its pictures are.
    if (event.type == SDL_RENDER_TARGETS_RESET || event.type == SDL_RENDER_DEVICE_RESET) m_Renderer->ForgetPages();
    if (event.type == SDL_WINDOWEVENT) {
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) SetFocus(true, engine);
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) SetFocus(false, engine);
        if (event.window.event == SDL_WINDOWEVENT_EXPOSED && !engine.HasWindowFocus()) Present();
    }
    if (!engine.HasWindowFocus()) {
        // Without a window manager nothing else would bring the focus back.
        if (event.type == SDL_MOUSEBUTTONDOWN) SetFocus(true, engine);
        return;
    }
    switch (event.type) {
        case SDL_MOUSEMOTION: return Input::QueueMove(ToScreen(event.motion.x, event.motion.y));
        case SDL_MOUSEWHEEL: return Input::QueueWheel(event.wheel.preciseY);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return;
            return Input::QueueButton(event.type == SDL_MOUSEBUTTONDOWN, ToScreen(event.button.x, event.button.y));
        case SDL_KEYDOWN:
            if (!event.key.repeat) Input::QueueKey(SDL_GetKeyName(event.key.keysym.sym));
    }
}

void Window::SetFocus(bool focused, Engine& engine) {
    if (!m_PausedSign) {
        const Ref<Canvas> sign = Instantiate<Canvas>(m_Options.pausedSign);
        sign->SetOrder(Canvas::kOverlayOrder + 1);
        m_PausedSign = sign->GetNode();
    }
    m_PausedSign->SetActive(!focused);
    engine.SetWindowFocus(focused);
    if (!focused) Present();
}

Vec2 Window::ToScreen(int x, int y) const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(m_Window, &width, &height);
    const Rect shown = Letterboxed({static_cast<float>(width), static_cast<float>(height)});
    return Vec2{(x - shown.min.x) / shown.Width(), (shown.max.y - y) / shown.Height()} * kScreenSize;
}
