#include "mainscreen/offline/DailyLimits.h"

#include "engine/core/Log.h"
#include "framework/loop/TimeHelper.h"
#include "state/GameDataUtils.h"

namespace {

/// Of the cooldowns that are counted in single seconds.
constexpr int kReady = -1;
constexpr int64_t kSecondsPerDay = 86400;
/// How far the time sources may disagree. An end that lies no further beyond its period than this was set by one of
/// them, and not by a clock that was set ahead.
constexpr int64_t kTimeSourceSpread = 3600;

std::vector<CDType> KindsWithRecord() {
    std::vector<CDType> kinds;
    for (int index = 0; index < GameState::GetCDTypeCount(); ++index) {
        const CDType kind = GameState::GetIndexToCDType(index);
        if (GameDataUtils.CheckNetWorkCDDataHasKey(kind)) kinds.push_back(kind);
    }
    return kinds;
}

bool IsTomorrow(int64_t now) {
    return std::max(now, GameDataUtils.m_UserSaveDateTime) >= GameDataUtils.m_NextDayUniversalTime;
}

/// A clock that was set ahead and is right again leaves the next day, the last check and the ends of the cooldowns
/// where it had put them, for as long as it was wrong. None of them may lie further ahead than its own period.
void BringBackFromAhead(DateTime networkTime, int64_t now) {
    GameState& data = GameDataUtils;
    if (data.m_NextDayUniversalTime > now + kSecondsPerDay + kTimeSourceSpread) {
        data.m_NextDayUniversalTime = TimeHelper::ConvertDateTimeInt(networkTime.Date().AddDays(1));
    }
    if (data.m_UserSaveDateTime > now + kTimeSourceSpread) data.m_UserSaveDateTime = now;
    for (const CDType kind : KindsWithRecord()) {
        NetWorkCDData record = data.GetNetWorkCDData(kind);
        if (record.UniversalTime <= now + record.CDDBScends + kTimeSourceSpread) continue;
        record.UniversalTime = now + record.CDDBScends;
        data.SetNetWorkCDData(kind, record);
    }
}

void StartNewDay(DateTime networkTime, int64_t now) {
    GameState& data = GameDataUtils;
    data.m_NextDayUniversalTime = TimeHelper::ConvertDateTimeInt(networkTime.Date().AddDays(1));
    for (const CDType kind : KindsWithRecord()) {
        NetWorkCDData record = data.GetNetWorkCDData(kind);
        record.UniversalTime = now;
        record.EachCDUseCount = record.DailyUseCount = 0;
        record.CurrentCD = record.TotalCD = 0;
        data.SetNetWorkCDData(kind, record);
    }
    data.CurrentShowAdsCount = data.CurrentAdsBuyTimeJumpNum = data.propsAdsWatchNum = data.refreshCount = 0;
    data.x3buffWatchAdsNum = data.x3bufFreceiveNum1 = data.x3bufFreceiveNum2 = data.x3bufFreceiveNum3 = 0;
    data.CurrentAdsBuyTimeJumpCD = data.propsAdsCD = kReady;
    data.haveAds = true;
    Log::Info("每日重置全部限制性CD 清空所有CD");
}

void FinishIfReady(CDType kind, int64_t now, const Callback<>& onReady) {
    const NetWorkCDData record = GameDataUtils.GetNetWorkCDData(kind);
    if (!onReady || record.UniversalTime > now) return;
    if (record.CurrentCD > 0) return Log::Error("检查网络面板不执行CallBack 此类型还未准备好");
    onReady();
}

void UpdateCooldown(CDType kind, int64_t now) {
    NetWorkCDData record = GameDataUtils.GetNetWorkCDData(kind);
    if (record.EachCDUseCount >= record.EachCDUseLimit) {
        record.UniversalTime = now + record.CDDBScends;
        record.TotalCD = record.CDDBScends;
        record.EachCDUseCount = 0;
    }
    const bool doneForToday = record.DailyUseCount >= record.DailyUseLimit;
    record.CurrentCD = std::max(doneForToday ? GameDataUtils.m_NextDayUniversalTime : record.UniversalTime, now) - now;
    GameDataUtils.SetNetWorkCDData(kind, record);
}

}  // namespace

void DailyLimits::Update(DateTime networkTime, CDType requester, const Callback<>& onReady) {
    const int64_t now = TimeHelper::ConvertDateTimeInt(networkTime);
    BringBackFromAhead(networkTime, now);
    if (IsTomorrow(now)) {
        StartNewDay(networkTime, now);
    } else {
        for (const CDType kind : KindsWithRecord()) {
            if (kind == requester) FinishIfReady(kind, now, onReady);
            UpdateCooldown(kind, now);
        }
    }
    GameDataUtils.m_UserSaveDateTime = now;
}

void DailyLimits::StartDayIfDue(int64_t runningTime) {
    if (IsTomorrow(runningTime)) Update(TimeHelper::GetTime(runningTime));
}
