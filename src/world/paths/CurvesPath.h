#pragma once

#include <array>
#include <vector>

#include "engine/core/Math.h"

/// A chain of cubic Bézier segments, kept as anchor, control, control, anchor... A closed path ends with the two
/// controls of its closing segment. An index that the path does not have throws std::out_of_range.
class CurvesPath {
public:
    /// One open segment about `centre`.
    explicit CurvesPath(Vec2 centre = {});

    Vec2 operator[](int index) const { return points.at(index); }
    const std::vector<Vec2>& Points() const { return points; }
    int NumPoints() const { return static_cast<int>(points.size()); }
    int NumSegments() const { return NumPoints() / 3; }
    std::array<Vec2, 4> GetPointsInSegment(int segment) const;
    int LoopIndex(int index) const { return points.empty() ? 0 : (index + NumPoints()) % NumPoints(); }

    bool IsClosed() const { return isClosed; }
    void SetIsClosed(bool closed);
    /// While this is on, the controls follow from the anchors and cannot be moved.
    bool AutoSetControlPoints() const { return autoSetControlPoints; }
    void SetAutoSetControlPoints(bool automatic);

    /// Both replace every point.
    void SvaePath(std::vector<Vec2> newPoints) { points = std::move(newPoints); }
    void RemoveAllPoints(std::vector<Vec2> resetPos) { SvaePath(std::move(resetPos)); }
    void AddSegment(Vec2 anchorPos);
    void SplitSegment(Vec2 anchorPos, int segmentIndex);
    /// Leaves an open path one segment at least, and a closed one two.
    void DeleteSegment(int anchorIndex);
    /// An anchor takes its controls along; a control swings the opposite one round their anchor.
    void MovePoint(int index, Vec2 pos);

    /// Points `spacing` apart along the curve. A higher `resolution` follows it more closely.
    std::vector<Vec2> CalculateEvenlySpacedPoints(float spacing, float resolution = 1) const;

    void AutoSetAllControlPoints();
    void AutoSetAllAffectedControlPoints(int updatedAnchorIndex);
    void AutoSetAnchorControlPoints(int anchorIndex);
    void AutoSetStartAndEndControls();

private:
    /// The point at an index, counted round a closed path; null beyond the ends of an open one.
    Vec2* Neighbour(int index);

    std::vector<Vec2> points;
    bool isClosed = false;
    bool autoSetControlPoints = false;
};
