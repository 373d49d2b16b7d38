/*
 * Sells a limited-time pack whose rewards are looked up in the item catalogue. OpenUpdatePanelInfo
 * copies the pack's row, starts the main world's clock if it has run out, fills the widgets and
 * refreshes the countdown each second. A purchase marks the pack as bought in the current world,
 * grants all goods at once and only then chains the pop-ups, so the goods don't depend on the
 * pop-ups being dismissed. The buy button and the stored purchase state together keep a pack from
 * being bought twice.
 */
#include "social/shop/UI_CommonPack_Mono.h"

#include "engine/core/Strings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/controller/GameController.h"
#include "social/shop/ShopArt.h"
#include "state/GameDataUtils.h"
#include "world/hub/MapRoot.h"

REGISTER_COMPONENT(UI_CommonPack_Mono);

namespace {

// Starting and stopping the countdown must use the same key, or the loop would go on after the
// panel leaves.
constexpr char kCountdownKey[] = "CommonPackUpdateActivityTime";
constexpr int kBought = 2;

/// The analytics of each kind of pack, which the first digit of its id tells.
struct PackKind {
    char digit;
    const char* pressed;
    const char* bought;
};
constexpr PackKind kPackKinds[] = {
    {'1', "FreePlayerPack_PayClick", "FreePlayerPack_PaySuccess"},
    {'2', "PayPlayerPack_PayClick", "PayPlayerPack_PaySuccess"},
    {'3', "event_Gift_Shop_buyBtn_Click", "event_Gift_Shop_Buy_success"},
};

// Sends both events of the matching kind together. Id 203 starts with '2' and so reports the
// PayPlayerPack pair; an id with another first digit reports nothing.
void ReportPurchase(int packId) {
    for (const PackKind& kind : kPackKinds) {
        if (kind.digit != std::to_string(packId).front()) continue;
        GameController::GAEvent(kind.pressed);
        GameController::GAEvent(kind.bought);
    }
}

/// One of a pack's rewards, as the item catalogue describes it.
struct PackReward {
    // The reward's position in the pack, 0 to 2, which is also its index in m_Slots.
    size_t slot;
    AllItemInfo item;
    int count;

    bool Is(std::string_view kind) const { return Strings::Contains(item.ItemName, kind); }
};

// The result follows the catalogue's order, not the pack's, which is why each reward carries its
// slot. A type the catalogue lacks is left out, and a type used in two slots gives two rewards.
std::vector<PackReward> RewardsOf(const DiscountPackItemInfo& pack) {
    const std::array types{pack.RewardType1, pack.RewardType2, pack.RewardType3};
    const std::array counts{pack.RewardNum1, pack.RewardNum2, pack.RewardNum3};
    std::vector<PackReward> rewards;
    for (const AllItemInfo& item : GameDataUtils.AllItemInfoList) {
        for (size_t slot = 0; slot < types.size(); ++slot) {
            if (item.ItemID == types[slot]) rewards.push_back({slot, item, counts[slot]});
        }
    }
    return rewards;
}

struct Goods {
    int diamonds = 0;
    int multiple = 0;
    std::string timeJump;
};

// Sorts rewards by what their item names contain; the first kind that matches decides. Amounts are
// set, not summed, so of two diamond rewards the one later in the catalogue counts.
Goods GoodsOf(const DiscountPackItemInfo& pack) {
    Goods goods;
    for (const PackReward& reward : RewardsOf(pack)) {
        if (reward.Is("Diamond")) {
            goods.diamonds = reward.count;
        } else if (reward.Is("Multiplier")) {
            goods.multiple = reward.count;
        } else if (reward.Is("TJ-")) {
            goods.timeJump = reward.item.ItemName;
        }
    }
    return goods;
}

/// Where this world records whether its pack has been bought. The underground has no pack.
int* PurchaseState() {
    if (GameDataUtils.IsEventWorld()) return &GameDataUtils.isBuyGiftActivity;
    return GameDataUtils.IsMainWorld() ? &GameDataUtils.isBuyGift : nullptr;
}

void Grant(const Goods& goods) {
    // Unlike PermanentMultiplier::Grant, a pack adds to the neutral 1 and leaves the lines' skin alone.
    int& multiplier = GameDataUtils.m_BoosterSaveData.AllBoosterMultiplyNum;
    multiplier += goods.multiple;
    // Passes on the new total, not the pack's share: a stored 1 and a pack of 5 give 6.
    MapRoot::AddProfitMulAllLine(multiplier);
    GameController::AddDiamond(goods.diamonds);
    if (!goods.timeJump.empty()) MapRoot::AddDefineProps(PropsType::Consumable, goods.timeJump);
    GameDataUtils.IsPurchaser = true;
    Game().SaveSoonForAPurchase();
}

// The steps are built from last to first, because each captures the one after it. They run as
// multiplier, diamonds, time jump if there is one, then `then`. Everything is captured by value,
// since the pop-ups are dismissed after this call has returned.
void ShowGoods(const Goods& goods, const Callback<>& then) {
    const auto showTimeJump = [goods, then] {
        goods.timeJump.empty() ? then() : Game().OpenUpdateDayJumpTimePanel(1, then, goods.timeJump);
    };
    const auto showDiamonds = [goods, showTimeJump] {
        Game().OpenGetDiamondPanel(goods.diamonds, ShopArt::kPlainPack, {&Game(), showTimeJump});
    };
    Game().GiftBagType(kMultipleReward, goods.multiple, {&Game(), showDiamonds});
}

}  // namespace

void UI_CommonPack_Mono::Awake() {
    UI_CommonPack_tcfp::Awake();
    GameController::WireButton(btnClose, {this, &UI_CommonPack_Mono::ClosePanel});
    GameController::WireButton(btnBuy, {this, &UI_CommonPack_Mono::OnBtnBuyClick});
}

void UI_CommonPack_Mono::OpenUpdatePanelInfo(int gitfID) {
    for (const DiscountPackItemInfo& pack : GameDataUtils.DiscountPackItemInfoList) {
        if (pack.PackID == gitfID) discountPackItemList = pack;
    }
    // An id of 0 means that no pack has been found, now or earlier, so there is nothing to show.
    if (discountPackItemList.PackID == 0) return CloseAtOnce();
    // The festival's pack runs on the festival's clock: starting the main world's here would bring back an offer
    // that has run out there.
    float& secondsLeft = GameDataUtils.currentMainWorldGiftBagTime;
    // Only a clock that has run out is started. Reopening the panel with 120 seconds left keeps
    // those 120.
    if (GameDataUtils.IsMainWorld() && secondsLeft <= 0)
        secondsLeft = static_cast<float>(discountPackItemList.PackTime);
    ShowPack();
    Scheduler().Loop({this, &UI_CommonPack_Mono::UpdateActivityTime}, 1, kCountdownKey, TimerPace::Seconds);
}

void UI_CommonPack_Mono::ShowPack() const {
    const DiscountPackItemInfo& pack = discountPackItemList;
    imgTopic->SetSprite(GameController::LoadEventSprite(pack.PackImg, 1));
    txtTitle->SetKey(pack.EventNameKey);
    txt_FakeCost->SetText(pack.FakeCost);
    txtBuy->SetText(GameController::PriceText(pack.PackCost));
    for (const PackReward& reward : RewardsOf(pack)) {
        const Slot& slot = m_Slots[reward.slot];
        // Only diamonds show their count in the caption, as in "X100".
        const std::string count = reward.Is("Diamond") ? "X" + std::to_string(reward.count) : "";
        slot.picture->SetSprite(Game().LoadItemSprite(reward.item, reward.count));
        slot.caption->SetText(GameDataUtils.GetUnitLanguageStr(reward.item.ItemName) + count);
    }
    const int* state = PurchaseState();
    // With no purchase state to consult, the button stays enabled.
    btnBuy->SetInteractable(!state || *state != kBought);
}

void UI_CommonPack_Mono::UpdateActivityTime() const {
    const GameState& state = GameDataUtils;
    // The underground has neither clock, so the text is left as it is.
    if (!state.IsEventWorld() && !state.IsMainWorld()) return;
    const float seconds = state.IsEventWorld() ? state.currentGiftBagTime : state.currentMainWorldGiftBagTime;
    txtCountdown->SetText(GameController::NumToHMS(std::max(seconds, 0.0f)));
}

void UI_CommonPack_Mono::OnBtnBuyClick() {
    if (!btnBuy->IsInteractable()) return;
    btnBuy->SetInteractable(false);
    // Marked before Grant asks for a save, so that the state already holds the mark by then.
    if (int* state = PurchaseState()) *state = kBought;
    ReportPurchase(discountPackItemList.PackID);
    const Goods goods = GoodsOf(discountPackItemList);
    Grant(goods);
    ShowGoods(goods, {this, &UI_CommonPack_Mono::ClosePanel});
}

void UI_CommonPack_Mono::OnExitMoveType() {
    Scheduler().UnScheduleAll(kCountdownKey);
    UI_CommonPack_tcfp::OnExitMoveType();
}
