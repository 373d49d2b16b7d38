#pragma once

#include <string_view>

#include "engine/scene/Component.h"

/// A chest in the tray of kept flying bonuses. Its place among its siblings is its place in the queue.
class TreasureChestItem : public Component {
public:
    void Awake() override;
    /// Marks the chest with a kind of bonus.
    void ShowKind(std::string_view kind) const;

private:
    void OnChestItemBtnClick();
};
