#pragma once

#include "engine/ui/Graphic.h"

/// Covers its node in its colour, except for a soft, rounded hole with a glowing rim. Attribute: rimColor.
class SpotlightShade : public Graphic {
public:
    SpotlightShade() { m_RaycastTarget = true; }

    /// The hole lies `margin` outside `box`, which is in the node's space, and is the rounder for it.
    void SetHole(const Rect& box, float margin);

    void Load(Properties& properties) override;
    void Draw(const Painter& painter) override;

private:
    void Update() override;

    Rect m_Box;
    float m_Margin = 0;
    Color m_RimColor;
    /// The rim's pulse, from 0 to 1 and round again.
    float m_Phase = 0;
};
