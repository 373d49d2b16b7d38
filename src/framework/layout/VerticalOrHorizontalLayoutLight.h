#pragma once

#include <vector>

#include "engine/scene/Component.h"

/// Stacks its node's active children downwards or rightwards, with a gap before each, and makes the node as long as
/// the stack. It works only when asked. Attributes: the public fields.
class VerticalOrHorizontalLayoutLight : public Component {
public:
    enum class SwitchModel { Horizontal, vertical };
    enum class ChildAlignment { UpperLeft, UpperCenter, UpperRight, MiddleLeft, LowerLeft };

    /// The offsets are added to the node's length, now and at every later rebuild.
    void CompleteRebuild(float offsetX, float offsetY);
    void JustRebuild();

    void Load(Properties& properties) override;
    void Awake() override;

    /// Makes the node span its parent across the stack.
    bool IsSelfAdaption = false;
    SwitchModel Switch_Model = SwitchModel::vertical;
    float spacing = 5;
    ChildAlignment Child_Alignment = ChildAlignment::UpperLeft;
    /// Lets the node grow or shrink over speedAnim seconds.
    bool isUseAnim = false;
    float speedAnim = 0.4f;

private:
    using Children = std::vector<Ref<Node>>;

    bool IsVertical() const { return Switch_Model == SwitchModel::vertical; }
    /// The active ones.
    Children GetAllChild() const;
    /// Their lengths along the stack.
    std::vector<float> GetElementsHW(const Children& children) const;
    void RebuildContent(const Children& children, const std::vector<float>& lengths) const;
    void SetAnchor(Node& child) const;
    void ChangeContentRect(Vec2 sizeDelta) const;

    Vec2 m_ExtraLength;
};
