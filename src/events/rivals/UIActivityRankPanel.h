#pragma once

#include "events/rivals/RankRecords.h"
#include "framework/lists/BaseController.h"
#include "framework/panels/AnimatedView.h"

/// A row of the board.
class ActivityRankCell : public BaseCell<RankAIConfig> {
public:
    void Awake() override;
    void UpdateContent(const RankAIConfig& row) override;

private:
    void SetRankPosTitle(int place) const;

    Color originalBg;
};

class ActivityRankListController : public BaseController<RankAIConfig> {
public:
    void UpdateCellData(std::vector<RankAIConfig> rows) { SetCellDataNotCreate(std::move(rows)); }
};

/// The event's leaderboard: the player's own row over the listed places, as they stood when it was opened.
class UIActivityRankPanel : public AnimatedView {
public:
    void Awake() override;
    void OnShow() const;
    void UpdateInfo();

private:
    void UpdateTime();
    void UpdatePlayerInfo(const RankAIConfig& player) const;

    Ref<ActivityRankListController> listController;
};
