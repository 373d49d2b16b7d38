/*
 * Draws one held prop and uses one of it on a tap. The list passes the prop to UpdateContent,
 * which keeps a copy, and OnClickUsed takes the id from that copy.
 */
#include "rewards/props/PropsListCell.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/controller/GameController.h"
#include "rewards/props/PropInventory.h"
#include "rewards/props/PropRow.h"
#include "state/GameDataUtils.h"

REGISTER_COMPONENT(PropsListCell);

void PropsListCell::Awake() {
    for (const char* button : {"BG/Button", "Click"}) {
        GameController::WireButton(Find<Button>(button), {this, &PropsListCell::OnClickUsed}, "sfx_TimeWarpActive");
    }
}

void PropsListCell::UpdateContent(const ConsumableProps& item) {
    currentItem = item;
    // CurrentNumb is one less than the number held, so 0 means a single prop and hides the badge,
    // while 2 shows "3". The sum is widened to 64 bits so that adding one cannot overflow.
    Find("BG/RedPoint")->SetActive(item.CurrentNumb > 0);
    Find<Text>("BG/RedPoint/Text")->SetText(std::to_string(int64_t{item.CurrentNumb} + 1));
    PropRow::Show(*m_Node, GameDataUtils.PropsConfigsDir.at(item.StrId));
}

void PropsListCell::OnClickUsed() {
    const std::string id = currentItem.StrId;  // using it fills this row anew
    PropInventory::Use(id);
}
