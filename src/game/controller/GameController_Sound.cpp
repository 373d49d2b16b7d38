/*
 * Passes requests for sounds and music on to MSoundManager, and builds the names of the clips that
 * differ from world to world. A world's sound goes through GetWorldSoundName and then PlaySound,
 * and its music through PlayBGM.
 */
#include <fmt/core.h>

#include "framework/assets/MSoundManager.h"
#include "game/controller/GameController.h"

void GameController::PlaySound(const std::string& clip, bool DontAdd) {
    DontAdd ? MSoundManager::PlaySoundDontAdd(clip, 1.0f) : MSoundManager::PlaySound(clip, 1.0f);
}

void GameController::PlayWorldSound(const std::string& name, bool DontAdd) {
    PlaySound(GetWorldSoundName(name), DontAdd);
}

// The world set stands before the name: in set 1, "click" becomes "sfx_1_click".
std::string GameController::GetWorldSoundName(const std::string& name) {
    return fmt::format("sfx_{}_{}", WorldSet(), name);
}

void GameController::PlaySoundLoop(const std::string& clip, bool loop) { MSoundManager::PlaySound(clip, loop); }

void GameController::StopSound(const std::string& clip) { MSoundManager::StopSound(clip); }

void GameController::PlayBGM(const std::string& clip, float volume) { MSoundManager::PlayMusic(clip, volume); }

void GameController::PlayWorldBGM(float volume) { PlayBGM(fmt::format("bgm_{}_Main", WorldSet()), volume); }

// Goes through the manager's UI sound call, not through PlayMusic as PlayBGM does.
void GameController::PlayBGM2(const std::string& clip, float volume, bool loop) {
    MSoundManager::PlayUISound(clip, volume, loop);
}

void GameController::StopBGM() { MSoundManager::StopMusic(); }

void GameController::OpenBGM() { MSoundManager::OpenMusic(); }
