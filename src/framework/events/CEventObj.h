#pragma once

#include <string>

#include "engine/core/BigInteger.h"
#include "engine/core/Callback.h"

class JsonObject;
struct BoosterDataInfo;
struct MilestoneData;

/// The payload of every event; each fills only the fields it needs, as in `{.ProductionID = 3, .UpCount = 10}`.
/// It and the records it points at belong to the dispatcher: a listener copies what it wants to keep.
struct CEventObj {
    /// A sub-key, such as which panel to open.
    std::string KeyStr;
    int ProductionID = 0;
    /// A number of levels or items.
    int UpCount = 0;
    /// The buy-quantity mode of the level-up buttons.
    int ExpandByIndex = 0;
    /// A factor in millionths, and its multiplier kind.
    BigInteger ADDProfit;
    std::string ADDProfitType;
    float SpeedUpProfit = 0;
    /// A speed boost ends.
    bool IsRestoreSpeed = false;
    int BoughtVipIndex = 0;
    int BoughtFameIndex = 0;
    const ::MilestoneData* MilestoneData = nullptr;
    int TowerIndex = 0;
    /// The line of a bought counselor.
    int BuyCounselorIndex = 0;
    BigInteger UfoReward;
    const BoosterDataInfo* BoosterData = nullptr;
    BigInteger BoosterReward;
    int MailItemId = 0;
    bool MilestoneTipsClickEnd = false;
    bool IsBuyAll = false;
    bool isOpenRedPoint = false;
    /// "vip", "fame" or "Mail".
    std::string RedPointType;
    bool isOn = false;
    /// To run when the listener has finished.
    Callback<> callback;
    int bannerIndex = 0;
    std::string iconUrl;
    std::string userName;
    /// A player-state document from the game server.
    const JsonObject* GameAllDataFromServer = nullptr;
    int SelectRewardID = 0;
    bool isAnim = false;
};
