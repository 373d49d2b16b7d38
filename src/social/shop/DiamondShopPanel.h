#pragma once

#include <vector>

#include "framework/panels/AnimatedView.h"

class BannerContoller;
class DiamondShopItem;

/// The diamond shop: a carousel of offers over the list of packs, whose prices a promotion may cut.
class DiamondShopPanel : public AnimatedView {
public:
    void Awake() override;
    void OnExitMoveType() override;

    void Init();
    /// Lays the carousel, the notice about advertisements and the list out for what is on offer now.
    void InitBannerStage();
    void ScrollPositionControllerEnabledFalse() { InitBannerStage(); }
    void ClosePanel() { Close(); }

private:
    void PlaceList(float y, float height) const;
    void CheckDiscount() const;

    Ref<Node> m_List;
    Ref<BannerContoller> m_Banner;
    std::vector<Ref<DiamondShopItem>> diamondShopItemsList;
};
