/*
 * Fills one row of the ranking and fetches its player's picture. UpdateContent shows a cached
 * picture at once, or else the default one while a download runs. OnAvatarStored then puts the
 * result in the shared dictionaries of GameDataUtils, keyed by place, where other cells find it
 * too. Awake has to run first, since it keeps the default looks that UpdateContent restores.
 */
#include "social/ranking/RankCell.h"

#include "engine/core/Device.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/controller/GameController.h"
#include "platform/web/LoadWebImageSave.h"
#include "state/GameDataUtils.h"

REGISTER_COMPONENT(RankCell);

namespace {

constexpr Vec2 kAvatarSize{86, 86};
// In order of place, starting with the first; the length of this list also sets how many places
// get a medal.
constexpr std::array kMedals{"Sprite/Icons/medal_gold", "Sprite/Icons/medal_silver", "Sprite/Icons/medal_bronze"};

/// Empty when the row's place has no picture yet, or one from another address.
Sprite CachedAvatar(const FriendItemInfo& row) {
    const std::string place = std::to_string(row.rankingIndex);
    const auto& urls = GameDataUtils.headImgUrlDict;
    // The picture is kept by place, so when another player moves into that place the address
    // differs and the old picture is refused.
    if (urls.contains(place) && urls.at(place) != row.headImgUrl) return {};
    const auto& pictures = GameDataUtils.headImgDict;
    return pictures.contains(row.rankingIndex) ? pictures.at(row.rankingIndex) : Sprite();
}

}  // namespace

void RankCell::UpdateContent(const FriendItemInfo& item) {
    Log::Info("排行榜中一条数据{} {} {}", item.rankingIndex, item.nickName, item.rankingData);
    itemInfo = item;
    if (item.isOwn != 1) {
        img_ItemBg->SetSprite(defaultBorder);
    } else if (GameDataUtils.selfMark) {
        img_ItemBg->SetSprite(GameDataUtils.selfMark);
    }
    ShowPlace();
    Find<Text>("txt_Nickname")->SetText(item.nickName);
    Find<Text>("txt_CurrentMapLevel")
        ->SetText(std::to_string(item.rankingData) + GameDataUtils.GetUnitLanguageStr("businesses"));
    Find<Image>("img_CurrentMapBuilding")->SetSprite(GameController::GetBuildingSprite(item.buildId));

    if (const Sprite cached = CachedAvatar(item)) return ShowAvatar(cached, kAvatarSize);
    // Puts back both picture and size, as an earlier row may have left a downloaded avatar in this
    // cell.
    ShowAvatar(defaultSprite, imgDefaultRect);
    LoadWebSprite();
}

void RankCell::Awake() {
    img_ItemBg = Get<Image>();
    defaultBorder = img_ItemBg->GetSprite();
    m_Avatar = Find<Image>("img_FbAvatar");
    defaultSprite = m_Avatar->GetSprite();
    imgDefaultRect = m_Avatar->GetNode()->SizeDelta();
}

void RankCell::ShowPlace() const {
    const int place = itemInfo.rankingIndex;
    // Place 3 takes the medal at index 2 and hides the number, place 4 shows "4", and a place
    // below 1 shows "-" without a medal.
    const bool hasMedal = place >= 1 && place <= std::ssize(kMedals);
    Find<Image>("img_Medal")->SetSprite(hasMedal ? Sprite::Load(kMedals.at(place - 1)) : Sprite());
    Find<Text>("txt_Number")->SetText(place >= 1 ? std::to_string(place) : "-");
    Find("txt_Number")->SetActive(!hasMedal);
}

void RankCell::ShowAvatar(const Sprite& picture, Vec2 size) const {
    m_Avatar->SetSprite(picture);
    m_Avatar->GetNode()->SetSizeDelta(size);
}

// Whenever this returns early, the row keeps the default picture that UpdateContent has just set.
void RankCell::LoadWebSprite() {
    if (!_mController->IsActiveAndEnabled() || itemInfo.headImgUrl.empty()) return;
    if (!Device::IsNetworkReachable()) return Log::Error("设备没网络!");
    // Place and nickname both go into the name: place 2 with the nickname Fox gives
    // PlayerMessageIcon2Fox as the text to convert.
    const std::string file =
        LoadWebImageSave::FileNameFor("PlayerMessageIcon" + std::to_string(itemInfo.rankingIndex) + itemInfo.nickName);
    // The row is captured by value, because the cell may show a different one by the time the
    // download ends.
    LoadWebImageSave::Download(itemInfo.headImgUrl, file,
                               {this, [this, row = itemInfo, file] { OnAvatarStored(row, file); }}, {});
}

void RankCell::OnAvatarStored(const FriendItemInfo& row, const std::string& file) {
    const Sprite picture = LoadWebImageSave::LoadStreamingSprite(file);
    if (!picture) return;
    const std::string place = std::to_string(row.rankingIndex);
    GameDataUtils.headImgPathDict[place] = file;
    // Must be stored before the lookup below, which would refuse the new picture if the place
    // still had an older address.
    GameDataUtils.headImgUrlDict[place] = row.headImgUrl;
    GameDataUtils.headImgDict[row.rankingIndex] = picture;
    // Looks up the row shown now, not the one downloaded. If place 4 arrives while the cell shows
    // place 9, it is cached for later and the cell shows a picture only if place 9 has one.
    if (const Sprite current = CachedAvatar(itemInfo)) ShowAvatar(current, kAvatarSize);
}
