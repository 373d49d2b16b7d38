/*
 * Opens the panels for another world and for changing worlds, and turns the camera mask on or off.
 * The panels are kept in GameController members, which is what lets a later call close the mask.
 */
#include "framework/panels/UICameraMask.h"
#include "game/controller/GameController.h"
#include "game/worlds/UIChangeWorldPanel.h"
#include "game/worlds/UIOtherWorldPanel.h"

void GameController::OpenCameraMask(bool active) {
    if (active) {
        Open(cameraMask, FixedPanel("UI_CameraMask"), kQuiet);
    } else if (cameraMask) {
        // Switching off a mask that has not been opened does nothing.
        cameraMask->ClosePanel();
    }
}

void GameController::OpenOtherWorldPanel(int worldID, const std::string& iconName) {
    if (Open(OtherWorldPanel, WorldPanel("UI_OtherWorldPanel"), kSound | kCovers)) {
        OtherWorldPanel->OpenUpdatePanelInfo(worldID, iconName);
    }
}

void GameController::OpenChangeWorldPanel(int changetoWorld, bool isform, float delay, bool isChange) {
    if (Open(changeWorldPanel, FixedPanel("UI_ChangeWorldPanel"), kCovers)) {
        changeWorldPanel->OpenUpdatePanelInfo(changetoWorld, isform, delay, isChange);
    }
}
