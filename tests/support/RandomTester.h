#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "support/HeadlessGame.h"

/// Plays at random: taps, mostly on what takes them and what it has tapped least, double taps, drags, absences,
/// restarts, windfalls, outages, a turned clock and world changes. The same seed on the same save plays the same.
///
/// It throws std::runtime_error, with its last actions, on a fault, a negative balance, a text that makes no sense,
/// holdings changed by a restart, or a screen from which it finds no way home.
class RandomTester {
public:
    RandomTester(HeadlessGame& game, uint64_t seed) : m_Game(game), m_Random(seed) {}

    /// Goes home now and then, and at the end.
    void Play(int actions);
    /// Only taps, so that it stays on the same day, and then goes home.
    void Fidget(int taps);
    /// Taps its way to the home screen, through whatever guide or dialog is up.
    void GoHome();
    /// Opens each page of the menu and each button of the top bar, and comes home from it.
    void Tour();

    /// Every panel that has been on top.
    const std::set<std::string>& PanelsSeen() const { return m_PanelsSeen; }
    /// Hears of each action before it is done.
    std::function<void(const std::string&)> onAction;

private:
    struct Target {
        std::string path;
        Vec2 point;
    };

    /// What a tap would reach now.
    static std::vector<Target> Targets();
    bool IsHome() const;

    void Act();
    void TapTarget();
    void DoubleTap();
    void TapAndLeave();
    void HoldTarget();
    void TapAnywhere();
    void Drag();
    void Wheel();
    void Wait();
    void Away();
    void TurnClock();
    void Restart();
    void ChangeWorld();
    void Windfall();
    void Outage();
    void SwitchPromotions();
    void StepHome();

    void Tap(const Target& target);
    Target PickTarget();
    Vec2 PickPoint();
    double PickAbsence();
    int Below(size_t count) { return static_cast<int>(m_Random() % count); }
    bool OneIn(size_t count) { return Below(count) == 0; }

    void Note(const std::string& action);
    /// Runs a step and checks what must always hold.
    void Checked(const std::function<void()>& step);

    HeadlessGame& m_Game;
    std::mt19937_64 m_Random;
    std::map<std::string, int> m_TapCounts;
    std::set<std::string> m_PanelsSeen;
    std::deque<std::string> m_Trail;
    int m_Noted = 0;
};
