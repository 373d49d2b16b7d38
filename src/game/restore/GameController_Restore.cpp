#include "engine/core/Json.h"
#include "game/controller/GameController.h"
#include "state/DBManager.h"

// The sections come from the code that saves them, so that the document and a save can never disagree.
JsonObject GameController::SaveGameDataToJson() { return DBManager::GetGameAllData(); }
