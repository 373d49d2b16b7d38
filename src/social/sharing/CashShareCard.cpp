/*
 * Prepares the text of a cash card and leaves its layout to the subclass. The order in OpenPanel
 * matters: the row supplies the text's keys, and InitMyInfo reads the finished `str`.
 */
#include "social/sharing/CashShareCard.h"

#include "engine/core/Strings.h"
#include "game/controller/GameController.h"
#include "social/PlayerPortrait.h"
#include "state/GameDataUtils.h"

void CashShareCard::OpenPanel(int id) {
    OpenRow(id);
    // The translation's placeholders take the name, the money and the title, in this order.
    str = Strings::Format(GameDataUtils.GetUnitLanguageStr(info.Copywriting), PlayerPortrait::Name(),
                          GameController::ShowBigInteger(GameDataUtils.m_CurrentMoney, true),
                          GameDataUtils.GetUnitLanguageStr(info.Designation));
    InitMyInfo();
}

void CashShareCard::ShowPlayer(std::string_view portraitPath, Vec2 connectedSize, std::string_view namePath) const {
    Find<PlayerPortrait>(portraitPath)->Show(connectedSize);
    SetText(namePath, PlayerPortrait::Name());
}
