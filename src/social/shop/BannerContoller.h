#pragma once

#include <string>
#include <vector>

#include "social/shop/BannerScrollViewCell.h"

/// The carousel of offers, on the node of an endless LoopList. With two pages or more it turns by itself, follows
/// swipes and lights a dot; one page stands still; with none it is hidden. A swipe is never a tap on a page, even
/// while the list stands still.
class BannerContoller : public Component, public DragHandler {
public:
    void Awake() override;

    /// Call it at every opening of the panel: a carousel that is out of view ignores it.
    void Init(const BannerPages& isShowArray);
    /// The panel calls this as it goes. Another panel's carousel turns on.
    void StopAutoMove() const;
    /// The key of this carousel's timer: "AutoMoveBanner " and the path of its node.
    std::string AutoMoveKey() const;
    void AutoMoveBanner();
    void SrollToCell(int index);

private:
    void UpdateCellContent(const BannerPages& pages) const;
    void SetOpenPointNum(const BannerPages& pages);
    void SetCurrentPoint(int currentIndex) const;
    void EndSwipe(Vec2 pointer);

    Ref<LoopList> m_List;
    /// The light of each offered page's dot.
    std::vector<Ref<Node>> CurrentPointList;
    int ShowNum = 0;
    float m_SwipeStartX = 0;
};
