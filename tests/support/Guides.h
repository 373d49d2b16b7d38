#pragma once

#include <optional>

#include "engine/core/Math.h"

class HeadlessEngine;

/// Plays the tutorial by real taps, knowing only what the overlay shows.
namespace Guides {

/// Where to tap when there is a spotlight.
enum class Aim { Hole, Outside };

/// A guide is on the screen, and no dialog covers it.
bool IsShowing();
/// Runs frames until the guide is ready for a tap, and gives the point. Nothing when the guide closes or is covered
/// first. Throws std::runtime_error for a guide that does neither, since a player would be stuck.
std::optional<Vec2> AwaitStep(HeadlessEngine& game, Aim aim = Aim::Hole);
/// AwaitStep, and the tap. False when there was none to make.
bool TakeStep(HeadlessEngine& game, Aim aim = Aim::Hole);
/// Takes steps for as long as a guide is showing, and gives their number: 0 at once when none is. The page or dialog
/// that the guide led to stays open. The chest guide goes on when its chest show is closed.
int Follow(HeadlessEngine& game);

}  // namespace Guides
