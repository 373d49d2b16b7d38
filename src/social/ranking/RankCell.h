#pragma once

#include <string>

#include "engine/render/Sprite.h"
#include "framework/lists/BaseController.h"
#include "state/records/SocialRecords.h"

class Image;

/// A player on the server's leaderboard. The avatar is downloaded once and kept in the data folder.
class RankCell : public BaseCell<FriendItemInfo> {
public:
    void UpdateContent(const FriendItemInfo& item) override;
    void Awake() override;

private:
    void ShowPlace() const;
    void ShowAvatar(const Sprite& picture, Vec2 size) const;
    void LoadWebSprite();
    /// Files the picture under the row that it was asked for, which this cell may have left since.
    void OnAvatarStored(const FriendItemInfo& row, const std::string& file);

    FriendItemInfo itemInfo;
    Ref<Image> img_ItemBg;
    Ref<Image> m_Avatar;
    Vec2 imgDefaultRect;
    Sprite defaultSprite;
    Sprite defaultBorder;
};
