#pragma once

#include <optional>
#include <string>

#include "engine/core/BigInteger.h"
#include "engine/scene/Component.h"
#include "rewards/videos/VideoTimeJump.h"

class Button;
class Text;
struct BoosterDataInfo;

/// One row of the booster shop. The video row is paid and granted here; the others raise "BuyBoosterItem".
/// Attributes: PriceFontSize, and DiscountPriceFontSize for the old price during a discount.
class BoosterCell : public Component {
public:
    /// The offer's name, as its row and its dialog show it.
    static std::string NameOf(const BoosterDataInfo& offer);

    void Load(Properties& properties) override;
    void Awake() override;

    /// Makes this the row at a position of the shop's table.
    void Init(int index);
    /// Fills the row. `showTag` marks it as the best deal.
    void SetItem(std::optional<int> discountedCost, bool showTag);
    /// Whether the player is offered this row, by now and in this world.
    bool IsOnOffer() const;
    void BuyBoosterItem();

private:
    const BoosterDataInfo& Offer() const;
    /// The money of a time jump, as of now.
    static BigInteger CalulateRewardMoney(int days);
    static BigInteger CalulateRewardMoneyMin(int minutes);
    void ShowReward() const;
    void ShowPrice() const;
    void SetUpVideoRow();

    int _index = 0;
    std::optional<int> currentDiamondCost;
    float DiscountPriceFontSize = 12;
    float PriceFontSize = 17;

    Ref<Button> m_BuyButton;
    Ref<Text> m_PriceText;
    Ref<Text> m_StatusText;
    VideoTimeJump m_VideoOffer;
};
