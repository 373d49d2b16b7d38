/*
 * Presents the premium track for sale. Awake adds up its rewards once from the level table, while
 * each opening writes the dates of the current month. Buying is handed to Game, with a callback
 * that closes this view.
 */
#include "events/pass/UIBattlePassPay.h"

#include <map>

#include "engine/core/Clock.h"
#include "events/pass/BattlePass.h"
#include "game/controller/GameController.h"
#include "state/GameDataUtils.h"

REGISTER_COMPONENT(UIBattlePassPay);

namespace {

/// The first and the last day of this month.
std::string getNowData() {
    constexpr char kFormat[] = "yyyy.MM.dd";
    const DateTime now = Clock::Now();
    const DateTime first(now.Year(), now.Month(), 1);
    // Going one month on and one day back finds the last day, whether the month has 28, 30 or 31.
    return first.ToString(kFormat) + "-" + first.AddMonths(1).AddDays(-1).ToString(kFormat);
}

}  // namespace

void UIBattlePassPay::Awake() {
    OnClick("BackGroup/btnClose", &UIBattlePassPay::OnBtnCloseClick);
    OnClick("BackGroup/btn_Buy", &UIBattlePassPay::OnBtnBuyClick);
    ShowTotals();
}

void UIBattlePassPay::OpenUpdatePanelInfo() const {
    SetText("BackGroup/RewardBg/TimeGroup/txt_TimeTips",
            GameDataUtils.GetUnitLanguageStr("BattlePassPay_Time") + getNowData());
    GameController::GAEventNoKey("battlePass_buy_appear");
}

void UIBattlePassPay::ShowTotals() const {
    std::map<std::string, int> totals;
    for (const BattlePassConfigs& level : GameDataUtils.battlePassConfigs) {
        for (const BattlePass::Reward& reward : BattlePass::Rewards(BattlePass::Track::Premium, level.passLV)) {
            // Time jumps of different items share one total: 2 days of one and 3 of another make
            // 5.
            totals[reward.IsTimeJump() ? "TimeJump" : reward.itemID] += reward.count;
        }
    }
    for (const auto& [kind, count] : totals) {
        // The kind is also the node name, so each kind needs a node. "TimeJump" is neither of the
        // two named items, so AmountText treats it as days and gives "5D".
        SetText("BackGroup/RewardBg/" + kind + "/Amount", BattlePass::Reward{kind, count}.AmountText());
    }
}

void UIBattlePassPay::OnBtnCloseClick() {
    GameController::GAEventNoKey("battlePass_buy_closeBtn_click");
    Close();
}

void UIBattlePassPay::OnBtnBuyClick() {
    GameController::GAEventNoKey("battlePass_buy_buyBtn_click");
    Game().BuyAdvancedBattlePass({this, &UIBattlePassPay::OnBtnCloseClick});
}
