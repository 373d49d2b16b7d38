#pragma once

#include "engine/render/Sprite.h"
#include "framework/panels/AnimatedView.h"

/// Explains the treasure hunt on two pages. Passing the second finishes the tutorial's hunt guide.
/// Attributes: HelpSprite_0 and HelpSprite_1, the pages' pictures.
class UITreasureHuntHelpPanel : public AnimatedView {
public:
    void Load(Properties& properties) override;
    void Awake() override;
    void OpenUpdatePanelInfo() { ShowPage(0); }

private:
    void ShowPage(int page);
    void NextHelp();

    int HelpIndex = 0;
    Sprite HelpSprite_0;
    Sprite HelpSprite_1;
};
