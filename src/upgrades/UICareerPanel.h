#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

/// The statistics page of the info panel: the player's name and picture, and ten figures of the career.
/// Attribute: normalHeadIcon, the picture of a player who is not logged in.
class UICareerPanel : public Component {
public:
    void OpenUpdatePanelInfo();

    void Load(Properties& properties) override;
    void Awake() override;
    /// The figures refresh every second for as long as the page shows.
    void OnEnable() override;
    void OnDisable() override { m_Refresh.Stop(); }

private:
    void SetMyicon();
    void UpdatePanelInfo();
    static void OpenRich();

    Sprite normalHeadIcon;
    Routine m_Refresh;
};
