/*
 * Picks names for analytics events and hands them to SDKSupervisor. GAEvent and GAEventNoKey are
 * the two ways out, and the other methods end in one of them. What they read from GameDataUtils,
 * such as the current world, the rebirth count and the equipped assets, decides the name or holds
 * the event back. The activity events also write there: a flag for a listed name is set as it is
 * sent, so that it isn't sent again while the flag stands.
 */
#include <span>

#include "engine/core/Strings.h"
#include "game/controller/GameController.h"
#include "platform/sdk/SDKSupervisorDemo.h"
#include "state/GameDataUtils.h"

namespace {

struct GrowthBucket {
    double below;
    const char* name;
};

// Inclusive: a rebirth count of 20 still uses the early table, 21 the late one.
constexpr int kEarlyRebirths = 20;

/// The last bucket of each takes whatever is left.
constexpr GrowthBucket kEarlyGrowth[]{{2, "reset_before20_2less"},
                                      {5, "reset_before20_2to5"},
                                      {10, "reset_before20_5to10"},
                                      {50, "reset_before20_10to50"},
                                      {0, "reset_before20_50more"}};
constexpr GrowthBucket kLateGrowth[]{
    {2, "reset_after20_2less"},      {5, "reset_after20_2to5"},         {10, "reset_after20_5to10"},
    {50, "reset_after20_10to50"},    {100, "reset_after20_50to100"},    {300, "reset_after20_100to300"},
    {500, "reset_after20_300to500"}, {1000, "reset_after20_500to1000"}, {0, "reset_after20_1000more"}};

// The search leaves out the last bucket, so when no bound is above the growth it ends on that one,
// whose 0 is never compared. The bounds must rise and the span can't be empty. In kEarlyGrowth a
// growth of 5 fails 5 < 5, passes 5 < 10 and gives reset_before20_5to10.
std::string BucketName(std::span<const GrowthBucket> buckets, double growth) {
    return std::find_if(buckets.begin(), buckets.end() - 1, [growth](auto bucket) { return growth < bucket.below; })
        ->name;
}

/// Null for an event that is sent every time.
bool* SentFlag(std::string_view name) {
    using Sent = ActivityDesignData;
    constexpr std::pair<std::string_view, bool Sent::*> kFlags[]{
        {"event_firstProduction", &Sent::event_firstProduction},
        {"event_firstUpgrade", &Sent::event_firstUpgrade},
        {"event_firstMilestone", &Sent::event_firstMilestone},
        {"event_firstManager", &Sent::event_firstManager},
        {"event_firstReset", &Sent::event_firstReset},
        {"event_firstFameUpgrade", &Sent::event_firstFameUpgrade},
        {"event_missionPanel_firstShow", &Sent::event_missionPanel_firstShow},
        {"event_rankPanel_firstShow", &Sent::event_rankPanel_firstShow},
        {"event_mission_firstComplete", &Sent::event_mission_firstComplete},
        {"event_mission_firstReward", &Sent::event_mission_firstReward},
        {"event_score_firstUnlock", &Sent::event_score_firstUnlock},
        {"event_score_firstReward", &Sent::event_score_firstReward},
        {"event_rank_firstReward", &Sent::event_rank_firstReward},
        {"event_entrance_firstClick", &Sent::event_entrance_firstClick},
    };
    for (const auto& [event, flag] : kFlags) {
        // Points into the shared state, so what the caller writes through it marks the event
        // there.
        if (event == name) return &(GameDataUtils.activityDesignData.*flag);
    }
    return nullptr;
}

bool HappensOutsideTheEventWorld(std::string_view name) {
    return name == "event_entrance_firstClick" || name == "event_rank_firstReward" ||
           Strings::Contains(name, "event_rank_reward");
}

}  // namespace

void GameController::GAEvent(const std::string& key, const std::vector<std::string>& arguments) {
    SDKSupervisor::GADesignEvent(key, arguments);
}

void GameController::GAEventNoKey(const std::string& name) { SDKSupervisor::GADesignEvent_NoKey(name); }

void GameController::GAEvent_World(bool isKey, const std::vector<std::string>& names) {
    // The world number is the index into the list; a world past its end sends nothing.
    if (GameDataUtils.CurrentWorld >= std::ssize(names)) return;
    const std::string& name = names[GameDataUtils.CurrentWorld];
    isKey ? GAEvent(name) : GAEventNoKey(name);
}

// World 0 sends the plain name, world 1 the one with map2_ in front, and world 2 inEventWorld. If
// that is empty, world 2 sends nothing.
void GameController::GAEvent_ByWorld(bool isKey, const std::string& name, const std::string& inEventWorld) {
    std::vector<std::string> names{name, "map2_" + name};
    if (!inEventWorld.empty()) names.push_back(inEventWorld);
    GAEvent_World(isKey, names);
}

void GameController::GAEvent_PrestigeWarning(FameStep step) {
    constexpr std::array kNames{"Fame_changeToZero_reset", "Fame_changeToZero_diamondReset",
                                "Fame_changeToZero_fameBuy"};
    constexpr int kOneShownPoint = 1000;
    // The step is used as an index, so kNames must keep the order of FameStep.
    if (GameDataUtils.m_ReSetCount > 0 && TotalPrestige() < kOneShownPoint)
        GAEventNoKey(kNames.at(static_cast<size_t>(step)));
}

void GameController::ReSetMut_GAEvent() const {
    const std::string name = GameDataUtils.m_ReSetCount <= kEarlyRebirths ? BucketName(kEarlyGrowth, NextPrestigeMut)
                                                                          : BucketName(kLateGrowth, NextPrestigeMut);
    GAEvent_ByWorld(false, name);
}

void GameController::CheckGAEvent() {
    int highestLevel = 1;
    for (const PermanentProps& asset : GameDataUtils.PermanentPropsList) {
        // Counted before the skip below, so assets that aren't equipped or have no config still
        // raise the level.
        highestLevel = std::max(highestLevel, asset.CurrentLevel);
        const PropsConfigs* config = GameDataUtils.PropsConfigsDir.Find(asset.StrId);
        if (!asset.IsEquip || !config) continue;
        if (config->BuffType == "ProfitBoost") GAEvent("asset_login_profit");
        if (config->BuffType == "ReducePrice") GAEvent("asset_login_discount");
        if (config->BuffType == "ProfitSpeed") GAEvent("asset_login_speed");
    }
    GAEvent("asset_login_highLevel_" + std::to_string(highestLevel));
}

void GameController::ActivityDesignData_Statistics(const std::string& name) {
    if (GameDataUtils.ActivityCount > 1) return;
    if (!GameDataUtils.IsEventWorld() && !HappensOutsideTheEventWorld(name)) return;
    bool* sent = SentFlag(name);
    // A name without a flag goes out each time. Otherwise the exchange sets the flag and yields
    // its old value, so only the first call sends. The returns above come first, so an event held
    // back doesn't use up its flag.
    if (!sent || !std::exchange(*sent, true)) GAEventNoKey(name);
}
