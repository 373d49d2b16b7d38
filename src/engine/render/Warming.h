#pragma once

#include <compare>
#include <optional>
#include <string>
#include <variant>
#include <vector>

/// What the screens to come will draw, for the window's renderer to rasterise ahead of them in the time that its frames
/// leave over, so that a screen's first frame only has to upload its pictures and glyphs. A loading screen fills it;
/// a renderer that does not stream, such as a screen capture's, prepares nothing. Each item is prepared within one
/// frame, so a row of glyphs is best kept to a word.
namespace Warming {

/// A sprite, by its resource path and the map that recolours it, at one of Renderer's detail levels.
struct Picture {
    std::string path;
    int level = 0;
    bool grey = false;
    std::string colors;

    auto operator<=>(const Picture&) const = default;
};

/// Characters, in UTF-8, for a text of a size in canvas units at detail level 0, with an outline given as a share of
/// that size.
struct Glyphs {
    std::string characters;
    float fontSize = 0;
    float outline = 0;

    bool operator==(const Glyphs&) const = default;
};

using Item = std::variant<Picture, Glyphs>;

/// In place of whatever still waits, to be prepared in this order.
void Prepare(std::vector<Item> items);
/// How many items have not yet been taken.
size_t Waiting();

/// While it records, renderers note each sprite with a path and each glyph that they rasterise for drawing, in
/// the order that they do.
void Record(bool recording);
std::vector<Item> TakeRecorded();

// For renderers.

/// The next item to prepare.
std::optional<Item> Take();
/// Items taken that are to be prepared again, as at another size, ahead of whatever waits.
void PrepareAgain(std::vector<Item> items);
bool IsRecording();
void Note(Item item);

}  // namespace Warming
