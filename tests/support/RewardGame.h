#pragma once

#include <gtest/gtest.h>

#include "state/GameDataUtils.h"
#include "support/HeadlessGame.h"

/// The game, with what the tests of the videos, the props and the mini-games all need.
class RewardGame : public testing::Test {
protected:
    /// Taps, and lets a panel open or close.
    void Press(std::string_view path) {
        game.Tap(path);
        game.Wait(0.5f);
    }
    /// Taps a video button and waits out the video, the time check after it, and the loading of the next one.
    void WatchVideo(std::string_view path) {
        game.Tap(path);
        game.Wait(6);
    }
    /// How many of a prop the player holds.
    static int Held(std::string_view id) {
        for (const ConsumableProps& prop : GameDataUtils.ConsumablePropsDir) {
            if (prop.StrId == id) return prop.CurrentNumb + 1;
        }
        return 0;
    }

    HeadlessGame game;
};
