/*
 * Walks round a list of ids: the counter only grows, and each read wraps it by the list's size.
 */
#include "framework/assets/ChangeBgmController.h"

#include "engine/scene/Properties.h"

REGISTER_COMPONENT(ChangeBgmController);

std::string ChangeBgmController::NextBgmSound() {
    // Steps before it reads, so with three ids the first call gives the second one.
    ++num;
    return GetCurrentBgm();
}

void ChangeBgmController::Load(Properties& properties) {
    properties.Read("BgmArray", BgmArray);
    properties.Read("volumNum", volumNum);
}
