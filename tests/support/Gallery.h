#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

class HeadlessGame;

/// Opens every panel through the game's own operations, and reads what it shows as a proofreader would.
namespace Gallery {

/// The worlds that have a panel, one bit for each.
enum Worlds : unsigned {
    kMain = 0b00001,
    kCaves = 0b00010,
    kFestivals = 0b11100,
    kHomelands = 0b00011,
    kAll = 0b11111
};

/// A panel in one state.
struct Exhibit {
    /// The panel's name, and what sets this picture apart from its others.
    std::string panel;
    std::string state;
    unsigned worlds = kAll;
    /// Gets there from the home screen.
    std::function<void(HeadlessGame&)> open;
    /// How long the panel then takes to look its best.
    float seconds = 0.5f;
    /// Closing the panel does not undo it, so the next exhibit needs a new game.
    bool isLasting = false;

    std::string Name() const { return state.empty() ? panel : panel + "-" + state; }
};

/// The table, in GalleryExhibits.cpp.
const std::vector<Exhibit>& Exhibits();

struct Tour {
    std::string language = "EN";
    int world = 0;
    /// Where the pictures go. With no folder nothing is drawn.
    std::filesystem::path folder;
    /// Only the exhibits whose name holds this.
    std::string only;
    /// On the save that the bot played, in place of the exact stage.
    bool isPlayed = false;
    /// Also reports what is a matter of judgement: small texts and small buttons.
    bool isPicky = false;
};

/// Visits the exhibits of one world in one language. Gives a line for each flaw: a text that overflows, a raw key, an
/// unfilled "{0}", a missing glyph, a logged fault, or a panel that did not open.
std::vector<std::string> Walk(const Tour& tour);

}  // namespace Gallery
