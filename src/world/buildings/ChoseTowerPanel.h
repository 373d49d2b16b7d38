#pragma once

#include <vector>

#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"

class Animation;
class ChoseScrollView;
class ScrollRect;
class TowerIconItem;
struct CEventObj;

/// The info panel's tab of buildings: a carousel of cards over a grid of icons, and the confirmation of a purchase.
class ChoseTowerPanel : public Component {
public:
    void Awake() override;

    /// Brings the icons up to date, adding those that are missing.
    void UpdateIconItemData();
    /// The same for the cards, selecting the current building.
    void UpdatePanelData();
    /// Closes the panel on top, which is the info panel while this tab is in use.
    static void closePanel();

private:
    void ShowChoseTowerInfo(const CEventObj& payload);
    void JumpToTargetTowerIndex(const CEventObj& payload);
    /// Scrolls the grid to a building's row.
    void UpdateContent(int building);

    void OpenConfirmBuyTowerObj(const CEventObj& payload);
    void CloseConfirmation();
    void Buy();

    Ref<ChoseScrollView> m_Carousel;
    Ref<ScrollRect> m_Grid;
    std::vector<Ref<TowerIconItem>> m_Icons;
    Tween m_GridMotion;

    Ref<Animation> confirmBuyNewTowerObj;
    /// The building that the confirmation is about.
    int m_Offered = 0;
};
