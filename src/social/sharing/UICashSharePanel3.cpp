/*
 * Fills the television card, which needs only the player and the finished text.
 */
#include "social/sharing/UICashSharePanel3.h"

REGISTER_COMPONENT(UICashSharePanel3);

namespace {

constexpr Vec2 kPortraitSize{205, 205};

}  // namespace

void UICashSharePanel3::InitMyInfo() {
    ShowPlayer("Bg/PlayerInfo/img_HeadImg", kPortraitSize, "Bg/PlayerInfo/txt_Name");
    SetText("Bg/txt_Tv", str);
}
