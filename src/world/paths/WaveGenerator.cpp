/*
 * Grows the shared path at its end and trims it at its start; the mesh changes only when the
 * terrain is sampled and generated again.
 */
#include "world/paths/WaveGenerator.h"

#include "world/paths/PathCreator.h"

REGISTER_COMPONENT(WaveGenerator);

void WaveGenerator::AddWavePoint(Vec2 anchorPos) { Creator()->path.AddSegment(anchorPos); }

void WaveGenerator::SpawnWave(Vec2 anchorPos, Vec2 TargetPoints) {
    AddWavePoint(anchorPos);
    MovePoint(Creator()->path.NumPoints() - 2, TargetPoints);
}

void WaveGenerator::SpawnWave(Vec2 anchorPos, const std::array<Vec2, 2>& TargetPoints) {
    SpawnWave(anchorPos, TargetPoints[0]);
    // Moving the first control also swings the previous segment's last control round the joint,
    // which keeps the curve smooth there.
    MovePoint(Creator()->path.NumPoints() - 3, TargetPoints[1]);
}

void WaveGenerator::MovePoint(int index, Vec2 pos) { Creator()->path.MovePoint(index, pos); }

void WaveGenerator::RemovePointToReStart(std::vector<Vec2> resetPos) {
    Creator()->path.RemoveAllPoints(std::move(resetPos));
}

void WaveGenerator::RemoveOldest(int segments) {
    // Index 0 every time, since each deletion moves the next anchor to the front.
    for (int i = 0; i < segments; ++i) Creator()->path.DeleteSegment(0);
}
