/*
 * Keeps the sprites of each atlas in a table under the atlas's path, so that later lookups by name
 * search that table instead of listing the folder again.
 */
#include "framework/assets/KXTextureManage.h"

#include "engine/core/Log.h"

REGISTER_COMPONENT(KXTextureManage);

void KXTextureManage::LoadAtlasSprite(std::string_view spriteAtlasPath) {
    // An atlas without sprites gets an entry too, and isn't listed again until DeleteAtlas drops
    // it.
    if (!m_pAtlasDic.contains(spriteAtlasPath)) m_pAtlasDic.emplace(spriteAtlasPath, Sprite::LoadAll(spriteAtlasPath));
}

Sprite KXTextureManage::LoadAtlasSprite(std::string_view spriteAtlasPath, std::string_view spriteName) {
    LoadAtlasSprite(spriteAtlasPath);
    return FindSpriteFormBuffer(spriteAtlasPath, spriteName);
}

Sprite KXTextureManage::FindSpriteFormBuffer(std::string_view spriteAtlasPath, std::string_view spriteName) const {
    const auto atlas = m_pAtlasDic.find(spriteAtlasPath);
    // An atlas that isn't loaded gives an empty sprite without a warning.
    return atlas == m_pAtlasDic.end() ? Sprite() : SpriteFormAtlas(atlas->second, spriteName);
}

Sprite KXTextureManage::SpriteFormAtlas(const std::vector<Sprite>& atlas, std::string_view spriteName) {
    for (const Sprite& sprite : atlas) {
        if (sprite.Name() == spriteName) return sprite;
    }
    Log::Warning("图片名:{};在图集中找不到", spriteName);
    return {};
}
