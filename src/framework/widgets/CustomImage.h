#pragma once

#include <optional>

#include "engine/ui/Image.h"

/// An image that remembers the material with which it was last drawn.
class CustomImage : public Image {
public:
    /// Nothing until the first draw.
    std::optional<Material> CustomMaterial() const { return customMaterial; }

    void Draw(const Painter& painter) override;

private:
    std::optional<Material> customMaterial;
};
