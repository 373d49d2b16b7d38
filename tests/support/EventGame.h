#pragma once

#include <gtest/gtest.h>

#include "events/schedule/ActivityController.h"
#include "game/controller/GameController.h"
#include "state/GameDataUtils.h"
#include "support/HeadlessGame.h"

/// A game whose first event has just begun, on Monday 2 March, with the steps that tests of events share.
class EventGame : public HeadlessGame {
public:
    static constexpr int kHour = 3600;
    static constexpr int kDay = 24 * kHour;
    static constexpr char kHome[] = "UI_MenuNavigation";
    static constexpr char kRankReward[] = "UIActivityRankRewardGetPanel";

    explicit EventGame(const GameSetup& setup = {}) : HeadlessGame(setup) {
        EXPECT_TRUE(WaitFor([] { return Schedule().isInActivity; }, 2));
    }

    static ActivityController& Schedule() { return ActivityController::Instance(); }

    /// Taps, and lets a dialog open or close.
    void Press(std::string_view path) {
        Tap(path);
        Wait(0.6f);
    }

    /// Closes dialogs without their buttons, until `panel` is on top.
    void CloseDownTo(std::string_view panel) {
        Wait(0.5f);  // lets a check of the time finish
        for (int tries = 0; tries < 5 && Top() != panel && Top() != kHome; ++tries) {
            Game().CloseCurrentPanelNotAnim();
            RunFrames(1);
        }
        ASSERT_EQ(Top(), panel);
    }

    void EnterEvent() {
        GoToWorld(GameDataUtils.m_CurrentActivityID);
        CloseDownTo(kHome);
    }

    /// Enters the running event, scores, and goes home.
    void PlayEvent(int score) {
        EnterEvent();
        GameDataUtils.playerScore = score;
        GoToWorld(0);
    }

    /// Sits out the first event and its cooldown, with a restart in between, up to the start of the second.
    void SkipFirstEvent() {
        Restart(static_cast<double>(Schedule().DuringTime()));
        GameDataUtils.playerRewardID = -1;
        CloseDownTo(kHome);
        Away(static_cast<double>(Schedule().CDTime()));
        EXPECT_TRUE(WaitFor([] { return Schedule().isInActivity; }, 2));
        CloseDownTo(kHome);
    }

    static int PropCount(const std::string& id) {
        for (const ConsumableProps& prop : GameDataUtils.ConsumablePropsDir) {
            if (prop.StrId == id) return prop.CurrentNumb + 1;
        }
        return 0;
    }
};
