#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "support/HeadlessEngine.h"

class DesktopHost;
class HeadlessGame;

/// How a HeadlessGame begins.
struct GameSetup {
    /// What an empty data folder is filled from. "started" is past the first guide, "mid" past one rebirth, and "late"
    /// has everything unlocked and every guide done. "" is a new player, who gets the intro.
    std::string save = "late";
    /// Takes that save as the bot played it, from tests/saves: a real player's state, which changes with the tables.
    /// Otherwise it is the stage of Stages.h, whose round numbers a test can rely on.
    bool played = false;
    /// Changes GameDataUtils after it has been loaded and before the first game scene is built.
    std::function<void()> prepare;
    /// Runs no frame, so that the loading screen is still to come.
    bool stopAtTitle = false;
    /// Runs just before the game boots, where main() opens its window.
    std::function<void(HeadlessGame&)> beforeBoot;
    ServiceOptions options = HeadlessEngine::DefaultOptions();
};

/// The whole game, with its host, started as main() starts it and run up to the home screen.
///
///     HeadlessGame game;    // or game({.save = "started", .prepare = [] { GameDataUtils.m_CurrentDiamondNum = 5; }})
///     Game().OpenSettingPanel();
///     game.Tap("UI_SettingPanel/BackGroup/Close");
///     EXPECT_EQ(game.Top(), "UI_MenuNavigation");
class HeadlessGame : public HeadlessEngine {
public:
    explicit HeadlessGame(const GameSetup& setup = {});
    ~HeadlessGame() override;

    DesktopHost& Host() { return *m_Host; }

    /// The current panel's name; the bottom menu's on the home screen.
    static std::string Top();
    /// Runs until a game scene has started and checked the time. The intro, a guide or the offline dialog may be up.
    void RunToHome();
    /// Through the curtain and the transition scene.
    void GoToWorld(int world);
    /// Lets the home screen settle for two seconds, then closes whatever panels it opened, a second apart, as a
    /// player would.
    void SettleAtHome();

    /// Quits as closing the window does, and starts again on the same folder, up to the home screen.
    void Restart(double secondsLater = 0);
    /// The same after a crash: nothing is saved that was not saved already.
    void RestartAfterCrash(double secondsLater = 0);

    /// Saves the game, and writes the preferences as a file for tests/saves.
    void WriteSave(const std::filesystem::path& file);

private:
    void Boot();

    std::unique_ptr<DesktopHost> m_Host;
};
