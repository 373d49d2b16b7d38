#pragma once

#include "state/GameDataUtils.h"

/// How far the player has come in one group of milestones: a line's, or that of all lines.
struct MilestoneStanding {
    static constexpr int kAllLinesGroup = kLineCount;

    explicit MilestoneStanding(int group) {
        for (const DispersionMilestoneData& page : GameDataUtils.m_MilestoneData.at(group)) {
            for (const MilestoneData& milestone : page.ViewData) {
                if (!milestone.Complete) {
                    next = &milestone;
                    return;
                }
                ++reached;
            }
        }
    }

    int reached = 0;
    /// Null when all have been reached.
    const MilestoneData* next = nullptr;
};
