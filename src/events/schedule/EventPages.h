#pragma once

#include "engine/render/Sprite.h"

struct ActivityPageConfigs;

/// The names and pictures of the events, by the index of their world.
namespace EventPages {

/// Null for a world that is no event's.
const ActivityPageConfigs* Find(int world);
/// The picture of the event world that the player is in. Empty elsewhere.
Sprite PictureOfThisWorld();

}  // namespace EventPages
