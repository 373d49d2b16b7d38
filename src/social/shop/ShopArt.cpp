/*
 * Turns a pack index into a sprite name: 3 gives "shop03", while 7 or -1 gives "shop01".
 */
#include "social/shop/ShopArt.h"

#include "game/controller/GameController.h"

Sprite ShopArt::PackPicture(int index) {
    constexpr int kPictureCount = 5;
    const int picture = index >= 0 && index < kPictureCount ? index : kPlainPack;
    return GameController::LoadAtlasSprite(TexturePackPath::SingleIcon, "shop0" + std::to_string(picture), 0);
}
