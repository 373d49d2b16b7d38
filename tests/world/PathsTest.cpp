/*
 * Checks the curve paths and what is built on them: editing anchors and controls, even spacing,
 * the terrain mesh and saved finger paths. In a path's point list each third point is an anchor
 * and the two between are controls, which is what the indices in the tests rely on. The curve
 * tests need no engine; the mesh and the files do.
 */
#include <gtest/gtest.h>

#include "engine/storage/DataFolder.h"
#include "engine/ui/Mesh.h"
#include "support/HeadlessEngine.h"
#include "world/paths/Bezier.h"
#include "world/paths/PathCreator.h"
#include "world/paths/PathPlacer.h"
#include "world/paths/WaveGenerator.h"

namespace {

using Points = std::vector<Vec2>;

// The path must have at least count points, or the range would begin before its first.
Points Tail(const CurvesPath& path, int count) { return {path.Points().end() - count, path.Points().end()}; }

TEST(CurvesPath, ClosesOpensGrowsAndKeepsItsLastSegment) {
    CurvesPath path;
    path.SetIsClosed(true);
    // Closing adds two controls, each the mirror of its neighbour across an end anchor: (0.5,
    // -0.5) across (1, 0) gives (1.5, 0.5).
    EXPECT_EQ(Tail(path, 2), (Points{{1.5f, 0.5f}, {-1.5f, -0.5f}}));
    path.SetIsClosed(false);
    path.AddSegment({3, 0});
    EXPECT_EQ(Tail(path, 4), (Points{{1, 0}, {1.5f, 0.5f}, {2.25f, 0.25f}, {3, 0}}));

    path.DeleteSegment(6);
    // Just one segment is left by now, so this must change nothing.
    path.DeleteSegment(0);
    EXPECT_EQ(path.Points(), CurvesPath().Points());
}

TEST(CurvesPath, ControlsFollowTheirAnchorAndStayInLine) {
    CurvesPath path;
    path.AddSegment({3, 0});
    path.MovePoint(3, {1, 1});
    EXPECT_EQ(path[2], (Vec2{0.5f, 0.5f}));
    EXPECT_EQ(path[4], (Vec2{1.5f, 1.5f}));
    path.MovePoint(2, {-4, 1});
    // The far control keeps its length, the root of 0.5, and turns to point away from the moved
    // one, straight to the right of the anchor at (1, 1).
    EXPECT_NEAR((path[4] - Vec2{1 + std::sqrt(0.5f), 1}).Length(), 0, 1e-5f);

    path.SetAutoSetControlPoints(true);
    path.MovePoint(3, {1, 0});
    // With automatic controls a control cannot be moved by hand, so this call has no effect.
    path.MovePoint(2, {9, 9});
    EXPECT_EQ(path[2], (Vec2{0, 0}));
    EXPECT_EQ(path[4], (Vec2{2, 0}));
}

TEST(CurvesPath, SpacesPointsEvenly) {
    const Points points = CurvesPath().CalculateEvenlySpacedPoints(0.25f, 5);
    ASSERT_GE(points.size(), 8u);
    for (size_t i = 1; i < points.size(); ++i) EXPECT_NEAR((points[i] - points[i - 1]).Length(), 0.25f, 0.01f);
    EXPECT_EQ(CurvesPath().CalculateEvenlySpacedPoints(50).size(), 1u);

    EXPECT_EQ(Bezier::EvaluateCubic({0, 0}, {1, 0}, {2, 0}, {3, 0}, 2), (Vec2{3, 0}));
    // This one does not hold t within 0 to 1 as EvaluateCubic does, so 2 runs on along the line to
    // 6.
    EXPECT_EQ(Bezier::Bezier4At({0, 0}, {1, 0}, {2, 0}, {3, 0}, 2), (Vec2{6, 0}));
}

TEST(Terrain, FillsTheStripUnderThePath) {
    HeadlessEngine engine;
    const auto terrain = engine.Show("Prefabs/World/Terrain")->Get<WaveGenerator>();
    ASSERT_EQ(terrain->CreatePathPoint().size(), 3u);
    terrain->UpdateBrod();

    const auto& vertices = terrain->_Mesh()->Vertices();
    ASSERT_EQ(vertices.size(), 6u);
    // Each path point gives two vertices, the even one at the base and the odd one on the path.
    // Two stretches make four triangles.
    EXPECT_EQ(terrain->_Mesh()->Indices(), (std::vector{0, 1, 2, 1, 3, 2, 2, 3, 4, 3, 5, 4}));
    EXPECT_EQ(vertices[2].position.y, 0);
    EXPECT_EQ(vertices[3].position.y, 1);
    EXPECT_EQ(vertices[3].uv, (Vec2{1, 0.5f}));
}

TEST(PathPlacer, SavesToTheDataFolderAndLoadsResources) {
    HeadlessEngine engine;
    const auto placer = engine.Show("Prefabs/World/Terrain")->Get<PathPlacer>();
    PathCreator::First()->path.SvaePath({{0.5f, -2.5f}});
    placer->SaveFingerPath("rock", 2);
    EXPECT_EQ(DataFolder::Read("paths/rock/rock2.json"),
              "{\"paths\":[{\"path\":{\"x\":0.5,\"y\":-2.5}}],\"partId\":2}\n");

    placer->LoadFingerPath("rock", 2);
    placer->LoadFingerPath("rock", 3);
    ASSERT_EQ(placer->_fingerData.paths.size(), 2u);
    // Loading reads the resource and not the file saved above, which held (0.5, -2.5).
    EXPECT_EQ(placer->_fingerData.paths[0].path, (Vec2{1.5f, -2}));
}

}  // namespace
