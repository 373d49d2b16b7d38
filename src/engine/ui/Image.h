#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

/// Shows a sprite over its node's rectangle, nine-sliced when the sprite has a border. A node that was given no size
/// takes the sprite's. With no sprite it draws nothing, but still stops the pointer, unless it is `solid`.
/// Attributes: sprite, solid, fill, fillAmount, preserveAspect, tiled, borderScale.
class Image : public Graphic {
public:
    /// How FillAmount shows: cut off towards the right or the top, swept clockwise from the top, or as a bar whose
    /// rounded end moves.
    enum class Fill { None, Horizontal, Vertical, Radial, Bar };

    Image() { m_RaycastTarget = true; }

    const Sprite& GetSprite() const { return m_Sprite; }
    void SetSprite(Sprite sprite) { m_Sprite = std::move(sprite); }
    /// Shown in place of the sprite until it is set empty again; a button's states use it.
    void SetOverrideSprite(Sprite sprite) { m_Override = std::move(sprite); }
    void SetNativeSize();
    void SetPreserveAspect(bool preserve) { m_PreserveAspect = preserve; }

    float FillAmount() const { return m_FillAmount; }
    /// Clamped to 0..1.
    void SetFillAmount(float amount) { m_FillAmount = Clamp01(amount); }
    Fill FillMethod() const { return m_Fill; }
    void SetFillMethod(Fill fill) { m_Fill = fill; }

    void Load(Properties& properties) override;
    void Draw(const Painter& painter) override;

private:
    const Sprite& Shown() const { return m_Override ? m_Override : m_Sprite; }
    void DrawBody(const Painter& painter, const Rect& rect) const;
    void DrawTiled(const Painter& painter, const Rect& rect) const;
    void DrawRadial(const Painter& painter, const Rect& rect) const;
    void DrawStripes(const Painter& painter, const Rect& rect) const;

    Sprite m_Sprite;
    Sprite m_Override;
    Fill m_Fill = Fill::None;
    float m_FillAmount = 1;
    float m_BorderScale = 1;
    bool m_Solid = false;
    bool m_PreserveAspect = false;
    bool m_Tiled = false;
};
