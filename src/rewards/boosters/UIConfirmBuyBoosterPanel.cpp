/*
 * Words the question for one offer and, on yes, returns to the shop of the panel that opened it.
 * The offer itself is not kept here: ConfirmBuy uses the one the shop stored when the row was
 * pressed.
 */
#include "rewards/boosters/UIConfirmBuyBoosterPanel.h"

#include "engine/core/Strings.h"
#include "engine/ui/Image.h"
#include "game/controller/GameController.h"
#include "rewards/boosters/BoosterCell.h"
#include "rewards/boosters/BoosterKind.h"
#include "rewards/boosters/BoosterShopTab.h"
#include "rewards/boosters/UIBoosterPanel.h"
#include "state/GameDataUtils.h"

REGISTER_COMPONENT(UIConfirmBuyBoosterPanel);

void UIConfirmBuyBoosterPanel::Awake() {
    OnClick("bg/btnYes", &UIConfirmBuyBoosterPanel::Confirm);
    OnClick("bg/btnNo", &UIConfirmBuyBoosterPanel::Close, "sfx_CancelButton");
}

void UIConfirmBuyBoosterPanel::OpenUpdatePanelInfo(const Ref<UIBoosterPanel>& parent, const BoosterDataInfo& dataInfo) {
    GameController::PlaySound("sfx_PopupOpen");
    parentPanel = parent;
    SetText("bg/txtTipTitle", BoosterCell::NameOf(dataInfo));
    Find<Image>("bg/imgIcon")->SetSprite(Game().LoadBoosterCellSpDic(dataInfo.Id));

    const bool isTimeJump = dataInfo.RewardType == BoosterKind::kTimeJump;
    const std::string worldType = std::to_string(static_cast<int>(GameDataUtils.worldType));
    const std::string key = (isTimeJump ? "BuyTimeJump_1_world_" : "MONEYMACHINE_1_World") + worldType;
    // A time jump's RewardNum is a number of days, so the money comes from the shop, which
    // received it from the row.
    const std::string reward = isTimeJump ? GameDataUtils.GetTillholdMoneyMode(parent->Shop()->MoneyReward())
                                          : std::to_string(dataInfo.RewardNum);
    SetText("bg/txtTip1", Strings::Format(GameDataUtils.GetUnitLanguageStr(key), dataInfo.DiamondCost, reward));
}

void UIConfirmBuyBoosterPanel::Confirm() {
    if (!ActOnce()) return;
    // Closed before the purchase, because ConfirmBuy opens a pop-up of its own, for the reward or
    // for missing diamonds.
    Close();
    parentPanel->Shop()->ConfirmBuy();
}
