#pragma once

#include "engine/scene/Component.h"

/// Covers a panel while it waits for the platform or the server. It goes by itself after a while, so that an answer
/// that never comes does not trap the player.
class WaitingOverlay : public Component {
public:
    void OnEnable() override;
    void OnDisable() override { m_Timeout.Stop(); }

private:
    Routine m_Timeout;
};
