/*
 * Shows two help pages in one set of nodes, swapping the picture, the texts and the button's
 * caption by page. A tap on the button leads from page 0 to page 1, and from there informs the
 * hunt guide and closes the panel.
 */
#include "rewards/hunt/UITreasureHuntHelpPanel.h"

#include "engine/scene/Properties.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "world/hub/MapRoot.h"

REGISTER_COMPONENT(UITreasureHuntHelpPanel);

void UITreasureHuntHelpPanel::Load(Properties& properties) {
    AnimatedView::Load(properties);
    properties.Read("HelpSprite_0", HelpSprite_0);
    properties.Read("HelpSprite_1", HelpSprite_1);
}

void UITreasureHuntHelpPanel::Awake() { OnClick("BackGroup/NextButton", &UITreasureHuntHelpPanel::NextHelp); }

void UITreasureHuntHelpPanel::ShowPage(int page) {
    constexpr float kFirstPictureScale = 0.9f;
    HelpIndex = page;
    const bool first = page == 0;
    const Ref<Image> picture = Find<Image>("BackGroup/HelpIcon");
    picture->SetSprite(first ? HelpSprite_0 : HelpSprite_1);
    // Comes after SetSprite, since the native size is that of the picture now shown.
    picture->SetNativeSize();
    picture->GetNode()->SetScale(first ? kFirstPictureScale : 1);
    Find("BackGroup/HelpText_0")->SetActive(first);
    // This text serves both pages with different keys, while HelpText_0 belongs to the first
    // alone.
    Find<Text>("BackGroup/HelpText_1")->SetKey(first ? "TreasureHuntHelp_1" : "TreasureHuntHelp_2");
    Find<Text>("BackGroup/NextButton/NextText")->SetKey(first ? "TreasureHuntNextHelp_0" : "TreasureHuntNextHelp_1");
}

void UITreasureHuntHelpPanel::NextHelp() {
    if (HelpIndex == 0) return ShowPage(1);
    MapRoot::CheckHuntGuide();
    Close();
}
