/*
 * Fills a list cell with a friend's name and avatar. The address in m_AvatarUrl decides when the
 * placeholder returns and whether a finished download still belongs to the cell.
 */
#include "social/invites/ResultCell.h"

#include "engine/core/Device.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/web/LoadWebImageSave.h"

REGISTER_COMPONENT(ResultCell);

namespace {

constexpr char kAvatar[] = "img_HeadImg";
constexpr Vec2 kAvatarSize{111, 111};

}  // namespace

void ResultCell::UpdateContent(const InviteResultItem& item) {
    Find<Text>("txt_Name")->SetText(item.nickName);
    // Stores the new address and compares the old one, so a refresh for the same avatar does not
    // flash the placeholder.
    if (std::exchange(m_AvatarUrl, item.headImgUrl) != item.headImgUrl) ShowAvatar(m_Placeholder, m_PlaceholderSize);
    LoadWebSprite();
}

void ResultCell::Awake() {
    m_Placeholder = Find<Image>(kAvatar)->GetSprite();
    m_PlaceholderSize = Find(kAvatar)->SizeDelta();
}

void ResultCell::LoadWebSprite() {
    if (!_mController->IsActiveAndEnabled() || m_AvatarUrl.empty()) return;
    if (!Device::IsNetworkReachable()) return Log::Error("设备没网络!");
    const auto show = [this, url = m_AvatarUrl](const Bitmap& picture) {
        // The cell may have passed to another friend during the download, in which case the late
        // picture is dropped.
        if (url == m_AvatarUrl) ShowAvatar(Sprite::FromBitmap(picture), kAvatarSize);
    };
    LoadWebImageSave::Fetch(m_AvatarUrl, {this, show}, [] { Log::Info("下载失败"); });
}

void ResultCell::ShowAvatar(const Sprite& picture, Vec2 size) const {
    Find<Image>(kAvatar)->SetSprite(picture);
    Find(kAvatar)->SetSizeDelta(size);
}
