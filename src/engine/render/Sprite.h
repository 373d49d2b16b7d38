#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Bitmap.h"

/// A handle to a picture that can be drawn at any size. Cheap to copy; an empty one tests false and draws nothing.
class Sprite {
public:
    Sprite() = default;

    /// The SVG file or the variant at a resource path, parsed once. A missing or malformed one is logged as a fault
    /// and gives an empty sprite.
    static Sprite Load(std::string_view path);
    static bool Exists(std::string_view path);
    /// Every sprite directly in a folder, by name. Their files are not parsed until they are needed.
    static std::vector<Sprite> LoadAll(std::string_view folder);
    /// A downloaded or captured picture, one unit to a pixel.
    static Sprite FromBitmap(Bitmap bitmap, std::string name = {});

    explicit operator bool() const { return m_Data != nullptr; }
    bool operator==(const Sprite&) const = default;

    /// The last part of the resource path.
    const std::string& Name() const;
    /// The resource path, of the sprite that a recoloured one was made from; empty for one made from a bitmap, or by
    /// recolouring a recoloured one.
    const std::string& Path() const;
    /// The map that made a recoloured sprite, and otherwise "".
    const std::string& Colors() const;
    /// The native size in canvas units.
    Vec2 Size() const;
    /// The margins that keep their size when the sprite is stretched; all zero for a plain sprite.
    Insets Border() const;
    /// The joint of a figure's limb, as a fraction of the size from the bottom left. The centre by default.
    Vec2 Pivot() const;

    /// This sprite with some colours exchanged, as in "#4CC76B=#3FA7F5 #2E9A4E=#2477C4". The same map gives the same
    /// sprite again. A sprite made from a bitmap stays as it is.
    Sprite Recolored(std::string_view map) const;

    /// Draws the sprite at `scale` pixels to a unit, into ceil(Size() * scale) pixels. Transparent pixels next to
    /// opaque ones carry their colour, so filtering leaves no dark fringe. Once Size() has been read, it may run on
    /// any thread.
    Bitmap Rasterize(float scale) const;
    /// Tells this sprite from every other one that the process has ever made; 0 for an empty one.
    uint64_t Id() const;

private:
    struct Data;
    explicit Sprite(std::shared_ptr<Data> data) : m_Data(std::move(data)) {}
    static Sprite Unparsed(const std::string& path);

    std::shared_ptr<Data> m_Data;
};
