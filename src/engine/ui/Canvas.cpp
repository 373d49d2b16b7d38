/*
 * Finds the camera that a canvas draws through and fits the outermost canvas to that camera's
 * view. View refits it before giving the transform, so that the two agree.
 */
#include "engine/ui/Canvas.h"

#include "engine/scene/Properties.h"

REGISTER_COMPONENT(Canvas);

Ref<Canvas> Canvas::Outer() const {
    const Ref<Node> parent = m_Node->Parent();
    return parent ? parent->GetInParent<Canvas>() : nullptr;
}

Ref<Camera> Canvas::GetCamera() const {
    // A name is looked up until it gives a camera, which is then kept.
    if (!m_Camera && !m_CameraName.empty()) m_Camera = Camera::Named(m_CameraName);
    if (m_Camera) return m_Camera;
    const Ref<Canvas> outer = Outer();
    return outer ? outer->GetCamera() : Camera::Main();
}

Affine Canvas::View() const {
    FollowCamera();
    const Ref<Camera> camera = GetCamera();
    return camera ? camera->View() : Camera::MainView();
}

void Canvas::FollowCamera() const {
    if (const Ref<Canvas> outer = Outer()) return outer->FollowCamera();
    const Ref<Camera> camera = GetCamera();
    if (m_Mode != Mode::Screen || !camera) return;
    m_Node->SetWorldPosition(camera->GetNode()->WorldPosition());
    // The orthographic size is half the view's height: 5 gives a scale of 10 / 1920.
    m_Node->SetScale(camera->OrthographicSize() * 2 / kScreenSize.y);
}

void Canvas::Load(Properties& properties) {
    properties.Read("mode", m_Mode, {"screen", "world"});
    properties.Read("camera", m_CameraName);
    properties.Read("order", m_Order);
    if (Outer()) return;
    m_Node->SetSize(kScreenSize);
    m_Node->SetScale(1 / kCanvasUnitsPerWorldUnit);
}
