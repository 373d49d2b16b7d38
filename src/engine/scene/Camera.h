#pragma once

#include <string_view>

#include "engine/scene/Component.h"

/// The game always sees this screen, whatever the window's size.
inline constexpr Vec2 kScreenSize{1080, 1920};
/// Canvas units in one world unit, at the usual orthographic size of 5.
inline constexpr float kCanvasUnitsPerWorldUnit = 192;

/// An orthographic view of the world, centred on its node. It draws the canvases that name it.
/// Attributes: orthographicSize, depth (higher is drawn later), background.
class Camera : public Component {
public:
    static constexpr Color kDefaultBackground = Color::Hex(0x2B2140);

    Camera();
    ~Camera() override;

    /// The camera of lowest depth, whose background fills the screen.
    static Ref<Camera> Main();
    /// The camera on the node of that name.
    static Ref<Camera> Named(std::string_view name);
    /// The main camera's view. A scene without cameras shows the origin, at size 5.
    static Affine MainView();

    /// Half the height of the view, in world units.
    float OrthographicSize() const { return m_OrthographicSize; }
    void SetOrthographicSize(float size) { m_OrthographicSize = size; }
    int Depth() const { return m_Depth; }
    Color Background() const { return m_Background; }
    void SetBackground(Color color) { m_Background = color; }

    /// From world space to screen space.
    Affine View() const;
    Vec2 WorldToScreen(Vec2 world) const { return View()(world); }
    Vec2 ScreenToWorld(Vec2 screen) const { return View().Inverse()(screen); }

    void Load(Properties& properties) override;

private:
    float m_OrthographicSize = 5;
    int m_Depth = 0;
    Color m_Background = kDefaultBackground;
};
