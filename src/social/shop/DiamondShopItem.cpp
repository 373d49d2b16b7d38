/*
 * Displays one diamond pack, with or without a sale price, and starts its purchase. Init binds the
 * table row and the button, InitText writes the usual price, and ShowDiscount then restyles that
 * price. The sale flag it stores goes along with the purchase, so the buy button follows the last
 * state shown.
 */
#include "social/shop/DiamondShopItem.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/controller/GameController.h"
#include "social/shop/ShopArt.h"
#include "state/GameDataUtils.h"

REGISTER_COMPONENT(DiamondShopItem);

namespace {

constexpr Vec2 kCentred{0.5f, 0.5f};
constexpr Vec2 kRightAligned{1, 0.5f};
constexpr float kStruckPriceX = -87;
/// The bar through the usual price: its shift and width for each character, and its thickness.
constexpr float kStrikeShift = -9;
// Both grow with the text: a price of size 5 gets a bar 100 wide, shifted by -45.
constexpr float kStrikeWidth = 20;
constexpr float kStrikeThickness = 9;

}  // namespace

void DiamondShopItem::Init(int row) {
    m_Row = row;
    GameController::WireButton(Find<Button>("btnBuy"), {this, &DiamondShopItem::BuyDiamondItem});
}

void DiamondShopItem::InitText(int position) const {
    const DiamondShopItemInfo& pack = GameDataUtils.DiamondShopInfoList.at(position);
    Find<Text>("txtProductName")
        ->SetText(GameDataUtils.GetUnitLanguageStr(pack.ProductionName, LanugageChunk::DiamondShop));
    Find<Text>("txtCashCost")->SetText(GameController::PriceText(pack.CashCost));
    Find<Text>("btnBuy/txtNum")->SetText(std::to_string(pack.GetDiamondNum));
    Find<Image>("ImgIcon")->SetSprite(ShopArt::PackPicture(position));
}

// Each call sets every part for both states, so an item that leaves a sale returns to its plain
// look.
void DiamondShopItem::ShowDiscount(const std::string& showCost, bool showTag, bool active) {
    eventActive = active;
    Find("DiscountTag")->SetActive(showTag);
    Find("DiscountCostText")->SetActive(active);
    // Without a sale this text is written too, but its node is hidden.
    Find<Text>("DiscountCostText")->SetText(GameController::PriceText(showCost));

    const Ref<Text> price = Find<Text>("txtCashCost");
    // During a sale the usual price moves left and aligns right, to make room for the sale price.
    // Only x changes; y stays as the prefab has it.
    price->SetAlignment(active ? kRightAligned : kCentred);
    price->GetNode()->SetAnchoredPosition({active ? kStruckPriceX : 0, price->GetNode()->AnchoredPosition().y});

    const Ref<Node> strike = price->Find("DiscountMask");
    // The length is read from the label itself, which is why the usual price must already be in
    // it.
    const auto characters = static_cast<float>(price->GetText().size());
    strike->SetActive(active);
    strike->SetAnchoredPosition({kStrikeShift * characters, 0});
    strike->SetSizeDelta({kStrikeWidth * characters, kStrikeThickness});
}

void DiamondShopItem::BuyDiamondItem() const { Game().BuyShopItem(m_Row, eventActive); }
