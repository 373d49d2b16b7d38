/*
 * Fills in the amounts and settles the payment for the offline dialogs. ShowAmount has to come
 * first, because the diamond offer and the money effect use the amount and size it stores.
 */
#include "mainscreen/offline/OfflineDialog.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "game/controller/GameController.h"
#include "state/GameDataUtils.h"
#include "state/SplitBigIntegerText.h"

void OfflineDialog::ShowAmount(const BigInteger& amount, int flySize) {
    m_Amount = amount;
    moneyFlySize = flySize;
    ShowMoney("BG_offline/BoxCenter/Money", amount);
}

void OfflineDialog::ShowDiamondOffer(int factor) const {
    SetText("BG_offline/OnceGem/BtnTopTips",
            Strings::Format(GameDataUtils.GetUnitLanguageStr("OfflineGemBtnTopTips"), factor));
    SetText("BG_offline/OnceGem/BtnTopTipsGemCost", std::to_string(kDiamondCost));
    ShowMoney("BG_offline/OnceGem/MoneyText", m_Amount * factor);
}

void OfflineDialog::ShowMoney(std::string_view path, const BigInteger& amount) const {
    Find<SplitBigIntegerText>(path)->SetText(amount, true);
}

// The controller pays what it holds as owed; m_Amount is not passed to it and serves here for
// display and the zero check. A zero amount is logged but still collected. A repeated call pays
// nothing, yet closes.
bool OfflineDialog::Collect(std::string_view logIfZero) {
    const bool pays = ActOnce();
    if (pays) {
        if (m_Amount.IsZero() && !logIfZero.empty()) Log::Error("{}", logIfZero);
        Game().CollectOfflineMoney();
        Game().PlayMoneyFlyEffect(GameController::kBelowDialog, moneyFlySize);
    }
    Close();  // last, since reaching the home screen may offer the earnings of another absence
    return pays;
}
