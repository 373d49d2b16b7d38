#pragma once

#include <array>

#include "world/paths/TerrainGenerator.h"

/// A terrain whose path grows at its end and is trimmed at its start, like a moving wave.
class WaveGenerator : public TerrainGenerator {
public:
    void AddWavePoint(Vec2 anchorPos);
    void SpawnWaveOnlyAdd(Vec2 anchorPos) { AddWavePoint(anchorPos); }
    /// Adds a segment and places its second control, or its second and then its first.
    void SpawnWave(Vec2 anchorPos, Vec2 TargetPoints);
    void SpawnWave(Vec2 anchorPos, const std::array<Vec2, 2>& TargetPoints);
    void MovePoint(int index, Vec2 pos);

    void RemoveTheLastCycle() { RemoveOldest(2); }
    void RemoveFirstPos() { RemoveOldest(5); }
    void RemovePointToReStart(std::vector<Vec2> resetPos);

private:
    void RemoveOldest(int segments);
};
