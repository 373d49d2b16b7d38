#include "engine/core/Log.h"
#include "framework/events/CEventMonitor.h"
#include "state/Factors.h"
#include "state/GameDataUtils.h"
#include "world/hub/MapRoot.h"

namespace {

constexpr char kUnknownSkill[] = "没有这个技能呀!!";

bool ActsOnItsLine(const VIPSkillInfo& info) {
    return info.SkillTypeStr == "Boost" || info.SkillTypeStr == "Discount" || info.SkillTypeStr == "Speed";
}

/// The payload with which such a skill starts and ends. Skills borrow the kinds of factor of the equipment.
CEventObj LineEvent(int skill, const VIPSkillInfo& info) {
    CEventObj event{.ProductionID = skill, .ADDProfit = ToFactor(info.SkillValue), .ADDProfitType = "EquipProfit"};
    if (info.SkillTypeStr == "Discount") {
        event.ADDProfitType = "EquipDiscount";
        event.ADDProfit = ToFactor(1 - info.SkillValue);
    } else if (info.SkillTypeStr == "Speed") {
        event.ADDProfitType = "EquipSpeedUp";
        event.SpeedUpProfit = 1 / info.SkillValue;
    }
    return event;
}

void StartOnLine(const VIPSkillInfo& info, const CEventObj& event) {
    Events::DisPatchEvent(info.SkillTypeStr == "Speed" ? "ADDProductionSpeedUpBuff" : "ADDProfitMul", event);
    if (info.SkillTypeStr == "Discount") {
        Events::DisPatchEvent("UpdateProductionBigIntStr", event);
    } else {
        Events::DisPatchEvent("UpdateAllProductionData");
        Events::DisPatchEvent("UpdateAllProductionBigIntStr");
    }
}

}  // namespace

int MapRoot::SkillCount() {
    return static_cast<int>(std::min(GameDataUtils.VIPSkillInfoList.size(), GameDataUtils.VipSkillDataList.size()));
}

void MapRoot::ActiveVipSkill(int skill) {
    const VIPSkillInfo& info = GameDataUtils.VIPSkillInfoList.at(skill);
    VipSkillData& data = GameDataUtils.VipSkillDataList.at(skill);
    // The skill runs before its start is announced: the rules work the cycle out from the speed that runs.
    data = {static_cast<float>(info.EffectTime), VipSkillState::Active, 0};
    if (ActsOnItsLine(info)) {
        const CEventObj event = LineEvent(skill, info);
        data.AddProfitNum = event.ADDProfit;
        StartOnLine(info, event);
    } else if (info.SkillTypeStr == "Famebonus") {
        data.AddProfitNum = Truncate<int64_t>(info.SkillValue * 10);
        GameDataUtils.m_PrestigeConversionProfitMul += data.AddProfitNum;
        SendFameFactor();
    } else if (info.SkillTypeStr != "UFObonus") {
        Log::Error(kUnknownSkill);
    }
}

void MapRoot::VipSkillOverDepachEvent(int skill) {
    const VIPSkillInfo& info = GameDataUtils.VIPSkillInfoList.at(skill);
    VipSkillData& data = GameDataUtils.VipSkillDataList.at(skill);
    // The skill has stopped by the time its end is announced: the rules work the cycle out from the speed that runs.
    const BigInteger granted =
        std::exchange(data, {static_cast<float>(info.CDTime), VipSkillState::NotActive, 0}).AddProfitNum;
    if (ActsOnItsLine(info)) {
        CEventObj event = LineEvent(skill, info);
        event.ADDProfit = granted;
        Events::DisPatchEvent(info.SkillTypeStr == "Speed" ? "RemoveProductionSpeedUpBuff" : "RemoveProfitMul", event);
    } else if (info.SkillTypeStr == "Famebonus") {
        GameDataUtils.m_PrestigeConversionProfitMul -= granted;
        SendFameFactor();
    } else if (info.SkillTypeStr != "UFObonus") {
        Log::Error(kUnknownSkill);
    }
}

void MapRoot::ReduceVipSkillTime(int skill, float seconds) {
    VipSkillData& data = GameDataUtils.VipSkillDataList.at(skill);
    if (data.StageTime <= 0 || data.CurrentState == VipSkillState::CanActive) return;
    data.StageTime -= seconds;
    if (data.StageTime > 0) return;

    if (data.CurrentState == VipSkillState::Active) {
        VipSkillOverDepachEvent(skill);
        // Time beyond the effect does not shorten the cooldown: it either covers all of it, or none.
        if (data.StageTime > seconds) return;
    }
    data.StageTime = 0;
    if (data.CurrentState == VipSkillState::NotActive) data.CurrentState = VipSkillState::CanActive;
}

void MapRoot::ResetVipSkillData() {
    for (int skill = 0; skill < SkillCount(); ++skill) {
        VipSkillData& data = GameDataUtils.VipSkillDataList[skill];
        if (data.CurrentState == VipSkillState::Active) VipSkillOverDepachEvent(skill);
        data = {0, VipSkillState::CanActive, 0};
    }
}
