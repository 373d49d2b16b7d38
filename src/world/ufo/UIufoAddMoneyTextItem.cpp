/*
 * Fills in a floating amount, places it, plays its sound and starts its animation, whose end hands
 * the node back to the pool that it came from.
 */
#include "world/ufo/UIufoAddMoneyTextItem.h"

#include "engine/animation/Animation.h"
#include "framework/assets/PoolManager.h"
#include "game/controller/GameController.h"
#include "state/SplitBigIntegerText.h"

REGISTER_COMPONENT(UIufoAddMoneyTextItem);

void UIufoAddMoneyTextItem::Init(const DataNode& node, const BigInteger& amount, Vec2 position,
                                 std::string_view poolName) {
    Find<SplitBigIntegerText>("Text")->SetText(amount, /*hasDollarSymbol=*/true, false, /*isAdd=*/true);
    m_Node->SetAnchoredPosition(position);
    GameController::PlayWorldSound("GetCoin");

    // The callback runs after this call has returned, when the text behind poolName may be gone,
    // so it keeps a literal instead.
    const char* pool = poolName == "LineMoneyItem" ? "LineMoneyItem" : "moneyShowItem";
    Get<Animation>()->PlayForward({}, {this, [node, pool] { PoolManager::_ins->EnQueueProductToPool(pool, node); }});
}
