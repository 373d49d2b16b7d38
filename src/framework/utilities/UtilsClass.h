#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Painter.h"

class Camera;

/// Pointer, angle and mesh helpers. Angles are degrees, anticlockwise from the positive x axis.
namespace UtilsClass {

/// The pointer in the world, as the main camera sees it.
Vec2 GetMouseWorldPosition();
/// The same through any camera, and for any point of the screen. The world is flat, so there is no depth to give.
Vec2 GetMouseWorldPositionWithZ(const Camera& worldCamera);
Vec2 GetMouseWorldPositionWithZ(Vec2 screenPosition, const Camera& worldCamera);
bool IsPointerOverUI();

Vec2 GetRandomDir();
Vec2 GetVectorFromAngle(int angle);
/// From 0 up to 360.
float GetAngleFromVectorFloat(Vec2 dir);
/// Rounded: from 0 to 360, and from -180 to 180.
int GetAngleFromVector(Vec2 dir);
int GetAngleFromVector180(Vec2 dir);
Vec2 ApplyRotationToVector(Vec2 vec, float angle);
/// Turns `vec` by the angle of `vecRotation`.
Vec2 ApplyRotationToVector(Vec2 vec, Vec2 vecRotation);

/// What Mesh::SetGeometry takes.
struct Geometry {
    std::vector<Vertex> vertices;
    std::vector<int> triangles;
};
/// A quad around the origin.
Geometry CreateMesh(float width, float height);
/// A strip from a profile line, at half its size, down to y = 0.
Geometry CreateMesh6(const std::vector<Vec2>& detial);
/// Adds a column to such a strip, at the texture's height `v`.
void AddTerrainPoint(Geometry& strip, Vec2 point, float v);

}  // namespace UtilsClass
