#pragma once

#include <vector>

#include "engine/scene/Component.h"

class AllMilestoneItem;
class MilestoneViewItem;

/// The info panel's milestone tab: a card for each line and one for all lines together.
/// Its prefab is Prefabs/UI/Item/MilestonePanel.
class UIMilestonePanel : public Component {
public:
    void Awake() override;
    void OpenUpdatePanelInfo();

    /// What the guides point at: the area of all cards, and the cards by line, followed by that of all lines.
    Ref<Node> MilestoneViewLayOutRect() const { return Find("AllCardsRect"); }
    std::vector<Ref<Node>> ViewItemRectList() const;

private:
    Ref<AllMilestoneItem> m_AllMilestoneItem;
    std::vector<Ref<MilestoneViewItem>> ViewItemList;
};
