/*
 * Lines up the active children along one axis and then fits the node's own length to them. A
 * rebuild collects the children, measures them, places them one after another and resizes the
 * node. Nothing here watches the children, so whoever adds, hides or resizes one must call a
 * rebuild.
 */
#include "framework/layout/VerticalOrHorizontalLayoutLight.h"

#include "engine/animation/Tween.h"
#include "engine/scene/Properties.h"
#include "framework/layout/RectTransformExtensions.h"

REGISTER_COMPONENT(VerticalOrHorizontalLayoutLight);

void VerticalOrHorizontalLayoutLight::CompleteRebuild(float offsetX, float offsetY) {
    // The extra length is kept, so later calls of JustRebuild add it again.
    m_ExtraLength = {offsetX, offsetY};
    JustRebuild();
}

void VerticalOrHorizontalLayoutLight::JustRebuild() {
    const Children children = GetAllChild();
    // Both lists come from the same children, since RebuildContent pairs them by index.
    RebuildContent(children, GetElementsHW(children));
}

void VerticalOrHorizontalLayoutLight::Load(Properties& properties) {
    properties.Read("IsSelfAdaption", IsSelfAdaption);
    properties.Read("Switch_Model", Switch_Model, {"Horizontal", "vertical"});
    properties.Read("spacing", spacing);
    properties.Read("Child_Alignment", Child_Alignment,
                    {"UpperLeft", "UpperCenter", "UpperRight", "MiddleLeft", "LowerLeft"});
    properties.Read("isUseAnim", isUseAnim);
    properties.Read("speedAnim", speedAnim);
}

void VerticalOrHorizontalLayoutLight::Awake() {
    if (!IsSelfAdaption) return;
    using enum AnchorPresets;
    RectTransformExtensions::SetAnchor(*m_Node, IsVertical() ? HorStretchTop : VertStretchLeft);
    // Keeps only the part of the offset along the layout's axis. With both offsets equal, the node
    // fills its parent across that axis and has no length along it until a rebuild sets one.
    const Vec2 edge = m_Node->OffsetMax() * (IsVertical() ? Vec2{0, 1} : Vec2{1, 0});
    m_Node->SetOffsets(edge, edge);
}

VerticalOrHorizontalLayoutLight::Children VerticalOrHorizontalLayoutLight::GetAllChild() const {
    Children children = m_Node->Children();
    // Hidden children take up no room and keep their old position.
    std::erase_if(children, [](const Ref<Node>& child) { return !child->IsActiveSelf(); });
    return children;
}

std::vector<float> VerticalOrHorizontalLayoutLight::GetElementsHW(const Children& children) const {
    std::vector<float> lengths;
    for (const Ref<Node>& child : children) lengths.push_back(IsVertical() ? child->Size().y : child->Size().x);
    return lengths;
}

void VerticalOrHorizontalLayoutLight::RebuildContent(const Children& children,
                                                     const std::vector<float>& lengths) const {
    float length = 0;
    for (size_t i = 0; i < children.size(); ++i) {
        // Has to come before the position is set, because it also puts the child's anchored
        // position back to zero.
        SetAnchor(*children[i]);
        // Spacing goes before each child, the first included, and not after the last. Vertically,
        // with spacing 10 and heights 50 and 30, the children land at y -10 and -70 and the length
        // is 100.
        length += spacing;
        children[i]->SetAnchoredPosition(IsVertical() ? Vec2{0, -length} : Vec2{length, 0});
        length += lengths[i];
    }
    const int axis = IsVertical() ? 1 : 0;
    Vec2 sizeDelta = m_Node->SizeDelta();
    // Only the layout's axis changes; the size across it stays as it was.
    sizeDelta[axis] = length + m_ExtraLength[axis];
    ChangeContentRect(sizeDelta);
}

void VerticalOrHorizontalLayoutLight::SetAnchor(Node& child) const {
    using enum AnchorPresets;
    // Indexed by the value of Child_Alignment, so the order must follow that enum; at() throws on
    // a value beyond these five.
    constexpr std::array kPresetByAlignment{TopLeft, TopCenter, TopRight, MiddleLeft, BottomLeft};
    RectTransformExtensions::SetAnchor(child, kPresetByAlignment.at(static_cast<size_t>(Child_Alignment)));
    // These presets anchor to a single point, and a pivot equal to it makes the position count
    // from the child's matching corner or edge.
    child.SetPivot(child.AnchorMin());
}

void VerticalOrHorizontalLayoutLight::ChangeContentRect(Vec2 sizeDelta) const {
    // The children are already in their final places; only the node's size is animated.
    if (isUseAnim) {
        Tween::Resize(GetNode(), sizeDelta, speedAnim);
    } else {
        m_Node->SetSizeDelta(sizeDelta);
    }
}
