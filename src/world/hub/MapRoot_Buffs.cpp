#include "engine/core/Log.h"
#include "framework/events/CEventMonitor.h"
#include "game/controller/GameController.h"
#include "mainscreen/offline/DailyLimits.h"
#include "rewards/boosters/PermanentMultiplier.h"
#include "state/Factors.h"
#include "state/GameDataUtils.h"
#include "world/hub/MapRoot.h"

namespace {

constexpr char kUnknownBuff[] = "没有这个buff的key喔!";
constexpr char kAdsBuff[] = "ADSBuffProfit";

/// What a buff's value means: a multiplier of profit, a discount in percent, the share of the cost that is left, a
/// multiplier of the cycle, a number of levels, or percent of profit per point of fame.
enum class Effect { Profit, PercentOff, CostShare, CycleTime, Levels, FameWorth };
/// The line that is named; that one, or all for a negative one; or all whatever is named.
enum class Reach { Line, LineOrAll, World };

struct BuffKind {
    std::string_view id;
    Effect effect;
    Reach reach = Reach::Line;
};

constexpr BuffKind kBuffKinds[] = {
    {"EquipProfit", Effect::Profit, Reach::LineOrAll},
    {"ConsultantProfit", Effect::Profit, Reach::LineOrAll},
    {"MilestonProfit", Effect::Profit, Reach::LineOrAll},
    {"VIPProfit", Effect::Profit, Reach::LineOrAll},
    {"PrestigeUpProfit", Effect::Profit, Reach::LineOrAll},
    {"PropsProfit", Effect::Profit},
    {kAdsBuff, Effect::Profit, Reach::World},
    {"ShopProfit", Effect::Profit, Reach::World},
    {"PropsDiscount", Effect::PercentOff},
    {"VIPDiscount", Effect::PercentOff},
    {"AllLineReducePrice", Effect::PercentOff, Reach::World},
    {"EquipDiscount", Effect::CostShare},
    {"EquipSpeedUp", Effect::CycleTime},
    {"SpeedToProfit", Effect::CycleTime},
    {"AddExtraLevel", Effect::Levels},
    {"PrestigeProfit", Effect::FameWorth},
};

const BuffKind* FindKind(std::string_view id) {
    for (const BuffKind& kind : kBuffKinds) {
        if (kind.id == id) return &kind;
    }
    return nullptr;
}

/// A weak and a strong prop run side by side, each in a record of its own.
std::string RecordId(const std::string& buffId, double value) {
    if (buffId == "PropsProfit") return value == 2 ? "PropsProfitx2" : "PropsProfitx3";
    if (buffId == "PropsDiscount") return value == 30 ? "PropsDiscountx3" : "PropsDiscountx5";
    return buffId;
}

/// Items can be used only in the main world, so the buffs that they leave act on its lines alone, though their records
/// and their time are shared by all worlds.
bool ActsInThisWorld(std::string_view kindOrRecord) {
    return !kindOrRecord.starts_with("Props") || GameDataUtils.IsMainWorld();
}

BaseBuff* FindRecord(int line, const std::string& recordId) {
    auto& book = GameDataUtils.m_buffNodeList;
    return line >= 0 && line < std::ssize(book) ? book[line].Find(recordId) : nullptr;
}

const BaseBuff* FindRunning(int line, const std::string& recordId) {
    const BaseBuff* record = FindRecord(line, recordId);
    return record && record->Duration > 0 ? record : nullptr;
}

/// What a speed-up pays instead, on a line that cannot get any faster.
BigInteger SpeedAsProfit(double cycleMultiplier) {
    const float cycle = static_cast<float>(cycleMultiplier);
    return cycle == 0 ? 0 : BigInteger(Truncate<int64_t>(1 / cycle)) * kFactorOne;
}

int64_t FactorOf(Effect effect, double value) {
    if (effect == Effect::PercentOff) return ToFactor(RemainingCost(static_cast<float>(value)));
    return effect == Effect::CostShare ? ToFactor(static_cast<float>(value)) : ToFactor(value);
}

void SendToEveryLine(const char* key, CEventObj event) {
    for (int line = 0; line < kLineCount; ++line) {
        event.ProductionID = line;
        Events::DisPatchEvent(key, event);
    }
}

/// Gives one line exactly this factor of a kind; kFactorOne is none.
void ReplaceFactor(int line, const std::string& kind, const BigInteger& factor) {
    Events::DisPatchEvent("RemoveProfitMul", {.ProductionID = line, .ADDProfit = 0, .ADDProfitType = kind});
    if (factor == kFactorOne) return;
    Events::DisPatchEvent("ADDProfitMul", {.ProductionID = line, .ADDProfit = factor, .ADDProfitType = kind});
}

void EnsureFactor(int line, const std::string& kind, const BigInteger& factor) {
    const BigInteger& stored = GameDataUtils.m_AllMulDic.at(kind).at(line);
    if ((stored > 1 ? stored : kFactorOne) != factor) ReplaceFactor(line, kind, factor);
}

/// The product of a line's running records of one kind, but for the record `ending`.
BigInteger RunningFactor(int line, std::string_view kind, std::string_view ending = {}) {
    BigInteger factor = kFactorOne;
    if (!ActsInThisWorld(kind)) return factor;
    for (const std::string& recordId : GameState::BuffNameStr) {
        const BaseBuff* record =
            recordId.starts_with(kind) && recordId != ending ? FindRunning(line, recordId) : nullptr;
        if (record) factor = factor * FactorOf(FindKind(kind)->effect, record->BuffTargetNum) / kFactorOne;
    }
    return factor;
}

void CountDownCooldowns() {
    for (auto& [kind, cooldown] : GameDataUtils.m_NetWorkCDData) {
        if (cooldown.CurrentCD > 0) {
            cooldown.CDTimeStr = GameController::NumToHMS(static_cast<double>(--cooldown.CurrentCD));
        } else {
            cooldown.CurrentCD = 0;
        }
    }
}

void SendBuff(const BuffKind& kind, double value, CEventObj event) {
    event.ADDProfit = FactorOf(kind.effect, value);
    if (kind.effect == Effect::Levels) {
        event.UpCount = Truncate(value);
        Events::DisPatchEvent("ProductionExtraLevelUp", event);
    } else if (kind.effect == Effect::CycleTime) {
        event.SpeedUpProfit = static_cast<float>(value);
        event.ADDProfit = SpeedAsProfit(value);
        Events::DisPatchEvent("ADDProductionSpeedUpBuff", event);
    } else if (kind.reach == Reach::World || (kind.reach == Reach::LineOrAll && event.ProductionID < 0)) {
        SendToEveryLine("ADDProfitMul", event);
    } else {
        Events::DisPatchEvent("ADDProfitMul", event);
    }
}

}  // namespace

void MapRoot::AddDefineBuff(const std::string& buffId, double value, int line, float duration, bool isSaveDB,
                            bool onlyAddTime) {
    const BuffKind* kind = FindKind(buffId);
    if (!kind) {
        Log::Error(kUnknownBuff);
        return;
    }
    const std::string recordId = RecordId(buffId, value);
    const bool onlyLonger = onlyAddTime && FindRunning(kind->reach == Reach::World ? 0 : line, recordId);

    // The record comes first: the rules work a line's speed out from the buffs that run, this one included.
    if (line < 0) {
        SetAllLineBuffValue(recordId, value, duration, isSaveDB);
    } else if (BaseBuff* record = FindRecord(line, recordId)) {
        *record = SetBuffValue(*record, value, duration, isSaveDB);
    }

    if (kind->effect == Effect::FameWorth) {
        GameDataUtils.m_PrestigeConversionProfitMul += Truncate<int64_t>(value * 10);
        Log::Info("转生加成_{}", GameDataUtils.m_PrestigeConversionProfitMul.ToString());
        SendFameFactor();
    } else if (!onlyLonger || kind->effect == Effect::Levels) {
        CEventObj event = cEventObj;
        event.ProductionID = line;
        event.ADDProfitType = buffId;
        SendBuff(*kind, value, std::move(event));
    }
    if (line >= 0 && FindRecord(line, recordId) && !onlyLonger) ShowBuffIcon(line, recordId, false);
}

BaseBuff MapRoot::SetBuffValue(BaseBuff record, double value, float duration, bool isSaveDB) {
    record.Duration += duration;
    record.HasDuration = record.Duration > 0;
    record.BuffTargetNum = static_cast<float>(value);
    record.AddProfitNum = SpeedAsProfit(value);
    record.isSaveDB = isSaveDB;
    return record;
}

void MapRoot::SetAllLineBuffValue(const std::string& recordId, double value, float duration, bool isSaveDB) {
    for (auto& records : GameDataUtils.m_buffNodeList) {
        if (BaseBuff* record = records.Find(recordId)) {
            *record = SetBuffValue(*record, value, duration, isSaveDB);
            record->BuffStrId = recordId;
        }
    }
}

void MapRoot::ShowBuffIcon(int line, const std::string& recordId, bool unlessShown) {
    const auto icon = std::find(buffIconStrArray.begin(), buffIconStrArray.end(), recordId);
    if (icon == buffIconStrArray.end() || !ActsInThisWorld(recordId)) return;
    const bool wasShown = std::exchange(isAlreadyCreatBuffIcon.at(line)[icon - buffIconStrArray.begin()], true);
    if (!wasShown || !unlessShown) Game().OpenProductLineBuffIcon(line, recordId);
}

void MapRoot::AddLastingBuff(const std::string& buffId, double value, int line) {
    constexpr float kForever = -1;
    AddDefineBuff(buffId, value, line, kForever, false, false);
}

void MapRoot::BuffOverDepachEvent(const std::string& buffId, int line) {
    BaseBuff* record = FindRecord(line, buffId);
    if (!record || buffId == "PrestigeProfit" || buffId == "ShopProfit" || buffId == "SpeedToProfitBuff" ||
        buffId == "AddExtraLevel") {
        Log::Error(kUnknownBuff);
        return;
    }
    // A factor of 0 clears the kind. That is safer than dividing by the record's value, which all worlds share and a
    // promotion can overtake, so it is used wherever this buff is the kind's only source.
    CEventObj event{.ProductionID = line, .ADDProfit = 0, .ADDProfitType = buffId};
    if (buffId == kAdsBuff) {
        SendToEveryLine("RemoveProfitMul", event);
    } else if (buffId == "VIPDiscount" || buffId == "EquipDiscount" || buffId == "ConsultantProfit") {
        Events::DisPatchEvent("RemoveProfitMul", event);
    } else if (buffId.starts_with("Props")) {
        const std::string kind = buffId.starts_with("PropsProfit") ? "PropsProfit" : "PropsDiscount";
        ReplaceFactor(line, kind, RunningFactor(line, kind, buffId));
    } else if (buffId == "SpeedToProfit" || buffId == "EquipSpeedUp") {
        event.SpeedUpProfit = static_cast<float>(record->BuffTargetNum);
        event.ADDProfit = record->AddProfitNum;
        // The rules work the cycle out from the speed that still runs, and equipment that is levelled up stays on.
        record->BuffTargetNum = 0;
        Events::DisPatchEvent("RemoveProductionSpeedUpBuff", event);
    } else {
        event.ADDProfit = ToFactor(record->BuffTargetNum);
        Events::DisPatchEvent("RemoveProfitMul", event);
    }
}

bool MapRoot::AgeBuff(const std::string& recordId, int line, float seconds) {
    BaseBuff* record = FindRecord(line, recordId);
    if (!record || !record->HasDuration || record->Duration <= 0) return false;
    record->Duration = std::max(record->Duration - seconds, 0.0f);
    if (record->Duration > 0) return true;
    BuffOverDepachEvent(recordId, line);
    return false;
}

void MapRoot::LoopCacualteBuffState() {
    const auto tick = [] {
        if (Game().IsPauseGameIndex()) return;
        for (int line = 0; line < kLineCount; ++line) {
            for (const std::string& recordId : GameState::BuffNameStr) AgeBuff(recordId, line, 1);
        }
        for (int skill = 0; skill < SkillCount(); ++skill) ReduceVipSkillTime(skill, 1);
        CountDownCooldowns();
        AgeVideoCooldowns(1);
        if (Game().IsRunningTimeChecked()) DailyLimits::StartDayIfDue(Game().GetRunningTimeIndex());
    };
    Scheduler().Loop({this, tick}, 1, "MapRootLoopCacualteBuffState", TimerPace::Seconds);
}

void MapRoot::MatchFactorsToTimedBuffs() {
    for (int line = 0; line < kLineCount; ++line) {
        EnsureFactor(line, kAdsBuff, RunningFactor(0, kAdsBuff));
        for (const char* kind : {"PropsProfit", "PropsDiscount"}) EnsureFactor(line, kind, RunningFactor(line, kind));
    }
}

void MapRoot::MatchShopFactorToMultiplier() {
    const BigInteger total = std::max(PermanentMultiplier::Total(), 1) * BigInteger(kFactorOne);
    const auto pays = [&total](const BigInteger& factor) { return (factor > 1 ? factor : kFactorOne) == total; };
    if (!std::ranges::all_of(GameDataUtils.m_AllMulDic.at("ShopProfit"), pays)) {
        AddProfitMulAllLine(GameDataUtils.m_BoosterSaveData.AllBoosterMultiplyNum);
    }
}

float MapRoot::AdsBuffSeconds() {
    // The record on line 0 stands for the whole world.
    const BaseBuff* buff = FindRunning(0, kAdsBuff);
    return buff ? buff->Duration : 0;
}

void MapRoot::AddProfitMulAllLine(int multiple) {
    BigInteger total = multiple;
    if (GameDataUtils.CurrentWorld == 0) total += GameDataUtils.battlePassMultiple;
    Events::DisPatchEvent("CoverAllProfitMul", {.ADDProfit = total * kFactorOne, .ADDProfitType = "ShopProfit"});
}

void MapRoot::SendFameFactor() {
    const BigInteger fame = GameController::TotalPrestige();
    Events::DisPatchEvent("CoverAllProfitMul",
                          {.ADDProfit = fame * GameDataUtils.m_PrestigeConversionProfitMul + kFactorOne,
                           .ADDProfitType = "PrestigeProfit"});
}
