#include "framework/layout/VerticalOrHorizontalLayoutLight.h"

#include "engine/animation/Tween.h"
#include "engine/scene/Properties.h"
#include "framework/layout/RectTransformExtensions.h"

REGISTER_COMPONENT(VerticalOrHorizontalLayoutLight);

void VerticalOrHorizontalLayoutLight::CompleteRebuild(float offsetX, float offsetY) {
    m_ExtraLength = {offsetX, offsetY};
    JustRebuild();
}

void VerticalOrHorizontalLayoutLight::JustRebuild() {
    const int axis = IsVertical() ? 1 : 0;
    float length = 0;
    for (const Ref<Node>& child : m_Node->Children()) {
        if (!child->IsActiveSelf()) continue;
        const float childLength = child->Size()[axis];
        SetAnchor(*child);
        length += spacing;
        child->SetAnchoredPosition(IsVertical() ? Vec2{0, -length} : Vec2{length, 0});
        length += childLength;
    }
    Vec2 sizeDelta = m_Node->SizeDelta();
    sizeDelta[axis] = length + m_ExtraLength[axis];
    ChangeContentRect(sizeDelta);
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
    const Vec2 edge = m_Node->OffsetMax() * (IsVertical() ? Vec2{0, 1} : Vec2{1, 0});
    m_Node->SetOffsets(edge, edge);
}

void VerticalOrHorizontalLayoutLight::SetAnchor(Node& child) const {
    using enum AnchorPresets;
    constexpr std::array kPresetByAlignment{TopLeft, TopCenter, TopRight, MiddleLeft, BottomLeft};
    RectTransformExtensions::SetAnchor(child, kPresetByAlignment.at(static_cast<size_t>(Child_Alignment)));
    child.SetPivot(child.AnchorMin());
}

void VerticalOrHorizontalLayoutLight::ChangeContentRect(Vec2 sizeDelta) const {
    if (isUseAnim) {
        Tween::Resize(GetNode(), sizeDelta, speedAnim);
    } else {
        m_Node->SetSizeDelta(sizeDelta);
    }
}
