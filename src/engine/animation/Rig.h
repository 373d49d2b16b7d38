#pragma once

#include <map>

#include "engine/animation/Clip.h"

/// What all figures of one kind share: a skeleton, its skins and its animations. docs/animation.md describes the file.
struct Rig {
    /// A bone, or a slot, which is a bone that can show a sprite.
    struct Part {
        std::string name;
        /// An earlier part, or -1 for the figure's origin.
        int parent = -1;
        Vec2 position;
        float rotation = 0;
        Vec2 scale{1, 1};
        bool visible = true;
        /// The garment that a slot shows, which several slots may share. Empty for a bone.
        std::string wears;
    };

    struct Skin {
        /// Sprite names by garment. An empty one is not drawn.
        std::map<std::string, std::string> garments;
        /// New colours by the colour that the sprites are drawn in.
        std::map<std::string, std::string> colors;

        std::string ColorMap() const;
    };

    struct Motion {
        Clip clip;
        /// The part of each of the clip's tracks.
        std::vector<int> parts;
    };

    /// The rig at a resource path, parsed once. Throws ResourceError when it is missing or malformed.
    static const Rig& Load(std::string_view path);

    /// -1 when there is none.
    int PartIndex(std::string_view name) const;

    std::string path;
    std::string spriteFolder;
    /// Holds every pose.
    Rect bounds;
    std::vector<Part> parts;
    /// The slots, back to front.
    std::vector<int> drawOrder;
    /// The colours that skins may change, by name.
    std::map<std::string, std::string> dyes;
    /// The skin "" is the one that the others start from.
    std::map<std::string, Skin, std::less<>> skins;
    std::string defaultSkin;
    std::map<std::string, Motion, std::less<>> animations;
    /// These loop beneath whatever else is playing, as blinking does.
    std::vector<Motion> overlays;
};
