#include "engine/render/Renderer.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/render/DrawOrder.h"
#include "engine/scene/Camera.h"
#include "engine/ui/Graphic.h"

namespace {

/// How many pages the atlas may grow by, over what one screen needed, before it starts afresh.
constexpr int kSparePages = 3;

}  // namespace

void Renderer::SetViewport(const Rect& viewport) {
    if (m_PageBudget > 0 && viewport.Size() != m_Viewport.Size()) {
        m_Atlas.Clear();
        m_PageBudget = 0;
    }
    m_Viewport = viewport;
}

void Renderer::DrawScene() {
    const Vec2 scale{m_Viewport.Width() / kScreenSize.x, -m_Viewport.Height() / kScreenSize.y};
    const Affine toPixels = Affine::From(m_Viewport.At({0, 1}), 0, scale);

    const Ref<Camera> main = Camera::Main();
    Painter(*this, toPixels, m_Viewport, 1, false)
        .FillRect({{}, kScreenSize}, main ? main->Background() : Camera::kDefaultBackground);

    const DrawOrder order;
    for (const DrawOrder::Item& item : order.Items()) {
        if (item.alpha <= 0) continue;
        Graphic& graphic = *item.graphic;
        const Painter painter(*this, toPixels * item.toScreen, toPixels(item.clip), std::min(item.alpha, 1.0f),
                              graphic.GetMaterial() == Material::Grey);
        Guarded("drawing", [&] {
            if (painter.IsVisible(graphic.Bounds(item.rect))) graphic.Draw(painter);
        });
    }
    m_DrawCalls = m_Batcher.Submit();
    LimitAtlas();
}

void Renderer::LimitAtlas() {
    if (m_PageBudget == 0) {
        m_PageBudget = m_Atlas.PageCount() + kSparePages;
    } else if (m_Atlas.PageCount() > m_PageBudget) {
        m_Atlas.Clear();
        m_PageBudget = 0;
    }
}
