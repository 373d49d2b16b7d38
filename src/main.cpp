#include <CLI/CLI.hpp>
#include <iostream>

#include "engine/Engine.h"
#include "engine/Window.h"
#include "engine/core/Log.h"
#include "engine/core/Services.h"
#include "game/Boot.h"
#include "host/DesktopHost.h"

int main(int argc, char** argv) {
    std::string dataFolder;
    int height = 0;
    bool verbose = false;

    CLI::App app("Tillhold, an idle game about a tower of shops.");
    app.add_option("--data", dataFolder, "Where the save is kept; $XDG_DATA_HOME/tillhold by default")
        ->type_name("DIR");
    app.add_option("--height", height, "The window's height in pixels; it fits the desktop by default")
        ->check(CLI::Range(320, 4320));
    app.add_flag("--verbose", verbose, "Print the whole log");
    CLI11_PARSE(app, argc, argv);
    if (verbose) Log::SetThreshold(Log::Level::Info);

    try {
        Engine engine({.dataFolder = dataFolder});
        Window window(
            {.title = "Tillhold", .icon = "Sprite/AppIcon", .pausedSign = "Prefabs/Engine/Paused", .height = height});
        DesktopHost host(engine);
        BootGame(engine);
        window.Run(engine);
        return 0;
    } catch (const StartupError& error) {
        std::cerr << "tillhold: " << error.what() << '\n';
        return 1;
    }
}
