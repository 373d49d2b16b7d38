/*
 * Decides which score rewards may be claimed, pays them, and supplies their icon, name and count.
 * Claim asks CanClaim, which combines the running event, the player's score and the saved marks;
 * it then sets the mark and passes the reward to DealWithReward, which branches on RewardType. The
 * marks live in GameDataUtils and are indexed by reward ID, so an ID must keep its meaning for as
 * long as they are kept.
 */
#include "events/missions/ScoreTrack.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "events/schedule/ActivityController.h"
#include "game/controller/GameController.h"
#include "rewards/boosters/PermanentMultiplier.h"
#include "state/GameDataUtils.h"
#include "world/hub/MapRoot.h"

namespace ScoreTrack {
namespace {

constexpr char kCrystal[] = "Crystal";
constexpr char kTicket[] = "Ticket";
constexpr char kTimeJump[] = "timeJump";
constexpr char kCash[] = "Cash";
constexpr char kMultiple[] = "Multiple";
/// The "TJ-" before a time jump's length.
constexpr size_t kPropPrefixLength = 3;

struct Look {
    std::string_view kind;
    const char* icon;
    const char* nameKey;
};

// LookOf falls back to the first entry, so diamonds must stay at the top.
constexpr Look kLooks[] = {
    {kCrystal, "Sprite/Activity/activity_icon_crystal", "CrystalName"},
    {kTicket, "Sprite/Activity/activity_icon_ticket", "GoldTickets"},
    {kTimeJump, "Sprite/Activity/activity_icon_timejump", "event_timeJump"},
    {kCash, "Sprite/Activity/activity_icon_cash", "cash"},
    {kMultiple, "Sprite/Activity/activity_icon_multiple", "MULTIPLIER"},
};

const Look& LookOf(const MissionScoreReward& reward) {
    const Look* look = std::ranges::find(kLooks, reward.RewardType, &Look::kind);
    if (look != std::end(kLooks)) return *look;
    Log::Error("===奖励类型不对==={}==转为给钻石 ", reward.RewardType);
    return kLooks[0];
}

// Power 6 and number 5 give 5,000,000.
BigInteger Amount(const MissionScoreReward& reward) {
    return BigInteger::Pow(10, reward.RewardPower) * reward.RewardNum;
}

// Text that is not a number counts as 0 points.
int MultiplierPoints(const MissionScoreReward& reward) { return Strings::ParseInt(reward.RewardPara).value_or(0); }

void DealWithReward(const MissionScoreReward& reward) {
    const std::string& kind = reward.RewardType;
    if (kind == kTicket) {
        GameController::AddGoldTicket(reward.RewardNum);
        Game().PlayTicketFlyEffect(1, {});
    } else if (kind == kTimeJump) {
        if (!GameDataUtils.PropsConfigsDir.contains(reward.RewardPara))
            return Log::Error("奖励ID错误： {}", reward.RewardPara);
        for (int i = 0; i < reward.RewardNum; ++i) MapRoot::AddDefineProps(PropsType::Consumable, reward.RewardPara);
    } else if (kind == kCash) {
        if (reward.RewardNum == 0) Log::Error("Score reward {} pays no money", reward.ID);
        GameController::ADDMoney(Amount(reward));
    } else if (kind == kMultiple) {
        // One grant for each unit of RewardNum, so 2 rewards of 50 points add up to the 100 that
        // CountText shows.
        for (int i = 0; i < reward.RewardNum; ++i) PermanentMultiplier::Grant(MultiplierPoints(reward));
    } else {
        if (kind != kCrystal) Log::Error("============= 没有这个奖励类型6 {} =========转为给钻石", kind);
        GameController::AddDiamond(reward.RewardNum);
        Game().PlayDiamondFlyEffect(1, {});
    }
}

}  // namespace

// Reaching the threshold is enough: at 100 points a score of 100 unlocks the reward and 99 does
// not.
bool IsUnlocked(const MissionScoreReward& reward) {
    return reward.UnlockPoint <= static_cast<float>(GameDataUtils.playerScore);
}

// The list grows as rewards are claimed, so an ID past its end means not claimed yet. IDs count
// from 0; a negative one would make at() throw.
bool IsClaimed(const MissionScoreReward& reward) {
    const std::vector<bool>& claimed = GameDataUtils.missionSocreRewardStateList;
    return reward.ID < std::ssize(claimed) && claimed.at(reward.ID);
}

bool CanClaim(const MissionScoreReward& reward) {
    return ActivityController::Instance().isInActivity && IsUnlocked(reward) && !IsClaimed(reward);
}

bool Claim(const MissionScoreReward& reward) {
    if (!CanClaim(reward)) return false;
    std::vector<bool>& claimed = GameDataUtils.missionSocreRewardStateList;
    // The gap is filled with false: claiming ID 5 in a list of 3 makes it 6 long, with 3 and 4
    // still unclaimed.
    if (reward.ID >= std::ssize(claimed)) claimed.resize(reward.ID + 1);
    // Marked before the payment, so code that the payout sets off already finds CanClaim false.
    claimed.at(reward.ID) = true;
    DealWithReward(reward);
    return true;
}

// A time jump takes its picture from the configured prop's BuffPower. If the prop is not
// configured, the general time jump icon from kLooks serves instead.
Sprite Icon(const MissionScoreReward& reward) {
    const PropsConfigs* jump =
        reward.RewardType == kTimeJump ? GameDataUtils.PropsConfigsDir.Find(reward.RewardPara) : nullptr;
    if (jump) return Game().LoadTimeJumpSprite(static_cast<int64_t>(jump->BuffPower));
    if (reward.RewardType == kMultiple) return Game().LoadMultipleSprite(MultiplierPoints(reward));
    return Sprite::Load(LookOf(reward).icon);
}

std::string Name(const MissionScoreReward& reward) {
    const PropsConfigs* jump =
        reward.RewardType == kTimeJump ? GameDataUtils.PropsConfigsDir.Find(reward.RewardPara) : nullptr;
    if (jump) return GameController::TimeJumpName(static_cast<int64_t>(jump->BuffPower));
    return Strings::Format(GameDataUtils.GetUnitLanguageStr(LookOf(reward).nameKey), CountText(reward));
}

std::string CountText(const MissionScoreReward& reward) {
    // "TJ-4h" gives "4H". The min keeps substr from throwing on a text shorter than the prefix,
    // which gives an empty string.
    if (reward.RewardType == kTimeJump) {
        return Strings::ToUpper(reward.RewardPara.substr(std::min(kPropPrefixLength, reward.RewardPara.size())));
    }
    if (reward.RewardType == kMultiple) return std::to_string(reward.RewardNum * MultiplierPoints(reward));
    // Cash takes this way even at power 0, where Amount is RewardNum itself.
    if (reward.RewardType == kCash || reward.RewardPower != 0)
        return GameController::ShowBigInteger(Amount(reward), false);
    return std::to_string(reward.RewardNum);
}

}  // namespace ScoreTrack
