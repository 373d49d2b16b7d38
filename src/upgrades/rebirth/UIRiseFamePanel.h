#pragma once

#include <string_view>
#include <vector>

#include "engine/animation/Tween.h"
#include "mainscreen/menu/MenuPageView.h"
#include "state/records/UpgradeRecords.h"

class UIRiseFameScrollViewItem;

/// The fame page: what fame the player holds, what a rebirth would add, and the buildings along the career.
class UIRiseFamePanel : public MenuPageView {
public:
    void OpenUpdatePanelInfo(bool playAnim);
    /// Offers the fame of a rebirth for diamonds, with the lines kept.
    void DontReSetClick();

    void Awake() override;
    void OnEnter() override;
    void OnExitMoveType() override;

private:
    void BuildCareerStrip();
    void ShowFameHeld() const;
    void ShowCareer();
    void ScrollCareerTo(int index);
    void UpdateShowNextPrestige();
    void CheckMainFameUncleSkeleton() const;
    void OpenCloseFameUncle(bool shown) const;
    void OnRiseClick();
    void CloseThisPanel();

    void DontReSet(bool isdiscount);
    void AfterDontReSet();
    void UnLockTower();

    /// The buildings that earnings unlock, and their items in the strip.
    std::vector<TowerUnlockDataInfo> TowerUnlockDataMoneyList;
    std::vector<Ref<UIRiseFameScrollViewItem>> ItemList;
    Tween m_Scroll;
    /// The last fame for diamonds unlocked a building.
    bool canNewTowerTipsApper = false;
};
