#pragma once

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

/// What the shop and its pop-ups show alike.
namespace ShopArt {

/// Where a pop-up's diamonds take off, in world units.
inline constexpr Vec2 kFlightStart{0, -2};
/// The small heap, for diamonds that come from no pack of the list.
inline constexpr int kPlainPack = 1;

/// The picture of a pack of the list; the small heap for any other index.
Sprite PackPicture(int index);

}  // namespace ShopArt
