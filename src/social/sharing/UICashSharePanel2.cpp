/*
 * Fills the magazine card with the player, the issue's texts and a cover chosen by the row.
 */
#include "social/sharing/UICashSharePanel2.h"

#include "engine/ui/Image.h"
#include "state/GameDataUtils.h"

REGISTER_COMPONENT(UICashSharePanel2);

namespace {

constexpr Vec2 kPortraitSize{420, 420};
/// By row.
constexpr std::pair<int, const char*> kCovers[]{{11, "Sprite/FriendInvite/zazhi_1"},
                                                {12, "Sprite/FriendInvite/zazhi_2"}};

}  // namespace

void UICashSharePanel2::InitMyInfo() {
    ShowPlayer("Bg/HeadImg/img_HeadImg", kPortraitSize, "Bg/txt_Name");
    SetText("Bg/txt_Time", GameDataUtils.GetUnitLanguageStr(info.Publication));
    SetText("Bg/txt_Up", GameDataUtils.GetUnitLanguageStr(info.Designation));
    SetText("Bg/txt_Down", str);
    // Row 11 takes the first cover and row 12 the second. For another row nothing matches, and
    // "Bg" keeps the sprite that it already has.
    for (const auto& [row, cover] : kCovers) {
        if (row == info.ID) Find<Image>("Bg")->SetSprite(Sprite::Load(cover));
    }
}
