/*
 * Spends the consumable props held in GameDataUtils.ConsumablePropsDir. Use finds a prop's config,
 * applies its effect, takes one from the stock and then announces the change. A time jump is
 * turned into money and paid at once, while the other kinds handled here become buffs in MapRoot.
 * The stock stores one less than the number held, and whatever shows or changes it must keep to
 * that.
 */
#include "rewards/props/PropInventory.h"

#include "engine/core/Log.h"
#include "framework/events/CEventMonitor.h"
#include "game/controller/GameController.h"
#include "state/GameDataUtils.h"
#include "world/hub/MapRoot.h"

namespace {

void AddBuff(const char* buffId, const PropsConfigs& prop) {
    // BuffTarget counts from one and the buff takes an index from zero, so target 1 becomes 0.
    // PropRow shifts it in the same way.
    MapRoot::Instance()->AddDefineBuff(buffId, prop.BuffPower, prop.BuffTarget - 1, prop.BuffDuration, false, true);
}

void Apply(const PropsConfigs& prop) {
    if (PropInventory::IsTimeJump(prop)) {
        const BigInteger money = PropInventory::ValueOf(prop);
        if (money.IsZero()) Log::Error(" rewardNum ==0");
        // For a time jump, BuffPower is its length in seconds: 7200 stands for two hours. A
        // fraction is cut off.
        PropInventory::PayTimeJump(money, static_cast<int64_t>(prop.BuffPower));
    } else if (prop.BuffType == "ProfitBoost") {
        AddBuff("PropsProfit", prop);
    } else if (prop.BuffType == "ReducePrice") {
        AddBuff("PropsDiscount", prop);
    } else if (prop.BuffType == "AddCount") {
        AddBuff("AddExtraLevel", prop);
        Game().UpdateExpand();
    }
}

}  // namespace

std::string PropInventory::HourJumpId(int hours) { return fmt::format("TJ-{}h", hours); }

bool PropInventory::IsTimeJump(const PropsConfigs& prop) { return prop.BuffType == "timeJump"; }

BigInteger PropInventory::ValueOf(const PropsConfigs& timeJump) {
    return MapRoot::CaculateBoosterReward(Truncate(timeJump.BuffPower));
}

std::vector<ConsumableProps> PropInventory::UsableHere() {
    std::vector<ConsumableProps> usable = GameDataUtils.ConsumablePropsDir;
    // Filters a copy, so the stock keeps what is left out here. Props without a config are dropped
    // because the rows and Use look the config up with at() and need it to exist.
    std::erase_if(usable, [](const ConsumableProps& held) {
        const PropsConfigs* prop = GameDataUtils.PropsConfigsDir.Find(held.StrId);
        return !prop || (!GameDataUtils.IsMainWorld() && !IsTimeJump(*prop));
    });
    return usable;
}

void PropInventory::Use(const std::string& id) {
    Apply(GameDataUtils.PropsConfigsDir.at(id));
    RemoeveRewardProp(id);
    // Sent last, so that the list refills from the stock as it is after the removal.
    Events::DisPatchEvent(kChangedEvent);
}

void PropInventory::RemoeveRewardProp(const std::string& id) {
    std::vector<ConsumableProps>& inventory = GameDataUtils.ConsumablePropsDir;
    const auto held = std::ranges::find(inventory, id, &ConsumableProps::StrId);
    if (held == inventory.end()) return;
    // CurrentNumb is one less than the number held. A stored 1 means two props, and using one
    // leaves 0, which is still one prop. The next use gives -1, and the entry goes.
    if (--held->CurrentNumb < 0) inventory.erase(held);
    Events::DisPatchEvent("UpdatePropBtnShow");
}

void PropInventory::PayTimeJump(const BigInteger& money, int64_t seconds) {
    GameController::ADDMoney(money);
    // The prop that it uses up is stored, so a kill must not leave the prop gone and its money not yet saved.
    Game().SaveSoonForAPurchase();
    Game().OpenGetTimeJumpAndMorePrestigePanel(kMoneyReward, money, {}, seconds);
}
