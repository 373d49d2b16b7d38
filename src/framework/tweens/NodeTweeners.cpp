/*
 * Loads the attributes of the node tweeners and holds the rules of rotation. A rotation is tweened
 * as a world angle, which Value sums up through the parents and SetValue turns back into a local
 * one.
 */
#include "framework/tweens/NodeTweeners.h"

#include <cmath>

#include "engine/scene/Properties.h"

REGISTER_COMPONENT(QVTweenRectTranPosition);
REGISTER_COMPONENT(QVTweenLocalPosition);
REGISTER_COMPONENT(QVTweenPosition);
REGISTER_COMPONENT(QVTweenScale);
REGISTER_COMPONENT(QVTweenLocalRotation);

namespace {

float WorldRotation(const Ref<Node>& node) { return node ? node->Rotation() + WorldRotation(node->Parent()) : 0; }

}  // namespace

template <class T>
void PlacementTweener<T>::Load(Properties& properties) {
    BaseTweener::Load(properties);
    properties.Read("Form", Form);
    properties.Read("To", To);
    properties.Read("MoveTime", MoveTime);
}

// The body of Load is only in this file, so a further value type needs its own line here.
template class PlacementTweener<Vec2>;
template class PlacementTweener<float>;

void QVTweenScale::Load(Properties& properties) {
    BaseTweener::Load(properties);
    properties.Read("formScale", formScale);
    properties.Read("toScale", toScale);
    properties.Read("animTime", animTime);
}

void QVTweenLocalRotation::PlayForward() {
    // Loop and PingPong repeat through Play and not through this method, so the guard does not cut
    // them short.
    if (!std::exchange(m_HasPlayed, true)) BaseTweener::PlayForward();
}

void QVTweenLocalRotation::PlayReverse() {
    m_HasPlayed = true;
    BaseTweener::PlayReverse();
}

float QVTweenLocalRotation::Value() const { return WorldRotation(GetNode()); }

void QVTweenLocalRotation::SetValue(float degrees) { m_Node->SetRotation(degrees - WorldRotation(m_Node->Parent())); }

float QVTweenLocalRotation::Blend(float from, float to, float fraction) const {
    // From 350 to 10 the difference of -340 becomes 20, so the turn passes 360 and ends at 370,
    // the same direction as 10. From 0 to 360 nothing moves.
    return from + std::remainder(to - from, 360.0f) * fraction;
}
