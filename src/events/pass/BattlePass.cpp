/*
 * Works out the state of the monthly pass from shared fields of GameDataUtils: the level table,
 * the scores, the unlock flag and the claim records. Refresh goes first, because it handles a
 * change of month and sets currentBattlePassLv, on which IsUnlocked, FirstWaitingLevel and Claim
 * depend. Claim checks that the reward still waits, marks its record, grants by level and then
 * saves.
 */
#include "events/pass/BattlePass.h"

#include <algorithm>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/storage/Preferences.h"
#include "game/controller/GameController.h"
#include "state/DBManager.h"
#include "state/GameDataUtils.h"

namespace BattlePass {
namespace {

constexpr char kMonthKey[] = "currBattlePassMonth";
constexpr Track kTracks[] = {Track::Free, Track::Premium};

// Returns the shared list itself, not a copy, so that marks set through it or through FindClaim
// last.
std::vector<BattlePassRewardData>& Claims(Track track) {
    return track == Track::Free ? GameDataUtils.normalRewardData : GameDataUtils.PayRewardData;
}

BattlePassRewardData* FindClaim(Track track, int level) {
    const auto claim = std::ranges::find(Claims(track), level, &BattlePassRewardData::rewardLv);
    return claim == Claims(track).end() ? nullptr : &*claim;
}

bool IsWaiting(Track track, int level) {
    // The last test keeps out levels without a free reward. They would otherwise count as waiting
    // for good, and Claim would call front() on an empty list.
    return IsUnlocked(track, level) && !IsClaimed(track, level) && !Rewards(track, level).empty();
}

/// Older versions kept a key for each claimed reward.
std::string LegacyKey(Track track, int level) {
    return (track == Track::Free ? "NormalRewardItem" : "PayRewardItem") + std::to_string(level);
}

void AdoptLegacyClaims() {
    for (const Track track : kTracks) {
        for (BattlePassRewardData& claim : Claims(track)) {
            const std::string key = LegacyKey(track, claim.rewardLv);
            if (!Preferences::HasKey(key)) continue;
            claim.isObtain = true;
            // Each old key is used up once. If it stayed, it would mark the same level as claimed
            // again after a reset.
            Preferences::DeleteKey(key);
        }
    }
}

void ClearScore() {
    GameDataUtils.activityScore1 = GameDataUtils.activityScore2 = 0;
    for (const char* key : {"ActivityScore2", "ActivityScore3"}) {
        if (Preferences::HasKey(key)) Preferences::SetInt(key, 0);
    }
    DBManager::ClearEarlierActivityScores();
    // The stored claims are deleted before the load, so that the load cannot bring back those of
    // the month before.
    Preferences::DeleteKey("BattlePassRewardData");
    DBManager::LoadBattlePassRewardData();
}

/// The prop that a time jump of the item catalogue stands for.
std::string PropOf(const Reward& reward) {
    const auto item = std::ranges::find(GameDataUtils.AllItemInfoList, reward.itemID, &AllItemInfo::ItemID);
    return item == GameDataUtils.AllItemInfoList.end() ? std::string() : item->ItemName;
}

bool IsOneOf(int level, std::initializer_list<int> levels) { return std::ranges::find(levels, level) != levels.end(); }

void GrantFree(int level, const Reward& reward) {
    // The level, not the item in the reward, chooses the kind of grant. These lists therefore have
    // to change together with the level table.
    if (IsOneOf(level, {1, 3, 7, 9, 13, 15})) {
        Game().GetTimeDefinePropsReward(PropOf(reward), reward.count);
    } else if (IsOneOf(level, {5, 11, 17})) {
        Game().GetDiamondReward(reward.count);
    } else if (level == 19) {
        Game().GetMultipleReward(reward.count);
    }
}

void GrantPremium(int level, const Reward& first, const Reward& second) {
    if (IsOneOf(level, {1, 4})) {
        Game().GetDiamondAndMultipleReward(first.count, second.count);
    } else if (IsOneOf(level, {7, 12, 14, 16, 18})) {
        Game().GetDiamondAndJumpTime(first.count, PropOf(second), second.count);
    } else if (level == 10) {
        Game().GetDiamondAndMultiple(first.count, second.count);
    } else if (level == 20) {
        // The order is turned round here: at level 20 the time jump is the first reward and the
        // multiplier the second.
        Game().GetMultipleAndJumpTime(second.count, PropOf(first), first.count);
    } else if (level < 20) {
        Game().DoubleJumpTime(PropOf(first), first.count, PropOf(second), second.count);
    }
}

}  // namespace

std::string Reward::AmountText() const {
    return std::to_string(count) + (IsTimeJump() ? "D" : itemID == "Multiplier" ? "x" : "");
}

void Refresh() {
    // Runs ahead of the month check, so that old keys are spent on the old month and cannot mark
    // rewards of the new one.
    AdoptLegacyClaims();
    const std::string month = Clock::Now().ToString("yyyy-MM");
    // Only a later month: a clock set back would take the premium track away, and offer the same rewards again.
    const std::string stored = Preferences::GetString(kMonthKey);
    // Year first and a two-digit month make text order match calendar order: "09" sorts before
    // "10" within a year. A missing or unreadable value also starts a new pass.
    if (!DateTime::Parse(stored, "yyyy-MM") || stored < month) {
        Log::Info("clear last month battle pass data {}", month);
        DBManager::ClearBattlePassData();
        ClearScore();
        Preferences::SetString(kMonthKey, month);
    }
    // Comes after the reset, which would wipe the score, and before the level is worked out from
    // it.
    if (GameDataUtils.IsEventWorld()) DBManager::LoadBattlePassScore();

    const std::vector<BattlePassConfigs>& levels = GameDataUtils.battlePassConfigs;
    // The index of the first level still out of reach equals the number of levels reached. With
    // needs of 10, 30 and 60, a score of 35 stops at index 2, so the level is 2; a score of
    // exactly 30 gives 2 as well. The table must be sorted by expNeed, and a score past its end
    // gives the full level count.
    const auto unreached = std::ranges::find_if(
        levels, [](const BattlePassConfigs& level) { return level.expNeed > GameDataUtils.userBattlePass.AllScore; });
    GameDataUtils.currentBattlePassLv = static_cast<int>(unreached - levels.begin());
}

int64_t SecondsLeftInMonth() {
    const DateTime now = Clock::Now();
    return (DateTime(now.Year(), now.Month() + 1, 1).AddSeconds(-1) - now).WholeSeconds();
}

std::vector<Reward> Rewards(Track track, int level) {
    const auto row = std::ranges::find(GameDataUtils.battlePassConfigs, level, &BattlePassConfigs::passLV);
    if (row == GameDataUtils.battlePassConfigs.end()) return {};
    if (track == Track::Premium) {
        // Two entries are returned for each row found, so Claim can use front() and back() as the
        // first and the second reward.
        return {{row->payRewardType1, row->payRewardNum1}, {row->payRewardType2, row->payRewardNum2}};
    }
    if (row->freeRewardType == "null") return {};
    return {{row->freeRewardType, Strings::ParseInt(row->freeRewardNum).value_or(0)}};
}

bool IsUnlocked(Track track, int level) {
    const bool isOpen = track == Track::Free || GameDataUtils.userBattlePass.isUnlockAdvanced;
    return isOpen && level <= GameDataUtils.currentBattlePassLv;
}

bool IsClaimed(Track track, int level) {
    const BattlePassRewardData* claim = FindClaim(track, level);
    return claim && claim->isObtain;
}

std::optional<int> FirstWaitingLevel() {
    for (int level = 1; level <= GameDataUtils.currentBattlePassLv; ++level) {
        if (IsWaiting(Track::Free, level) || IsWaiting(Track::Premium, level)) return level;
    }
    return std::nullopt;
}

void Claim(Track track, int level) {
    if (!IsWaiting(track, level)) return;
    // Marked before the grant, so that a further call for the same reward stops at the check
    // above.
    FindClaim(track, level)->isObtain = true;
    const std::vector<Reward> rewards = Rewards(track, level);
    if (track == Track::Free) {
        GameController::GAEventNoKey("battlePass_freeReward_get_" + std::to_string(level));
        GrantFree(level, rewards.front());
    } else {
        GameController::GAEventNoKey("battlePass_premiumReward_get_" + std::to_string(level));
        GrantPremium(level, rewards.front(), rewards.back());
    }
    Game().SaveSoonForAPurchase();  // kept at once, as goods bought are, and with nothing paid early
}

}  // namespace BattlePass
