#pragma once

#include <string>

#include "engine/core/Callback.h"

/// A row of the server's leaderboard.
struct FriendItemInfo {
    int rankingIndex = 0;
    std::string nickName;
    std::string headImgUrl;
    /// The score.
    int rankingData = 0;
    int buildId = 0;
    /// 1 on the player's own row.
    int isOwn = 0;
};

/// A friend who accepted an invitation.
struct InviteResultItem {
    std::string nickName;
    std::string headImgUrl;
};

/// A step of the ladder of invite rewards.
struct RewardItemInfo {
    int ID = 0;
    int Success_Number = 0;
    /// "BoosterItem", "Crystal", "Ticket", "ConsumableProps" or "PermanentProps".
    std::string Reward_Type;
    std::string Parameter;
    int Reward_Quantity = 0;
    std::string Explain;
    std::string name_text;
    std::string icon;
};

struct RewardStatus {
    bool b_canGet = false;
    bool b_haveGot = false;
};

/// An achievement that the player is asked to share.
struct ShareItemInfo {
    int ID = 0;
    std::string Type;
    int Trigger_condition = 0;
    std::string Designation;
    std::string Copywriting;
    std::string GIF;
    std::string Publication;
};

/// A share prompt that waits for the home screen. Only the heaviest of those waiting is shown.
struct SharePanelInfo {
    Callback<int> callback1;
    Callback<int, int> callback2;
    /// A key of shareItemInfoDict.
    int parameter1 = 0;
    /// A line, or -1.
    int parameter2 = 0;
    int weight = 0;
};

/// The name under which the analytics service knows one of our events.
struct StatisticsData {
    std::string KeyName;
    std::string KeyValue;
    std::string keyType;
};

/// A local notification's texts, as keys of the unit chunk.
struct NotificationConfig {
    std::string title;
    std::string content;
};

struct Json_PushConfig {
    int ID = 0;
    std::string Type;
    std::string Title;
    std::string Content;
};
