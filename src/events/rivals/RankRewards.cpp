/*
 * Maps a rank reward's type to its icon, its texts and its payout. RewardPara changes meaning with
 * the type, so each function branches on the type before reading it. Time jumps name a prop, whose
 * length JumpSeconds looks up for the icon and both texts. DealWithReward changes the game's
 * state, while the other functions only describe the reward.
 */
#include "events/rivals/RankRewards.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "game/controller/GameController.h"
#include "rewards/boosters/PermanentMultiplier.h"
#include "state/GameDataUtils.h"
#include "world/hub/MapRoot.h"

namespace {

// These must match the RewardType texts of the reward table exactly, including case.
constexpr char kChest[] = "Chest";
constexpr char kCrystal[] = "Crystal";
constexpr char kMultiplier[] = "Multiplier";
constexpr char kTimeJump[] = "TimeJump";

bool PropOrAssetExist(const std::string& id) { return GameDataUtils.PropsConfigsDir.Find(id) != nullptr; }

/// How long a time jump lasts, or nothing for an id that the table lacks.
std::optional<double> JumpSeconds(const std::string& propID) {
    const PropsConfigs* prop = GameDataUtils.PropsConfigsDir.Find(propID);
    if (!prop) {
        Log::Error("配置表有问题： {}", propID);
        return std::nullopt;
    }
    // BuffPower is taken as a number of seconds.
    return prop->BuffPower;
}

/// "2D" or "8H", for a slot too small for the name.
std::string JumpLength(const std::string& propID) {
    constexpr double kHour = 3600;
    constexpr double kDay = 24 * kHour;
    const std::optional<double> seconds = JumpSeconds(propID);
    if (!seconds) return {};
    // From a full day on the length is given in days: 172800 seconds become "2D" and 43200 become
    // "12H". Exactly 86400 already counts as a day.
    return *seconds >= kDay ? Strings::FromDouble(*seconds / kDay) + "D" : Strings::FromDouble(*seconds / kHour) + "H";
}

}  // namespace

Sprite RankRewards::Icon(const SingleRankReward& reward) {
    if (reward.RewardType == kTimeJump) {
        const std::optional<double> seconds = JumpSeconds(reward.RewardPara);
        // For an unknown prop this is skipped, and the search below finds the general time jump
        // icon.
        if (seconds) return Game().LoadTimeJumpSprite(static_cast<int64_t>(*seconds));
    }
    if (reward.RewardType == kMultiplier) {
        // A parameter that is not a number asks for the sprite of 0.
        return Game().LoadMultipleSprite(Strings::ParseInt(reward.RewardPara).value_or(0));
    }
    constexpr std::pair<const char*, const char*> kIcons[] = {
        {kChest, "Sprite/Activity/activity_icon_deluxechest"},
        {kCrystal, "Sprite/Activity/activity_icon_crystal"},
        {kMultiplier, "Sprite/Activity/activity_icon_multiple"},
        {kTimeJump, "Sprite/Activity/activity_icon_timejump"},
    };
    for (const auto& [kind, path] : kIcons) {
        if (reward.RewardType == kind) return Sprite::Load(path);
    }
    return {};
}

std::string RankRewards::ShortText(const SingleRankReward& reward) {
    // The multiplier shows its points, not RewardNum, so a RewardPara of "3" reads "3x".
    if (reward.RewardType == kMultiplier) return reward.RewardPara + "x";
    if (reward.RewardType == kTimeJump) return JumpLength(reward.RewardPara);
    return std::to_string(reward.RewardNum);
}

std::string RankRewards::LongText(const SingleRankReward& reward) {
    const auto text = [](std::string_view key) { return GameDataUtils.GetUnitLanguageStr(key); };
    const std::string& kind = reward.RewardType;
    if (kind == kChest) return text("DELUXE CHEST");
    if (kind == kCrystal) return Strings::Format(text("event_taskRewardPanel_crystal"), reward.RewardNum);
    if (kind == kMultiplier) return Strings::Format(text("MULTIPLIER"), reward.RewardPara);
    if (kind == kTimeJump) {
        const std::optional<double> seconds = JumpSeconds(reward.RewardPara);
        // An unknown prop still gets the general name of a time jump, where ShortText leaves its
        // slot blank.
        return seconds ? GameController::TimeJumpName(static_cast<int64_t>(*seconds)) : text("event_timeJump");
    }
    return {};
}

void RankRewards::DealWithReward(const SingleRankReward& reward) {
    const std::string& kind = reward.RewardType;
    if (kind == kChest) {
        Game().m_MapRoot->OpenChestGetReward(reward.RewardPara);
    } else if (kind == kCrystal) {
        // The whole amount is credited in one call; the effect is played apart from it.
        GameController::AddDiamond(reward.RewardNum);
        Game().PlayDiamondFlyEffect(1, {});
    } else if (kind == kMultiplier) {
        const int points = Strings::ParseInt(reward.RewardPara).value_or(0);
        // RewardPara is the size of one grant and RewardNum how often it is made: "3" with 2
        // grants 3 points twice.
        for (int i = 0; i < reward.RewardNum; ++i) PermanentMultiplier::Grant(points);
    } else if (kind == kTimeJump) {
        // Checked before the loop, so an unknown prop is logged once and none is added.
        if (!PropOrAssetExist(reward.RewardPara)) return Log::Error("奖励ID错误： {}", reward.RewardPara);
        for (int i = 0; i < reward.RewardNum; ++i) MapRoot::AddDefineProps(PropsType::Consumable, reward.RewardPara);
    } else {
        Log::Error("===================类型错误======没有=========={}======类型==========", kind);
    }
}
