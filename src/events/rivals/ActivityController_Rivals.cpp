/*
 * Builds a leaderboard of generated rivals and finds the player's place on it. On each refresh
 * UpdateRankAI turns the event's elapsed time into rival scores, and RankPlayer sorts the rows,
 * inserts the player and numbers them. The resulting place decides the reward band, the saved
 * place and which rivals the next partial refresh recalculates. The tables have to be loaded
 * before InitRankData, or its first board holds the player alone.
 */
#include <algorithm>
#include <cmath>

#include "engine/core/Json.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "events/schedule/ActivityController.h"
#include "game/controller/GameController.h"
#include "state/GameDataUtils.h"

namespace {

constexpr int kRefreshSeconds = 60;
// This and the next constant count refreshes, which equal minutes only while kRefreshSeconds is
// 60.
constexpr int kMinutesPerFullRefresh = 30;
constexpr int kMinutesPerLostPlace = 10;
/// How far a partial refresh reaches to each side of the player.
constexpr int kRefreshReach = 5;

float Minutes(int64_t seconds) { return static_cast<float>(seconds) / 60; }

RankAIConfig ReadRival(const JsonValue& row) {
    RankAIConfig rival;
    rival.ID = row["ID"].AsInt();
    rival.AppearTime = row["AppearTime"].AsLong();
    rival.StartScore = row["StartFame"].AsInt();
    rival.AccelNum = row["AccelNum"].AsFloat();
    rival.AccelPower = row["AccelPower"].AsFloat();
    rival.EndNum = row["EndNum"].AsFloat();
    rival.EndPower = row["EndPower"].AsFloat();
    return rival;
}

RankAINameConfig ReadName(const JsonValue& row) { return {row["NameA"].AsString(), row["NameB"].AsString()}; }

RankRewardConfig ReadBand(const JsonValue& row) {
    RankRewardConfig band{row["ID"].AsInt(), row["Ranking_Up"].AsInt(), row["Ranking_Down"].AsInt(), {}};
    for (const JsonValue& reward : row["rewardList"].AsArray()) {
        band.rewardList.push_back(
            {reward["RewardType"].ToString(), reward["RewardPara"].ToString(), reward["RewardNum"].AsInt()});
    }
    return band;
}

template <class Row>
bool AppendRows(const std::optional<std::string>& text, std::vector<Row>& rows, Row (*read)(const JsonValue&)) {
    // Only a config that could not be read gives false. Text that fails to parse counts as an
    // empty table, so loading goes on without rows.
    if (!text) return false;
    const JsonObject table = JsonObject::Parse(*text).value_or(JsonObject());
    for (const JsonValue& row : table["config"].AsArray()) rows.push_back(read(row));
    return true;
}

}  // namespace

void ActivityController::AnalysisActivityRankJson() {
    const std::string folder = "Configs/ActivityConfig/";
    const std::string rivalsFolder = GameDataUtils.CurrentWorld == 3 ? "Configs/ActivityConfig2/" : folder;
    // Each table is read only if the one before it could be. Rows are appended, so a second call
    // would list the rivals twice.
    if (!AppendRows(ReadConfig(rivalsFolder + "AIData_ActivityAsset"), rankAIConfigList, ReadRival)) return;
    if (!AppendRows(ReadConfig(folder + "AINameData"), rankAINameConfigList, ReadName)) return;
    AppendRows(ReadConfig(folder + "RankReward_ActivityAsset"), rankRewardConfigList, ReadBand);
}

void ActivityController::InitRankData() {
    m_UsesSavedNames = true;
    // Restored before the first ranking, which already adds the lost places to the saved place.
    reducePosCount = GameDataUtils.reducePosCount;
    UpdateRankAI(true);
    refreshAI.Stop();
    refreshAI = Routines::Every(kRefreshSeconds, {this, &ActivityController::RefreshRivals});
}

void ActivityController::RefreshRivals() {
    // The timer runs from 0 to 29, so one refresh in thirty rescores all rivals and the others
    // only those near the player.
    addScoreTimer = (addScoreTimer + 1) % kMinutesPerFullRefresh;
    UpdateRankAI(addScoreTimer == 0);

    // Counts refreshes in a row spent below the listed places; a listed place sets it back to 0.
    // The tenth costs one place.
    reduceRankTimer = playerRankPos > kListedPlaces ? reduceRankTimer + 1 : 0;
    if (reduceRankTimer < kMinutesPerLostPlace) return;
    reduceRankTimer = 0;
    ReducePlayerRankPos();
    // UpdateRankAI saved the place before this loss, so it has to be saved again.
    SetPlayerRankPosData(PlayerRankPos());
}

int64_t ActivityController::BoardTime() const {
    const int64_t elapsed = GameDataUtils.isFirstActivityTime ? ActivityPassTime() : passTime;
    // A finished event's score must not be ranked against the empty board of the next.
    return HasPlayedEventEnded() ? std::max(elapsed, duringTime) : elapsed;
}

void ActivityController::UpdateRankAI(bool updateAllAI) {
    const int64_t elapsed = BoardTime();
    rankDataList.clear();
    // The reference matters: a rival outside the window keeps its last curScore in the table, and
    // the board receives a copy of it.
    for (RankAIConfig& rival : rankAIConfigList) {
        if (Minutes(elapsed) < static_cast<float>(rival.AppearTime)) continue;
        // The window is one of places, but applies to the table's order: the table lists the strongest first.
        const int index = static_cast<int>(rankDataList.size());
        if (updateAllAI || (index >= forntIndex && index <= backIndex)) rival.curScore = MathAIPrestige(rival, elapsed);
        rival.Name = NameOf(rival.ID);
        rankDataList.push_back(rival);
    }
    RankPlayer();
}

RankAIConfig ActivityController::UpdatePlayerRank() {
    // Without this the board would hold the player twice. The rivals keep their scores from the
    // last refresh.
    std::erase_if(rankDataList, [](const RankAIConfig& row) { return row.IsPlayer; });
    return RankPlayer();
}

/// Adds the player to a board of rivals, numbers it, and records where they stand.
RankAIConfig ActivityController::RankPlayer() {
    // A changed score wins back the places lost to waiting. While no earlier score is recorded
    // there is nothing to compare, and the saved count stays.
    if (lastPlayerScore && lastPlayerScore != GameDataUtils.playerScore) {
        reducePosCount = GameDataUtils.reducePosCount = 0;
    }
    lastPlayerScore = GameDataUtils.playerScore;

    // The player is inserted by score, so the rivals must already be in descending order. Equal
    // rivals keep the table's order.
    std::ranges::stable_sort(rankDataList, std::greater(), &RankAIConfig::curScore);
    SameScorePriorityPlayer();
    int place = 0;
    for (RankAIConfig& row : rankDataList) {
        row.RankPos = ++place;
        if (row.IsPlayer) playerRankPos = place;
    }
    UpdatePlayerReward(playerRankPos);
    SetPlayerRankPosData(PlayerRankPos());

    const int lastPlayerIndex = playerRankPos - 1;
    // Place 12 is index 11, which gives a window from 6 to 16. Near the top forntIndex goes
    // negative, which is harmless because it is only compared.
    forntIndex = lastPlayerIndex - kRefreshReach;
    backIndex = lastPlayerIndex + kRefreshReach;
    return rankDataList[lastPlayerIndex];
}

void ActivityController::SameScorePriorityPlayer() {
    const RankAIConfig player{.IsPlayer = true, .Name = "Player", .curScore = GameDataUtils.playerScore};
    // The player goes in front of the first rival they equal or beat. With rivals at 90, 70, 70
    // and 40, a score of 70 takes place 2. If nobody is beaten, the row goes last.
    const auto isBeaten = [&](const RankAIConfig& rival) { return rival.curScore <= player.curScore; };
    rankDataList.insert(std::ranges::find_if(rankDataList, isBeaten), player);
}

int ActivityController::MathAIPrestige(const RankAIConfig& rival, int64_t elapsedSeconds) {
    // Not negative, since UpdateRankAI skips rivals that have yet to appear; pow of a negative
    // number with a fractional power would be NaN.
    const double minutes = Minutes(elapsedSeconds) - static_cast<float>(rival.AppearTime);
    const double grown = rival.AccelNum * std::pow(minutes, rival.AccelPower) + rival.StartScore;
    // The cap includes the start score. At 7200 seconds a rival with AppearTime 20 has grown for
    // 100 minutes; AccelNum 2, AccelPower 1.5 and StartScore 500 give 2500, which EndNum 2 and
    // EndPower 3 cut to 2000.
    return Truncate(std::min(rival.EndNum * std::pow(10.0, rival.EndPower), grown));
}

std::string ActivityController::NameOf(int rivalID) {
    // A name is drawn once per ID and then kept, so rivals are not renamed at each refresh. Until
    // InitRankData has run, names go to the controller's own map instead of the saved one.
    OrderedMap<int, std::string>& names = m_UsesSavedNames ? GameDataUtils.rankAINameDIC : rankAINameDIC;
    if (!names.Find(rivalID)) names.emplace(rivalID, GetAIName());
    return *names.Find(rivalID);
}

std::string ActivityController::GetAIName() const {
    if (rankAINameConfigList.empty()) return {};
    const int count = static_cast<int>(rankAINameConfigList.size());
    // The halves come from separate draws, so they may belong to different rows.
    const std::string& first = rankAINameConfigList[Random::Range(0, count)].NameA;
    const std::string& second = rankAINameConfigList[Random::Range(0, count)].NameB;
    return first.empty() ? second : first + " " + second;
}

// A reward that waits to be claimed goes on following the board while the player is in the main world.
void ActivityController::UpdatePlayerReward(int place) const {
    const bool isPending = GameController::IsOneWorld() && GameDataUtils.playerRewardID != -1;
    if (!(HasPlayedEventEnded() ? isPending : isInActivity)) return;
    const auto band = std::ranges::find_if(rankRewardConfigList, [&](const auto& row) { return row.Covers(place); });
    // A place outside all bands leaves the earlier ID standing.
    if (band != rankRewardConfigList.end()) GameDataUtils.playerRewardID = band->ID;
}

void ActivityController::SetPlayerRankPosData(int place) { GameDataUtils.playerRankPos = place; }

void ActivityController::ReducePlayerRankPos() {
    // Both counts move together, because InitRankData reloads this one from the other.
    ++reducePosCount;
    ++GameDataUtils.reducePosCount;
}

std::vector<RankAIConfig> ActivityController::RankDataList() const {
    return {rankDataList.begin(), rankDataList.begin() + std::min<ptrdiff_t>(kListedPlaces, std::ssize(rankDataList))};
}

std::optional<RankAIConfig> ActivityController::PlayerRankData() const {
    // Nothing is found until a first board has been built.
    const auto row = std::ranges::find_if(rankDataList, &RankAIConfig::IsPlayer);
    return row == rankDataList.end() ? std::nullopt : std::optional(*row);
}

int ActivityController::PlayerRankPos() const {
    // Lost places count only below the list. Four places below it with a count of 3 reads as seven
    // below.
    return playerRankPos + (playerRankPos > kListedPlaces ? reducePosCount : 0);
}

RankRewardConfig ActivityController::GetRankReward(int id) const {
    // An unknown ID, such as the -1 of no reward, returns this empty band.
    RankRewardConfig found;
    for (const RankRewardConfig& band : rankRewardConfigList) {
        if (band.ID == id) found = band;
    }
    return found;
}
