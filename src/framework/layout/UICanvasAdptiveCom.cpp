/*
 * Looks up the screen width in a short table, once at the start, and sets the main camera's size
 * on a match.
 */
#include "framework/layout/UICanvasAdptiveCom.h"

#include "engine/scene/Camera.h"

REGISTER_COMPONENT(UICanvasAdptiveCom);

void UICanvasAdptiveCom::ResetScaler(float screenWidth) {
    constexpr std::pair<float, float> kSizeByWidth[] = {{750, 7}, {828, 6.5f}, {1125, 5}, {1440, 4}};
    for (const auto& [width, size] : kSizeByWidth) {
        // The match is exact: 828 gives 6.5, but 829 changes nothing.
        if (width == screenWidth) SetCamera(size);
    }
}

void UICanvasAdptiveCom::SetCamera(float orthographicSize) { Camera::Main()->SetOrthographicSize(orthographicSize); }

void UICanvasAdptiveCom::Start() { ResetScaler(kScreenSize.x); }
