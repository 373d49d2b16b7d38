#pragma once

#include <string_view>

#include "engine/scene/Component.h"

/// A note from the host at the top of the screen, where a phone would open another app. It takes no presses and fades
/// by itself; a new one replaces the last.
class HostToast : public Component {
public:
    /// `key` is a language key, `icon` a name in Sprite/Icons, and `detail` a smaller second line.
    static void Show(std::string_view key, std::string_view icon, std::string_view detail = {});

private:
    void Update() override;

    static inline Ref<HostToast> s_Current;

    float m_Age = 0;
};
