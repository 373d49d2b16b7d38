/*
 * Sets one part of a node or graphic and leaves the rest. The axis setters read the current pair,
 * replace one coordinate and write the pair back, so an x and a y setter can follow each other in
 * either order. The setters for active, enabled and parent compare first and write only a
 * difference, so repeating a call with the same value writes nothing.
 */
#pragma once

#include "engine/scene/Node.h"
#include "engine/ui/Graphic.h"

/// One-line changes to a part of a node's placement or look.
namespace TransformExtension {

// Only the local position returns to zero; scale and rotation stay.
inline void ReSet(Node& tr) { tr.SetLocalPosition({}); }
inline void SetScale(Node& tr, Vec2 scale) { tr.SetScale(scale); }
inline void SetLocalScale(Node& tr, float size) { tr.SetScale(size); }
inline void SetLocalScaleX(Node& tr, float x) { tr.SetScale(Vec2{x, tr.Scale().y}); }
inline void SetLocalScaleY(Node& tr, float y) { tr.SetScale(Vec2{tr.Scale().x, y}); }
inline void SetWorldPosX(Node& tr, float x) { tr.SetWorldPosition({x, tr.WorldPosition().y}); }
inline void SetWorldPosY(Node& tr, float y) { tr.SetWorldPosition({tr.WorldPosition().x, y}); }
inline void SetLocalPosX(Node& tr, float x) { tr.SetLocalPosition({x, tr.LocalPosition().y}); }
inline void SetLocalPosY(Node& tr, float y) { tr.SetLocalPosition({tr.LocalPosition().x, y}); }
inline void SetRectPosX(Node& rt, float x) { rt.SetAnchoredPosition({x, rt.AnchoredPosition().y}); }
inline void SetRectPosY(Node& rt, float y) { rt.SetAnchoredPosition({rt.AnchoredPosition().x, y}); }
inline void SetRectSizeX(Node& rt, float x) { rt.SetSizeDelta({x, rt.SizeDelta().y}); }
inline void SetRectSizeY(Node& rt, float y) { rt.SetSizeDelta({rt.SizeDelta().x, y}); }

inline void SetActiveEx(Node& obj, bool active) {
    if (obj.IsActiveSelf() != active) obj.SetActive(active);
}
inline void SetImageEnable(Graphic& img, bool active) {
    if (img.IsEnabled() != active) img.SetEnabled(active);
}
inline void SetTextEnable(Graphic& text, bool active) { SetImageEnable(text, active); }
// With the parent unchanged, worldPositionStays has no effect.
inline void SetParentEx(Node& tran, const Ref<Node>& parent, bool worldPositionStays) {
    if (tran.Parent() != parent) tran.SetParent(parent, worldPositionStays);
}

inline void TextGray(Graphic& text) { text.SetColor(Color::Hex(0x525252)); }
// Sets a fixed colour; it does not bring back the one that the text had before TextGray.
inline void TextNormal(Graphic& text) { text.SetColor(Color::Hex(0xFFE7C6)); }

}  // namespace TransformExtension
