/*
 * Flies a node along a quadratic curve, one step a frame. InitEmit fixes the start, the bend and
 * the duration; Update then adds up the time and passes the fraction to MoveLerp, until BezierEnd
 * stops it. The static curve functions need no flight.
 */
#include "framework/tweens/BezierBase.h"

#include "engine/core/Time.h"
#include "engine/scene/Properties.h"

REGISTER_COMPONENT(BezierBase);

Vec2 BezierBase::Bezier3At(const Bezier3& bezier, float t) {
    const float u = 1 - t;
    return bezier.a * (u * u) + bezier.b * (2 * t * u) + bezier.c * (t * t);
}

Vec2 BezierBase::Bezier4At(const Bezier4& bezier, float t) {
    const float u = 1 - t;
    return bezier.a * (u * u * u) + bezier.b * (3 * t * u * u) + bezier.c * (3 * t * t * u) + bezier.d * (t * t * t);
}

Vec2 BezierBase::JumpAt(Vec2 startPos, Vec2 endPos, int height, float t) {
    return Lerp(startPos, endPos, t) + Vec2{0, 4 * static_cast<float>(height) * t * (1 - t)};
}

Vec2 BezierBase::CaculateTopPoint(Vec2 startP, Vec2 endP, int height, int rotateDegree) {
    const Vec2 path = endP - startP;
    const float degrees = static_cast<float>(rotateDegree) * (path.x > 0 ? 1.0f : -1.0f);
    // With 90 degrees and height 4, a path from (0, 0) to (10, 0) gives (5, 4); a path to the left
    // turns the other way and also gets a point above it. As the middle point of a Bezier3 it
    // lifts the curve by half as much, here 2.
    return (startP + endP) / 2 + Affine::From({}, degrees)(path).Normalized() * static_cast<float>(height);
}

void BezierBase::InitEmit(Vec2 startPosition, Vec2 totalTarget, Callback<> callback) {
    const float seconds = moveSpeed > 0 ? (totalTarget - startPosition).Length() / moveSpeed : 0;
    InitEmit(startPosition, totalTarget, std::move(callback), seconds);
}

void BezierBase::InitEmit(Vec2 startPosition, Vec2 totalTarget, Callback<> callback, float UnitSpeed) {
    constexpr int kSideways = 90;
    mCallback = std::move(callback);
    mTargetPoint = totalTarget;
    mBezier3 = {startPosition, CaculateTopPoint(startPosition, totalTarget, jumpHeight, kSideways), totalTarget};
    mPassedTime = 0;
    // A flight of no length lasts 0 seconds: the next Update ends it and skips the division by
    // mTotalTime.
    mTotalTime = startPosition == totalTarget ? 0 : UnitSpeed;
    BezierEnd = false;
    MoveLerp(0);
}

void BezierBase::MoveLerp(float ratio) {
    mBezier3.c = mTargetPoint;
    SetLogicPosition(Bezier3At(mBezier3, ratio));
}

void BezierBase::SetLogicPosition(Vec2 position) {
    m_Node->SetLocalPosition(position);
    objectPosition = position;
}

void BezierBase::Load(Properties& properties) {
    properties.Read("moveSpeed", moveSpeed);
    properties.Read("jumpHeight", jumpHeight);
}

void BezierBase::Update() {
    if (BezierEnd) return;
    mPassedTime += Time::DeltaTime();
    BezierEnd = mPassedTime >= mTotalTime;
    MoveLerp(BezierEnd ? 1 : mPassedTime / mTotalTime);
    if (!BezierEnd || !mCallback) return;
    // The reset comes first, or it would wipe the target of a flight that the callback starts.
    ResetPosition();
    mCallback();
}
