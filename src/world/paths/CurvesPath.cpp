/*
 * Edits a chain of cubic segments in one flat array and samples it at even distances. Each anchor
 * sits at a multiple of three with its controls beside it, so an open path of n segments has 3n +
 * 1 points and a closed one 3n. Edits insert or erase three points at a time to keep that layout.
 * In automatic mode most of them then lay the nearby controls anew from the anchors.
 */
#include "world/paths/CurvesPath.h"

#include <stdexcept>

#include "world/paths/Bezier.h"

namespace {

float Distance(Vec2 a, Vec2 b) { return (b - a).Length(); }
Vec2 Mirrored(Vec2 point, Vec2 about) { return about * 2 - point; }

}  // namespace

CurvesPath::CurvesPath(Vec2 centre)
    : points{centre + Vec2{-1, 0}, centre + Vec2{-0.5f, 0.5f}, centre + Vec2{0.5f, -0.5f}, centre + Vec2{1, 0}} {}

std::array<Vec2, 4> CurvesPath::GetPointsInSegment(int segment) const {
    const int first = segment * 3;
    // Only the last index wraps: in a closed path of 6 points, segment 1 is made of points 3, 4, 5
    // and 0.
    return {points.at(first), points.at(first + 1), points.at(first + 2), points.at(LoopIndex(first + 3))};
}

Vec2* CurvesPath::Neighbour(int index) {
    return isClosed || (index >= 0 && index < NumPoints()) ? &points.at(LoopIndex(index)) : nullptr;
}

void CurvesPath::SetIsClosed(bool closed) {
    if (isClosed == closed || NumSegments() == 0) return;
    isClosed = closed;
    if (closed) {
        // The closing segment's controls mirror those across the two end anchors, so the curve
        // passes both without a kink. This one must come first, while the last point is still the
        // end anchor.
        points.push_back(Mirrored(points[points.size() - 2], points.back()));
        points.push_back(Mirrored(points[1], points[0]));
        if (autoSetControlPoints) {
            AutoSetAnchorControlPoints(0);
            AutoSetAnchorControlPoints(NumPoints() - 3);
        }
    } else {
        // Drops the two closing controls, so that the array ends with an anchor again.
        points.resize(points.size() - 2);
        if (autoSetControlPoints) AutoSetStartAndEndControls();
    }
}

void CurvesPath::SetAutoSetControlPoints(bool automatic) {
    if (autoSetControlPoints == automatic) return;
    autoSetControlPoints = automatic;
    if (automatic) AutoSetAllControlPoints();
}

void CurvesPath::AddSegment(Vec2 anchorPos) {
    // Takes the last point for an anchor, which is true of an open path only. After a control at
    // (0.5, -0.5) and an anchor at (1, 0), a new anchor at (3, 0) gets the controls (1.5, 0.5) and
    // (2.25, 0.25).
    const Vec2 lastControl = points.at(points.size() - 2);
    const Vec2 control = Mirrored(lastControl, points.back());
    points.insert(points.end(), {control, (control + anchorPos) * 0.5f, anchorPos});
    if (autoSetControlPoints) AutoSetAllAffectedControlPoints(NumPoints() - 1);
}

void CurvesPath::SplitSegment(Vec2 anchorPos, int segmentIndex) {
    if (segmentIndex < 0 || segmentIndex >= NumSegments()) throw std::out_of_range("the path has no such segment");
    const int anchor = segmentIndex * 3 + 3;
    // The new anchor goes between the segment's two controls, which stay with their old anchors.
    // Splitting segment 0 inserts at index 2 and puts the anchor at 3; the empty points on both
    // sides are filled in below.
    points.insert(points.begin() + anchor - 1, {Vec2{}, anchorPos, Vec2{}});
    if (autoSetControlPoints) {
        AutoSetAllAffectedControlPoints(anchor);
    } else {
        AutoSetAnchorControlPoints(anchor);
    }
}

void CurvesPath::DeleteSegment(int anchorIndex) {
    if (NumSegments() <= (isClosed ? 2 : 1)) return;
    if (anchorIndex < 0 || anchorIndex >= NumPoints()) throw std::out_of_range("the path has no such anchor");
    // The next anchor becomes the first, and its incoming control now belongs at the end of the
    // array, as the last control of the closing segment.
    if (anchorIndex == 0 && isClosed) points.back() = points[2];
    // An inner anchor goes with the control on each side. The clamp handles the ends: of 7 open
    // points, anchor 0 takes 0 to 2 and anchor 6 takes 4 to 6.
    const auto first = points.begin() + std::clamp(anchorIndex - 1, 0, NumPoints() - 3);
    points.erase(first, first + 3);
}

void CurvesPath::MovePoint(int index, Vec2 pos) {
    const bool isAnchor = index % 3 == 0;
    if (autoSetControlPoints && !isAnchor) return;
    const Vec2 shift = pos - points.at(index);
    points[index] = pos;

    if (autoSetControlPoints) {
        AutoSetAllAffectedControlPoints(index);
    } else if (isAnchor) {
        for (const int side : {1, -1}) {
            if (Vec2* control = Neighbour(index + side)) *control += shift;
        }
    } else {
        // Control 2 belongs to anchor 3 and faces control 4; control 4 faces 2. The opposite one
        // keeps its own distance: with the anchor at (0, 0), moving one to (3, 0) turns a control
        // 2 away to (-2, 0).
        const int toAnchor = (index + 1) % 3 == 0 ? 1 : -1;
        if (Vec2* opposite = Neighbour(index + 2 * toAnchor)) {
            const Vec2 anchor = *Neighbour(index + toAnchor);
            *opposite = anchor + (anchor - pos).Normalized() * Distance(anchor, *opposite);
        }
    }
}

std::vector<Vec2> CurvesPath::CalculateEvenlySpacedPoints(float spacing, float resolution) const {
    if (points.empty()) return {};
    std::vector<Vec2> spaced{points[0]};
    Vec2 previous = points[0];
    float since = 0;
    // A spacing of zero or less gives just the first point, as the inner loop could not end with
    // it.
    for (int segment = 0; spacing > 0 && segment < NumSegments(); ++segment) {
        const auto [a, b, c, d] = GetPointsInSegment(segment);
        // A rough length, used only to choose the number of steps: a straight segment 5 long
        // counts as 7.5, which at resolution 0.1 makes 8 steps.
        const float length = Distance(a, d) + (Distance(a, b) + Distance(b, c) + Distance(c, d)) * 0.5f;
        const int divisions = std::max(1, Truncate(std::ceil(length * resolution * 10)));
        for (int step = 1; step <= divisions; ++step) {
            const float t = static_cast<float>(step) / static_cast<float>(divisions);
            const Vec2 point = Bezier::EvaluateCubic(a, b, c, d, t);
            since += Distance(previous, point);
            while (since >= spacing) {
                // Steps back from the sample by the overshoot. With spacing 0.6, 0.5 already
                // covered and a step of 0.4, the new point lies 0.3 before the sample. That 0.3
                // carries over, even into the next segment, so anchors do not disturb the spacing.
                since -= spacing;
                previous = point + (previous - point).Normalized() * since;
                spaced.push_back(previous);
            }
            previous = point;
        }
    }
    return spaced;
}

void CurvesPath::AutoSetAllControlPoints() {
    for (int anchor = 0; anchor < NumPoints(); anchor += 3) AutoSetAnchorControlPoints(anchor);
    AutoSetStartAndEndControls();
}

void CurvesPath::AutoSetAllAffectedControlPoints(int updatedAnchorIndex) {
    for (int anchor = updatedAnchorIndex - 3; anchor <= updatedAnchorIndex + 3; anchor += 3) {
        if (Neighbour(anchor)) AutoSetAnchorControlPoints(LoopIndex(anchor));
    }
    // Comes last, because the end controls are placed from the inner controls set above.
    AutoSetStartAndEndControls();
}

void CurvesPath::AutoSetAnchorControlPoints(int anchorIndex) {
    const Vec2 anchor = points.at(anchorIndex);
    const auto wayTo = [&](int index) { return Neighbour(index) ? *Neighbour(index) - anchor : Vec2{}; };
    const Vec2 back = wayTo(anchorIndex - 3);
    const Vec2 ahead = wayTo(anchorIndex + 3);
    // Points back along the path, evenly between both directions. Each control lies on this line
    // at half the distance to its neighbour: with neighbours 2 to the left and 4 to the right,
    // they land 1 left and 2 right.
    const Vec2 tangent = (back.Normalized() - ahead.Normalized()).Normalized();
    if (Vec2* control = Neighbour(anchorIndex - 1)) *control = anchor + tangent * back.Length() * 0.5f;
    if (Vec2* control = Neighbour(anchorIndex + 1)) *control = anchor - tangent * ahead.Length() * 0.5f;
}

void CurvesPath::AutoSetStartAndEndControls() {
    if (isClosed || NumSegments() == 0) return;
    const size_t last = points.size() - 1;
    points[1] = (points[0] + points[2]) * 0.5f;
    points[last - 1] = (points[last] + points[last - 2]) * 0.5f;
}
