#pragma once

#include <optional>
#include <string>

#include "engine/core/Object.h"

struct CEventObj;
struct MilestoneData;

/// The rules of the current world's production lines: levels, factors, speed and milestones.
///
/// It keeps no state. It changes the lines and the multiplier table in GameDataUtils when one of its events is
/// dispatched, each named after its handler below, and tells the views through further events. It never touches
/// money: whoever dispatches a purchase has paid for it.
class ProductionOperation : public Object {
public:
    /// The shortest cycle, in seconds. Speed beyond it turns into profit.
    static constexpr float SPEEDMAX = 0.02f;

    /// Works out every line's speed, from what runs on it in this world and its completed milestones, and its price;
    /// then takes over the events.
    ProductionOperation();

private:
    // Levels and managers, of line ProductionID.
    /// Gives the levels of one press.
    void UnLockProduction(const CEventObj& event);
    /// These two give UpCount levels. Extra levels leave the cost as it is.
    void ProductionLevelUp(const CEventObj& event);
    void ProductionExtraLevelUp(const CEventObj& event);
    void OpenProductionAuto(const CEventObj& event);

    // Prices and costs.
    /// Prices one press of every line in mode ExpandByIndex.
    void UpdateExpandCost(const CEventObj& event);
    void OperationUpdateProductionData(const CEventObj& event);
    void OperationUpdateAllProductionData();

    // The factor ADDProfit of kind ADDProfitType, on line ProductionID or on all lines.
    void ADDProfitMul(const CEventObj& event);
    void ADDAllProfitMul(const CEventObj& event);
    /// Removing a factor of 0 clears the kind.
    void RemoveProfitMul(const CEventObj& event);
    void RemoveAllProfitMul(const CEventObj& event);
    /// Replaces whatever the kind held.
    void CoverAllProfitMul(const CEventObj& event);

    // SpeedUpProfit multiplies the length of the cycle; at SPEEDMAX the factor ADDProfit takes its place.
    void ADDProductionSpeedUp(const CEventObj& event);
    void ADDAllProductionSpeedUp(const CEventObj& event);
    void ADDProductionSpeedUpBuff(const CEventObj& event);
    void RemoveProductionSpeedUpBuff(const CEventObj& event);
    void RemoveAllProductionSpeedUpBuff(const CEventObj& event);

    /// Returns the lines, their milestones and the factors earned in this era to their start.
    void ReSetAllProductionData();

    /// What follows every gain of levels. True when that completed a milestone of the line.
    bool OnLevelsGained(int line, bool quietly);
    /// Completes the milestones that the line has reached, and gives the last of them.
    std::optional<MilestoneData> CheckMilestone(int line);
    MilestoneData CompleteMilestone(int line, MilestoneData milestone, size_t position);
    void CheckAllMilestone();
    /// A speed milestone is marked complete first: the line's speed is then worked out again with it.
    void ADDMilestonePower(const MilestoneData& milestone);
    void ADDMilestonePowerInAll(const MilestoneData& milestone);
};
