#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

/// Finds sprites by name in atlases, which are resource folders, and lists each atlas only once.
class KXTextureManage : public Component {
public:
    /// The one that was created last; empty before that.
    static Ref<KXTextureManage> getInstance() { return m_pContainer; }

    void LoadAtlasSprite(std::string_view spriteAtlasPath);
    /// A name that the atlas lacks gives a warning and an empty sprite.
    Sprite LoadAtlasSprite(std::string_view spriteAtlasPath, std::string_view spriteName);
    /// The same, for an atlas that is loaded already.
    Sprite FindSpriteFormBuffer(std::string_view spriteAtlasPath, std::string_view spriteName) const;
    static Sprite SpriteFormAtlas(const std::vector<Sprite>& atlas, std::string_view spriteName);
    void DeleteAtlas(std::string_view spriteAtlasPath) { m_pAtlasDic.erase(std::string(spriteAtlasPath)); }

    void Awake() override { m_pContainer = this; }

private:
    static inline Ref<KXTextureManage> m_pContainer;

    std::map<std::string, std::vector<Sprite>, std::less<>> m_pAtlasDic;
};
