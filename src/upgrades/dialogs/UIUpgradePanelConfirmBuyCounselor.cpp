/*
 * Shows what the next counselor of one line costs and brings, and turns a yes into an event that
 * UIUpgradePanel listens for. Init fills the texts and the portrait; Answer closes the dialog on
 * either button and sends the event only for yes.
 */
#include "upgrades/dialogs/UIUpgradePanelConfirmBuyCounselor.h"

#include "engine/animation/Animation.h"
#include "engine/core/Strings.h"
#include "engine/ui/Image.h"
#include "framework/events/CEventMonitor.h"
#include "game/controller/GameController.h"
#include "production/views/LineLooks.h"
#include "state/GameDataUtils.h"

REGISTER_COMPONENT(UIUpgradePanelConfirmBuyCounselor);

void UIUpgradePanelConfirmBuyCounselor::Awake() {
    OnClick("bg/btnYes", [this] { Answer(true); });
    OnClick("bg/btnNo", [this] { Answer(false); });
}

void UIUpgradePanelConfirmBuyCounselor::Init(int lineId) {
    const int level = GameDataUtils.PlayerUpgradeData.CounselorCurrentLevelList.at(lineId);
    // The level counts those already hired, so it is also the index of the next one: with 2 hired,
    // entry 2 is read and shown as number 3. A fully hired line has no such entry, and at() would
    // throw.
    const CounselorCostData& next = GameDataUtils.m_ProductionLineCounselorCostDataList.at(lineId).at(level);
    const std::string lineName = LineLooks::Name(lineId);
    SetText("bg/txtTip", Strings::Format(GameDataUtils.GetUnitLanguageStr("PATRON_0"), level + 1));
    SetText("bg/txtTip_0", Strings::Format(GameDataUtils.GetUnitLanguageStr("PATRON_1"), next.ticketsCost, lineName,
                                           next.multipleNum));
    Find<Image>("bg/imgIcon")
        ->SetSprite(GameController::LoadAtlasWorldSprite(TexturePackPath::SingleIcon,
                                                         "adviser0" + std::to_string(level + 1),
                                                         GameController::ChangedToZero(GameDataUtils.worldType)));
}

void UIUpgradePanelConfirmBuyCounselor::Answer(bool yes) {
    // The animation is tested first, so a tap that comes too early never reaches ActOnce.
    if (Get<Animation>()->IsPlaying() || !ActOnce()) return;
    Close();
    if (!yes) return;
    Events::DisPatchEvent("UIUpgradePanelConfirmBuyCounselor");
    GameController::PlayWorldSound("PatronVoice");
}
