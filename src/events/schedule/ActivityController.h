#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Object.h"
#include "engine/core/OrderedMap.h"
#include "engine/scene/Coroutine.h"
#include "events/rivals/RankRecords.h"

/// A row of the timing table, with the first event's start.
struct ActivityInfo {
    std::string ID;
    std::string EventStartTime;
    std::string EventDuration;
    std::string EventCD;
};

/// The clock of the recurring event, and its board of generated rivals. It outlives every scene.
///
/// A player's first event starts when they become eligible, and a special cooldown may follow it: that is first-play
/// mode. From then on event and cooldown alternate for good. Times are seconds of the device's local clock.
class ActivityController : public Object {
public:
    /// Made on first use.
    static ActivityController& Instance();

    // ---- The schedule (ActivityController.cpp) ----

    /// Loads the lengths of an event and of a cooldown.
    void AnalysisActivityTime();
    void StartFirstActivity();
    /// Sets the schedule and every rival by the clock, and starts or ends an event that is due.
    void CorrectionTime();
    /// In the main world, offers the rank reward of an event that has ended, also once the next one runs.
    static void OfferRankReward();
    /// The time now on the clock that the schedule was last set by: the device's clock at the last check, run on since
    /// by the monotonic clock. It parts from the device's clock when that is turned while the game runs. Every save
    /// stamps it, so that a clock put right later still finds what the event had seen. Before the first check, the
    /// device's clock.
    int64_t ScheduleNow() const;

    /// An event is running.
    bool isInActivity = false;
    /// An event has started whose introduction is still to be shown.
    bool isActivityFristDes = false;

    int64_t ActivityRemainTime() const;
    int64_t ActivityPassTime() const;
    int64_t CDTime() const { return cdTime; }
    int64_t DuringTime() const { return duringTime; }
    /// An event is running, and this world has earned enough to show its entrance.
    bool GetActivityOpenFactor() const;

    /// The time left as "2D 3H", "3H 4M", "4M 5S" or "5S", and the same inside a sentence. Once none is left, the first
    /// is empty and the sentence says that the event is over.
    std::string GetRemainTimeStr() const;
    std::string GetRamainTime() const;
    /// The time until the next event inside a sentence, and bare. Empty while the first one waits for the player.
    std::string GetWaitStartTime() const;
    std::string GetWaitStartTime2() const;
    /// The same as "26:5:9".
    std::string GetStartTime() const;

    // ---- The rivals (rivals/ActivityController_Rivals.cpp) ----

    static constexpr int kListedPlaces = 50;

    /// Loads the rivals, their names and the reward bands.
    void AnalysisActivityRankJson();
    /// On arrival in an event world: takes over the saved names, and refreshes the board every minute from now on.
    void InitRankData();
    /// Moves every rival, or only those around the player's last index, and sorts the board.
    void UpdateRankAI(bool updateAllAI);
    /// Sorts the board by the player's current score. No rival moves.
    RankAIConfig UpdatePlayerRank();

    /// The listed places, best first.
    std::vector<RankAIConfig> RankDataList() const;
    std::optional<RankAIConfig> PlayerRankData() const;
    /// The place as it is shown: beyond the listed ones it sinks further while the player is idle.
    int PlayerRankPos() const;
    /// An unknown id gives an empty band.
    RankRewardConfig GetRankReward(int id) const;
    static int MathAIPrestige(const RankAIConfig& rival, int64_t elapsedSeconds);

    std::vector<RankAIConfig> rankAIConfigList;
    std::vector<RankAINameConfig> rankAINameConfigList;
    std::vector<RankRewardConfig> rankRewardConfigList;

private:
    /// The text of a table. A missing or empty one is logged.
    static std::optional<std::string> ReadConfig(const std::string& path);
    /// The event that the player last took part in is over, and they have not entered another.
    static bool HasPlayedEventEnded();

    /// A clock that was set ahead when an event, or a cooldown, started leaves its anchor in the future once it is
    /// right again. This brings every anchor back, in either mode, and runs the schedule by the clock as it is from
    /// then on.
    void BringBackFromAhead();
    /// ScheduleNow in a run that has not yet checked the schedule: the stamp of the last save, run on by the time since
    /// that save on the device's clock, when that clock does not read a time before it.
    static int64_t ScheduleNowAfterLastSave(int64_t now);

    void UpdateTimeFirstPlay();
    void TimekeepingFirstPlay();
    void TickFirstPlay();
    void JudgeActivityStateFirstPlay();
    void ActivityStartFirst();
    void ActivityOverFirst();

    void UpdateTime();
    void Timekeeping();
    void JudgeActivityState();
    void ActivityStart();
    void ActivityOver();

    void JudgeOfflineTime();
    void AnnounceEnd();
    static void ClearActivityData();
    static void ChangedCurrentActivityID();
    int64_t Cycle() const { return duringTime + cdTime; }
    std::optional<int64_t> SecondsToWait() const;

    int64_t BoardTime() const;
    std::string NameOf(int rivalID);
    std::string GetAIName() const;
    RankAIConfig RankPlayer();
    void SameScorePriorityPlayer();
    void UpdatePlayerReward(int place) const;
    static void SetPlayerRankPosData(int place);
    void ReducePlayerRankPos();
    void RefreshRivals();

    std::vector<ActivityInfo> ActivityInfoList;
    int64_t duringTime = 0;
    int64_t cdTime = 0;

    /// The device's clock and the monotonic clock at the last check of the schedule.
    struct Check {
        int64_t clock = 0;
        TimeSpan monotonic;
    };
    std::optional<Check> m_LastCheck;

    /// First-play mode: the moment from which the first event may start, and whether that has come.
    int64_t startTime = 0;
    bool isActivityStart = false;
    int64_t waitStartTime_FirstPlay = 0;
    int64_t passTime_FirstPlay = 0;
    int64_t specialCDPassTime = 0;
    Routine timer_FirstPlay;

    /// Normal mode. passTime counts from GameDataUtils.normalStartTime.
    int64_t passTime = 0;
    int64_t remainTime = 0;
    int64_t waitStartTime = 0;
    Routine timer;

    /// The event's elapsed time, as of the last time that the board was told.
    int64_t activityPassTime = 0;

    /// Best first, with the player's row.
    std::vector<RankAIConfig> rankDataList;
    /// The names given before an event world is entered. After that they go into the saved table.
    OrderedMap<int, std::string> rankAINameDIC;
    bool m_UsesSavedNames = false;
    int playerRankPos = 0;
    int reducePosCount = 0;
    std::optional<int> lastPlayerScore;
    /// The rivals that a partial refresh moves.
    int forntIndex = 0;
    int backIndex = 0;
    /// Minutes since every rival moved, and minutes that the player has spent beyond the listed places.
    int addScoreTimer = 0;
    int reduceRankTimer = 0;
    Routine refreshAI;
};
