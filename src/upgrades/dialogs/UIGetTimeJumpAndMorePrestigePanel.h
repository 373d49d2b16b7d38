#pragma once

#include "engine/render/Sprite.h"
#include "framework/panels/AnimatedView.h"
#include "game/controller/ControllerRecords.h"

class BigInteger;

/// Announces a reward that has been granted already: a time jump's money, fame, or a profit multiple.
/// Attributes: the picture of each, as TimeJumpSprite, MorePrestigeSprite and MultiplierSpiret.
class UIGetTimeJumpAndMorePrestigePanel : public AnimatedView {
public:
    /// A `boosterID` from 0 up shows that booster's picture instead. `callback` runs when the player closes the panel.
    void OpenUpdatePanelInfo(int openType, const BigInteger& reward, Callback<> callback, int boosterID);

    void Load(Properties& properties) override;
    void Awake() override;

private:
    void Present(const Sprite& icon, std::string_view captionKey) const;
    void Dismiss();

    Sprite TimeJumpSprite;
    Sprite MorePrestigeSprite;
    Sprite MultiplierSpiret;
    int currentType = kMoneyReward;
    Callback<> closeCallback;
};
