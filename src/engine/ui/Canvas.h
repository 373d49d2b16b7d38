#pragma once

#include <string>

#include "engine/scene/Camera.h"

/// Says which camera draws the nodes under it, and in which order among that camera's canvases.
///
/// An outermost canvas also gives its children their units: it is 1080 x 1920 and scaled to fill a camera's view. In
/// screen mode it follows its camera; in world mode it stays where it is put, in world units. A nested canvas only
/// lifts its nodes to another order or camera.
/// Attributes: mode ("screen", "world"), camera (a node's name; else the outer canvas's, else the main one), order.
class Canvas : public Component {
public:
    enum class Mode { Screen, World };

    /// A canvas of this order or more is drawn over everything else, whatever its camera.
    static constexpr int kOverlayOrder = 30000;

    Canvas() { m_Role = Role::Canvas; }

    /// Empty in a scene without cameras.
    Ref<Camera> GetCamera() const;
    void SetCamera(Ref<Camera> camera) { m_Camera = std::move(camera); }
    /// From world space to screen space. Asking for it first puts a screen canvas in front of its camera.
    Affine View() const;
    int Order() const { return m_Order; }
    void SetOrder(int order) { m_Order = order; }

    void Load(Properties& properties) override;
    void OnEnable() override { FollowCamera(); }

private:
    void LateUpdate() override { FollowCamera(); }
    void FollowCamera() const;
    Ref<Canvas> Outer() const;

    Mode m_Mode = Mode::Screen;
    std::string m_CameraName;
    mutable Ref<Camera> m_Camera;
    int m_Order = 0;
};
