/*
 * Steps the program one frame at a time, along one of two paths: the full game frame, or a reduced
 * one that updates just the overlay. Both end in the same tail, which removes doomed nodes,
 * rebuilds layouts, works out the focus and closes the services' frame. RefreshFocus derives
 * m_GameFocused from the window and the overlay, so showing an overlay changes the path of the
 * next frame, not of the running one.
 */
#include "engine/Engine.h"

#include <stdexcept>

#include "engine/animation/Tween.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/core/Services.h"
#include "engine/core/Time.h"
#include "engine/render/BitmapDevice.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Input.h"
#include "engine/ui/LayoutGroup.h"

namespace {

Engine* current = nullptr;

}  // namespace

Engine::Engine(const ServiceOptions& options)
    : m_Services(std::make_unique<Services>(options)), m_Scene(std::make_unique<Scene>()) {
    current = this;
}

Engine::~Engine() {
    // The scene goes before the services, and `current` is cleared last, so code that runs during
    // the teardown can still reach both.
    m_Scene.reset();
    m_Services.reset();
    current = nullptr;
}

Engine& Engine::Get() {
    if (!current) throw std::logic_error("there is no Engine");
    return *current;
}

void Engine::RunFrame(float seconds) {
    if (!m_WindowFocused || m_HasQuit) return;
    if (m_GameFocused) {
        RunGameFrame(seconds);
    } else {
        RunOverlayFrame(seconds);
    }
    m_Scene->DestroyDoomed();
    Guarded("the layout", LayoutGroup::RebuildAll);
    // Comes after DestroyDoomed, so an overlay destroyed in this frame already counts as gone and
    // the game has its focus back for the next one.
    RefreshFocus();
    m_Services->EndFrame();
}

void Engine::RunGameFrame(float seconds) {
    Time::BeginFrame(seconds);
    m_Scene->AdvanceLoading();
    m_Services->BeginFrame();
    Guarded("the input", Input::BeginFrame);
    while (Time::NextFixedStep()) m_Scene->RunFixedUpdate();
    m_Scene->RunUpdate();
    // Tweens and routines run before the late update, which therefore sees the values they set in
    // this frame.
    Tweens::Update(Time::DeltaTime(), Time::UnscaledDeltaTime());
    Routines::Update();
    m_Scene->RunLateUpdate();
}

void Engine::RunOverlayFrame(float seconds) {
    Time::BeginOverlayFrame(seconds);
    m_Services->BeginFrame();
    Guarded("the input", Input::BeginFrame);
    if (m_Overlay) m_Scene->RunUpdate(m_Overlay.Get());
}

Bitmap Engine::CaptureScreen(int width, int height) {
    LayoutGroup::RebuildAll();
    BitmapDevice device(width, height);
    Renderer renderer(device);
    renderer.SetViewport({{}, {static_cast<float>(width), static_cast<float>(height)}});
    renderer.DrawScene();
    return device.TakePicture();
}

void Engine::SetWindowFocus(bool focused) {
    m_WindowFocused = focused;
    RefreshFocus();
    m_Services->EndFrame();
}

void Engine::RefreshFocus() {
    const bool focused = m_WindowFocused && !m_Overlay;
    // Hooks are raised on a change only. If the window loses focus under an overlay, `focused` was
    // false already and nothing is raised again.
    if (std::exchange(m_GameFocused, focused) == focused) return;
    Input::Cancel();
    Audio::SetPaused(!focused);
    m_Scene->Broadcast("OnApplicationFocus", [focused](Component& each) { each.OnApplicationFocus(focused); });
    m_Scene->Broadcast("OnApplicationPause", [focused](Component& each) { each.OnApplicationPause(!focused); });
}

Ref<Node> Engine::ShowOverlay(std::string_view prefabPath) {
    // The new overlay is made before the old one is destroyed, so a prefab that fails leaves the
    // old one up.
    const Ref<Canvas> canvas = Instantiate<Canvas>(prefabPath);
    if (!canvas) return nullptr;
    if (m_Overlay) m_Overlay->Destroy();
    canvas->SetOrder(Canvas::kOverlayOrder);
    m_Overlay = canvas->GetNode();
    m_Overlay->KeepAcrossScenes();
    return m_Overlay;
}

void Engine::Quit() {
    // The flag is set before the broadcast, so a quit hook that calls Quit again returns here.
    if (std::exchange(m_HasQuit, true)) return;
    m_Scene->Broadcast("OnApplicationQuit", &Component::OnApplicationQuit);
    m_Services->EndFrame();
}
