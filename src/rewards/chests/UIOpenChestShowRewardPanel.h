#pragma once

#include <vector>

#include "framework/panels/AnimatedView.h"
#include "state/records/RewardRecords.h"

class OpenChestAnimEvent;
class ShowRewardItem;

/// Shows what a chest has given: item by item as the chest opens, and then all together. It grants nothing.
/// The number of items tells which chest it is.
class UIOpenChestShowRewardPanel : public AnimatedView {
public:
    void Awake() override;
    void OnExitMoveType() override;

    void Init(const std::vector<ChestRewaradItem>& targetList);
    void ClosePanel();

private:
    void ChangeChestSkin() const;
    void ShowStage(bool opening) const;
    void ShowItemsLeft() const;
    void OpeningChestShowItemInfo();
    void Reveal(const ChestRewaradItem& item) const;
    void ShowResultRewardItem();
    void onebyoneShowRewardItem();

    std::vector<ChestRewaradItem> chestRewaradItemList;
    /// The next item to come out of the chest, and the next to appear in the grid.
    size_t OpenChestCurrentIndex = 0;
    size_t onebyoneShowIndex = 0;

    Ref<OpenChestAnimEvent> m_Opening;
    /// The grid's slots.
    std::vector<Ref<ShowRewardItem>> ChestRewardItemList;
};
