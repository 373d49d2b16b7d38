#pragma once

#include "engine/render/Sprite.h"
#include "framework/panels/AnimatedView.h"
#include "game/controller/ControllerRecords.h"

class BigInteger;

/// Announces a reward that has been granted already: a time jump's money, fame, or a profit multiple.
/// Attributes: TimeJumpSprite, the picture of money of no stated length, and MorePrestigeSprite.
class UIGetTimeJumpAndMorePrestigePanel : public AnimatedView {
public:
    /// A time jump of `jumpSeconds` from 1 up, and a multiple, show their own picture, as every screen does. `callback`
    /// runs when the player closes the panel.
    void OpenUpdatePanelInfo(int openType, const BigInteger& reward, Callback<> callback, int64_t jumpSeconds);

    void Load(Properties& properties) override;
    void Awake() override;

private:
    void Present(const Sprite& icon, std::string_view captionKey) const;
    void Dismiss();

    Sprite TimeJumpSprite;
    Sprite MorePrestigeSprite;
    int currentType = kMoneyReward;
    Callback<> closeCallback;
};
