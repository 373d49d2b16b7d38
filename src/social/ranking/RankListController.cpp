/*
 * Refills the leaderboard's list and scrolls it to the player's own row, each in answer to its own
 * keyed event.
 */
#include "social/ranking/RankListController.h"

#include "engine/ui/ScrollRect.h"
#include "framework/events/CEventMonitor.h"
#include "state/GameDataUtils.h"

REGISTER_COMPONENT(RankListController);

void RankListController::Awake() {
    BaseController::Awake();
    Events::AddKeyEventListener("upScrollItemRank", {this, &RankListController::upScrollItem});
    Events::AddKeyEventListener("setMyInfoPos", {this, &RankListController::SetMyInfoPos});
}

void RankListController::upScrollItem() { SetCellDataNotCreate(GameDataUtils.rankInfoList); }

void RankListController::SetMyInfoPos() {
    const int place = GameDataUtils.myInfo.rankingIndex;
    const auto rows = static_cast<int>(GameDataUtils.rankInfoList.size());
    // The end of the list. One that is shorter than its window stays at the top.
    const float length = contentRectTransform->Size().y;
    const float bottom = length > m_Node->Size().y ? length - scrollRect->Viewport()->Size().y : 0;

    float offset = bottom;
    // With 10 rows, place 5 scrolls down by three row heights, which leaves some rows above it in
    // view. A place below 3, negative ones included, stays at the top, and from place 9 on the
    // list goes to its end.
    if (place < 3) {
        offset = 0;
    } else if (place <= rows - 2) {
        offset = std::min(bottom, (defaultCellSize + spacing) * static_cast<float>(place - 2));
    }
    UpdateScrolledPos({contentRectTransform->AnchoredPosition().x, offset});
}
