/*
 * Fills the newspaper card, and closes both of its designs together.
 */
#include "social/sharing/UICashSharePanel1.h"

#include "game/controller/GameController.h"
#include "state/GameDataUtils.h"

REGISTER_COMPONENT(UICashSharePanel1);

namespace {

/// By how much an avatar is larger than its frame.
constexpr Vec2 kPortraitOverhang{20, 20};

}  // namespace

void UICashSharePanel1::InitMyInfo() {
    // The size follows the design's own frame: one of 200 by 200 gives an avatar of 220 by 220.
    ShowPlayer("Bg/img_HeadImg", Find("Bg/img_frame")->SizeDelta() + kPortraitOverhang, "Bg/txt_Name");
    SetText("Bg/txt_Title", GameDataUtils.GetUnitLanguageStr(info.Publication));
    SetText("Bg/txt_Bankrupt", str);
}

void UICashSharePanel1::ClosePanel() {
    CashShareCard::ClosePanel();
    // The base call reports and closes this card; a design that does not exist or is not shown is
    // passed over.
    for (const Ref<UICashSharePanel1>& design : {Game().CashSharePanel1_1, Game().CashSharePanel1_2}) {
        if (design && design->IsShown()) design->Close();
    }
}
