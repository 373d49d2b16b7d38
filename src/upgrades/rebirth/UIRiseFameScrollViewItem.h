#pragma once

#include "engine/scene/Component.h"
#include "state/records/UpgradeRecords.h"

/// A building on the fame page's career strip, with the earnings that unlock it.
class UIRiseFameScrollViewItem : public Component {
public:
    void ConfigTower(int id, const TowerUnlockDataInfo& tower);
    /// Greys a building that the player has not moved up to yet.
    void SetUnlockIcon() const;
    void UpdateMoneyText() const;
    /// The badge of the building that the next rebirth brings.
    void OpenNewTower() const { Find("BackGroup")->SetActive(true); }
    void CloseNewTower() const { Find("BackGroup")->SetActive(false); }

private:
    int ID = 0;
    TowerUnlockDataInfo CurTowerData;
};
