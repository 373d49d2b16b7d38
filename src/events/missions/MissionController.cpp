/*
 * Hands out missions, counts their progress and keeps them in step with the saved game. The tables
 * are cut into tiers by score, the player's tier fills a pool, and each draw takes a row out of
 * it. A held mission lives in two places, its row in currentMissionList and its state in
 * GameDataUtils.missionStateDict, joined by KeyOf, so a change to one must reach the other.
 * SetProcess passes amounts to Process, which marks a mission finished and updates the red point.
 * Init has to run first, as it builds the tiers that the draws need.
 */
#include "events/missions/MissionController.h"

#include <algorithm>
#include <memory>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/StaticReset.h"
#include "events/schedule/ActivityController.h"
#include "game/controller/GameController.h"
#include "state/GameDataUtils.h"

namespace {

namespace Quest = MissionQuestType;

constexpr int kNoTier = -1;
/// Once this many seconds have passed since the last Special mission, one draw in kSpecialOdds brings another.
constexpr int64_t kSpecialPause = 1800;
constexpr int kSpecialOdds = 3;
/// Managers that lie further down the list than this many unbought ones do not count.
constexpr int kManagerGapLimit = 16;

std::unique_ptr<MissionController> controller;
const StaticReset kReset([] { controller.reset(); });

// Stops at the sixteenth unbought entry: one bought, sixteen unbought and one more bought gives 1.
int managerUpgrade() {
    if (GameDataUtils.vipUpgradeViewCellInfoList.empty()) return 0;
    int bought = 0;
    int gaps = 0;
    for (const bool isBought : GameDataUtils.PlayerUpgradeData.HadBoughtVipUpgrade) {
        ++(isBought ? bought : gaps);
        if (gaps == kManagerGapLimit) break;
    }
    return bought;
}

/// The progress of a quest that asks for a state. Nothing for one that adds up amounts.
std::optional<BigInteger> CurrentValue(const JsonData_Mission& mission) {
    const std::string& quest = mission.questType;
    if (quest == Quest::productionLevel) return GameDataUtils.m_ProductionData.at(mission.questTarget).Level;
    if (quest == Quest::stockCash) return GameDataUtils.m_CurrentMoney;
    if (quest == Quest::stockFame) return GameDataUtils.m_CurrentPrestige;
    if (quest == Quest::managerUpgrade) return managerUpgrade();
    return std::nullopt;
}

// Together with CurrentValue this covers the quest types that Process knows. A type in neither is
// logged, and its progress stays as it is.
bool IsCounter(const std::string& quest) {
    return quest == Quest::productionUpgrade || quest == Quest::claimCash || quest == Quest::spendCash ||
           quest == Quest::claimFame;
}

MissionState NewMissionState(const JsonData_Mission& mission) {
    return {.ID = mission.questId, .missionType = mission.missionType, .remainTime = mission.timeLimit};
}

/// Null while none is held.
MissionState* specialMission() {
    for (auto& [key, state] : GameDataUtils.missionStateDict) {
        if (state.missionType == MissionType::Special) return &state;
    }
    return nullptr;
}

}  // namespace

MissionController& MissionController::instance() {
    if (!controller) controller = std::make_unique<MissionController>();
    return *controller;
}

void MissionController::Init() {
    RequestBaseData();
    SpecialCalculateTime();
    GetAllMission();
}

void MissionController::Destroy() {
    GameState& state = GameDataUtils;
    state.JsonData_Mission_Normal_List = state.JsonData_Mission_Special_List = state.JsonData_Mission_Pay_List = {};
    // Deletes this object, so it has to come last, and a reference from instance() is dead
    // afterwards.
    controller.reset();
}

// A finishNum of 5 with a finishIndex of 3 gives 5 * 10^3 = 5000.
BigInteger MissionController::GoalOf(const JsonData_Mission& mission) {
    return BigInteger::Pow(10, mission.finishIndex) * mission.finishNum;
}

// Builds a passing state just for its key, so that table rows and saved states share one key
// format.
std::string MissionController::KeyOf(const JsonData_Mission& mission) { return NewMissionState(mission).Key(); }

MissionState* MissionController::StateOf(const JsonData_Mission& mission) {
    return GameDataUtils.missionStateDict.Find(KeyOf(mission));
}

void MissionController::Report(std::string_view step, const JsonData_Mission& mission) {
    GameController::ActivityDesignData_Statistics(
        fmt::format("{}{}_{}", step, mission.questId, GameState::BuriedPoint(mission.missionType)));
}

// ---- Tiers and pools ----

void MissionController::RequestBaseData() {
    BuildTiers(MissionType::Normal, GameDataUtils.JsonData_Mission_Normal_List.data);
    BuildTiers(MissionType::Special, GameDataUtils.JsonData_Mission_Special_List.data);
    BuildTiers(MissionType::Pay, GameDataUtils.JsonData_Mission_Pay_List.data);
    const Rows& specials = GameDataUtils.JsonData_Mission_Special_List.data;
    if (!specials.empty()) specialFirstData = specials.front();
}

// BuildTiers forgets the current tier, so CheckPlayerRank refills the pools even when the tier is
// the same. That brings back the rows of held missions, which have to come out again. Pay keeps
// its tiers and its pool.
void MissionController::ReLoadData() {
    BuildTiers(MissionType::Normal, GameDataUtils.JsonData_Mission_Normal_List.data);
    BuildTiers(MissionType::Special, GameDataUtils.JsonData_Mission_Special_List.data);
    CheckPlayerRank(MissionType::Normal);
    CheckPlayerRank(MissionType::Special);
    ExcludeCurrentMissionInTempDic();
}

void MissionController::BuildTiers(const std::string& kind, const Rows& table) {
    std::vector<int> thresholds;
    std::vector<Rows> tiers;
    // Rows must be sorted by scoreCondition: 0, 0, 100, 100, 300 gives thresholds 0, 100, 300 and
    // tiers of two, two and one rows. A value that came back later would open a second tier.
    for (const JsonData_Mission& row : table) {
        if (thresholds.empty() || row.scoreCondition != thresholds.back()) {
            thresholds.push_back(row.scoreCondition);
            tiers.emplace_back();
        }
        tiers.back().push_back(row);
    }
    jsonData_ScoreDic[kind] = std::move(thresholds);
    JsonData_Mission_RankDic[kind] = std::move(tiers);
    // Real tiers start at 0, so the next CheckPlayerRank sees a change.
    currentScoreRankDic[kind] = kNoTier;
}

// A table's last tier only marks where the one before it ends.
void MissionController::CheckPlayerRank(const std::string& kind) {
    const std::vector<int>& thresholds = jsonData_ScoreDic[kind];
    const auto unreached =
        std::ranges::find_if(thresholds, [](int score) { return GameDataUtils.playerScore < score; });
    const bool isBeyondLast = unreached == thresholds.end();
    if (isBeyondLast) Log::Error("玩家分数达到上限");
    // With thresholds 0, 100 and 300, a score of 150 stops at index 2 and gives tier 1. A score of
    // 300 finds none unreached, and 3 - 2 gives tier 1 again. Below the first threshold the result
    // is held at 0.
    const int tier = std::max(static_cast<int>(unreached - thresholds.begin()) - (isBeyondLast ? 2 : 1), 0);
    // While the tier stays the same the pool is left alone, so rows already drawn do not come back
    // early.
    if (std::exchange(currentScoreRankDic[kind], tier) == tier) return;

    const std::vector<Rows>& tiers = JsonData_Mission_RankDic[kind];
    if (tier >= std::ssize(tiers)) return Log::Error("程序有误 {}", tier);
    tempJsonData_Mission_Dic[kind] = currentJsonData_Mission_Dic[kind] = tiers[tier];
}

void MissionController::ExcludeCurrentMissionInTempDic() {
    for (const JsonData_Mission& held : currentMissionList) GetAppointSingleMission(held.missionType, held.questId);
}

/// Takes the row out of its pool.
std::optional<JsonData_Mission> MissionController::GetAppointSingleMission(const std::string& kind, int questId) {
    Rows& pool = tempJsonData_Mission_Dic[kind];
    const auto found = std::ranges::find(pool, questId, &JsonData_Mission::questId);
    if (found == pool.end()) return std::nullopt;
    JsonData_Mission row = std::move(*found);
    pool.erase(found);
    return row;
}

// ---- Drawing ----

JsonData_Mission MissionController::RandomMission(std::string kind) {
    // An empty pool is refilled with the whole tier, less the held missions. A kind without rows
    // falls back to Normal. When everything in the tier is held, the result is an empty mission.
    if (tempJsonData_Mission_Dic[kind].empty()) {
        if (currentJsonData_Mission_Dic[kind].empty()) kind = MissionType::Normal;
        tempJsonData_Mission_Dic[kind] = currentJsonData_Mission_Dic[kind];
        ExcludeCurrentMissionInTempDic();
    }
    const Rows& pool = tempJsonData_Mission_Dic[kind];
    if (pool.empty()) {
        Log::Error("Json表有问题啊");
        return {};
    }
    return *GetAppointSingleMission(kind, pool[Random::Range(0, static_cast<int>(pool.size()))].questId);
}

JsonData_Mission MissionController::GetRandomSingleMission(std::string kind) {
    if (kind != MissionType::Pay) {
        // The choice between Normal and Special is made here, whichever of them the caller named;
        // only Pay is taken as asked.
        kind = SpecialCondition() && SpecialMissionAppearCondition() ? MissionType::Special : MissionType::Normal;
    }
    CheckPlayerRank(kind);
    JsonData_Mission mission = RandomMission(kind);
    // Goes by the drawn row and not by kind, as RandomMission may have fallen back to Normal; the
    // wait for a Special then goes on.
    if (mission.missionType == MissionType::Special) GameDataUtils.specialAppearTime = 0;
    if (!GameDataUtils.missionStateDict.emplace(KeyOf(mission), NewMissionState(mission)).second) {
        Log::Error("程序有问题啊： {}", KeyOf(mission));
    }
    return mission;
}

bool MissionController::SpecialCondition() const {
    return GameDataUtils.specialAppearTime > kSpecialPause && Random::Range(0, kSpecialOdds) == 1 && !HoldsSpecial();
}

bool MissionController::SpecialMissionAppearCondition() const {
    // The first row of the Special table opens the whole kind, and a condition of 0 opens it at
    // any score.
    return specialFirstData.scoreCondition == 0 || GameDataUtils.playerScore >= specialFirstData.scoreCondition;
}

bool MissionController::HoldsSpecial() const {
    return std::ranges::count(currentMissionList, MissionType::Special, &JsonData_Mission::missionType) > 0;
}

// ---- The slots ----

void MissionController::AddSingleMission(const std::string& _missionType, bool isReplace, int replaceID) {
    // replaceID is a slot index, not a quest id. Replacing does not lengthen the list, so the
    // limit holds for additions only.
    if (!isReplace && currentMissionList.size() >= kSlots) {
        Log::Error("任务列表超标了");
        for (const auto& held : currentMissionList) Log::Error("任务key: {}_{}", held.questId, held.questType);
        return;
    }
    const JsonData_Mission mission = GetRandomSingleMission(_missionType);
    Report("event_mission_start_", mission);
    (isReplace ? currentMissionList.at(replaceID) : currentMissionList.emplace_back()) = mission;
    PutStatesInSlotOrder();
    // A quest that asks for a state may be met already, so it is measured at once. The 0 goes
    // unused, as Process reads the current value.
    if (CurrentValue(mission)) SetProcess(mission.questType, mission.questTarget, 0);
}

// The old mission keeps its slot during the draw, so it is not drawn again, and no Special follows a Special.
void MissionController::RemoveSingleMission(int questId, std::string _missionType) {
    const auto held = std::ranges::find_if(currentMissionList, [&](const JsonData_Mission& mission) {
        return mission.questId == questId && mission.missionType == _missionType;
    });
    if (held != currentMissionList.end()) {
        if (!GameDataUtils.missionStateDict.erase(KeyOf(*held)))
            Log::Error("RemoveSingleMission 程序有误： {}", KeyOf(*held));
        AddSingleMission(_missionType, true, static_cast<int>(held - currentMissionList.begin()));
        // The slot was overwritten in place, so held now points at the new mission, while
        // _missionType still names the old kind. The clock is set again when either is Special.
        if (_missionType == MissionType::Special || held->missionType == MissionType::Special)
            OnSpecialLimiteTimeCalculate();
    }
    CheckRedPoint();
}

void MissionController::RefreshAllMission() {
    // With no saved states left, HandleOlderPlayerMission finds every slot vacant and draws anew.
    GameDataUtils.missionStateDict.clear();
    GetAllMission();
}

void MissionController::GetAllMission() {
    currentMissionList.clear();
    HandleOlderPlayerMission();
    // Has to follow the restoring of the missions, as it looks for a Special among their states.
    OnSpecialLimiteTimeCalculate();
    CheckRedPoint();
}

// Every saved mission is taken up before the first draw, so that no draw repeats one. Whatever the save lacks, or holds
// and the player's tier does not, leaves a vacant slot; a finished mission waits for its claim whatever its tier.
void MissionController::HandleOlderPlayerMission() {
    std::vector<MissionState> normal;
    std::optional<MissionState> pay;
    // The dictionary is empty from here on; only what Resume matches or a draw adds goes back in.
    for (const auto& [key, state] : std::exchange(GameDataUtils.missionStateDict, {})) {
        (state.missionType == MissionType::Pay ? pay.emplace() : normal.emplace_back()) = state;
    }

    std::vector<int> vacant;
    for (int slot = 0; slot < kNormalSlots; ++slot) {
        // The nth saved state belongs to the nth slot, which is why PutStatesInSlotOrder matters
        // to the next load.
        if (slot >= std::ssize(normal) || !Resume(normal[slot])) vacant.push_back(slot);
    }
    const bool holdsPay = pay && Resume(*pay);

    for (const int slot : vacant) {
        AddSingleMission(MissionType::Normal, false, 0);
        // AddSingleMission appends, and the rotation moves the new mission to its slot: A, C with
        // slot 1 vacant becomes A, C, B and then A, B, C. The vacant slots come in rising order,
        // so those before each one are already filled.
        std::rotate(currentMissionList.begin() + slot, currentMissionList.end() - 1, currentMissionList.end());
    }
    if (!holdsPay && GameDataUtils.isPurchaseSeniorProductionLine) AddSingleMission(MissionType::Pay, false, 0);
    // The rotations came after AddSingleMission had ordered the states, so they are ordered once
    // more.
    PutStatesInSlotOrder();
}

bool MissionController::Resume(const MissionState& saved) {
    const std::string& kind = saved.missionType;
    // Checked before CheckPlayerRank, whose lookups with [] would add entries for an unknown kind.
    // A second Special is refused, as only one may be held.
    if (!JsonData_Mission_RankDic.contains(kind) || (kind == MissionType::Special && HoldsSpecial())) return false;
    CheckPlayerRank(kind);
    // Taking the row out of the pool also keeps the later draws from repeating it.
    std::optional<JsonData_Mission> mission = GetAppointSingleMission(kind, saved.ID);
    if (!mission && saved.isFinish) mission = FindInAnyTier(kind, saved.ID);
    if (!mission) return false;
    currentMissionList.push_back(*mission);
    MissionState& state = GameDataUtils.missionStateDict[KeyOf(*mission)] = saved;
    state.progress = std::max(state.progress, {0});
    return true;
}

std::optional<JsonData_Mission> MissionController::FindInAnyTier(const std::string& kind, int questId) {
    for (const Rows& tier : JsonData_Mission_RankDic[kind]) {
        const auto found = std::ranges::find(tier, questId, &JsonData_Mission::questId);
        if (found != tier.end()) return *found;
    }
    return std::nullopt;
}

// Rebuilds the dictionary from the list. A state without a mission is dropped, and pointers from
// StateOf or specialMission must not be kept across the call.
void MissionController::PutStatesInSlotOrder() const {
    OrderedMap<std::string, MissionState> states;
    for (const JsonData_Mission& mission : currentMissionList) {
        if (const MissionState* state = StateOf(mission)) states.emplace(state->Key(), *state);
    }
    GameDataUtils.missionStateDict = std::move(states);
}

// ---- Progress ----

bool MissionController::IsTracking() const {
    return !currentMissionList.empty() && ActivityController::Instance().isInActivity;
}

void MissionController::SetProcess(std::string_view questType, int targerID, int addCount) {
    if (!IsTracking()) return;
    for (const JsonData_Mission& mission : currentMissionList) {
        if (mission.questType == questType && mission.questTarget == targerID) Process(mission, addCount);
    }
}

void MissionController::SetProcess(std::string_view questType, const BigInteger& addCount) {
    if (!IsTracking()) return;
    for (const JsonData_Mission& mission : currentMissionList) {
        if (mission.questType == questType) Process(mission, addCount);
    }
}

// Works on a copy and compares with GoalOf itself, since JudgeMissionState would send reports. A
// claimCash mission at 900 of 1000 with 200 earned comes back finished at 1100, while the held
// state stays at 900.
OrderedMap<std::string, MissionState> MissionController::StatesOnceEarned(const BigInteger& earned) const {
    OrderedMap<std::string, MissionState> states = GameDataUtils.missionStateDict;
    if (!IsTracking()) return states;
    for (const JsonData_Mission& mission : currentMissionList) {
        const bool stock = mission.questType == Quest::stockCash;
        if (!stock && mission.questType != Quest::claimCash) continue;
        MissionState* state = states.Find(KeyOf(mission));
        if (!state || state->isFinish) continue;
        state->progress = stock ? GameDataUtils.m_CurrentMoney : state->progress + earned;
        state->isFinish = state->progress >= GoalOf(mission);
    }
    return states;
}

void MissionController::Process(const JsonData_Mission& mission, const BigInteger& amount) {
    MissionState* state = StateOf(mission);
    if (!state) return Log::Error("程序有误key： {}", KeyOf(mission));
    // Finished is final: a stockCash mission stays so when the money falls again, and its
    // completion is not reported twice.
    if (state->isFinish) return;

    if (std::optional<BigInteger> value = CurrentValue(mission)) {
        state->progress = std::move(*value);
    } else if (IsCounter(mission.questType)) {
        state->progress += amount;
    } else {
        Log::Error("没有这个类型----{}", mission.questType);
    }
    state->isFinish = JudgeMissionState(state->progress, mission);
    if (state->isFinish) CheckRedPoint();
}

// Sends the reports when it returns true, so call it only for a mission that is not yet finished.
// Reaching the goal exactly is enough.
bool MissionController::JudgeMissionState(const BigInteger& progress, const JsonData_Mission& mission) {
    if (progress < GoalOf(mission)) return false;
    Report("event_mission_complete_", mission);
    GameController::ActivityDesignData_Statistics("event_mission_firstComplete");
    return true;
}

void MissionController::CheckRedPoint() {
    // A mission without a state counts as unfinished. The search ends at the first finished one,
    // so a missing state behind it is not logged.
    redPointReactive.Set(std::ranges::any_of(currentMissionList, [](const JsonData_Mission& mission) {
        const MissionState* state = StateOf(mission);
        if (!state) Log::Error("CheckRedPoint程序有Bug: {}", KeyOf(mission));
        return state && state->isFinish;
    }));
}

// ---- The Special missions' clocks ----

void MissionController::SpecialCalculateTime() {
    // A second clock beside the first would count each second twice.
    specialTimeIDisposable.Stop();
    specialTimeIDisposable = Routines::Every(1, {this, [] { ++GameDataUtils.specialAppearTime; }});
}

void MissionController::OnSpecialLimiteTimeCalculate() {
    specialLimiteTimeIDisposable.Stop();
    const MissionState* special = specialMission();
    // No time left means no clock, so a time-out already reported is not reported again.
    if (!special || special->remainTime <= 0) return;
    specialLimiteTimeIDisposable = Routines::Every(1, {this, &MissionController::TickSpecialMission});
}

void MissionController::TickSpecialMission() {
    MissionState* special = specialMission();
    // A remaining 1 drops to 0 and times out. The mission keeps its slot; only the report goes out
    // and the clock stops.
    if (!special || --special->remainTime > 0) return;
    GameController::ActivityDesignData_Statistics("event_specialMission_timeout_" + std::to_string(special->ID));
    specialLimiteTimeIDisposable.Stop();
}

void MissionController::OfflineHandle(int64_t offlineTime) {
    GameDataUtils.specialAppearTime += offlineTime;
    // With 100 seconds left, an absence of 250 gives -150: a clock that is running reports the
    // time-out at its next tick, and OnSpecialLimiteTimeCalculate starts none for such a value.
    if (MissionState* special = specialMission()) special->remainTime -= offlineTime;
}
