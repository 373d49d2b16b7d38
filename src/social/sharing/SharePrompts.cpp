/*
 * Allows share offers only when three conditions hold together: at least one reset, an ordinary
 * world and no running guide.
 */
#include "social/sharing/SharePrompts.h"

#include "game/controller/GameController.h"
#include "state/GameDataUtils.h"

bool AreSharePromptsDue() {
    return GameDataUtils.m_ReSetCount > 0 && !GameDataUtils.IsEventWorld() && !Game().IsGuideRunning();
}
