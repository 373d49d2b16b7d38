#include "mainscreen/offline/DailyLimits.h"

#include "engine/core/Log.h"
#include "framework/loop/TimeHelper.h"
#include "state/GameDataUtils.h"

namespace {

/// Of the cooldowns that are counted in single seconds.
constexpr int kReady = -1;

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
