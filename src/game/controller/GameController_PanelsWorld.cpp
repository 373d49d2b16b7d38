/*
 * Opens the skill help, UFO and tower change panels, each held in a GameController member; all but
 * the help panel are filled once Open succeeds.
 */
#include "game/controller/GameController.h"
#include "world/buildings/UIChangeTowerAnimPanel.h"
#include "world/figures/SkillHelpPanel.h"
#include "world/ufo/UIUFOADSPanel.h"
#include "world/ufo/UIUFOAngelPanel.h"

void GameController::OpenSkillHelpPanel() {
    // The path names World_1 outright and is not built from the current world.
    Open(skillHelpPanel, FixedPanel("UI_SkillHelpPanel", "World_1/UI_SkillHelpPanel"), kSound | kCovers);
}

void GameController::OpenUIUFOAngelPanel() {
    if (Open(UFOAngelPanel, WorldPanel("UI_UFOAngelPanel"), kCovers)) UFOAngelPanel->OpenUpdatePanelInfo();
}

void GameController::OpenUIUFOADSPanel(const BigInteger& reward, Vec2 ufoPos) {
    if (Open(uIUFOADSPanel, WorldPanel("UI_UFOAdsPanel"), kSound | kCovers)) uIUFOADSPanel->Init(reward, ufoPos);
}

// Both callbacks are moved to the panel, so neither is run from here if Open fails.
void GameController::OpenChangeTowerAnimPanel(Callback<> animCallback, Callback<> animOpenCallback) {
    if (Open(changeTowerAnimPanel, FixedPanel("UI_ChangeTowerAnimPanel"), kQuiet)) {
        changeTowerAnimPanel->OpenUpdatePanel(std::move(animCallback), std::move(animOpenCallback));
    }
}
