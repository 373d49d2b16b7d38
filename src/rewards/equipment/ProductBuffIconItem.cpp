/*
 * Puts buff icons on a production line's row and takes them off again, borrowing them from a pool.
 * AddToLine hands out an icon that may still carry its last user's content, so Init has to follow.
 * From there a timed buff polls its remaining time once a second and removes itself at zero, while
 * an asset icon takes its power from the owned record and refreshes it on an event. Both kinds go
 * back to the pool through the same method.
 */
#include "rewards/equipment/ProductBuffIconItem.h"

#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/assets/PoolManager.h"
#include "framework/events/CEventMonitor.h"
#include "game/controller/GameController.h"
#include "production/views/row/UIProductionLineItem.h"
#include "production/views/tower/UIMainFactory.h"
#include "rewards/equipment/EquipmentRules.h"
#include "state/GameDataUtils.h"

REGISTER_COMPONENT(ProductBuffIconItem);

namespace {

Ref<Node> IconsOfLine(int line) { return Game().UIMainFactory->ProductionLineItemList().at(line)->BuffIconListRoot; }

/// `factor` multiplies the cost, the cycle or the profit.
std::string PowerText(const std::string& buffType, float factor) {
    // A cost factor of 0.75 gives 100 - 75, so 25%; a cycle factor of 0.5 gives 1 / 0.5, so X2. An
    // unknown type gives an empty text.
    if (buffType == "ReducePrice") return GameState::FormatFloat(100 - factor * 100) + "%";
    if (buffType == "ProfitSpeed") return "X" + GameState::FormatFloat(1 / factor);
    return buffType == "ProfitBoost" ? "X" + GameState::FormatFloat(factor) : "";
}

}  // namespace

Ref<ProductBuffIconItem> ProductBuffIconItem::AddToLine(int line, const std::string& key) {
    RemoveFromLine(line, key);
    const Ref<Node> icon = PoolManager::_ins->DequeueInProducts(kPoolKey)._objTran;
    icon->SetParent(IconsOfLine(line));
    icon->SetScale(1);
    return icon->Get<ProductBuffIconItem>();
}

void ProductBuffIconItem::RemoveFromLine(int line, const std::string& key) {
    for (const auto& icon : IconsOfLine(line)->GetAllInChildren<ProductBuffIconItem>(true)) {
        if (icon->buffKey == key) icon->DestoryProductBuffIconItem();
    }
}

void ProductBuffIconItem::Awake() {
    // The object's address makes the timer name unique, so stopping one icon's countdown leaves
    // the others running.
    SchedulerStr = fmt::format("checkDrationTime{}", static_cast<const void*>(this));
    Events::AddEventListener("updateAssetIconData", {this, &ProductBuffIconItem::SetAssetPower});
}

void ProductBuffIconItem::Init(int line, const std::string& key, const std::string& buffPower,
                               const Sprite& productIcon, const Sprite& productIconBuffIcon, bool asset) {
    productionLineId = line;
    buffKey = key;
    isAssets = asset;
    Find<Image>("imgIcon")->SetSprite(productIcon);
    Find<Image>("imgBuffType")->SetSprite(productIconBuffIcon);
    Find<Text>("txtPowerNum")->SetText(buffPower);
    // Clears the countdown of the icon's previous use, which an asset would otherwise keep
    // showing.
    Find<Text>("txtTime")->SetText("");
    if (isAssets) {
        SetAssetPower();
    } else {
        Scheduler().Loop({this, &ProductBuffIconItem::checkDrationTime}, 1, SchedulerStr, TimerPace::Seconds);
    }
}

void ProductBuffIconItem::checkDrationTime() {
    const BaseBuff* buff = GameDataUtils.m_buffNodeList.at(productionLineId).Find(buffKey);
    if (!buff) return;
    Find<Text>("txtTime")->SetText(GameController::NumToHMS(buff->Duration));
    if (buff->Duration <= 0) DestoryProductBuffIconItem();
}

void ProductBuffIconItem::SetAssetPower() {
    // The event reaches the icons of timed buffs too, since Awake subscribes them alike; the flag
    // keeps their power text untouched.
    const PermanentProps* asset = isAssets ? EquipmentRules::FindOwned(buffKey) : nullptr;
    if (!asset) return;
    Find<Text>("txtPowerNum")
        ->SetText(PowerText(GameDataUtils.PropsConfigsDir.at(buffKey).BuffType, asset->CurrentBuffPower));
}

void ProductBuffIconItem::DestoryProductBuffIconItem() {
    // Stopped before the icon is pooled; a tick left running could go on writing to it or pool it
    // a second time.
    Scheduler().UnSchedule(SchedulerStr);
    PoolManager::_ins->EnQueueProductToPool(kPoolKey, {GetNode()});
}
