/*
 * Draws one wheel slot from the row as WheelPrizes::AsShown returns it. Money has "H" after its
 * amount, so a Num of 2 reads "2H", and other types show the bare number.
 */
#include "rewards/wheel/TurntableRealItem.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/controller/GameController.h"
#include "rewards/wheel/WheelPrizes.h"
#include "state/records/RewardRecords.h"

REGISTER_COMPONENT(TurntableRealItem);

void TurntableRealItem::UpdateItemInfo(const TurntableData& row) const {
    const TurntableData shown = WheelPrizes::AsShown(row);
    Find<Image>("Icon")->SetSprite(Game().LoadTurntableRealIcon(shown.Type));
    Find<Text>("Num")->SetText(std::to_string(shown.Num) + (shown.Type == WheelPrizes::kMoney ? "H" : ""));
}
