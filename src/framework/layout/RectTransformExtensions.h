#pragma once

class Node;

enum class AnchorPresets {
    TopLeft,
    TopCenter,
    TopRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    BottomLeft,
    BottonCenter,
    BottomRight,
    /// The same as HorStretchBottom.
    BottomStretch,
    VertStretchLeft,
    VertStretchRight,
    VertStretchCenter,
    HorStretchTop,
    HorStretchMiddle,
    HorStretchBottom,
    StretchAll,
};

namespace RectTransformExtensions {

/// Sets the anchors and the anchored position.
void SetAnchor(Node& source, AnchorPresets preset, int offsetX = 0, int offsetY = 0);

}  // namespace RectTransformExtensions
