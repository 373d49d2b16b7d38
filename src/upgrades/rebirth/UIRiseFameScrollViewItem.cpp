/*
 * Draws one building of the career strip: ConfigTower stores the building and fills in its picture
 * and price, and the fame page later repeats the last two steps to refresh them.
 */
#include "upgrades/rebirth/UIRiseFameScrollViewItem.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/widgets/ImageGrey.h"
#include "game/controller/GameController.h"
#include "state/GameDataUtils.h"

REGISTER_COMPONENT(UIRiseFameScrollViewItem);

void UIRiseFameScrollViewItem::ConfigTower(int id, const TowerUnlockDataInfo& tower) {
    ID = id;
    CurTowerData = tower;
    Find<Image>("TowerIcon")->SetSprite(GameController::LoadTowerSpriteTypeSp(tower.Id).TowerIcon);
    SetUnlockIcon();
    UpdateMoneyText();
}

void UIRiseFameScrollViewItem::SetUnlockIcon() const {
    // With a highest building of 3, building 3 keeps its colours and 4 is greyed.
    ImageGrey::SetGrey(Find<Image>("TowerIcon"), GameDataUtils.m_CurrentTowerMax < ID);
}

void UIRiseFameScrollViewItem::UpdateMoneyText() const {
    Find<Text>("TagetMoneyText")
        ->SetText(GameDataUtils.GetMoneySymbol() + " " +
                  GameDataUtils.GetTillholdMoneyMode(CurTowerData.UnlockMoney, false, true));
}
