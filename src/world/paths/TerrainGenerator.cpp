/*
 * Builds a textured strip under the path in two stages: CreatePathPoint samples the curve into
 * points, and Generator turns those into vertices and triangles. A changed path therefore shows
 * only after both have run, in that order.
 */
#include "world/paths/TerrainGenerator.h"

#include "engine/ui/Mesh.h"
#include "world/paths/PathCreator.h"

REGISTER_COMPONENT(TerrainGenerator);

namespace {

constexpr float kSpacing = 0.6f;
constexpr float kResolution = 0.1f;

}  // namespace

void TerrainGenerator::Awake() {
    mesh = Find<Mesh>("");
    pathCreator = PathCreator::First();
}

void TerrainGenerator::TerrainEnable() {
    mesh->SetGeometry({}, {});
    pathCreator = PathCreator::First();
}

const std::vector<Vec2>& TerrainGenerator::CreatePathPoint() {
    return points = pathCreator->path.CalculateEvenlySpacedPoints(kSpacing, kResolution);
}

void TerrainGenerator::Generator() {
    if (pathCreator->path.NumPoints() == 0) return;
    vertices.clear();
    triangles.clear();
    for (size_t i = 0; i < points.size(); ++i) {
        // The first point is set apart so that a single one does not divide by zero.
        AddTerrainPoint(points[i], i == 0 ? 0 : static_cast<float>(i) / static_cast<float>(points.size() - 1));
    }
    mesh->SetGeometry(vertices, triangles);
}

void TerrainGenerator::AddTerrainPoint(Vec2 point, float v) {
    vertices.push_back({.position = {point.x, 0}, .uv = {0, v}});
    vertices.push_back({.position = point, .uv = {1, v}});
    const int end = static_cast<int>(vertices.size());
    // Joins this pair to the one before; the first pair has none. Vertices 0 to 3 give the
    // triangles 0, 1, 2 and 1, 3, 2.
    if (end >= 4) triangles.insert(triangles.end(), {end - 4, end - 3, end - 2, end - 3, end - 1, end - 2});
}
