#pragma once

#include "framework/lists/BaseController.h"
#include "state/records/RewardRecords.h"

/// The inventory's list of the props that can be used in this world.
class PropsListController : public BaseController<ConsumableProps> {
public:
    static constexpr char kToTopEvent[] = "UpdatePropsToTOP";

    void Awake() override;

private:
    void upScrollItem();
    void UpdatePropsToTOP();
};
