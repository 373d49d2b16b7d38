#pragma once

#include "framework/lists/BaseController.h"
#include "state/records/SocialRecords.h"

/// The rows of the server's leaderboard.
class RankListController : public BaseController<FriendItemInfo> {
public:
    void Awake() override;

private:
    void upScrollItem();
    /// Scrolls to the player's own row.
    void SetMyInfoPos();
};
