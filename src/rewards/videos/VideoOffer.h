#pragma once

#include "engine/core/Object.h"

class Button;

/// What the panels that offer a rewarded video have in common.
namespace VideoOffer {

/// For a panel that is opening: whether a video is ready. It counts the openings in a row that found none, by which
/// GameController::GetAdsButtonText picks its wording.
bool CheckOnOpening();
/// The same for a later look, which can only end that count.
bool CheckAgain();
/// Enables a video button and plays the attention clip on its node, or greys it and lets it rest.
void OpenCloseADSButton(const Ref<Button>& button, bool on);

}  // namespace VideoOffer
