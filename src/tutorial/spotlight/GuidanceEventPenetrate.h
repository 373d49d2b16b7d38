#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Pointer.h"

class Image;

/// Lets the pointer through its node's graphic wherever one other picture lies.
class GuidanceEventPenetrate : public Component, public RaycastFilter {
public:
    Ref<Image> targetImage() const { return _targetImage; }
    void SetTargetImage(const Ref<Image>& image) { _targetImage = image; }

    bool IsRaycastLocationValid(Vec2 screenPoint) override;

private:
    Ref<Image> _targetImage;
};
