/*
 * Decides whether a mail's reward is valid, pays it and finds its picture, all by the reward's
 * type string. SafeCheck is the gate: it looks prop ids up in the configs and multipliers in a
 * fixed list, and Pay runs it again before granting anything. IconOf does not run it, so its
 * branches cope with unknown ids and numbers themselves and may return an empty sprite.
 */
#include "social/mail/MailContent.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "game/controller/GameController.h"
#include "rewards/boosters/PermanentMultiplier.h"
#include "state/GameDataUtils.h"
#include "world/hub/MapRoot.h"

namespace MailContent {
namespace {

// The message in CheckMultiple spells out these numbers too, so the two must change together.
constexpr std::array kMultiples{3, 12, 27, 60};
/// Props and multipliers are granted one by one, so a wild count must not hang the game.
constexpr int kMostGrants = 1000;
constexpr int kFlightSize = 1;

// These three types carry a prop id in RewardContext, so they share one check and one way of being
// paid.
bool IsProp(const RewardDateEmail& reward) {
    return reward.RewardType == "TimeJump" || reward.RewardType == "prop" || reward.RewardType == "Asset";
}

bool CheckProp(const std::string& id) {
    if (GameDataUtils.PropsConfigsDir.contains(id)) return true;
    Log::Error("============= 道具ID错误 {} =================", id);
    return false;
}

// Text that is no number fails just like a number outside the list, and only the message differs:
// "12" passes, "13" and "abc" do not.
bool CheckMultiple(const std::string& text) {
    const std::optional<int> points = Strings::ParseInt(text);
    if (points && std::ranges::find(kMultiples, *points) != kMultiples.end()) return true;
    Log::Error("============= 永久倍数错误 {} {}", text,
               points ? "==========只能是3 12 27 60=======" : "=================");
    return false;
}

// An id missing from PermanentPropsID counts as consumable, even one that no config knows, so the
// id has to be checked beforehand.
PropsType KindOfProp(const std::string& id) {
    const std::vector<std::string>& equipment = GameDataUtils.PermanentPropsID;
    return std::ranges::find(equipment, id) == equipment.end() ? PropsType::Consumable : PropsType::Permanent;
}

Sprite PropIcon(const std::string& id) {
    const PropsConfigs* prop = GameDataUtils.PropsConfigsDir.Find(id);
    if (!prop) {
        Log::Error("配置的id错误： {}", id);
        return {};
    }
    // The loop does not stop at a match, so the last chest item with this id decides the type.
    std::string type;
    for (const ChestRewaradItem& item : GameDataUtils.AllChestRewardConfigsList) {
        if (item.StrId == id) type = item.Type;
    }
    // A BuffTarget of 3 loads production icon 2, whereas a special item's icon name joins the
    // unchanged BuffTarget to BuffType.
    if (type == "Usable") return GameController::LoadProductionIcon(prop->BuffTarget - 1);
    if (type == "Special") return Game().LoadAssetIconSprite(std::to_string(prop->BuffTarget) + prop->BuffType);
    if (type.empty()) Log::Error("获取道具资产icon失败,宝箱中没有这个id");
    return {};
}

}  // namespace

std::string TextOf(const std::string& key) {
    const bool isKnown = GameDataUtils.HasLanguageStr(key, LanugageChunk::Mail);
    return isKnown ? GameDataUtils.GetUnitLanguageStr(key, LanugageChunk::Mail) : key;
}

bool IsFinished(const MailSaveInfo& mail) { return mail.IsLink ? mail.IsAlreadyRead : mail.IsAlreadyGetReward; }

bool SafeCheck(const RewardDateEmail& reward) {
    // Zero passes the check; for props and multipliers Pay then runs its loop no times.
    if (reward.RewardNum < 0) {
        Log::Error("A mail's reward has the negative amount {}", reward.RewardNum);
        return false;
    }
    if (reward.RewardType == "GoldTicket" || reward.RewardType == "Diamond") return true;
    if (IsProp(reward)) return CheckProp(reward.RewardContext);
    if (reward.RewardType == "Multiple") return CheckMultiple(reward.RewardContext);
    Log::Error("============= 没有这个奖励类型，邮件奖励报错 {} =================", reward.RewardType);
    return false;
}

void Pay(const RewardDateEmail& reward) {
    const std::string& context = reward.RewardContext;
    if (!SafeCheck(reward)) return Log::Error("奖励ID错误： {}", context);
    // Limits the loops only: 5000 props are paid as 1000, while tickets and diamonds are added in
    // one call with the full amount.
    const int grants = std::min(reward.RewardNum, kMostGrants);
    if (reward.RewardType == "GoldTicket") {
        GameController::AddGoldTicket(reward.RewardNum);
        Game().PlayTicketFlyEffect(kFlightSize, {});
    } else if (reward.RewardType == "Diamond") {
        GameController::AddDiamond(reward.RewardNum);
        Game().PlayDiamondFlyEffect(kFlightSize, {});
    } else if (IsProp(reward)) {
        for (int i = 0; i < grants; ++i) MapRoot::AddDefineProps(KindOfProp(context), context);
    } else {
        // SafeCheck has parsed this same text already, so the optional is sure to hold a value.
        for (int i = 0; i < grants; ++i) PermanentMultiplier::Grant(*Strings::ParseInt(context));
    }
}

Sprite IconOf(const RewardDateEmail& reward) {
    const std::string& type = reward.RewardType;
    if (type == "GoldTicket") return Game().LoadTurntableRealIcon("Ticket0");
    if (type == "Diamond") return GameController::LoadAtlasSprite(TexturePackPath::SingleIcon, "main_icon01", 0);
    if (type == "TimeJump") {
        const PropsConfigs* jump = GameDataUtils.PropsConfigsDir.Find(reward.RewardContext);
        return jump ? Game().LoadTimeJumpSprite(static_cast<int64_t>(jump->BuffPower)) : Sprite();
    }
    if (type == "Multiple") return Game().LoadMultipleSprite(Strings::ParseInt(reward.RewardContext).value_or(0));
    return IsProp(reward) ? PropIcon(reward.RewardContext) : Sprite();
}

}  // namespace MailContent
