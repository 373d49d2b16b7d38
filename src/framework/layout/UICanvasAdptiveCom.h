#pragma once

#include "engine/scene/Component.h"

/// Gives the main camera the size that suits a few unusual screen widths, as it starts.
class UICanvasAdptiveCom : public Component {
public:
    /// Any other width, the usual 1080 among them, leaves the camera alone.
    static void ResetScaler(float screenWidth);
    static void SetCamera(float orthographicSize);

    void Start() override;
};
