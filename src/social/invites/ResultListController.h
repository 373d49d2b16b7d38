#pragma once

#include "framework/lists/BaseController.h"
#include "state/records/SocialRecords.h"

/// The friends who have accepted an invitation.
class ResultListController : public BaseController<InviteResultItem> {
public:
    void Awake() override;

private:
    void upScrollItem();
};
