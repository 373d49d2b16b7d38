/*
 * Starts the whole game on the headless engine and runs it until the home screen is up. If an
 * empty folder is to hold a save, a first engine writes it and a second one loads it, as on an
 * ordinary start. Boot then ties a host to the current engine, so each restart must drop the host,
 * replace the engine and boot again, in that order. RunToHome ends a start, a change of world and
 * a restart alike.
 */
#include "support/HeadlessGame.h"

#include <fstream>

#include "engine/core/Json.h"
#include "engine/core/Resources.h"
#include "engine/storage/Preferences.h"
#include "game/Boot.h"
#include "game/controller/GameController.h"
#include "host/DesktopHost.h"
#include "state/DBManager.h"
#include "state/GameDataUtils.h"
#include "support/Stages.h"
#include "world/camera/CameraControllerTest.h"

namespace {

// A save is a JSON object of the preferences, in three sections by type.

void ReadSave(const std::filesystem::path& file) {
    std::ifstream in(file);
    const auto save = JsonObject::Parse(std::string(std::istreambuf_iterator<char>(in), {}));
    if (!save) throw std::runtime_error(file.string() + " is not a save");
    for (const auto& [key, value] : (*save)["ints"].AsObject()) Preferences::SetInt(key, value.AsInt());
    for (const auto& [key, value] : (*save)["floats"].AsObject()) Preferences::SetFloat(key, value.AsFloat());
    for (const auto& [key, value] : (*save)["texts"].AsObject()) Preferences::SetString(key, value.AsString());
}

JsonObject PreferencesAsSave() {
    JsonObject ints;
    JsonObject floats;
    JsonObject texts;
    for (const std::string& key : Preferences::Keys()) {
        // Only the right type ignores the fallback.
        if (Preferences::GetInt(key, 0) == Preferences::GetInt(key, 1)) {
            ints.Set(key, Preferences::GetInt(key));
        } else if (Preferences::GetFloat(key, 0) == Preferences::GetFloat(key, 1)) {
            floats.Set(key, Preferences::GetFloat(key));
        } else {
            texts.Set(key, Preferences::GetString(key));
        }
    }
    return {{"ints", ints}, {"floats", floats}, {"texts", texts}};
}

void FillFolder(const GameSetup& setup) {
    // A played save is copied in as it stands. A stage is built by code instead, so the data must
    // be loaded before Stages::Reach changes it and saved afterwards.
    if (setup.played) return ReadSave(std::filesystem::path(TILLHOLD_TESTS_FOLDER) / "saves" / (setup.save + ".json"));
    DBManager::LoadLanguage();
    DBManager::StartLoading();
    Stages::Reach(setup.save);
    DBManager::SaveData();
}

bool HasSavedGame() { return Preferences::HasKey("UserData0"); }

}  // namespace

HeadlessGame::HeadlessGame(const GameSetup& setup) : HeadlessEngine(setup.options) {
    if (!setup.save.empty() && !HasSavedGame()) {
        BootGame(GetEngine());
        FillFolder(setup);
        // RestartEngine runs no quit hook, so what was filled in has to be committed here for the
        // next engine to find it.
        Preferences::Commit();
        RestartEngine(0);
    }
    if (setup.beforeBoot) setup.beforeBoot(*this);
    Boot();
    if (setup.stopAtTitle) return;
    if (setup.prepare) {
        // Filled production data is the sign that loading is over. The condition is tried after
        // every frame, so prepare runs right after the frame that filled it.
        if (!WaitFor([] { return !GameDataUtils.m_ProductionData.empty(); })) {
            throw std::runtime_error("the game did not load");
        }
        setup.prepare();
    }
    RunToHome();
}

HeadlessGame::~HeadlessGame() = default;

void HeadlessGame::Boot() {
    m_Host = std::make_unique<DesktopHost>(GetEngine());
    BootGame(GetEngine());
}

std::string HeadlessGame::Top() { return GameController::GetCurrentPanelName(); }

void HeadlessGame::RunToHome() {
    const auto hasStarted = [] {
        // The instance is tested first because the rest goes through Game(). A time of 0 means
        // that the time has not been checked yet.
        if (!GameController::_instance || Game().CurrentTime() == 0 || Game().m_CameraCtrl->IsReSet) return false;
        const std::string top = Top();
        return top != "UI_CheckNetWorkPanel" && top != "UI_CameraMask" && top != "UI_ChangeWorldPanel";
    };
    if (!WaitFor(hasStarted)) throw std::runtime_error("the game did not reach the home screen; the top is " + Top());
}

void HeadlessGame::GoToWorld(int world) {
    // This reference turns empty when the old controller is destroyed. Without waiting for that,
    // RunToHome could be content at once with the world that is being left.
    const Ref<GameController> left = GameController::_instance;
    left->OpenChangeWorldPanel(world, true, 0, true);
    if (!WaitFor([&left] { return !left; }, 5)) throw std::runtime_error("the world did not change");
    RunToHome();
}

void HeadlessGame::SettleAtHome() {
    constexpr int kMostPanels = 20;
    Wait(2);
    for (int closed = 0; !GameController::isInUIMenuNavigation(); ++closed) {
        // Twenty panels may be closed; if the menu is still not on top after them, this throws
        // instead of trying a 21st.
        if (closed == kMostPanels) throw std::runtime_error(Top() + " does not close");
        Game().CloseCurrentPanel();
        Wait(1);
    }
}

void HeadlessGame::Restart(double secondsLater) {
    // Quitting gives the game its chance to save. What follows is the same as after a crash.
    GetEngine().Quit();
    RestartAfterCrash(secondsLater);
}

void HeadlessGame::RestartAfterCrash(double secondsLater) {
    // The host was made for the engine that the next line destroys, so it has to go first.
    m_Host.reset();
    RestartEngine(secondsLater);
    Boot();
    RunToHome();
}

void HeadlessGame::WriteSave(const std::filesystem::path& file) {
    // Brings the preferences up to date, since the file is made from them and not from the running
    // game.
    Game().SaveInOffline();
    std::ofstream out(file);
    out << PreferencesAsSave().Dump() << std::endl;
    if (!out) throw std::runtime_error("cannot write " + file.string());
}
