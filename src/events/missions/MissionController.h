#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "engine/core/Signal.h"
#include "engine/scene/Coroutine.h"
#include "state/records/EventRecords.h"

/// Deals the missions of an event world and follows their progress. It lasts for one visit to that world.
///
/// The player holds three Normal missions, of which one may be a timed Special, and a Pay mission once the senior line
/// is owned. Each kind's table is split into tiers, and the event score decides from which tier a mission is drawn.
/// Only the states are saved, in GameDataUtils.missionStateDict and in the order of the slots.
class MissionController : public Object {
public:
    static constexpr int kNormalSlots = 3;
    static constexpr int kSlots = kNormalSlots + 1;

    /// Made on first use.
    static MissionController& instance();
    /// On arrival in the world of a running event: takes up the saved missions, or deals the first ones.
    void Init();
    /// On leaving an event world.
    static void Destroy();

    /// Progress reports. They do nothing before Init, and so outside an event world, nor once the event is over.
    void SetProcess(std::string_view questType, int targerID, int addCount);
    /// This one counts whatever the mission's target.
    void SetProcess(std::string_view questType, const BigInteger& addCount);
    /// Moves the Special missions' clocks on.
    void OfflineHandle(int64_t offlineTime);

    /// Draws a mission into slot `replaceID`, or else into a new slot. Any kind but Pay may come out as Special.
    void AddSingleMission(const std::string& _missionType, bool isReplace, int replaceID);
    /// Puts a new mission in the place of one that was claimed or given up.
    void RemoveSingleMission(int questId, std::string _missionType);
    void RefreshAllMission();
    /// Rebuilds the Normal and Special tiers, which refills their pools.
    void ReLoadData();

    static BigInteger GoalOf(const JsonData_Mission& mission);
    static std::string KeyOf(const JsonData_Mission& mission);
    /// Null unless the mission is held. Do not keep the pointer.
    static MissionState* StateOf(const JsonData_Mission& mission);
    /// Sends the analytics event whose name is `step` and the mission's id and kind.
    static void Report(std::string_view step, const JsonData_Mission& mission);

    /// The missions' states as paying `earned` will leave them, told to no one: for a save that writes money that is
    /// still owed as paid, after counting it in the money.
    OrderedMap<std::string, MissionState> StatesOnceEarned(const BigInteger& earned) const;

    /// By slot. The Pay mission is the last.
    std::vector<JsonData_Mission> currentMissionList;
    /// A finished mission waits to be claimed.
    Observable<bool> redPointReactive;

private:
    using Rows = std::vector<JsonData_Mission>;

    void RequestBaseData();
    void BuildTiers(const std::string& kind, const Rows& table);
    void CheckPlayerRank(const std::string& kind);
    void ExcludeCurrentMissionInTempDic();

    JsonData_Mission RandomMission(std::string kind);
    JsonData_Mission GetRandomSingleMission(std::string kind);
    bool SpecialCondition() const;
    bool SpecialMissionAppearCondition() const;
    bool HoldsSpecial() const;

    void GetAllMission();
    void HandleOlderPlayerMission();
    /// Takes up a saved mission, if the player's tier still has it or it is finished.
    bool Resume(const MissionState& saved);
    std::optional<JsonData_Mission> GetAppointSingleMission(const std::string& kind, int questId);
    /// The row, from whichever tier of the kind holds it. The pools stay as they are.
    std::optional<JsonData_Mission> FindInAnyTier(const std::string& kind, int questId);
    void PutStatesInSlotOrder() const;

    bool IsTracking() const;
    void Process(const JsonData_Mission& mission, const BigInteger& amount);
    static bool JudgeMissionState(const BigInteger& progress, const JsonData_Mission& mission);
    void CheckRedPoint();

    void SpecialCalculateTime();
    void OnSpecialLimiteTimeCalculate();
    void TickSpecialMission();

    /// By kind: the score at which each tier begins, the rows of each tier, and the player's tier.
    std::map<std::string, std::vector<int>> jsonData_ScoreDic;
    std::map<std::string, std::vector<Rows>> JsonData_Mission_RankDic;
    std::map<std::string, int> currentScoreRankDic;
    /// By kind: the rows of the player's tier, and the pool of those that have not been drawn yet.
    std::map<std::string, Rows> currentJsonData_Mission_Dic;
    std::map<std::string, Rows> tempJsonData_Mission_Dic;

    /// Its scoreCondition is the score that any Special mission needs.
    JsonData_Mission specialFirstData;
    /// The clock since the last Special mission was drawn, and the countdown of the one that is held.
    Routine specialTimeIDisposable;
    Routine specialLimiteTimeIDisposable;
};
