#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/BigInteger.h"

/// The kinds of event mission.
namespace MissionType {
inline constexpr char Normal[] = "Normal";
inline constexpr char Special[] = "Special";
inline constexpr char Pay[] = "Pay";
}  // namespace MissionType

/// What a mission counts.
namespace MissionQuestType {
inline constexpr char productionLevel[] = "productionLevel";
inline constexpr char productionUpgrade[] = "productionUpgrade";
inline constexpr char stockCash[] = "stockCash";
inline constexpr char claimCash[] = "claimCash";
inline constexpr char spendCash[] = "spendCash";
inline constexpr char claimFame[] = "claimFame";
inline constexpr char stockFame[] = "stockFame";
inline constexpr char managerUpgrade[] = "managerUpgrade";
}  // namespace MissionQuestType

/// A row of a mission table.
struct JsonData_Mission {
    int questId = 0;
    int scoreCondition = 0;
    std::string questType;
    int questTarget = 0;
    int finishNum = 0;
    int finishIndex = 0;
    int score = 0;
    std::string rewardType;
    int rewardNum = 0;
    int rewardUnit = 0;
    int timeLimit = 0;
    std::string missionType;
};

struct JsonData_Mission_List {
    std::vector<JsonData_Mission> data;
};

/// A step of an event's score track.
struct MissionScoreReward {
    int ID = 0;
    float UnlockPoint = 0;
    std::string RewardType;
    std::string RewardPara;
    int RewardNum = 0;
    int RewardPower = 0;
};

struct MissionScoreReward_List {
    std::vector<MissionScoreReward> data;
};

/// The player's progress in one mission.
struct MissionState {
    int ID = 0;
    BigInteger progress;
    bool isFinish = false;
    std::string missionType;
    int64_t remainTime = 0;

    /// Its key in missionStateDict.
    std::string Key() const { return std::to_string(ID) + missionType; }
};

/// The name and pictures of an event world.
struct ActivityPageConfigs {
    int ActivityID = 0;
    std::string IconName;
    /// A key of the Event chunk.
    std::string LanguageEvent;
    std::string PanelImgName;
};

/// Each flag says that the analytics event of its name has been sent.
struct ActivityDesignData {
    bool event_firstProduction = false;
    bool event_firstUpgrade = false;
    bool event_firstMilestone = false;
    bool event_firstManager = false;
    bool event_firstReset = false;
    bool event_firstFameUpgrade = false;
    bool event_missionPanel_firstShow = false;
    bool event_rankPanel_firstShow = false;
    bool event_mission_firstComplete = false;
    bool event_mission_firstReward = false;
    bool event_score_firstUnlock = false;
    bool event_score_firstReward = false;
    bool event_rank_firstReward = false;
    bool event_entrance_firstClick = false;
};

/// A level of the monthly pass.
struct BattlePassConfigs {
    int passLV = 0;
    float expNeed = 0;
    /// "null" where the level has no free reward.
    std::string freeRewardType;
    std::string freeRewardNum;
    std::string payRewardType1;
    std::string payRewardType2;
    int payRewardNum1 = 0;
    int payRewardNum2 = 0;
};

struct UserBattlePassData {
    float AllScore = 0;
    /// The paid track is open.
    bool isUnlockAdvanced = false;
    int currentStage = 0;
};

/// Whether the reward of one level of one track was taken.
struct BattlePassRewardData {
    /// Its position in the track.
    int rewardID = 0;
    int rewardLv = 0;
    /// The name of its item in the panel, or "null".
    std::string rewardName;
    bool isObtain = false;
};

/// A timed promotion. Times are time indexes, lengths are seconds.
struct GameEventData {
    std::string EventID;
    /// "X4BUFF", "Recharge_discount", "Booster_discount" or "GIFT".
    std::string EventType;
    std::string ChildEventID;
    int Version = 0;
    /// A new Version replaces the saved window.
    bool DataCover = false;
    /// The first start in local time, as "2026_1_31_0_0_0"; "-1" for never.
    std::string EventStartTime;
    /// The current or next window.
    int64_t EventStartDataTime = 0;
    int64_t EventEndDateTime = 0;
    int64_t EventDuration = 0;
    /// What was left of the window at the last check.
    int64_t CurrentDuration = 0;
    /// From the start of one window to the start of the next.
    int64_t EventCD = 0;
    bool Active = false;
    bool IsLoop = false;
};

/// A promotion's pictures, under "EventTextures/", and its texts, as keys of the unit chunk.
struct GameEventDisplayConfigs {
    std::string EntranceSpriteName;
    std::string EventoverSpriteName;
    std::string ADSpriteName;
    std::string BannerSpriteName;
    std::string OverSpriteName;
    std::string ADTitleKey;
    std::string DescriptionKey;
    std::string BtnTextKey;
};

/// What a promotion does to each row of a shop, and whether the row gets a tag.
struct ChildEventData {
    std::vector<std::string> ValueList;
    std::vector<bool> ShowTagList;
};
