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
    static Vec2 Bezier4At(const Bezier4& bezier, float t);
    /// A hop that peaks `height` above the straight line.
    static Vec2 JumpAt(Vec2 startPos, Vec2 endPos, int height, float t);
    /// `height` away from the middle of the path, at an angle to it that leans upwards whichever way it runs.
    static Vec2 CaculateTopPoint(Vec2 startP, Vec2 endP, int height, int rotateDegree);

    /// Starts a flight at moveSpeed, or one that lasts `UnitSpeed` seconds whatever the distance.
    void InitEmit(Vec2 startPosition, Vec2 totalTarget, Callback<> callback);
    void InitEmit(Vec2 startPosition, Vec2 totalTarget, Callback<> callback, float UnitSpeed);
    bool BezierOver() const { return BezierEnd; }
    /// Puts the node at a fraction of the arc.
    void MoveLerp(float ratio) { m_Node->SetLocalPosition(Bezier3At(mBezier3, ratio)); }

    void Load(Properties& properties) override;

    /// Units a second.
    float moveSpeed = 1;
    int jumpHeight = 0;

private:
    void Update() override;

    Callback<> mCallback;
    Bezier3 mBezier3;
    float mPassedTime = 0;
    float mTotalTime = 0;
    bool BezierEnd = true;
};
