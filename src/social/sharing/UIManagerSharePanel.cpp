/*
 * Builds a manager's post out of a table row and the manager's target. OpenPanel sets `str` before
 * ShowPost, which displays it, and the base class later sends the same text with the screenshot.
 */
#include "social/sharing/UIManagerSharePanel.h"

#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "engine/ui/Image.h"
#include "game/controller/GameController.h"
#include "state/GameDataUtils.h"

REGISTER_COMPONENT(UIManagerSharePanel);

void UIManagerSharePanel::OpenPanel(int id, int vipTargetProductID) {
    OpenRow(id);
    str = GameDataUtils.GetUnitLanguageStr(info.Copywriting);
    ShowManager(vipTargetProductID);
    ShowPost();
}

void UIManagerSharePanel::ShowManager(int target) const {
    // The roof's two managers follow the lines', in one order among the portraits and in the other among the names.
    const int portrait = target >= 0 ? target + 1 : kLineCount - target;
    const int name = target >= 0 ? target + 1 : target + 13;
    const int world = GameController::ChangedToZero(GameDataUtils.worldType);
    // Below -2 the portrait stays as it was, but the name is still looked up.
    if (target >= -2) {
        Find<Image>("Bg/HeadImg/img_HeadImg")
            ->SetSprite(
                GameController::LoadAtlasSprite(TexturePackPath::SingleIcon, "vip_" + std::to_string(portrait), world));
    }
    SetText("Bg/frame/txt_Name",
            GameDataUtils.GetUnitLanguageStr(Strings::Format("vipName_{0}_{1}", world, name), LanugageChunk::Upgrade));
}

void UIManagerSharePanel::ShowPost() const {
    Find<Image>("Bg/frame/img_Gif")->SetSprite(Sprite::Load("Sprite/FriendInvite/" + info.GIF));
    SetText("Bg/frame/txt_Content", str);
    // The two ranges do not overlap, so a post never shows more likes than reads.
    SetText("Bg/frame/txt_ReadCount",
            Strings::Format(GameDataUtils.GetUnitLanguageStr("share_special_3"), Random::Range(22, 50)));
    SetText("Bg/frame/txt_LikeCount", std::to_string(Random::Range(8, 20)));
    SetText("Bg/frame/txt_Time", Clock::Now().ToString("MM-dd HH:mm:ss"));
}
