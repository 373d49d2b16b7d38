#pragma once

#include <vector>

#include "engine/render/Painter.h"
#include "engine/scene/Component.h"

class Mesh;
class PathCreator;

/// Fills the Mesh on its node with the strip between y = 0 and the scene's path.
class TerrainGenerator : public Component {
public:
    void Awake() override;
    /// Empties the mesh, and looks for the path again.
    void TerrainEnable();

    /// Samples the path. The mesh follows these points, not the path as it is later.
    const std::vector<Vec2>& CreatePathPoint();
    virtual void UpdateBrod() { Generator(); }
    void Generator();

    Ref<Mesh> _Mesh() const { return mesh; }
    const std::vector<Vec2>& Points() const { return points; }
    Ref<PathCreator> Creator() const { return pathCreator; }

private:
    /// `v` is the point's row of the texture.
    void AddTerrainPoint(Vec2 point, float v);

    Ref<Mesh> mesh;
    Ref<PathCreator> pathCreator;
    std::vector<Vec2> points;
    std::vector<Vertex> vertices;
    std::vector<int> triangles;
};
