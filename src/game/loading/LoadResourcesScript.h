#pragma once

#include <optional>

#include "engine/core/Clock.h"
#include "engine/scene/Component.h"
#include "engine/scene/Prefab.h"

/// Reads the tower's templates while a loading screen shows, and reports how long the start took. It outlives every
/// scene.
class LoadResourcesScript : public Component {
public:
    static inline Ref<LoadResourcesScript> Ins;

    void Awake() override;

    /// Reads the current world's four templates, one a frame, and has the window prepare what the first openings of
    /// its slowest panels draw.
    void StartLoad();
    /// Lets go of the row's template once the tower has been built.
    void UninstallAsset();

    /// Each sends the bucket that its stopwatch has reached. The last one keeps the time of its first call.
    void LoadingPassTimeStop() const;
    void DBInitPassTimeStop() const;
    void GameControllerPassTimeStop();

    Prefab ProductionLineItem;
    Prefab FameVIP;
    Prefab ProfitsVIP;
    Prefab VIPParent;

    Stopwatch LoadingPassTime;
    Stopwatch DBInitPassTime;

private:
    Coroutine LoadTemplates();

    Stopwatch GameControllerPassTime;
    std::optional<TimeSpan> m_TimeToFirstScene;
};
