#pragma once

#include <vector>

#include "engine/animation/Tween.h"
#include "mainscreen/menu/MenuPageView.h"
#include "state/records/UpgradeRecords.h"

class UIRiseFameScrollViewItem;
struct CEventObj;

/// The fame page: what fame the player holds, what a rebirth would add, and the buildings along the career.
class UIRiseFamePanel : public MenuPageView {
public:
    void OpenUpdatePanelInfo(bool playAnim);
    /// Offers the fame of a rebirth for diamonds, with the lines kept.
    void DontReSetClick();
    /// The last building of the unbroken run of those that earnings have unlocked.
    static int GetCurrentMinTower();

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
    void OpenCloseDisPlayGuideOBJ(const CEventObj& request);

    void DontReSet(bool isdiscount);
    void AfterDontReSet(bool canNewTowerTipsApper);
    /// True when a building was new.
    bool UnLockTower() const;

    /// The buildings that earnings unlock, and their items in the strip.
    std::vector<TowerUnlockDataInfo> TowerUnlockDataMoneyList;
    std::vector<Ref<UIRiseFameScrollViewItem>> ItemList;
    Tween m_Scroll;
};
