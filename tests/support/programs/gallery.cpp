// Writes a picture of every panel, and proofreads their texts.

#include "support/Gallery.h"

#include <CLI/CLI.hpp>
#include <iostream>

#include "state/GameDataUtils.h"

int main(int argc, char** argv) {
    Gallery::Tour tour;
    CLI::App app("Opens every panel of Tillhold and writes DIR/<panel>.png.");
    app.footer("Exits 1 on a text that overflows its box, a raw language key, an unfilled {0} or a missing glyph.");
    app.add_option("DIR", tour.folder, "Where the pictures go; without it the texts are only checked");
    app.add_option("--language", tour.language)->check(CLI::IsMember(GameState::LanguageType))->capture_default_str();
    // Both ends of the range are allowed, so the highest number accepted is kWorldCount - 1.
    app.add_option("--world", tour.world, "0 is the main world, 1 the underground, and the rest are festivals")
        ->check(CLI::Range(0, kWorldCount - 1));
    app.add_option("--only", tour.only, "Only the pictures whose name holds this");
    app.add_flag("--played", tour.isPlayed, "Show the late game of tests/saves, with its long numbers");
    app.add_flag("--picky", tour.isPicky, "Also report texts under 26 units and buttons under 88");
    // Returns from main by itself on a bad option or on --help, so no folder is made and no panel
    // opened for a wrong command line.
    CLI11_PARSE(app, argc, argv);

    try {
        // Made before the walk, so that a folder that cannot be created ends the run before any
        // panel is opened.
        if (!tour.folder.empty()) create_directories(tour.folder);
        const std::vector<std::string> flaws = Gallery::Walk(tour);
        for (const std::string& flaw : flaws) std::cout << flaw << '\n';
        // Flaws and exceptions both end in 1; only the stream tells them apart, as flaws go to the
        // standard output and an exception to the standard error.
        return flaws.empty() ? 0 : 1;
    } catch (const std::exception& error) {
        std::cerr << "gallery: " << error.what() << '\n';
        return 1;
    }
}
