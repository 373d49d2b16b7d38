/*
 * Refuses pointer hits inside the target image's node; without a target, it accepts every point.
 */
#include "tutorial/spotlight/GuidanceEventPenetrate.h"

#include "engine/ui/Image.h"

REGISTER_COMPONENT(GuidanceEventPenetrate);

bool GuidanceEventPenetrate::IsRaycastLocationValid(Vec2 screenPoint) {
    return !_targetImage || !_targetImage->GetNode()->ContainsScreenPoint(screenPoint);
}
