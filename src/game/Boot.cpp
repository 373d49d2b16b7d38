#include "game/Boot.h"

#include "engine/core/Resources.h"
#include "engine/scene/Scenes.h"

void BootGame(Engine& /*engine*/) {
    // A world has files only for what it does differently from the one before it in its chain.
    Resources::AddFallback("World_4", "World_3");
    Resources::AddFallback("World_3", "World_2");
    Resources::AddFallback("World_2", "World_0");
    Resources::AddFallback("World_1", "World_0");
    Scenes::Load("LoadScreen");
}
