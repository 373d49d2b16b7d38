#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Bitmap.h"

/// A sprite's drawing, with every `<use>` and variant expanded into the plain SVG that the rasteriser understands.
struct SvgPicture {
    Vec2 size;
    Insets border;
    Vec2 pivot{0.5f, 0.5f};
    /// The shapes, without the root element.
    std::string markup;

    /// Reads an SVG file or an entry of its folder's variants.xml. Throws ResourceError.
    static SvgPicture Load(std::string_view path);
    static bool Exists(std::string_view path);
    /// The sorted names of the files and variants in a folder.
    static std::vector<std::string> List(std::string_view folder);

    /// Exchanges all the colours of `map` at once, so two may swap. Throws ResourceError for a malformed map.
    SvgPicture Recolored(std::string_view map) const;
    Bitmap Rasterize(float scale) const;
};
