/*
 * Builds the production lines of the current world, with their multipliers, buffs and milestones.
 * Each line starts from its table row, takes the stored progress over that and is priced last, so
 * prices and costs are worked out on each load and not saved. Milestones are judged by the levels
 * of the lines, so LoadMilestoneData has to run after LoadWorldProductionData. Most data here is
 * matched by position, with the index in a list being the line's ID.
 */
#include <numeric>

#include "engine/core/Math.h"
#include "state/storage/Storage.h"

namespace {

/// Low enough for the levels of all lines to be summed in an int.
constexpr Range kLevel{0, 1e8};
constexpr Range kLine{0, kLineCount - 1};
constexpr Range kLineOrAll{-1, kLineCount - 1};
// The low end is above zero, so a line that passes this range has a real cycle length.
constexpr Range kCycle{0.001, 1e9};

/// By world type, the first milestone of each line.
constexpr int StartTargetLevel[][kLineCount] = {
    {25, 25, 25, 25, 25, 25, 25, 25, 25, 25},
    {15, 30, 10, 25, 20, 50, 8, 80, 25, 50},
    {15, 15, 15, 10, 10, 10, 20, 9, 10, 7},
};

// The keys are each digit at each decimal place: Power_1 to Power_9, Power_10 to Power_90 and so
// on up to Power_9000, then Power_10000 and Power_20000, 38 in all. The number in the key is also
// the key in MathfNub.
void CostGrowthForm(Fields& fields, ProductionMathfNew& growth) {
    const auto read = [&](int levels) { fields("Power_" + std::to_string(levels), growth.MathfNub[levels]); };
    for (int place = 1; place <= 1000; place *= 10) {
        for (int digit = 1; digit <= 9; ++digit) read(digit * place);
    }
    read(10'000);
    read(20'000);
}

void BulkPurchaseForm(Fields& fields, EquationList& sums) {
    // Sized before reading, because each column is read into an existing element. Column Addtion_2
    // belongs to the purchase size at index 2 of ExpandByIndex, so the two must keep the same
    // order.
    sums.Equation.resize(DBManager::ExpandByIndex.size());
    for (size_t i = 0; i < sums.Equation.size(); ++i) fields("Addtion_" + std::to_string(i), sums.Equation[i]);
}

void LineTableForm(Fields& fields, WorldProductionData& line) {
    fields("milestone", line.Milestone);
    fields("interval", line.OutTime, kCycle);
    // The table's "profit" is what the line pays, and its "price" what a level costs.
    fields.Money("profit", "profit_unit", line.Price);
    fields.Money("price", "price_unit", line.Cost);
}

void LineForm(Fields& fields, ProductionData& line) {
    // Taken before the fields are read: at this point OutTime still holds the table's value, put
    // there by NewLine.
    const float tableCycle = line.OutTime;
    fields("Level", line.Level, kLevel);
    fields("ExtraLevel", line.ExtraLevel, kLevel);
    fields("MilestoneTargetLevel", line.MilestoneTargetLevel, kLevel);
    fields("MilestoneTargetDistance", line.MilestoneTargetDistance, kLevel);
    fields("Milestone", line.Milestone, kLevel);
    fields("FloorIndex", line.FloorIndex, {0, GameState::MaxFloorIndex - 1});
    fields("Active", line.Active);
    fields("Auto", line.Auto);
    fields("IsSpeedMax", line.IsSpeedMax);
    fields("OutTime", line.OutTime, kSeconds);
    fields("CurrentOutTiem", line.CurrentOutTiem, kSeconds);
    fields("IsClicking", line.IsClicking);
    // If OutTime is outside kCycle after the read, for example 0, the table's cycle comes back and
    // the rest of the line's progress is kept.
    if (fields.IsReading() && !kCycle.Contains(line.OutTime)) {
        fields.Reject("a line has no cycle length");
        line.OutTime = tableCycle;
    }
}

ProductionData NewLine(const WorldProductionData& start, float speedConversion) {
    ProductionData line;
    line.ID = start.ID;
    line.MilestoneTargetLevel = StartTargetLevel[static_cast<int>(GameDataUtils.worldType)][start.ID];
    line.MilestoneTargetDistance = line.MilestoneTargetLevel;
    line.MilestoneMax = start.Milestone;
    // Kept in thousandsths as a whole number, so a conversion of 0.25 becomes 250.
    line.FirstSpeedMaxMul = Truncate(speedConversion * 1000);
    line.OutTime = start.OutTime;
    line.TargetLevel = 1;
    line.StartPrice = start.Price;
    line.StartCost = start.Cost;
    return line;
}

/// Without multipliers or discounts: the production rules add those.
void PriceLine(ProductionData& line) {
    // The cost at a level is the line's starting cost times a factor for that level and line.
    const auto costAt = [&](int level) {
        return GameState::MultiplyBigInteger_W(line.StartCost, GameDataUtils.SplitLevelGetCost(level, line.ID));
    };
    // The price grows with TotalLevel() while the costs use Level alone, so ExtraLevel never
    // enters a cost. With a starting price of 4 and a total level of 25 the price is 100.
    line.MathfPrice = line.Price = line.StartPrice * line.TotalLevel();
    line.MathfCost = line.Cost = line.Active ? costAt(line.Level) : line.StartCost;
    // One level behind Cost: an active line at level 5 has the cost at 5 in Cost and the cost at 4
    // here. At level 1 there is no earlier level to ask for, so the starting cost is used.
    line.RealCost = line.Active && line.Level >= 2 ? costAt(line.Level - 1) : line.StartCost;
}

void BuffForm(Fields& fields, BaseBuff& buff) {
    // The id the buff had before reading, which LoadBuffData set to the name of its slot.
    const std::string slot = buff.BuffStrId;
    fields("HasDuration", buff.HasDuration);
    fields("BuffStrId", buff.BuffStrId);
    fields("Duration", buff.Duration);
    fields("isSaveDB", buff.isSaveDB);
    fields("BuffTargetNum", buff.BuffTargetNum, {0, std::numeric_limits<float>::max()});
    fields("AddProfitNum", buff.AddProfitNum);
    // A stored id may be a buff name or a multiplier kind; anything else goes back to the slot's
    // name. When writing, slot equals the id, so this changes nothing.
    if (!IsOneOf(buff.BuffStrId, GameState::BuffNameStr) && !IsOneOf(buff.BuffStrId, GameState::AllMulTypeStr)) {
        buff.BuffStrId = slot;
    }
}

void MilestoneForm(Fields& fields, MilestoneData& milestone) {
    fields("id", milestone.ID);
    // Only the upper end is tied to the lines, because a negative id has a meaning:
    // LoadMilestoneData then tests the milestone against the lowest level of all lines.
    fields("unlockID", milestone.UnLockID, {.max = kLine.max});
    fields("unlockCount", milestone.UnLockLevel);
    fields("buffType", milestone.BuffType);
    fields("buffTarget", milestone.BuffTarget, kLineOrAll);
    fields.AsText("buffPower", milestone.BuffPower, {0, 1e300});
    fields("LanguageKey", milestone.LanguageKey);
}

/// A table with one row for each line.
template <class Record>
std::vector<Record> ReadLineTable(const std::string& path, Fields::Form<Record> form) {
    std::vector<Record> rows = ReadTable<Record>(path, kLineCount, form);
    // Gives exactly one row per line, so callers can index by line ID. A short table is filled up
    // with default rows and surplus rows are dropped.
    rows.resize(kLineCount);
    return rows;
}

void ReadCostGrowth(int world) {
    auto& tables = GameDataUtils.m_ProductionMathfNew;
    tables = ReadLineTable<ProductionMathfNew>(WorldTablePath("ProductionNewMathf", world), CostGrowthForm);
    // The form reads no id, so the row's position supplies it.
    for (int id = 0; id < kLineCount; ++id) tables[id].ProductionID = id;
}

void ReadBulkPurchases(int world) {
    GameDataUtils.m_EquationList =
        ReadLineTable<EquationList>(WorldTablePath("AddtionMathfEquation", world), BulkPurchaseForm);
}

}  // namespace

void DBManager::LoadProductionNewMathf() { ReadCostGrowth(GameDataUtils.CurrentWorld); }

void DBManager::LoadProductionEquation() { ReadBulkPurchases(GameDataUtils.CurrentWorld); }

// Loads both tables for a given world into the same place as the current world's. Those are
// replaced, so the current world has to be loaded again before its costs are worked out.
void DBManager::LoadProductionEquation(int worldId) {
    ReadCostGrowth(worldId);
    ReadBulkPurchases(worldId);
}

void DBManager::LoadWorldProductionData() {
    auto& starts = GameDataUtils.m_WorldProductionData;
    starts = ReadLineTable<WorldProductionData>(WorldTablePath("ProductionData"), LineTableForm);
    const auto speedConversions = ReadLineTable<float>(
        "Configs/productSpeedMulit", [](Fields& fields, float& value) { fields("mulitFloat", value); });

    auto& lines = GameDataUtils.m_ProductionData;
    lines.clear();
    for (int id = 0; id < kLineCount; ++id) {
        // NewLine copies this ID and uses it to pick the first milestone, so it must be set first.
        starts[id].ID = id;
        lines.push_back(NewLine(starts[id], speedConversions[id]));
    }
    // The stored values go over complete defaults, so a line without a save is still a valid new
    // one. Pricing follows because it needs the final Level and Active.
    ReadStoredOver(MigratedWorldKey("UserProductionData"), lines, LineForm);
    for (ProductionData& line : lines) PriceLine(line);
}

void DBManager::SaveUserProductionData(JsonObject& out) {
    out.Set(WorldKey("UserProductionData"), WriteRecords(GameDataUtils.m_ProductionData, LineForm).Dump());
}

void DBManager::LoadProductionAllMulDic() {
    constexpr int kNoFactor = 1;
    const std::string key = MigratedWorldKey("ProductionAllMulDic");
    const JsonObject saved = isOldUserJobj(key).value_or(JsonObject());
    GameDataUtils.m_AllMulDic.clear();
    for (const std::string& kind : GameState::AllMulTypeStr) {
        std::vector<BigInteger> factors(kLineCount, kNoFactor);
        const JsonArray& texts = saved[kind].AsArray();
        for (size_t line = 0; line < factors.size() && line < texts.size(); ++line) {
            factors[line] = ReadBigInteger(texts[line], Origin::Stored(key), kind, kNoFactor);
        }
        GameDataUtils.m_AllMulDic.emplace(kind, std::move(factors));
    }
}

void DBManager::SaveProductionAllMulDic(JsonObject& out) {
    JsonObject table;
    for (const std::string& kind : GameState::AllMulTypeStr) {
        JsonArray texts;
        // Written as text, since these factors can outgrow what a JSON number holds exactly.
        for (const BigInteger& factor : GameDataUtils.m_AllMulDic[kind]) texts.Add(factor.ToString());
        table.Set(kind, std::move(texts));
    }
    out.Set(WorldKey("ProductionAllMulDic"), table.Dump());
}

// One key serves all worlds, so a running buff follows the player from one to the next.
void DBManager::LoadBuffData() {
    const std::string key = "SaveBuffNodeData";
    const JsonArray saved = isOldUser(key).value_or(JsonArray());
    GameDataUtils.m_buffNodeList.assign(kLineCount, {});
    for (size_t line = 0; line < kLineCount; ++line) {
        std::vector<BaseBuff> buffs(GameState::BuffNameStr.size());
        // The names must be in place before reading, because BuffForm falls back on them.
        for (size_t slot = 0; slot < buffs.size(); ++slot) buffs[slot].BuffStrId = GameState::BuffNameStr[slot];
        ReadOver(saved[line].AsArray(), Origin::Stored(key), buffs, BuffForm);
        for (size_t slot = 0; slot < buffs.size(); ++slot) {
            // Filed under the slot's name and not under the buff's own id, which may be a
            // multiplier kind after reading. SaveBuffNodeData looks the buffs up by these same
            // names.
            GameDataUtils.m_buffNodeList[line].emplace(GameState::BuffNameStr[slot], std::move(buffs[slot]));
        }
    }
}

void DBManager::SaveBuffNodeData(JsonObject& out) {
    // LoadBuffData makes an entry for each line even without a save, so an empty list means it has
    // not run. Writing then would replace the stored buffs with an empty array.
    if (GameDataUtils.m_buffNodeList.empty()) return;
    JsonArray lines;
    for (auto& slots : GameDataUtils.m_buffNodeList) {
        JsonArray buffs;
        for (const std::string& name : GameState::BuffNameStr) buffs.Add(WriteRecord(slots[name], BuffForm));
        lines.Add(std::move(buffs));
    }
    out.Set("SaveBuffNodeData", lines.Dump());
}

// Which milestones are reached is not saved: it follows from the levels.
void DBManager::LoadMilestoneData() {
    GameState& state = GameDataUtils;
    // The number of milestones in each group, whose sum is the row count expected of the table.
    const auto& sizes = GameState::ProductionMilestoneCount.at(state.CurrentWorld);
    auto rows = ReadTable<MilestoneData>(WorldTablePath("MilestoneData"), std::reduce(sizes.begin(), sizes.end()),
                                         MilestoneForm);
    const int lowestLevel = state.GetAllProductionMinLevel();
    for (MilestoneData& row : rows) {
        // A line with a total level of 30 completes its milestone at 25 but not the one at 50.
        const int level = row.UnLockID >= 0 ? state.m_ProductionData[row.UnLockID].TotalLevel() : lowestLevel;
        row.Complete = level >= row.UnLockLevel;
    }

    state.m_WorldMilestoneData.clear();
    state.m_MilestoneAllComplete.clear();
    auto first = rows.begin();
    // Cuts the rows into groups in table order: sizes of 3 and 2 take rows 0 to 2 and then rows 3
    // and 4. The sizes must not add up to more than the rows read.
    for (const int size : sizes) {
        const auto& group = state.m_WorldMilestoneData.emplace_back(first, first + size);
        // The last milestone stands for its whole group, which relies on unlock levels rising
        // within the group. Each group needs at least one row for back().
        state.m_MilestoneAllComplete.push_back(group.back().Complete);
        first += size;
    }
    state.BuildMilestonePages();
}
