#pragma once

#include "engine/scene/Component.h"

/// Throws its node along an arc from one local position to another. Attributes: moveSpeed, jumpHeight.
class BezierBase : public Component {
public:
    struct Bezier3 {
        Vec2 a, b, c;
    };
    struct Bezier4 {
        Vec2 a, b, c, d;
    };

    static Vec2 Bezier3At(const Bezier3& bezier, float t);
    static Vec2 Bezier3At(Vec2 a, Vec2 b, Vec2 c, float t) { return Bezier3At({a, b, c}, t); }
    static Vec2 Bezier4At(const Bezier4& bezier, float t);
    static Vec2 Bezier4At(Vec2 a, Vec2 b, Vec2 c, Vec2 d, float t) { return Bezier4At({a, b, c, d}, t); }
    /// A hop that peaks `height` above the straight line.
    static Vec2 JumpAt(Vec2 startPos, Vec2 endPos, int height, float t);
    /// `height` away from the middle of the path, at an angle to it that leans upwards whichever way it runs.
    static Vec2 CaculateTopPoint(Vec2 startP, Vec2 endP, int height, int rotateDegree);

    /// Starts a flight at moveSpeed, or one that lasts `UnitSpeed` seconds whatever the distance.
    void InitEmit(Vec2 startPosition, Vec2 totalTarget, Callback<> callback);
    void InitEmit(Vec2 startPosition, Vec2 totalTarget, Callback<> callback, float UnitSpeed);
    bool BezierOver() const { return BezierEnd; }
    /// Puts the node at a fraction of the arc.
    void MoveLerp(float ratio);
    /// Where the mover last put its node.
    Vec2 LogicPosition() const { return objectPosition; }
    void SetLogicPosition(Vec2 position);
    /// Forgets that position and the target; the node stays. An arrival does this before it calls back.
    void ResetPosition() { objectPosition = mTargetPoint = {}; }

    void Load(Properties& properties) override;

    /// Units a second.
    float moveSpeed = 1;
    int jumpHeight = 0;
    /// Changed during a flight, it bends the rest of the arc.
    Vec2 mTargetPoint;
    Callback<> mCallback;

private:
    void Update() override;

    Bezier3 mBezier3;
    Vec2 objectPosition;
    float mPassedTime = 0;
    float mTotalTime = 0;
    bool BezierEnd = true;
};
