/*
 * Loads the manager, fame, counselor, building and skill tables, and the player's progress in
 * each. Tables must come before progress, because the purchase, building and skill lists take
 * their length from them. Saved values are then read over defaults, matched by position, so
 * reordering table rows would attach old progress to other rows. Progress is written under the
 * current world's key, while the purchases and buildings are loaded through MigratedWorldKey.
 */
#include <cmath>
#include <map>

#include "state/storage/Storage.h"

namespace {

// Both the highest counselor level a save may hold and the least number of cost rows each line
// needs; raising it means extending the table too.
constexpr int kCounselorLevels = 4;

void ManagerForm(Fields& fields, VipUpgradeData& row) {
    fields("id", row.Id);
    fields.Money("price", "priceExp", row.Price);
    fields("buffType", row.VipType);
    // Targets may be negative: besides the lines, 0 to kLineCount - 1, the values down to
    // -kTargetOffset are accepted.
    fields("buffTarget", row.vipTargetProductID, {-PlayerUpgradeData::kTargetOffset, kLineCount - 1});
    fields("buffPower", row.VipPower, {0, 1e30});
}

void FameUpgradeForm(Fields& fields, FameUpgradeData& row) {
    fields("id", row.Id);
    fields.Money("price", "priceExp", row.Price);
    fields("buffType", row.Type);
    fields("buffTarget", row.TargetProductID, {-PlayerUpgradeData::kTargetOffset, kLineCount - 1});
    fields("buffPower", row.Power, {0, 1e30});
}

void CounselorForm(Fields& fields, CounselorCostData& row) {
    fields("ID", row.id);
    fields("Power", row.multipleNum);
    fields("Price", row.ticketsCost);
}

// The purchase record is stored as four arrays, in the order of these forms.
void BoughtManagerForm(Fields& fields, bool& bought) { fields("HadBought", bought); }
void BoughtFameUpgradeForm(Fields& fields, bool& bought) { fields("HadBoughtFameUpgrade", bought); }

// Joins two lists that PlayerUpgradeData keeps side by side, since the save holds level and shown
// flag in one object per manager.
struct ManagerState {
    int level = 0;
    bool shown = false;
};

void ManagerStateForm(Fields& fields, ManagerState& manager) {
    fields("VipCurrentLevel", manager.level, kCount);
    fields("VipIsFirsShow", manager.shown);
}

void CounselorLevelForm(Fields& fields, int& level) {
    fields("CounselorCurrentLevelList", level, {0, kCounselorLevels});
}

void BuildingForm(Fields& fields, TowerUnlockDataInfo& row) {
    fields("id", row.Id);
    fields("unlockType", row.UnlockType);
    fields("rare", row.Rarity, {0, 2});
    fields("bar", row.bar);
    // The meaning of unlockNum depends on unlockType, which must therefore be read first: "Money"
    // takes it with an exponent as a big amount, "Diamond" as a plain number. For any other type
    // neither cost is touched.
    if (row.UnlockType == "Money") fields.Money("unlockNum", "unlockEXP", row.UnlockMoney);
    if (row.UnlockType == "Diamond") fields("unlockNum", row.UnlockCostDiamond);
}

void BuildingStateForm(Fields& fields, UnlcokTowerData& building) { fields("IsUnlock", building.IsUnlock); }

void SkillForm(Fields& fields, VIPSkillInfo& row) {
    fields("ID", row.ProductLineId);
    fields("Type", row.SkillTypeStr);
    fields("Value", row.SkillValue);
    fields("Time", row.EffectTime);
    fields("CD", row.CDTime);
}

void SkillStateForm(Fields& fields, VipSkillData& skill) {
    fields("StageTime", skill.StageTime);
    fields("CurrentState", skill.CurrentState);
    fields("AddProfitNum", skill.AddProfitNum);
    // A save ends here, since the corrections below would alter the running skill.
    if (!fields.IsReading()) return;
    // Rounds to whole seconds, with halves going to the even number in the default rounding mode:
    // 12.4 becomes 12, and 2.5 becomes 2.
    skill.StageTime = std::nearbyint(skill.StageTime);
    if (!IsOneOf(skill.CurrentState, std::array{"CanActive", "Active", "NotActive"})) {
        fields.Reject("a skill is in no known state");
        // Resets the whole skill, since a time or profit belonging to an unknown state means
        // nothing.
        skill = {};
    }
}

}  // namespace

void DBManager::LoadVipUpgradeData() {
    GameState& state = GameDataUtils;
    state.VipUpgradeDataInfoList = ReadTable<VipUpgradeData>(WorldTablePath("VipUpgradeData"), 1, ManagerForm);
    std::map<int, int> vipLevelDic;  // by target, the rows so far
    // Numbers the rows of each target in table order: targets 3, 0, 3 get levels 1, 1, 2. The
    // order of the rows is therefore part of the data.
    for (VipUpgradeData& row : state.VipUpgradeDataInfoList) row.Level = ++vipLevelDic[row.vipTargetProductID];
    // These lists refer to rows of the tables and would be stale after a reload. The lists for
    // both kinds of upgrade are emptied here; the rows on screen are emptied by
    // LoadFameUpgradeData.
    state.VipCanQuickBuyList.clear();
    state.FameCanQuickBuyList.clear();
}

void DBManager::LoadFameUpgradeData() {
    GameState& state = GameDataUtils;
    state.FameUpgradeDataInfoList = ReadTable<FameUpgradeData>(WorldTablePath("FameUpgradeData"), 0, FameUpgradeForm);
    state.vipUpgradeViewCellInfoList.clear();
    state.FameUpgradeViewCellInfoList.clear();
}

// The table is an array of arrays, one for each line, so it is taken apart here and each inner
// array is read as a list of records.
void DBManager::LoadProductionLineCounselorData() {
    const std::string path = "Configs/CounselorCostData";
    const Origin origin = Origin::Table(path);
    const JsonArray table = DeserializeObjectJsonArray(path);
    auto& lines = GameDataUtils.m_ProductionLineCounselorCostDataList;
    lines.clear();
    for (size_t line = 0; line < kLineCount; ++line) {
        lines.push_back(ReadRecords<CounselorCostData>(table[line].AsArray(), origin, CounselorForm));
        // A line with three rows is rejected, because a saved counselor may stand at level 4.
        if (lines.back().size() < kCounselorLevels) origin.Reject("a line lacks counselor levels");
    }
}

// Needs the manager and fame tables, whose row counts set the lengths of the purchase lists. The
// record is built up locally and moved into the state only when it is complete.
void DBManager::LoadPlayerUpgradeData() {
    const std::string key = MigratedWorldKey("SavePlayerUpgradeData");
    const Origin origin = Origin::Stored(key);
    const JsonArray saved = isOldUser(key).value_or(JsonArray());

    PlayerUpgradeData bought;
    bought.HadBoughtVipUpgrade.resize(GameDataUtils.VipUpgradeDataInfoList.size());
    bought.HadBoughtFameUpgrade.resize(GameDataUtils.FameUpgradeDataInfoList.size());
    bought.CounselorCurrentLevelList.resize(kLineCount);
    std::vector<ManagerState> managers(PlayerUpgradeData::kTargetCount);
    // The positions 0 to 3 are fixed by SavePlayerUpgradeData; a new part can only go at the end
    // without shifting the old ones.
    ReadOver(saved[0].AsArray(), origin, bought.HadBoughtVipUpgrade, BoughtManagerForm);
    ReadOver(saved[1].AsArray(), origin, bought.HadBoughtFameUpgrade, BoughtFameUpgradeForm);
    ReadOver(saved[2].AsArray(), origin, managers, ManagerStateForm);
    ReadOver(saved[3].AsArray(), origin, bought.CounselorCurrentLevelList, CounselorLevelForm);
    // Splits each manager into the two parallel lists again, which thus have equal length.
    for (const ManagerState& manager : managers) {
        bought.VipCurrentLevel.push_back(manager.level);
        bought.VipIsFirsShowList.push_back(manager.shown);
    }
    GameDataUtils.PlayerUpgradeData = std::move(bought);
}

void DBManager::SavePlayerUpgradeData(JsonObject& out) {
    const PlayerUpgradeData& bought = GameDataUtils.PlayerUpgradeData;
    std::vector<ManagerState> managers;
    for (size_t i = 0; i < bought.VipCurrentLevel.size(); ++i) {
        // The level list sets the count; at() throws if the list of shown flags is shorter, rather
        // than reading past its end.
        managers.push_back({bought.VipCurrentLevel[i], bought.VipIsFirsShowList.at(i)});
    }
    const JsonArray record{WriteRecords(bought.HadBoughtVipUpgrade, BoughtManagerForm),
                           WriteRecords(bought.HadBoughtFameUpgrade, BoughtFameUpgradeForm),
                           WriteRecords(managers, ManagerStateForm),
                           WriteRecords(bought.CounselorCurrentLevelList, CounselorLevelForm)};
    out.Set(WorldKey("SavePlayerUpgradeData"), record.Dump());
}

void DBManager::LoadTowerUnlockInfoData() {
    GameState& state = GameDataUtils;
    auto& buildings = state.TowerUnlockInfoData;
    buildings = ReadTable<TowerUnlockDataInfo>(WorldTablePath("TowerUnlockData"), 1, BuildingForm);
    // The offer's building goes behind the table's and is given the next free index: after six
    // rows, 0 to 5, it is number 6.
    if (state.IsBuyNewTower) buildings.push_back(TowerUnlockDataInfo::Offer(static_cast<int>(buildings.size())));

    // Checked only after the offer has been added, as either index may point to it. With seven
    // buildings an index of 7 is reported and set to 0, the first building. The user's data must
    // be loaded before this.
    for (int* index : {&state.m_CurrentTowerIndex, &state.m_CurrentTowerMax}) {
        if (*index < std::ssize(buildings)) continue;
        Origin::Stored(WorldKey("UserData")).Reject("there is no such building");
        *index = 0;
    }
}

// Starts with the first building unlocked, and the last one too if the offer was granted, then
// reads the save over that. There must be at least one building, since front() on an empty list is
// undefined.
void DBManager::LoadUnlockTowerData() {
    auto& owned = GameDataUtils.m_UnlockTowerDataList;
    owned.assign(GameDataUtils.TowerUnlockInfoData.size(), {});
    owned.front().IsUnlock = true;
    if (GameDataUtils.IsBuyNewTower) owned.back().IsUnlock = true;
    ReadStoredOver(MigratedWorldKey("SaveUnlockTowerData"), owned, BuildingStateForm);
}

void DBManager::SaveUnlockTowerData(JsonObject& out) {
    auto& owned = GameDataUtils.m_UnlockTowerDataList;
    // An offer granted during play extends the buildings but perhaps not yet this list, so its
    // entry is added as unlocked. The size check keeps later saves from adding it again.
    if (GameDataUtils.IsBuyNewTower && owned.size() < GameDataUtils.TowerUnlockInfoData.size()) owned.push_back({true});
    out.Set(WorldKey("SaveUnlockTowerData"), WriteRecords(owned, BuildingStateForm).Dump());
}

void DBManager::LoadVipSkillInfo() {
    GameDataUtils.VIPSkillInfoList =
        ReadTable<VIPSkillInfo>("Configs/VipSkillData", PlayerUpgradeData::kTargetCount, SkillForm);
}

void DBManager::LoadMap2VipSkill() {
    // Gives each row of the skill table a fresh state, so LoadVipSkillInfo has to run first.
    GameDataUtils.VipSkillDataList.assign(GameDataUtils.VIPSkillInfoList.size(), {});
    ReadStoredOver(WorldKey("SaveMap2VipSkill"), GameDataUtils.VipSkillDataList, SkillStateForm);
}

void DBManager::SaveMap2VipSkill(JsonObject& out) {
    out.Set(WorldKey("SaveMap2VipSkill"), WriteRecords(GameDataUtils.VipSkillDataList, SkillStateForm).Dump());
}
