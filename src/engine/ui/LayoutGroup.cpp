/*
 * Measures children and places them row by row; a column is handled as rows of one child, and a
 * horizontal group as a single row. Rebuild sizes the children, adds up the rows, fits the node if
 * asked and only then sets positions, since each step needs the sizes from the one before.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>

#include "engine/scene/Properties.h"
#include "engine/ui/Text.h"

REGISTER_COMPONENT(LayoutGroup);

namespace {

std::vector<LayoutGroup*> running;

}  // namespace

void LayoutGroup::Load(Properties& properties) {
    properties.Read("direction", direction, {"horizontal", "vertical", "grid"});
    properties.Read("spacing", spacing);
    properties.Read("padding", padding);
    properties.ReadAlignment("align", alignment);
    properties.Read("cellSize", cellSize);
    properties.Read("columns", columns);
    properties.Read("reverse", reverse);
    properties.Read("fit", fit);
}

void LayoutGroup::OnEnable() { running.push_back(this); }

void LayoutGroup::OnDisable() { std::erase(running, this); }

void LayoutGroup::RebuildAll() {
    // Nothing in Rebuild may enable or disable a group, as that would change the vector under this
    // loop.
    for (LayoutGroup* group : running) group->Rebuild();
}

std::vector<Ref<Node>> LayoutGroup::MeasuredChildren() const {
    std::vector<Ref<Node>> children = m_Node->Children();
    std::erase_if(children, [](const Ref<Node>& child) { return !child->IsActiveSelf(); });
    if (reverse) std::ranges::reverse(children);
    for (const Ref<Node>& child : children) {
        if (cellSize != Vec2{}) child->SetSize(cellSize);
        if (const auto text = child->Get<Text>()) text->FitNode();
        // A nested group that fits itself must be rebuilt before its size is read; other groups
        // wait for RebuildAll.
        if (const auto group = child->Get<LayoutGroup>(); group && group->IsEnabled() && group->fit) group->Rebuild();
    }
    return children;
}

int LayoutGroup::ChildrenPerRow(const std::vector<Ref<Node>>& children) const {
    if (direction == Direction::Horizontal) return static_cast<int>(children.size());
    if (direction == Direction::Vertical || children.empty()) return 1;
    if (columns > 0) return columns;
    // One spacing is added because a row has one gap fewer than children: 290 units hold three
    // children of 90 with gaps of 10, as 300 / 100 = 3. The small addend below keeps such an exact
    // fit from being rounded down to 2.
    const float room = m_Node->Size().x - padding.left - padding.right + spacing.x;
    return std::max(Truncate(room / (children.front()->Size().x + spacing.x) + 0.001f), 1);
}

// Sizes are taken without the children's scales, so that a child can pulse or pop without moving its neighbours.
void LayoutGroup::Rebuild() {
    const std::vector<Ref<Node>> children = MeasuredChildren();
    // This is 0 for a horizontal group without children, but then the loops that divide by it do
    // not run.
    const size_t perRow = ChildrenPerRow(children);

    std::vector<Vec2> rows;
    Vec2 block;
    for (size_t i = 0; i < children.size(); ++i) {
        // Starting at minus one spacing cancels the gap before the first child: widths of 50 and
        // 70 with spacing 10 give -10 + 60 + 80 = 130.
        if (i % perRow == 0) rows.push_back({-spacing.x, 0});
        const Vec2 size = children[i]->Size();
        rows.back() = {rows.back().x + spacing.x + size.x, std::max(rows.back().y, size.y)};
    }
    for (const Vec2 row : rows) block = {std::max(block.x, row.x), block.y + row.y};
    if (!rows.empty()) block.y += spacing.y * static_cast<float>(rows.size() - 1);

    if (fit) {
        const int axis = direction == Direction::Horizontal ? 0 : 1;
        Vec2 size = m_Node->Size();
        size[axis] = block[axis] + (axis == 0 ? padding.left + padding.right : padding.top + padding.bottom);
        m_Node->SetSize(size);
    }

    // Read after the fit, which may have changed the rectangle.
    const Rect outer = m_Node->LocalRect();
    const Rect area{outer.min + Vec2{padding.left, padding.bottom}, outer.max - Vec2{padding.right, padding.top}};
    const Vec2 origin = area.min + (area.Size() - block) * alignment;
    // Starts one spacing above the block, which the first row takes off again.
    Vec2 pen{0, origin.y + block.y + spacing.y};
    for (size_t i = 0; i < children.size(); ++i) {
        const Vec2 row = rows[i / perRow];
        if (i % perRow == 0) {
            // A grid's short last row stays in line with the columns above it.
            const float indent = direction == Direction::Grid ? 0 : (block.x - row.x) * alignment.x;
            pen = {origin.x + indent, pen.y - spacing.y - row.y};
        }
        const Rect box = children[i]->LocalRect();
        children[i]->SetLocalPosition(pen + Vec2{0, (row.y - box.Height()) * alignment.y} - box.min);
        pen.x += box.Width() + spacing.x;
    }
}
