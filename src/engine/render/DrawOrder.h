#pragma once

#include <vector>

#include "engine/core/Math.h"

class Graphic;
class Node;

/// The scene's active graphics from back to front, with what they inherit from their ancestors. Drawing walks it
/// forwards and hit testing backwards. It holds plain pointers, so it must not outlive the frame.
class DrawOrder {
public:
    struct Item {
        Graphic* graphic = nullptr;
        Affine toScreen;
        /// The node's rectangle, in its own space.
        Rect rect;
        /// In screen space.
        Rect clip;
        float alpha = 1;
        bool blocksRaycasts = true;
        int depth = 0;
        int order = 0;
    };

    DrawOrder();

    const std::vector<Item>& Items() const { return m_Items; }

private:
    void Visit(const Node& node, Item inherited, const Affine& parentToWorld, Affine view);

    std::vector<Item> m_Items;
};
