#pragma once

#include <cstdint>

#include "engine/core/Clock.h"
#include "engine/scene/Component.h"
#include "framework/loop/FrameRateMeter.h"
#include "framework/loop/LogicScheduler.h"

class Text;

class ICheckOfflineGather {
public:
    virtual void CheckOfflineGather(bool isShowGatherUI) = 0;

protected:
    ~ICheckOfflineGather() = default;
};

class ISaveInOffline {
public:
    virtual void SaveInOffline() = 0;

protected:
    ~ISaveInOffline() = default;
};

/// The frame loop of a game scene: it ticks the timers, turns the loss and return of focus into a save and an offline
/// check, and keeps the running time against which an absence is measured. Overrides of its hooks call them first.
/// Attribute: isShowFPSGUI, for a developer's frame-rate label.
class BasicController : public Component, public ICheckOfflineGather, public ISaveInOffline {
public:
    int logicLoopIndex() const { return mLogicLoopIndex; }
    /// True while the game has no focus.
    bool IsPauseGameIndex() const { return isPauseGameIndex; }
    /// Until these are given, focus, pause and quit neither check nor save.
    void initOnApplicationConfig(Callback<bool> checkOffline, Callback<> saveOnLeave);

    void CheckOfflineGather(bool /*isShowGatherUI*/) override {}
    void SaveInOffline() override {}
    /// Whether an offline check may run now.
    virtual bool WebReuqestJudge(bool isShowGatherUI);

    // The running time and the gather time, which is the running time as last stored, are time indexes.
    int64_t GetRunningTimeIndex() const { return gameLoopTimeIndex; }
    /// Whether an offline check has set the running time in this scene. Until then it is the stored mark, which may be
    /// old, or which a clock that was set ahead may have left in the future.
    bool IsRunningTimeChecked() const { return m_IsRunningTimeChecked; }
    void SynTimeIndex(int64_t timeIndex);
    void initOfflineConfig();
    /// The current world's. One that is missing or unusable becomes the time at which the game was loaded.
    static int64_t GetGatherTime();
    /// Belongs in a save, with the money: stored alone, it would make a crash lose what was earned up to it.
    void SaveGatherTime() const;
    /// Stores the device's time in place of the running time.
    static void SaveGatherTimeLocal();
    static int64_t NowTimeIndex();
    /// The seconds from the running time to `futuretime`, less any that were paid for before the clock was set back.
    int64_t ComparisonTimeIndex(int64_t futuretime) const;
    /// The part of this world's `absence` until `futuretime` that came after every other world's gather time, less the
    /// seconds that this scene has run since: the time in which no scene ran the timers that all worlds share.
    int64_t SharedAbsence(int64_t futuretime, int64_t absence) const;
    /// The seconds until the next midnight.
    static int64_t NetTimeIndex(DateTime datetime);

    void Load(Properties& properties) override;
    void Start() override;
    void OnApplicationFocus(bool focusStatus) override;
    void OnApplicationPause(bool pauseStatus) override;
    void OnApplicationQuit() override;

    /// The one that Scheduler() gives.
    LogicScheduler mLogicScheduler{mLogicLoopIndex};

protected:
    void Update() override;
    virtual void OnLocalLoop() { mLogicScheduler.OnLoginLoop(); }
    virtual void OnViewLoop() {}

private:
    void LoopTimeIndexOneScend() {
        ++gameLoopTimeIndex;
        ++m_SecondsRun;
    }
    void MeasureFrameRate();

    int mLogicLoopIndex = 0;
    Callback<bool> CheckOfflineGather_CB;
    Callback<> SaveInOffline_CB;
    bool isPauseGameIndex = false;
    int64_t gameLoopTimeIndex = 0;
    /// The furthest that the running time had got when it was set back.
    int64_t m_PaidUntil = 0;
    /// Seconds that the running time has counted since it was last set.
    int64_t m_SecondsRun = 0;
    bool m_IsRunningTimeChecked = false;
    FrameRateMeter m_FrameRate;
    bool isShowFPSGUI = false;
    Ref<Text> m_FpsLabel;
};
