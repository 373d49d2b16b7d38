/*
 * Builds the diamond shop's list once and refreshes it at each Init. Awake creates an item for
 * each normal row of the table. Init then places the list around the banner and the advertisement
 * notice, writes the texts and applies a running sale. The carousel is started from here and must
 * be stopped from here as well, since its timer belongs to the scheduler.
 */
#include "social/shop/DiamondShopPanel.h"

#include <optional>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutGroup.h"
#include "game/controller/GameController.h"
#include "platform/sdk/SDKSupervisor.h"
#include "social/shop/BannerContoller.h"
#include "social/shop/DiamondShopItem.h"
#include "state/GameDataUtils.h"

REGISTER_COMPONENT(DiamondShopPanel);

namespace {

/// The list's place below the carousel, and without one.
constexpr float OpenBannerY = -1168;
constexpr float OpenBannerHeight = 863.2f;
constexpr float CloseBannerY = -981;
constexpr float CloseBannerHeight = 1237.2f;
/// What the list gains once the notice about advertisements has gone.
constexpr float kPurchaserRise = 50;
constexpr float kPurchaserGrowth = 160;
constexpr float kLeastRowHeight = 150;

/// The prices of the first diamond sale that runs and is switched on.
std::optional<ChildEventData> RunningSale() {
    // The order of kGameEventTypes decides between several sales. An event must be active, carry
    // the discount type and be switched on in the remote configuration.
    for (const GameEventType type : kGameEventTypes) {
        const GameEventData event = GameDataUtils.GetGameEventData(type);
        if (event.Active && Strings::Contains(event.EventType, "Recharge_discount") &&
            SDKSupervisor::GetGARemoteConfige(event.EventID)) {
            return GameDataUtils.GetShopEventCildConfigs(event.ChildEventID);
        }
    }
    return std::nullopt;
}

}  // namespace

void DiamondShopPanel::Awake() {
    m_List = Find("bg/ScrollViewController");
    m_Banner = Find<BannerContoller>("bg/HorizontalScroll_Infinity");
    OnClick("bg/btnClosePanel", &DiamondShopPanel::ClosePanel);
    // The prefab depends on the world at the time of Awake, and Init does not choose it again.
    const Prefab item = Prefab::Load(fmt::format("Prefabs/UI/Item/World_{}/DiamondItem", GameDataUtils.CurrentWorld));
    for (int row = 0; row < std::ssize(GameDataUtils.DiamondShopInfoList); ++row) {
        if (GameDataUtils.DiamondShopInfoList[row].ProductType != "normal") continue;
        diamondShopItemsList.push_back(item.Instantiate<DiamondShopItem>(m_List->Find("Viewport/Content")));
        diamondShopItemsList.back()->Init(row);
    }
}

void DiamondShopPanel::Init() {
    InitBannerStage();
    for (int i = 0; i < std::ssize(diamondShopItemsList); ++i) diamondShopItemsList[i]->InitText(i);
    // The discount comes after the texts, because the bar through the usual price is measured on
    // them.
    CheckDiscount();
    GameController::GAEventNoKey("shop_win_appear");
}

void DiamondShopPanel::InitBannerStage() {
    const BannerPages pages = Game().SetBannerBoolArray();
    // A value-initialised BannerPages is all false, so one offered page is enough for the banner's
    // layout.
    const bool hasBanner = pages != BannerPages{};
    const bool isPurchaser = GameDataUtils.IsPurchaser;
    // The two shifts add up: with a banner, a purchaser's list is at -1118 and 1023.2 high;
    // without one, at -931 and 1397.2 high.
    PlaceList((hasBanner ? OpenBannerY : CloseBannerY) + (isPurchaser ? kPurchaserRise : 0),
              (hasBanner ? OpenBannerHeight : CloseBannerHeight) + (isPurchaser ? kPurchaserGrowth : 0));
    m_List->Find("AdsRoot")->SetActive(!isPurchaser);
    m_Banner->Init(pages);
}

void DiamondShopPanel::PlaceList(float y, float height) const {
    m_List->SetAnchoredPosition({m_List->AnchoredPosition().x, y});
    m_List->SetSizeDelta({m_List->SizeDelta().x, height});
    // The packs share whatever room there is.
    const Ref<LayoutGroup> rows = m_List->Find<LayoutGroup>("Viewport/Content");
    // One spacing is added because n rows have only n - 1 gaps. With 863 of height, no padding, a
    // spacing of 10 and 5 rows, room is 873 and each row gets 174 - 10 = 164; the rows and gaps
    // then take 860.
    const float room = m_List->Find("Viewport")->Size().y - rows->padding.top - rows->padding.bottom + rows->spacing.y;
    // At least 1, so that an empty shop does not divide by zero.
    const auto count = static_cast<float>(std::max<size_t>(diamondShopItemsList.size(), 1));
    // Rounding down keeps the rows within the room. Once the least height applies, they may be
    // taller than the window.
    rows->cellSize.y = std::max(std::floor(room / count) - rows->spacing.y, kLeastRowHeight);
}

void DiamondShopPanel::CheckDiscount() const {
    if (!Game().CanPlayGameEvent) return;
    // Without a sale the lists are empty, and each pack takes the plain branch below.
    const ChildEventData sale = RunningSale().value_or(ChildEventData{});
    for (size_t i = 0; i < diamondShopItemsList.size(); ++i) {
        // Prices are matched by position: a sale with two values discounts the first two packs.
        // ShowTagList must be at least as long as ValueList, or `at` throws.
        if (i < sale.ValueList.size()) {
            diamondShopItemsList[i]->ShowDiscount(sale.ValueList[i], sale.ShowTagList.at(i), true);
            GameController::GAEventNoKey("shopevent_win_appear");
        } else {
            diamondShopItemsList[i]->ShowDiscount("", false, false);
        }
    }
}

void DiamondShopPanel::OnExitMoveType() {
    // The timer is keyed by the node's path and would go on turning the carousel after the panel
    // has left.
    m_Banner->StopAutoMove();
    AnimatedView::OnExitMoveType();
}
