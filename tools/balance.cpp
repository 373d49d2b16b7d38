// Runs the balance simulator on a world's tables, and writes the level of every line after every step.

#include <spawn.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <filesystem>
#include <iostream>

#include "engine/core/Log.h"
#include "engine/core/Services.h"
#include "production/tools/PlayerLiveCaculate.h"
#include "state/DBManager.h"
#include "state/GameDataUtils.h"

namespace {

/// The tables are loaded together with a player's state, so they get a new player in a folder of their own.
std::string Simulate(int world) {
    std::string folder = (std::filesystem::temp_directory_path() / "tillhold-balance-XXXXXX").string();
    if (!mkdtemp(folder.data())) throw std::runtime_error("cannot create " + folder);
    std::string table;
    {
        const Services services({.dataFolder = folder, .durableCommits = false});
        DBManager::LoadLanguage();
        DBManager::StartLoading();
        GameDataUtils.CurrentWorld = world;
        GameDataUtils.worldType = GameState::GetWorldType(world);
        DBManager::SaveGeneralData();
        DBManager::ChangeWorldLoadData();
        table = PlayerLiveCaculate().ControllerStart();
    }
    std::filesystem::remove_all(folder);
    return table;
}

/// The path is absolute and goes through no shell, so it cannot be taken for an option or a command.
void OpenFolderOf(const std::filesystem::path& file) {
    std::string program = "xdg-open";
    std::string folder = std::filesystem::absolute(file).parent_path().string();
    char* arguments[] = {program.data(), folder.data(), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments, environ) != 0) {
        Log::Error("Cannot start {} to show {}", program, folder);
    }
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app("Simulates thirty days of play. Each row has the levels of lines 9 down to 0.");
    std::string output;
    int world = 0;
    bool open = false;
    bool verbose = false;
    app.add_option("output", output, "The CSV file to write")->required();
    app.add_option("--world", world, "Whose milestones and upgrades to use")->check(CLI::Range(0, kWorldCount - 1));
    app.add_flag("--open", open, "Show the file's folder afterwards");
    app.add_flag("--verbose", verbose, "Log each simulated day");
    CLI11_PARSE(app, argc, argv);
    if (verbose) Log::SetThreshold(Log::Level::Info);

    try {
        if (!DBManager::SaveLevelUsingPath(output, Simulate(world))) return 1;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
    if (open) OpenFolderOf(output);
}
