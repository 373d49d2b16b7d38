#pragma once

#include "engine/scene/Component.h"

/// Places its node's active children in a row, a column (from the top) or a grid, once a frame before drawing. The
/// children keep their own sizes unless cellSize is set. Disabled, it leaves them where they are.
/// Attributes: direction ("horizontal", "vertical", "grid"), spacing, padding, align, cellSize, columns (0: as many
/// as fit), reverse, and fit, which resizes the node around the children along its direction (a grid's height).
class LayoutGroup : public Component {
public:
    enum class Direction { Horizontal, Vertical, Grid };

    Direction direction = Direction::Vertical;
    Vec2 spacing;
    Insets padding;
    Vec2 alignment{0.5f, 0.5f};
    Vec2 cellSize;
    int columns = 0;
    bool reverse = false;
    bool fit = false;

    /// Lays the children out now, those of the groups directly under it first.
    void Rebuild();
    /// The engine calls this once a frame.
    static void RebuildAll();

    void Load(Properties& properties) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<Ref<Node>> MeasuredChildren() const;
    int ChildrenPerRow(const std::vector<Ref<Node>>& children) const;
};
