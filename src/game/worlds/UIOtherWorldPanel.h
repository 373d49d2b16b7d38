#pragma once

#include <string>

#include "framework/panels/AnimatedView.h"

/// The dialog through which the player enters the running event's world, or leaves it for the main world.
class UIOtherWorldPanel : public AnimatedView {
public:
    void Awake() override;

    /// `world` is where the main world's button leads; `iconName` is a picture in TexturesOnLoad.
    void OpenUpdatePanelInfo(int world, const std::string& iconName);

private:
    void FixedUpdate() override { UpdateActivityTime(); }
    void UpdateActivityTime() const;
    void ShowPicture(const std::string& iconName) const;
    void ShowEntryTexts() const;
    void ShowExitTexts() const;
    void OnBtnConFirmClick();
    void OnBtnClosePanelClick() { Close(); }
    void SwitchScene(int world) const;
    /// A developer's shortcut to the last world, whose button the prefab hides.
    void ChangedWorld();

    Ref<Node> m_Card;
    Ref<Button> m_Confirm;
    int worldID = 0;
};
