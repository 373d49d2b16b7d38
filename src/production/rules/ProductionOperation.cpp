#include "production/rules/ProductionOperation.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Strings.h"
#include "events/missions/MissionController.h"
#include "framework/events/CEventMonitor.h"
#include "game/controller/GameController.h"
#include "production/rules/LinePricing.h"
#include "state/Factors.h"
#include "state/GameDataUtils.h"
#include "world/hub/MapRoot.h"

namespace {

/// What the multiplier table holds where a line has no factor of a kind.
constexpr int kNoFactor = 1;
constexpr int kAllLines = -1;
/// The milestones of all lines follow those of the last line.
constexpr int kAllLinesGroup = kLineCount;
constexpr int kRebirthsReported = 30;
/// Far beyond play; it only keeps sums of levels from overflowing.
constexpr int kLevelLimit = 100'000'000;

constexpr const char* kEraKinds[] = {"VIPProfit", "MilestonProfit", "SpeedToProfit", "PrestigeUpProfit", "VIPDiscount"};
constexpr const char* kAddFailed = "添加收益系数失败";
constexpr const char* kRemoveFailed = "移除收益系数失败";
constexpr const char* kCoverFailed = "覆盖收益系数失败";

ProductionData& Line(int index) { return GameDataUtils.m_ProductionData.at(index); }

void AddLevels(int& level, int count) { level = std::min(level + std::min(count, kLevelLimit), kLevelLimit); }

// ---- Prices and costs ----

void Refresh(ProductionData& line) {
    LinePricing::RefreshCosts(line);
    LinePricing::RefreshPrices(line);
}

void PricePress(ProductionData& line, int mode) {
    auto [cost, levels] = LinePricing::Quote(line, mode, GameDataUtils.m_CurrentMoney);
    line.Cost = std::move(cost);
    line.TargetLevel = levels;
}

void UpdateExpandCostOnly(int line) {
    PricePress(Line(line), Game().GetCurrentExpandIndex());
    Events::DisPatchEvent("UpdateProductionData", {.ProductionID = line});
    Events::DisPatchEvent("UpdateProductionBigIntStr", {.ProductionID = line});
}

/// Follows a change in one kind of factor: a discount moves only the costs, any other kind only the prices.
void UpdateDataProfits(int line, const std::string& kind) {
    if (Strings::Contains(kind, "Discount")) {
        LinePricing::RefreshCosts(Line(line));
        UpdateExpandCostOnly(line);
    } else {
        LinePricing::RefreshPrices(Line(line));
    }
}

// ---- Factors ----

BigInteger& Factor(const std::string& kind, int line) { return GameDataUtils.m_AllMulDic.at(kind).at(line); }

bool HasKind(const std::string& kind, const char* failure) {
    if (GameDataUtils.m_AllMulDic.contains(kind)) return true;
    Log::Error("{} 字典中不存在此- {} -字段", failure, kind);
    return false;
}

void AddFactor(int line, const std::string& kind, const BigInteger& added) {
    BigInteger& factor = Factor(kind, line);
    factor = factor > kNoFactor ? factor * added / kFactorOne : added;
    UpdateDataProfits(line, kind);
}

/// Stops at x1 where the division would cross it: a buff, for one, may take back a factor that it never added.
void RemoveFactor(int line, const std::string& kind, const BigInteger& removed) {
    BigInteger& factor = Factor(kind, line);
    if (removed.IsZero()) {
        factor = kNoFactor;
    } else if (factor > kNoFactor) {
        const BigInteger quotient = factor * kFactorOne / removed;
        const bool crosses =
            (factor >= kFactorOne && quotient < kFactorOne) || (factor <= kFactorOne && quotient > kFactorOne);
        factor = crosses ? BigInteger(kFactorOne) : quotient;
    }
    UpdateDataProfits(line, kind);
}

void CoverProfitMul(int line, const std::string& kind, const BigInteger& factor) {
    Factor(kind, line) = factor.IsZero() ? kFactorOne : factor;
    UpdateDataProfits(line, kind);
}

using FactorChange = void (*)(int line, const std::string& kind, const BigInteger& factor);

void ChangeOneLine(FactorChange change, const CEventObj& event, const char* failure) {
    if (HasKind(event.ADDProfitType, failure)) change(event.ProductionID, event.ADDProfitType, event.ADDProfit);
}

void ChangeAllLines(FactorChange change, const CEventObj& event, const char* failure) {
    if (!HasKind(event.ADDProfitType, failure)) return;
    for (const ProductionData& line : GameDataUtils.m_ProductionData) {
        change(line.ID, event.ADDProfitType, event.ADDProfit);
    }
}

// ---- Speed ----

bool isSpeedUpMax(const ProductionData& line) { return line.OutTime <= ProductionOperation::SPEEDMAX; }

float Shortened(float cycle, float factor) { return std::max(cycle * factor, ProductionOperation::SPEEDMAX); }

float CycleFactor(const MilestoneData& milestone) { return static_cast<float>(1 / milestone.BuffPower); }

/// Turns a permanent speed-up into profit when the line it reaches already ran at the shortest cycle.
void ConvertSpeedAtFloor(ProductionData& line, const CEventObj& event) {
    const bool first = !std::exchange(line.IsSpeedMax, true);
    AddFactor(line.ID, "SpeedToProfit", first ? event.ADDProfit * line.FirstSpeedMaxMul / 1000 : event.ADDProfit);
}

/// A speed-up that no milestone records, such as the developer's key: it acts on the cycle as it stands.
void SpeedUp(ProductionData& line, const CEventObj& event) {
    const bool wasAtFloor = isSpeedUpMax(line);
    line.OutTime = Shortened(line.OutTime, event.SpeedUpProfit);
    if (wasAtFloor && isSpeedUpMax(line)) ConvertSpeedAtFloor(line, event);
    LinePricing::RefreshPrices(line);
}

/// A completed speed milestone as it reaches a line: the multiplier of the cycle, and the factor that takes its place
/// once the line runs at the shortest cycle.
struct SpeedMilestone {
    int level;
    float cycle;
    BigInteger profit;
};

/// The line's completed speed milestones, its own and those for all lines, in the order of their levels.
std::vector<SpeedMilestone> CompletedSpeedMilestones(int line) {
    std::vector<SpeedMilestone> completed;
    for (int group = 0; group <= kAllLinesGroup; ++group) {
        for (const DispersionMilestoneData& page : GameDataUtils.m_MilestoneData.at(group)) {
            for (const MilestoneData& milestone : page.ViewData) {
                if (!milestone.Complete || milestone.BuffType != "ProfitSpeed") continue;
                const bool onAll = group == kAllLinesGroup || milestone.BuffTarget == kAllLines;
                if (!onAll && milestone.BuffTarget != line) continue;
                const SpeedMilestone speed{milestone.UnLockLevel, CycleFactor(milestone),
                                           Truncate<int64_t>(milestone.BuffPower * kFactorOne)};
                completed.push_back(speed);
                // A line's milestone for all lines acts on that line twice.
                if (onAll && group == line) completed.push_back(speed);
            }
        }
    }
    std::ranges::stable_sort(completed, {}, &SpeedMilestone::level);
    return completed;
}

/// A speed buff that runs on a line: the multiplier of the cycle, and the factor that it pays while the buffs together
/// hold the cycle at its shortest.
struct SpeedBuff {
    float cycle;
    BigInteger profit;
};

/// Equipment acts in the world whose slots hold it. The pieces and the records of their buffs serve every world.
bool WearsSpeedAsset(int line) {
    return std::ranges::any_of(
        GameDataUtils.m_BoosterSaveData.EquipPermanentPropsList, [line](const PermanentProps& slot) {
            const PropsConfigs* config = GameDataUtils.PropsConfigsDir.Find(slot.StrId);
            return slot.IsEquip && config && config->BuffType == "ProfitSpeed" && config->BuffTarget - 1 == line;
        });
}

/// Equipment and timed buffs keep a record on their line, and the skill of a line's index acts on that line. Each of
/// them runs from before its start is announced until before its end is. A record without a power is not running.
std::vector<SpeedBuff> RunningSpeedBuffs(int line) {
    std::vector<SpeedBuff> running;
    for (const std::string kind : {"EquipSpeedUp", "SpeedToProfit"}) {
        const BaseBuff* record = GameDataUtils.m_buffNodeList.at(line).Find(kind);
        if (!record || record->BuffTargetNum <= 0) continue;
        if (record->Duration > 0 || (kind == "EquipSpeedUp" && WearsSpeedAsset(line))) {
            running.push_back({static_cast<float>(record->BuffTargetNum), record->AddProfitNum});
        }
    }
    const size_t skills = std::min(GameDataUtils.VIPSkillInfoList.size(), GameDataUtils.VipSkillDataList.size());
    if (static_cast<size_t>(line) < skills) {
        const VIPSkillInfo& info = GameDataUtils.VIPSkillInfoList[line];
        const VipSkillData& skill = GameDataUtils.VipSkillDataList[line];
        if (info.SkillTypeStr == "Speed" && info.SkillValue > 0 &&
            skill.CurrentState == MapRoot::VipSkillState::Active) {
            running.push_back({1 / info.SkillValue, skill.AddProfitNum});
        }
    }
    return running;
}

/// The one rule of a line's speed, whatever the order in which its buffs and milestones came and went. The cycle starts
/// as the table's, shortened by every speed buff that runs, but never below SPEEDMAX. The completed speed milestones
/// follow in the order of their levels: each that finds the line above SPEEDMAX shortens the cycle, down to SPEEDMAX at
/// most, and each that finds it there becomes "SpeedToProfit" instead, the first of them times FirstSpeedMaxMul. While
/// the line ends at SPEEDMAX, each running buff pays its whole factor as "EquipSpeedUp" profit; above it they pay none.
/// Prices are the caller's to refresh.
void SettleSpeed(ProductionData& line) {
    const std::vector<SpeedBuff> running = RunningSpeedBuffs(line.ID);
    float cycle = GameDataUtils.m_WorldProductionData.at(line.ID).OutTime;
    for (const SpeedBuff& buff : running) cycle *= buff.cycle;
    cycle = std::max(cycle, ProductionOperation::SPEEDMAX);

    BigInteger speedProfit = kFactorOne;
    bool converted = false;
    for (const SpeedMilestone& milestone : CompletedSpeedMilestones(line.ID)) {
        if (cycle > ProductionOperation::SPEEDMAX) {
            cycle = Shortened(cycle, milestone.cycle);
            continue;
        }
        const BigInteger gained = converted ? milestone.profit : milestone.profit * line.FirstSpeedMaxMul / 1000;
        speedProfit = speedProfit * gained / kFactorOne;
        converted = true;
    }
    line.OutTime = cycle;
    line.IsSpeedMax = converted;
    Factor("SpeedToProfit", line.ID) = converted ? std::move(speedProfit) : BigInteger(kNoFactor);

    BigInteger profit = kFactorOne;
    for (const SpeedBuff& buff : running) {
        if (buff.profit > kNoFactor && isSpeedUpMax(line)) profit = profit * buff.profit / kFactorOne;
    }
    BigInteger& stored = Factor("EquipSpeedUp", line.ID);
    if (stored > kNoFactor || profit > kFactorOne) stored = std::move(profit);
}

void SettleSpeedAndPrice(ProductionData& line) {
    SettleSpeed(line);
    LinePricing::RefreshPrices(line);
}

void AnnounceCycle(std::string_view key, const CEventObj& cause, bool restored) {
    Events::DisPatchEvent(
        key, {.ProductionID = cause.ProductionID, .SpeedUpProfit = cause.SpeedUpProfit, .IsRestoreSpeed = restored});
}

// ---- Milestones ----

/// The flags that count are those in the pages.
MilestoneData& PagedMilestone(int group, size_t position) {
    constexpr size_t kPageSize = DispersionMilestoneData::kPageSize;
    return GameDataUtils.m_MilestoneData.at(group).at(position / kPageSize).ViewData.at(position % kPageSize);
}

size_t MilestoneCount(int group) { return GameDataUtils.m_WorldMilestoneData.at(group).size(); }

CEventObj PowerOf(const MilestoneData& milestone) {
    return {.ProductionID = milestone.BuffTarget,
            .ADDProfit = Truncate<int64_t>(milestone.BuffPower * kFactorOne),
            .ADDProfitType = "MilestonProfit",
            .SpeedUpProfit = CycleFactor(milestone)};
}

void CheckMilestoneAllComplete() {
    const std::vector<bool>& flags = GameDataUtils.m_MilestoneAllComplete;
    if (std::find(flags.begin(), flags.end(), false) == flags.end()) Game().OpenUIMaxMilestonePanel();
}

void CountMilestone(int group, size_t position) {
    ++GameDataUtils.m_CurrentMilestoneCount;
    ++GameDataUtils.m_TotalMilestoneCount;
    if (position + 1 < MilestoneCount(group)) return;
    GameDataUtils.m_MilestoneAllComplete.at(group) = true;
    CheckMilestoneAllComplete();
}

void AdvanceFloor(ProductionData& line) {
    ++line.Milestone;
    if (line.FloorIndex >= GameState::MaxFloorIndex || line.Milestone < line.MilestoneMax) return;
    line.Milestone = 0;
    line.FloorIndex = std::min(line.FloorIndex + 1, GameState::MaxFloorIndex - 1);
}

}  // namespace

ProductionOperation::ProductionOperation() {
    for (ProductionData& line : GameDataUtils.m_ProductionData) SettleSpeedAndPrice(line);

    const auto listen = [this](std::string_view key, auto handler) {
        Events::AddKeyEventListener(key, {this, handler});
    };
    using Self = ProductionOperation;
    listen("UnLockProduction", &Self::UnLockProduction);
    listen("OpenProductionAuto", &Self::OpenProductionAuto);
    listen("ProductionLevelUp", &Self::ProductionLevelUp);
    listen("ProductionExtraLevelUp", &Self::ProductionExtraLevelUp);
    listen("ADDProfitMul", &Self::ADDProfitMul);
    listen("ADDAllProfitMul", &Self::ADDAllProfitMul);
    listen("UpdateExpandCost", &Self::UpdateExpandCost);
    listen("RemoveProfitMul", &Self::RemoveProfitMul);
    listen("RemoveAllProfitMul", &Self::RemoveAllProfitMul);
    listen("ADDProductionSpeedUp", &Self::ADDProductionSpeedUp);
    listen("ADDAllProductionSpeedUp", &Self::ADDAllProductionSpeedUp);
    listen("ADDProductionSpeedUpBuff", &Self::ADDProductionSpeedUpBuff);
    listen("RemoveProductionSpeedUpBuff", &Self::RemoveProductionSpeedUpBuff);
    listen("RemoveAllProductionSpeedUpBuff", &Self::RemoveAllProductionSpeedUpBuff);
    listen("OperationUpdateProductionData", &Self::OperationUpdateProductionData);
    listen("OperationUpdateAllProductionData", &Self::OperationUpdateAllProductionData);
    listen("CoverAllProfitMul", &Self::CoverAllProfitMul);
    listen("ReSetAllProductionData", &Self::ReSetAllProductionData);
}

// ---- Levels and managers ----

void ProductionOperation::UnLockProduction(const CEventObj& event) {
    ProductionData& line = Line(event.ProductionID);
    AddLevels(line.Level, line.TargetLevel);
    if (GameDataUtils.m_ReSetCount < kRebirthsReported) {
        GameController::ActivityDesignData_Statistics(
            fmt::format("playerLineData_event_reset{}_unlock{}", GameDataUtils.m_ReSetCount, line.ID));
    }
    OnLevelsGained(line.ID, false);
    MissionController::instance().SetProcess(MissionQuestType::productionLevel, line.ID, 0);
}

void ProductionOperation::ProductionLevelUp(const CEventObj& event) {
    ProductionData& line = Line(event.ProductionID);
    AddLevels(line.Level, event.UpCount);
    GameController::ActivityDesignData_Statistics("event_firstUpgrade");
    if (OnLevelsGained(line.ID, false)) GameController::ActivityDesignData_Statistics("event_firstMilestone");
    MissionController::instance().SetProcess(MissionQuestType::productionLevel, line.ID, 0);
    MissionController::instance().SetProcess(MissionQuestType::productionUpgrade, line.ID, event.UpCount);
}

void ProductionOperation::ProductionExtraLevelUp(const CEventObj& event) {
    const int line = event.ProductionID;
    AddLevels(Line(line).ExtraLevel, event.UpCount);
    OnLevelsGained(line, event.IsBuyAll);
    Events::DisPatchEvent("ProductionClickOut", {.ProductionID = line});
    UpdateExpandCostOnly(line);
    Events::DisPatchEvent("UpdateProductionExpandTagOnly", {.ProductionID = line});
}

bool ProductionOperation::OnLevelsGained(int line, bool quietly) {
    Line(line).Active = true;
    const std::optional<MilestoneData> completed = CheckMilestone(line);
    if (completed) {
        for (const char* key :
             {"MilestoneCompleteTipsApper", "UpdateCurrentMilestonLightPoint", "UpdateCurrentFloor"}) {
            Events::DisPatchEvent(key, {.ProductionID = line, .MilestoneData = &*completed});
        }
        if (!quietly) GameController::PlaySound("sfx_MilestoneAppear");
    }
    CheckAllMilestone();
    Refresh(Line(line));
    return completed.has_value();
}

void ProductionOperation::OpenProductionAuto(const CEventObj& event) {
    Line(event.ProductionID).Auto = true;
    Events::DisPatchEvent("UpdateProductionData", event);
}

// ---- Prices and costs ----

void ProductionOperation::UpdateExpandCost(const CEventObj& event) {
    for (ProductionData& line : GameDataUtils.m_ProductionData) PricePress(line, event.ExpandByIndex);
    Events::DisPatchEvent("UpdateAllProductionBigIntStr");
}

void ProductionOperation::OperationUpdateProductionData(const CEventObj& event) { Refresh(Line(event.ProductionID)); }

void ProductionOperation::OperationUpdateAllProductionData() {
    for (ProductionData& line : GameDataUtils.m_ProductionData) Refresh(line);
}

// ---- Factors ----

void ProductionOperation::ADDProfitMul(const CEventObj& event) { ChangeOneLine(AddFactor, event, kAddFailed); }

void ProductionOperation::ADDAllProfitMul(const CEventObj& event) { ChangeAllLines(AddFactor, event, kAddFailed); }

void ProductionOperation::RemoveProfitMul(const CEventObj& event) { ChangeOneLine(RemoveFactor, event, kRemoveFailed); }

void ProductionOperation::RemoveAllProfitMul(const CEventObj& event) {
    ChangeAllLines(RemoveFactor, event, kRemoveFailed);
}

void ProductionOperation::CoverAllProfitMul(const CEventObj& event) {
    ChangeAllLines(CoverProfitMul, event, kCoverFailed);
}

void ProductionOperation::ReSetAllProductionData() {
    GameDataUtils.ReSetProductionData();
    GameDataUtils.ReSetMilestoneData();
    for (const char* kind : kEraKinds) {
        for (BigInteger& factor : GameDataUtils.m_AllMulDic.at(kind)) factor = kNoFactor;
    }
    // Equipment outlasts a rebirth, and the skills have ended before it.
    for (ProductionData& line : GameDataUtils.m_ProductionData) SettleSpeed(line);
}

// ---- Speed ----

void ProductionOperation::ADDProductionSpeedUp(const CEventObj& event) {
    SpeedUp(Line(event.ProductionID), event);
    AnnounceCycle("UpdateProductionOutTime", event, false);
}

void ProductionOperation::ADDAllProductionSpeedUp(const CEventObj& event) {
    for (ProductionData& line : GameDataUtils.m_ProductionData) SpeedUp(line, event);
    AnnounceCycle("UpdateAllProductionOutTime", event, false);
}

void ProductionOperation::ADDProductionSpeedUpBuff(const CEventObj& event) {
    SettleSpeedAndPrice(Line(event.ProductionID));
    AnnounceCycle("UpdateProductionOutTime", event, false);
}

void ProductionOperation::RemoveProductionSpeedUpBuff(const CEventObj& event) {
    if (!HasKind(event.ADDProfitType, kRemoveFailed)) return;
    SettleSpeedAndPrice(Line(event.ProductionID));
    AnnounceCycle("UpdateProductionOutTime", event, true);
}

void ProductionOperation::RemoveAllProductionSpeedUpBuff(const CEventObj& event) {
    if (!HasKind(event.ADDProfitType, kRemoveFailed)) return;
    for (ProductionData& line : GameDataUtils.m_ProductionData) SettleSpeedAndPrice(line);
    AnnounceCycle("UpdateAllProductionOutTime", event, true);
}

// ---- Milestones ----

std::optional<MilestoneData> ProductionOperation::CheckMilestone(int line) {
    ProductionData& record = Line(line);
    std::optional<MilestoneData> completed;
    if (record.MilestoneTargetLevel > record.TotalLevel()) return completed;

    for (size_t position = 0; position < MilestoneCount(line); ++position) {
        MilestoneData& milestone = PagedMilestone(line, position);
        if (milestone.UnLockLevel > record.TotalLevel()) {
            record.MilestoneTargetLevel = milestone.UnLockLevel;
            break;
        }
        if (milestone.Complete) continue;
        milestone.Complete = true;
        completed = CompleteMilestone(line, milestone, position);
    }
    return completed;
}

/// Gives the milestone as its toast should show it.
MilestoneData ProductionOperation::CompleteMilestone(int line, MilestoneData milestone, size_t position) {
    const bool onAllLines = milestone.BuffTarget == kAllLines;
    if (onAllLines) milestone.BuffTarget = line;
    ADDMilestonePower(milestone);
    Events::DisPatchEvent(fmt::format("ShowFlashwhite{}", line));

    const MilestoneData& next = PagedMilestone(line, std::min(position + 1, MilestoneCount(line) - 1));
    Line(line).MilestoneTargetDistance = next.UnLockLevel - milestone.UnLockLevel;
    AdvanceFloor(Line(line));
    CountMilestone(line, position);

    if (onAllLines) {
        // The line itself so gains the power twice.
        milestone.BuffTarget = milestone.UnLockID = kAllLines;
        ADDMilestonePowerInAll(milestone);
    }
    return milestone;
}

void ProductionOperation::CheckAllMilestone() {
    const int lowestLevel = GameDataUtils.GetAllProductionMinLevel();
    for (size_t position = 0; position < MilestoneCount(kAllLinesGroup); ++position) {
        MilestoneData& milestone = PagedMilestone(kAllLinesGroup, position);
        if (milestone.UnLockLevel > lowestLevel) break;
        if (milestone.Complete) continue;
        milestone.Complete = true;
        ADDMilestonePowerInAll(milestone);
        CountMilestone(kAllLinesGroup, position);
    }
}

void ProductionOperation::ADDMilestonePower(const MilestoneData& milestone) {
    const CEventObj power = PowerOf(milestone);
    if (milestone.BuffType == "ProfitBoost") ADDProfitMul(power);
    if (milestone.BuffType == "ProfitSpeed") {
        SettleSpeedAndPrice(Line(power.ProductionID));
        AnnounceCycle("UpdateProductionOutTime", power, false);
    }
}

/// Also celebrates the milestone on the top bar.
void ProductionOperation::ADDMilestonePowerInAll(const MilestoneData& milestone) {
    const CEventObj power = PowerOf(milestone);
    if (milestone.BuffType == "ProfitBoost") ADDAllProfitMul(power);
    if (milestone.BuffType == "ProfitSpeed") {
        for (ProductionData& line : GameDataUtils.m_ProductionData) SettleSpeedAndPrice(line);
        AnnounceCycle("UpdateAllProductionOutTime", power, false);
    }
    Events::DisPatchEvent("PlayUpgradearrowAnim");
    Events::DisPatchEvent("MilestoneCompleteTipsApper", {.ProductionID = kAllLines, .MilestoneData = &milestone});
}
