/*
 * Turns a preset into a pair of anchor corners by using its value as an index into a table. The
 * table must therefore keep the order of AnchorPresets: TopLeft is 0 and gives the point (0, 1),
 * as y runs upwards.
 */
#include "framework/layout/RectTransformExtensions.h"

#include "engine/scene/Node.h"

namespace {

constexpr Rect At(float x, float y) { return {{x, y}, {x, y}}; }
constexpr Rect Column(float x) { return {{x, 0}, {x, 1}}; }
constexpr Rect Row(float y) { return {{0, y}, {1, y}}; }

/// By AnchorPresets.
constexpr std::array kAnchors{At(0, 1),     At(0.5f, 1), At(1, 1),  At(0, 0.5f), At(0.5f, 0.5f),      At(1, 0.5f),
                              At(0, 0),     At(0.5f, 0), At(1, 0),  Row(0),      Column(0),           Column(1),
                              Column(0.5f), Row(1),      Row(0.5f), Row(0),      Rect{{0, 0}, {1, 1}}};

}  // namespace

void RectTransformExtensions::SetAnchor(Node& source, AnchorPresets preset, int offsetX, int offsetY) {
    source.SetAnchoredPosition({static_cast<float>(offsetX), static_cast<float>(offsetY)});
    const auto index = static_cast<size_t>(preset);
    // A value beyond the table still moves the node but leaves its anchors as they were.
    if (index < kAnchors.size()) source.SetAnchors(kAnchors[index].min, kAnchors[index].max);
}
