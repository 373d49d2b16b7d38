#pragma once

#include <string>

#include "engine/render/Sprite.h"
#include "framework/lists/BaseController.h"
#include "state/records/SocialRecords.h"

/// A friend who has accepted an invitation. The avatar is downloaded each time, and not kept.
class ResultCell : public BaseCell<InviteResultItem> {
public:
    void UpdateContent(const InviteResultItem& item) override;
    void Awake() override;

private:
    void LoadWebSprite();
    void ShowAvatar(const Sprite& picture, Vec2 size) const;

    std::string m_AvatarUrl;
    Sprite m_Placeholder;
    Vec2 m_PlaceholderSize;
};
