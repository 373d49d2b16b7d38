#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/Ease.h"
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

/// What a clip does when its time runs out.
enum class Wrap { Once, Loop, PingPong };

/// A named moment of a clip.
struct ClipEvent {
    float time = 0;
    std::string name;
    std::string parameter;
};

/// The keyframes of one property of one node, or of one bone or slot of a figure.
struct Track {
    enum class Property { Position, X, Y, Offset, Scale, Rotation, Size, Alpha, Active, Color, Fill, Sprite };

    struct Key {
        float time = 0;
        /// How the value gets here from the key before.
        Ease ease = Ease::Linear;
        std::array<float, 4> value{};
        ::Sprite sprite;
    };

    float NumberAt(float time) const { return ValueAt(time)[0]; }
    Vec2 VectorAt(float time) const;
    ::Color ColorAt(float time) const;
    /// The last key that has been reached, for the properties that cannot be blended.
    const Key& KeyAt(float time) const;
    std::array<float, 4> ValueAt(float time) const;

    std::string path;
    Property property = Property::Position;
    /// In order of time, and never empty.
    std::vector<Key> keys;
};

/// A keyframe animation. docs/animation.md describes its file.
struct Clip {
    /// The clip at a resource path, parsed once. Throws ResourceError when it is missing or malformed.
    static const Clip& Load(std::string_view path);

    std::string name;
    /// In seconds.
    float length = 0;
    Wrap wrap = Wrap::Once;
    std::vector<Track> tracks;
    std::vector<ClipEvent> events;
};
