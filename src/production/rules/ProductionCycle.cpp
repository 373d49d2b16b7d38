/*
 * Steps a line's cycle clock and says when the line is to be paid, holding back the pay of very
 * short tapped cycles so that their bar can be seen.
 */
#include "production/rules/ProductionCycle.h"

#include "engine/core/Math.h"
#include "state/records/ProductionRecords.h"

namespace {

constexpr float kFastCycle = 0.25f;

}  // namespace

bool ProductionCycle::IsFast(const ProductionData& line) { return line.Auto && line.OutTime <= kFastCycle; }

bool ProductionCycle::IsRunning(const ProductionData& line) const { return line.Active && (line.Auto || InClick); }

bool ProductionCycle::Advance(const ProductionData& line, float seconds) {
    if (!IsRunning(line)) return false;
    CurrentOutTime += seconds;

    if (!IsFast(line) && line.OutTime <= DelayTime) DelayShow = true;
    if (DelayShow) {
        if (DelayCurTime < DelayTime) {
            DelayCurTime += seconds;
            return false;
        }
        DelayShow = false;
        DelayCurTime = 0;
    }

    if (CurrentOutTime < line.OutTime) return false;
    // Carries a surplus below one cycle into the next: at a cycle of 1 second, 1.3 leaves 0.3, but
    // 2.3 leaves 1.3 and so restarts from 0.
    CurrentOutTime -= line.OutTime;
    if (CurrentOutTime >= line.OutTime) CurrentOutTime = 0;
    if (!line.Auto) InClick = false;
    return true;
}

float ProductionCycle::Progress(const ProductionData& line) const {
    if (!IsRunning(line)) return 0;
    return IsFast(line) || DelayShow ? 1 : Clamp01(CurrentOutTime / line.OutTime);
}
