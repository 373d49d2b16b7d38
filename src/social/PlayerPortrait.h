#pragma once

#include <string>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

/// Beside an Image: shows the player's own avatar, or without a social login the picture that the prefab gave it.
class PlayerPortrait : public Component {
public:
    static bool IsConnected();
    /// The name that goes with the portrait.
    static const std::string& Name();

    void Show(Vec2 connectedSize) const;

    void Awake() override;

private:
    Sprite m_Placeholder;
    Vec2 m_PlaceholderSize;
};
