/*
 * Refills the list from PropInventory::UsableHere on one event and scrolls it to the top on
 * another. Using a prop sends just the first, so it does not ask for a scroll.
 */
#include "rewards/props/PropsListController.h"

#include "framework/events/CEventMonitor.h"
#include "rewards/props/PropInventory.h"

REGISTER_COMPONENT(PropsListController);

void PropsListController::Awake() {
    BaseController::Awake();
    Events::AddKeyEventListener(PropInventory::kChangedEvent, {this, &PropsListController::upScrollItem});
    Events::AddKeyEventListener(kToTopEvent, {this, &PropsListController::UpdatePropsToTOP});
}

void PropsListController::upScrollItem() {
    SetCellDataNotCreate(PropInventory::UsableHere());
    // Judged by the filtered data, so it must follow the refill.
    Find("Empty")->SetActive(CellData().empty());
}

void PropsListController::UpdatePropsToTOP() {
    ReductionContentRectTransform();
    UpdateScrolledPosToTOP();
}
