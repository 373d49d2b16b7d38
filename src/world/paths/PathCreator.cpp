/*
 * Fills the component's path from its attribute, or with the default one on waking, and makes the
 * first component constructed the one that First returns.
 */
#include "world/paths/PathCreator.h"

#include "engine/scene/Properties.h"

REGISTER_COMPONENT(PathCreator);

PathCreator::PathCreator() {
    if (!s_First) s_First = this;
}

void PathCreator::Load(Properties& properties) {
    std::vector<float> numbers;
    m_HasPoints = properties.Read("points", numbers);
    std::vector<Vec2> points;
    // A last number without a partner is dropped.
    for (size_t i = 0; i + 1 < numbers.size(); i += 2) points.push_back({numbers[i], numbers[i + 1]});
    path.SvaePath(std::move(points));
}

void PathCreator::Awake() {
    if (!m_HasPoints) CreatePath();
}
