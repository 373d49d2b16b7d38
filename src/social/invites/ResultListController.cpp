/*
 * Refills the list of accepted invitations from the shared game data each time the event
 * upScrollItemResult is sent.
 */
#include "social/invites/ResultListController.h"

#include "framework/events/CEventMonitor.h"
#include "state/GameDataUtils.h"

REGISTER_COMPONENT(ResultListController);

void ResultListController::Awake() {
    BaseController::Awake();
    Events::AddKeyEventListener("upScrollItemResult", {this, &ResultListController::upScrollItem});
}

void ResultListController::upScrollItem() { SetCellDataNotCreate(GameDataUtils.inviteResultList); }
