/*
 * Draws one production line's row and asks for a purchase when its button is tapped. UpdateContent
 * keeps the line's number, which the background and the tap both use later. The texts and prices
 * come from the row's data, while the hired level is read from the player's state, and the
 * purchase itself is left to the listener of the event.
 */
#include "upgrades/lists/CounselorUpgradeCell.h"

#include "engine/scene/Properties.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/events/CEventMonitor.h"
#include "game/controller/GameController.h"
#include "state/GameDataUtils.h"

REGISTER_COMPONENT(CounselorUpgradeCell);

namespace {

const Color kHired = Color::Hex(0xFFFFFF);
const Color kSilhouette = Color::Hex(0x2B2140).WithAlpha(0.4f);

std::string Times(int multiple) { return std::to_string(multiple) + "x"; }

}  // namespace

void CounselorUpgradeCell::Load(Properties& properties) {
    properties.Read("evenColor", itemBgColorArray[0]);
    properties.Read("oddColor", itemBgColorArray[1]);
}

void CounselorUpgradeCell::Awake() {
    GameController::WireButton(Find<Button>("btnBuy"), {this, &CounselorUpgradeCell::ClickBtnBuyCounselor});
}

void CounselorUpgradeCell::UpdateContent(const CounselorCellData& item) {
    // Stored first, because the level lookup and ShowBackground below depend on it.
    productionID = item.ID;
    Find<Image>("ImgIcon")->SetSprite(item.IconSp);
    Find<Text>("txtProductLineName")->SetText(item.ProductionNameStr);
    Find<Text>("bottomText/txtCurrentLevelNum")->SetText(Times(item.CurrentMulNum));

    const int level = GameDataUtils.PlayerUpgradeData.CounselorCurrentLevelList.at(productionID);
    for (const Ref<Node>& counselor : Find("counselorPeopleRoot")->Children()) {
        // The order of the child nodes stands for the order of hiring. At level 2, children 0 and
        // 1 are shown in full and the rest as silhouettes. There may be no more children than
        // multiples in the row's data, or at() throws.
        const int rank = counselor->SiblingIndex();
        counselor->Get<Image>()->SetColor(rank < level ? kHired : kSilhouette);
        counselor->Find<Text>("txtMulNum")->SetText(Times(item.LevelMultipleNum.at(rank)));
    }

    const bool isFull = GameController::IsMaxCounselorLevel(productionID);
    Find<Text>("btnBuy/txtTicketsNum")
        ->SetText(isFull ? GameDataUtils.GetUnitLanguageStr("Max") : std::to_string(item.TicketsCost));
    GameController::CloseOpenButton(!isFull, Find<Button>("btnBuy"));
    ShowBackground();
}

void CounselorUpgradeCell::ShowBackground() const {
    const int parity = productionID % 2;
    if (GameDataUtils.IsMainWorld()) return Get<Image>()->SetColor(itemBgColorArray.at(parity));
    Get<Image>()->SetSprite(GameController::LoadAtlasWorldSprite(TexturePackPath::MultiplicityPack,
                                                                 parity == 0 ? "VIPbg_0" : "VIPbg_1",
                                                                 static_cast<int>(GameDataUtils.worldType)));
}

void CounselorUpgradeCell::ClickBtnBuyCounselor() const {
    // The level is looked up again at the tap, so the check does not rest on how the row was last
    // drawn.
    if (GameController::IsMaxCounselorLevel(productionID)) return;
    GameController::PlaySound("sfx_PopupOpen");
    Events::DisPatchEvent("UIUpgradePanelBuyCounselor", {.BuyCounselorIndex = productionID});
}
