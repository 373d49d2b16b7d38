/*
 * Keeps per-type cooldown records and their use counts in a table keyed by the type's name.
 * Reading, writing and counting share one lookup that logs a missing key, and none of them adds a
 * record, so the table has to be filled beforehand.
 */
#include "engine/core/Log.h"
#include "game/controller/GameController.h"
#include "state/GameDataUtils.h"

namespace {

// A value past the end of the name array is looked up as "EndEnum".
std::string NameOf(CDType type) {
    const auto index = static_cast<size_t>(type);
    return index < GameState::CDTypeStrArray.size() ? GameState::CDTypeStrArray[index] : "EndEnum";
}

auto* FindOrLog(auto& records, CDType type) {
    auto* record = records.Find(NameOf(type));
    if (!record) Log::Error("GetNetWorkCDData 输入的Key不存在 {}", NameOf(type));
    return record;
}

}  // namespace

NetWorkCDData GameState::GetNetWorkCDData(CDType type) const {
    const NetWorkCDData* record = FindOrLog(m_NetWorkCDData, type);
    return record ? *record : NetWorkCDData{};
}

void GameState::SetNetWorkCDData(CDType type, const NetWorkCDData& data) {
    if (NetWorkCDData* record = FindOrLog(m_NetWorkCDData, type)) *record = data;
}

bool GameState::CheckNetWorkCDDataHasKey(CDType type) const { return m_NetWorkCDData.contains(NameOf(type)); }

void GameState::AddNetWorkCDCount(CDType type) {
    NetWorkCDData* record = FindOrLog(m_NetWorkCDData, type);
    if (!record) return;
    ++record->EachCDUseCount;
    ++record->DailyUseCount;
    if (type == CDType::Turntable) {
        // Built after the increment, so a count going from 0 to 1 sends slot_daily_1.
        const std::string name = fmt::format("slot_daily_{}", record->DailyUseCount);
        GameController::GAEvent_ByWorld(false, name);
    }
}

int GameState::GetCDTypeCount() { return static_cast<int>(CDType::EndEnum); }

CDType GameState::GetIndexToCDType(int index) {
    return index >= 0 && index < GetCDTypeCount() ? static_cast<CDType>(index) : CDType::EndEnum;
}
