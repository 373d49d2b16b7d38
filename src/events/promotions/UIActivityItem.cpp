/*
 * Drives a banner cell with three pages, of which ShowPage makes one visible. The table kPages
 * ties each page node to a static action, so the taps depend on no particular cell, and what has
 * been bought or given is kept in GameDataUtils. Only the first page has texts that are filled in
 * here, from the starter pack's row in the diamond shop.
 */
#include "events/promotions/UIActivityItem.h"

#include "engine/core/Seconds.h"
#include "engine/core/Strings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/controller/GameController.h"
#include "state/GameDataUtils.h"
#include "world/hub/MapRoot.h"

REGISTER_COMPONENT(UIActivityItem);

namespace {

constexpr int kStarterPackRow = 5;
constexpr int kBuildingGiftDiamonds = 300;

struct Page {
    const char* node;
    void (*action)();
};
constexpr std::array<Page, 3> kPages{{
    {"Page1", UIActivityItem::ClickPage1},
    {"Page2", UIActivityItem::ClickPage2},
    {"Page3", UIActivityItem::ClickPage3},
}};

const DiamondShopItemInfo& StarterPack() { return GameDataUtils.DiamondShopInfoList.at(kStarterPackRow); }

}  // namespace

void UIActivityItem::Awake() {
    for (const Page& page : kPages) {
        Find<Button>(page.node)->OnClick(page.action);
        // The page and the buy button on it run the same action, so a tap on either has the same
        // effect.
        GameController::WireButton(Find(page.node)->Find<Button>("btnBuy"), page.action);
    }
}

void UIActivityItem::ShowPage(int openNum) const {
    // An index outside 0 to 2 hides all three pages.
    for (int i = 0; i < std::ssize(kPages); ++i) Find(kPages[i].node)->SetActive(i == openNum);
    if (openNum != 0) return;
    UpdataBannerMoneyText();
    const std::string price = GameController::PriceText(StarterPack().CashCost);
    Find<Text>("Page1/btnBuy/txtPrice")->SetText(Strings::Format(GameDataUtils.GetUnitLanguageStr("ONLY FOR"), price));
    Find<Text>("Page1/BG/txtDiamonds")->SetText(std::to_string(StarterPack().GetDiamondNum));
}

void UIActivityItem::UpdataBannerMoneyText() const {
    const BigInteger passDayMoneyReward =
        MapRoot::CaculateBoosterReward(StarterPack().GetMoneyJumpDay * kSecondsPerDay);
    Find<Text>("Page1/txtGetMoney")
        ->SetText(GameDataUtils.GetMoneySymbol() + GameDataUtils.GetTillholdMoneyMode(passDayMoneyReward));
}

void UIActivityItem::ClickPage1() {
    if (!GameDataUtils.isBoughtNewPlayerPageke) Game().BuyShopItem(kStarterPackRow, false);
}

void UIActivityItem::ClickPage2() { Game().OpenExchangeGoldTicketPanel(); }

void UIActivityItem::ClickPage3() {
    // Sets the flag and tests its old value in one step. The first tap reads false and goes on,
    // and later ones return before anything is given.
    if (std::exchange(GameDataUtils.IsBuyNewTower, true)) return;
    GameController::AddDiamond(kBuildingGiftDiamonds);
    GameDataUtils.TowerUnlockInfoData.push_back(MapRoot::AddNewTowerInfo());
    GameDataUtils.m_UnlockTowerDataList.push_back({true});
    // Saved after the flag, the diamonds and both tower lists have changed, so that the save holds
    // the whole gift.
    Game().SaveSoonForAPurchase();
    Game().UpdateScrollContent();
}
