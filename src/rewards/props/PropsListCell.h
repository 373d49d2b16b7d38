#pragma once

#include "framework/lists/BaseController.h"
#include "state/records/RewardRecords.h"

/// A prop that the player holds. A tap anywhere on the row uses one.
class PropsListCell : public BaseCell<ConsumableProps> {
public:
    void Awake() override;
    void UpdateContent(const ConsumableProps& item) override;
    void OnClickUsed();

private:
    ConsumableProps currentItem;
};
