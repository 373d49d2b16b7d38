/*
 * Lists every living camera, through the constructor and destructor, and finds one by depth or
 * node name. A view is only a scale and a shift, worked out from the node's position on each call,
 * so it needs no refresh when the node moves.
 */
#include "engine/scene/Camera.h"

#include <algorithm>
#include <vector>

#include "engine/scene/Properties.h"

REGISTER_COMPONENT(Camera);

namespace {

std::vector<Camera*> cameras;

Affine ViewFrom(Vec2 centre, float pixelsPerUnit) {
    // At 192 pixels a unit, a centre of (1, 0) puts the world's origin at x = 540 - 192 = 348.
    return Affine::From(kScreenSize / 2 - centre * pixelsPerUnit, 0, {pixelsPerUnit, pixelsPerUnit});
}

}  // namespace

Camera::Camera() { cameras.push_back(this); }

Camera::~Camera() { std::erase(cameras, this); }

Ref<Camera> Camera::Main() {
    // Among equal depths, the camera made first wins.
    return cameras.empty() ? nullptr : *std::ranges::min_element(cameras, {}, &Camera::Depth);
}

Ref<Camera> Camera::Named(std::string_view name) {
    const auto found = std::ranges::find_if(cameras, [name](Camera* camera) { return camera->m_Node->Name() == name; });
    return found == cameras.end() ? nullptr : *found;
}

Affine Camera::MainView() {
    const Ref<Camera> main = Main();
    return main ? main->View() : ViewFrom({}, kCanvasUnitsPerWorldUnit);
}

Affine Camera::View() const { return ViewFrom(m_Node->WorldPosition(), kScreenSize.y / 2 / m_OrthographicSize); }

void Camera::Load(Properties& properties) {
    properties.Read("orthographicSize", m_OrthographicSize);
    properties.Read("depth", m_Depth);
    properties.Read("background", m_Background);
}
