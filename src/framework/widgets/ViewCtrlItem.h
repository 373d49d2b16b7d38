#pragma once

#include "engine/scene/Component.h"
#include "state/records/ProductionRecords.h"

/// The tile of one milestone: its line's icon, the level that reaches it and its number, grey until it is reached.
/// A tap asks for its details. Attributes: TargetUnLockColor and TargetLockColor, of the level.
class ViewCtrlItem : public Component {
public:
    void UpdateItemData(const MilestoneData& item, int Number);
    void ShowItem() const { SetActive(true); }
    void HideItem() const { SetActive(false); }

    void Load(Properties& properties) override;
    void Awake() override;

private:
    void ChangeDetailedTips() const;

    Color TargetUnLockColor;
    Color TargetLockColor;
    MilestoneData m_ItemData;
};
