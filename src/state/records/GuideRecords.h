#pragma once

#include <string>

#include "engine/core/Math.h"

/// The stages that the player has reached, which open the features one by one.
struct NewPlayerGuideData {
    /// A guide is running.
    bool isGuideNow = false;
    bool FirstLineLevelPass = false;
    bool UnlockLine4 = false;
    bool UnlockLine5 = false;
    bool UnlockLine6 = false;
    bool UnlockLine7 = false;
    bool UnlockLine10 = false;
    bool UnlockCounselor = false;
    bool UnlockChest = false;
    bool UnlockVip = false;
    bool UnlockDiamond = false;
    bool UnlockMap2 = false;
    bool LightUpMail = false;
    bool LightUpMessage = false;
    bool LightUpUpgrade = false;
    bool LightUpBooster = false;
    bool LightUpRebirth = false;
    /// The mail button hops.
    bool MailIsNew = false;
};

/// The progress of one guide.
struct GuideDictionaryData {
    int ModuleIndex = 0;
    /// The next step to run.
    int StepIndex = 0;
};

/// How the guide character appears in one step.
struct NewPlayerGuideRoleInfo {
    std::string GuideIdStr;
    /// "Girl", "Uncle", "Magician", "Witch" or "Underground".
    std::string GuideRoleType;
    Vec2 Scale;
    /// The panel's clip as the step begins.
    std::string UiRootAnimName;
    /// Not 0: the tip is drawn behind the rest of the panel.
    int RoleSiblingIndex = 0;
    /// The clip that the character loops.
    std::string RoleAnimNameStr;
    /// The panel's clip as the step ends.
    std::string FinishAnimStr;
    bool isRunBack = false;
};
