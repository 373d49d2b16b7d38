#pragma once

#include <string_view>

#include "engine/core/BigInteger.h"
#include "engine/render/Sprite.h"
#include "framework/panels/AnimatedView.h"
#include "state/records/SocialRecords.h"

/// Hands out a reward of the invite ladder: diamonds, tickets, equipment, or a time jump to use now or keep.
class UIGetRewardPanel : public AnimatedView {
public:
    /// `onGranted` runs with the grant, which waits for the player's tap.
    void InitShowInfo(const Sprite& icon, const RewardItemInfo& reward, Callback<> onGranted);
    void OpenUpdatePanelInfo();

    void Awake() override;

private:
    void ShowLines(std::string_view second, std::string_view third) const;
    void ShowTimeJump();
    void ShowAssetCard() const;

    /// False when this showing has had its outcome already.
    bool Claim();
    void getReward();
    void UsePropsNow();
    void UsePropLater();

    RewardItemInfo itemInfo;
    /// What the time jump pays, as of the opening.
    BigInteger moneyRewardNum;
    Callback<> m_OnGranted;
};
