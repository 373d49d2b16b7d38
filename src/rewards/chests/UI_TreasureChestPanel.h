#pragma once

#include <string>
#include <vector>

#include "framework/panels/BaseView.h"

class TreasureChestItem;
struct TreasureChestInfo;

/// A tray of the top bar that keeps flying bonuses for later, as chests. Its queue is GameDataUtils.tcInfo. One chest
/// stands alone; several fold out in a row. Attribute: EffectPosOffectY, how far above a chest its reward is shown.
class UI_TreasureChestPanel : public BaseView {
public:
    void Load(Properties& properties) override;
    void Awake() override;

    /// Queues a bonus of that kind, whose chest flies in from a world position.
    void GetUFOItem(const std::string& kind, Vec2 position);
    /// Pays or offers the queue's entry at `index`, whose chest is at a world position.
    void OnChestTypeBtnClick(size_t index, Vec2 position);

private:
    /// Appends to the queue, which is saved with the world.
    void SetTreasureChest(const TreasureChestInfo& chest);
    void UpdateView();
    void AfterAnim();
    void OnOpenClick();
    void OnCloseClick();
    void OnOneBoxClick();

    std::vector<Ref<TreasureChestItem>> tcItemTC;
    bool isOpen = false;
    float EffectPosOffectY = 500;
};
