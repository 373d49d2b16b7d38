#pragma once

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

/// What the shop and its pop-ups show alike.
namespace ShopArt {

/// The small heap, for diamonds that come from no pack of the list.
inline constexpr int kPlainPack = 1;

/// The picture of a pack of the list; the small heap for any other index.
Sprite PackPicture(int index);

}  // namespace ShopArt
