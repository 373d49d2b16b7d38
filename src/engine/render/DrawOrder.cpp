/*
 * Flattens the scene tree into one list of graphics in drawing order. The constructor starts Visit
 * at each child of the root; Visit adds a node's running graphics before it goes on to the
 * children, and hands down by value what they inherit. A stable sort by camera depth and then
 * canvas order keeps the tree order among equals.
 */
#include "engine/render/DrawOrder.h"

#include <algorithm>
#include <limits>

#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

DrawOrder::DrawOrder() {
    const Ref<Camera> main = Camera::Main();
    const Item top{.clip = {{}, kScreenSize}, .depth = main ? main->Depth() : 0};
    for (const auto& node : Scene::Get().Root().m_Children) Visit(*node, top, {}, Camera::MainView());
    std::ranges::stable_sort(m_Items, {}, [](const Item& item) { return std::pair(item.depth, item.order); });
}

void DrawOrder::Visit(const Node& node, Item item, const Affine& parentToWorld, Affine view) {
    if (!node.m_ActiveSelf) return;
    bool masks = false;
    for (const auto& component : node.m_Components) {
        if (!component->m_Enabled) continue;
        masks |= component->m_Role == Component::Role::Mask;
        if (component->m_Role != Component::Role::Canvas) continue;
        const auto& canvas = static_cast<const Canvas&>(*component);
        view = canvas.View();
        item.order = canvas.Order();
        if (const Ref<Camera> camera = canvas.GetCamera()) item.depth = camera->Depth();
        // Set after the camera's depth, so that an overlay sorts behind no camera.
        if (item.order >= Canvas::kOverlayOrder) item.depth = std::numeric_limits<int>::max();
    }

    // The position is worked out in the parent's rectangle, so item.rect may be replaced only
    // afterwards.
    const Affine toWorld = parentToWorld * Affine::From(node.PositionIn(item.rect), node.m_Rotation, node.m_Scale);
    item.toScreen = view * toWorld;
    item.rect = node.RectIn(item.rect);
    item.alpha *= node.m_Alpha;
    item.blocksRaycasts &= node.m_BlocksRaycasts;

    for (const auto& component : node.m_Components) {
        if (component->m_Role != Component::Role::Graphic || !component->m_Running) continue;
        item.graphic = static_cast<Graphic*>(component.get());
        m_Items.push_back(item);
    }
    if (masks) {
        // The node's own graphics are already listed with the wider clip, so a mask cuts only its
        // descendants.
        item.clip = item.clip.Intersection(item.toScreen(item.rect));
        if (item.clip.Width() <= 0 || item.clip.Height() <= 0) return;
    }
    for (const auto& child : node.m_Children) Visit(*child, item, toWorld, view);
}
