/*
 * Offers a way out when gold tickets run short: yes closes this dialog and then opens the
 * exchange, no merely closes it.
 */
#include "upgrades/dialogs/UIUpgradeNotEnoughtTicket.h"

#include "game/controller/GameController.h"

REGISTER_COMPONENT(UIUpgradeNotEnoughtTicket);

void UIUpgradeNotEnoughtTicket::Awake() {
    OnClick("bg/btnYes", &UIUpgradeNotEnoughtTicket::ClickConfirmBuy);
    OnClick("bg/btnNo", &UIUpgradeNotEnoughtTicket::Close, "sfx_CancelButton");
}

void UIUpgradeNotEnoughtTicket::ClickConfirmBuy() {
    Close();
    Game().OpenExchangeGoldTicketPanel();
}
