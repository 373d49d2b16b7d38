/*
 * Turns screen points into world points, directions into angles and back, and sizes or profile
 * lines into meshes. The functions that measure an angle share SignedAngle and differ in range and
 * rounding. CreateMesh6 builds its strip by calling AddTerrainPoint once for each point.
 */
#include "framework/utilities/UtilsClass.h"

#include <cmath>

#include "engine/core/Random.h"
#include "engine/scene/Camera.h"
#include "engine/ui/Input.h"

namespace UtilsClass {
namespace {

float SignedAngle(Vec2 dir) { return std::atan2(dir.y, dir.x) / kDegreesToRadians; }

}  // namespace

Vec2 GetMouseWorldPosition() { return GetMouseWorldPositionWithZ(*Camera::Main()); }

Vec2 GetMouseWorldPositionWithZ(const Camera& worldCamera) {
    return GetMouseWorldPositionWithZ(Input::Position(), worldCamera);
}

Vec2 GetMouseWorldPositionWithZ(Vec2 screenPosition, const Camera& worldCamera) {
    return worldCamera.ScreenToWorld(screenPosition);
}

bool IsPointerOverUI() { return static_cast<bool>(Input::HitTest(Input::Position())); }

Vec2 GetRandomDir() { return Vec2{Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f)}.Normalized(); }

Vec2 GetVectorFromAngle(int angle) { return ApplyRotationToVector({1, 0}, static_cast<float>(angle)); }

float GetAngleFromVectorFloat(Vec2 dir) {
    const float angle = SignedAngle(dir);
    // The direction (0, -1) measures -90 and becomes 270.
    return angle < 0 ? angle + 360 : angle;
}

// Rounding comes after the shift to positive angles, so 359.7 gives 360 and not 0.
int GetAngleFromVector(Vec2 dir) { return Truncate(std::nearbyint(GetAngleFromVectorFloat(dir))); }

int GetAngleFromVector180(Vec2 dir) { return Truncate(std::nearbyint(SignedAngle(dir))); }

Vec2 ApplyRotationToVector(Vec2 vec, float angle) { return Affine::From({}, angle)(vec); }

Vec2 ApplyRotationToVector(Vec2 vec, Vec2 vecRotation) {
    return ApplyRotationToVector(vec, GetAngleFromVectorFloat(vecRotation));
}

Geometry CreateMesh(float width, float height) {
    // The corners run bottom left, top left, top right, bottom right, and the triangles share the
    // edge from 1 to 3. Width 4 and height 2 put corner 1 at (-2, 1).
    Geometry quad{.triangles = {0, 1, 3, 1, 2, 3}};
    for (const Vec2 uv : {Vec2{0, 0}, Vec2{0, 1}, Vec2{1, 1}, Vec2{1, 0}}) {
        quad.vertices.push_back({(uv - Vec2{0.5f, 0.5f}) * Vec2{width, height}, uv});
    }
    return quad;
}

Geometry CreateMesh6(const std::vector<Vec2>& detial) {
    Geometry strip;
    for (size_t i = 0; i < detial.size(); ++i) {
        // Three points get v = 0, 0.5 and 1. The first is set apart because a single point would
        // divide 0 by 0.
        AddTerrainPoint(strip, detial[i] / 2, i == 0 ? 0 : static_cast<float>(i) / (detial.size() - 1));
    }
    return strip;
}

void AddTerrainPoint(Geometry& strip, Vec2 point, float v) {
    strip.vertices.push_back({{point.x, 0}, {0, v}});
    strip.vertices.push_back({point, {1, v}});
    const int c = static_cast<int>(strip.vertices.size());
    // Each column adds its foot, then its top. The second brings c to 4 and gives the triangles 0,
    // 1, 2 and 1, 3, 2; the first has no neighbour yet and gives none.
    if (c >= 4) strip.triangles.insert(strip.triangles.end(), {c - 4, c - 3, c - 2, c - 3, c - 1, c - 2});
}

}  // namespace UtilsClass
