/*
 * Changes and checks the player's money, fame, tickets and diamonds, all held in GameDataUtils.
 * Money and fame changes are also reported to the missions, while ticket and diamond changes send
 * events for the texts that show them. The Sub methods don't check the balance, so callers ask the
 * matching Enough method first.
 */
#include "events/missions/MissionController.h"
#include "framework/events/CEventMonitor.h"
#include "game/controller/GameController.h"
#include "state/GameDataUtils.h"

namespace {

/// Saturates rather than overflows.
int Sum(int held, int64_t change) { return Truncate(static_cast<double>(held + change)); }

void ChangeTickets(int64_t change) {
    GameDataUtils.m_CurrentGoldTicket = Sum(GameDataUtils.m_CurrentGoldTicket, change);
    Events::DisPatchEvent("UpdateGoldTicketText");
}

void ChangeDiamonds(int64_t change) {
    GameDataUtils.m_CurrentDiamondNum = Sum(GameDataUtils.m_CurrentDiamondNum, change);
    Events::DisPatchEvent("UpdateDiamondNumText");
    Events::DisPatchEvent("UpdateBoosterPanelDiamondNumText");
}

/// Whatever diamonds or tickets buy is given in the frame that takes their price, so that frame ends with a save, as
/// one that gives goods bought for money does: a kill a second later keeps both.
void KeepTheSpend() {
    // Without a controller the balance still changes, but no save is asked for.
    if (GameController::_instance) Game().SaveSoonForAPurchase();
}

}  // namespace

void GameController::ADDMoney(const BigInteger& amount) {
    const BigInteger earned = amount;  // `amount` may be one of the totals
    GameDataUtils.m_CurrentMoney += earned;
    GameDataUtils.m_LifetimeEarnings += earned;
    GameDataUtils.m_CurrentEraMoney += earned;
    GameDataUtils.m_TotalMoney += earned;
    GameDataUtils.m_AllWorldTotalMoney += earned;
    MissionController::instance().SetProcess(MissionQuestType::stockCash, 0, 0);
    MissionController::instance().SetProcess(MissionQuestType::claimCash, earned);
}

void GameController::SubMoney(const BigInteger& amount) {
    // If `amount` is m_CurrentMoney itself, the subtraction would bring it to zero before
    // spendCash is told what was spent.
    const BigInteger spent = amount;
    GameDataUtils.m_CurrentMoney -= spent;
    MissionController::instance().SetProcess(MissionQuestType::stockCash, 0, 0);
    MissionController::instance().SetProcess(MissionQuestType::spendCash, spent);
}

bool GameController::EnoughMoney(const BigInteger& amount) { return GameDataUtils.m_CurrentMoney >= amount; }

void GameController::ADDPrestige(const BigInteger& amount) {
    const BigInteger earned = amount;
    GameDataUtils.m_CurrentPrestige += earned;
    MissionController::instance().SetProcess(MissionQuestType::claimFame, earned);
    MissionController::instance().SetProcess(MissionQuestType::stockFame, 0, 0);
}

void GameController::ADDExtraPrestige(const BigInteger& amount) { GameDataUtils.m_ExtraPrestige += amount; }

void GameController::SubPrestige(const BigInteger& amount) {
    BigInteger& held = GameDataUtils.m_CurrentPrestige;
    BigInteger& extra = GameDataUtils.m_ExtraPrestige;
    BigInteger spent = amount;
    // Held fame pays if it covers the whole price, then extra fame if that does; only when neither
    // can alone are they combined. With 30 held, 50 extra and a price of 70, extra drops to 0, the
    // remaining 20 leaves 10 held, and 20 is booked.
    if (held >= spent) {
        held -= spent;
    } else if (extra >= spent) {
        extra -= spent;
    } else {
        // Only the part taken from held fame is booked as spent. What saved games yield at a rebirth rests on this.
        spent -= std::exchange(extra, 0);
        held -= spent;
    }
    // Comes after the deduction, because the warning looks at the total that is left.
    GAEvent_PrestigeWarning(FameStep::Purchase);
    GameDataUtils.m_UseEndPrestige += spent;
    MissionController::instance().SetProcess(MissionQuestType::stockFame, 0, 0);
}

bool GameController::EnoughPrestige(const BigInteger& amount) { return TotalPrestige() >= amount; }

BigInteger GameController::TotalPrestige() { return GameDataUtils.m_CurrentPrestige + GameDataUtils.m_ExtraPrestige; }

void GameController::AddGoldTicket(int count) { ChangeTickets(count); }

void GameController::SubGoldTicket(int count) {
    // Widened before the sign changes, since the lowest int has no positive counterpart in an int.
    ChangeTickets(-int64_t{count});
    KeepTheSpend();
}

bool GameController::EnoughTicket(int count) { return GameDataUtils.m_CurrentGoldTicket >= count; }

void GameController::AddDiamond(int count) { ChangeDiamonds(count); }

void GameController::SubDiamond(int count) {
    ChangeDiamonds(-int64_t{count});
    KeepTheSpend();
}

bool GameController::EnoughDiamond(int count) { return GameDataUtils.m_CurrentDiamondNum >= count; }

void GameController::AddLifeMoney() const {
    // Replaces the lifetime earnings with the amount built from addMoney and moneyIndex; it
    // doesn't add to them, and the other totals stay as they are.
    GameDataUtils.m_LifetimeEarnings = GameDataUtils.getBigInteger(addMoney, moneyIndex);
}
