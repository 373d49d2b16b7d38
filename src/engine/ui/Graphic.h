#pragma once

#include "engine/scene/Component.h"

class Painter;

/// The named looks that a graphic can take.
enum class Material {
    Default,
    Grey,
    /// Gives a text an outline if it has none.
    Outline,
    /// Light diagonal stripes move across an image.
    Stripes,
};

/// A component that draws. Attributes: color, material, raycast.
class Graphic : public Component {
public:
    Graphic() { m_Role = Role::Graphic; }

    Color GetColor() const { return m_Color; }
    void SetColor(Color color) { m_Color = color; }
    Material GetMaterial() const { return m_Material; }
    void SetMaterial(Material material) { m_Material = material; }
    /// Whether the pointer stops at this graphic. By default it does at images only.
    bool IsRaycastTarget() const { return m_RaycastTarget; }
    void SetRaycastTarget(bool target) { m_RaycastTarget = target; }

    /// Called only while some of Bounds is on the screen.
    virtual void Draw(const Painter& painter) = 0;
    /// What the graphic may cover, in its node's space. The node's rectangle by default.
    virtual Rect Bounds(const Rect& nodeRect) const { return nodeRect; }

    void Load(Properties& properties) override;

protected:
    Color m_Color;
    Material m_Material = Material::Default;
    bool m_RaycastTarget = false;
};
