#include "mainscreen/dialogs/UIMessagePanel.h"

#include "engine/animation/Animation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/events/CEventMonitor.h"
#include "game/controller/GameController.h"
#include "production/views/milestones/UIMilestonePanel.h"
#include "state/GameDataUtils.h"
#include "upgrades/UICareerPanel.h"
#include "world/buildings/ChoseTowerPanel.h"
#include "world/hub/MapRoot.h"

REGISTER_COMPONENT(UIMessagePanel);

namespace {

struct Tab {
    int index;
    std::string_view button;
    std::string_view caption;
    std::string_view captionKey;
    std::string_view view;
};

constexpr Tab kTabs[] = {
    {UIMessagePanel::kMilestoneTab, "BackGroup/TagLayOut/MilestoneButton", "MilestoneButtonText", "Milestone",
     "BackGroup/MilestonePanel"},
    {UIMessagePanel::kTowerTab, "BackGroup/TagLayOut/TowerButton", "TowerButtonText", "Tower", "BackGroup/ChosePanel"},
    {UIMessagePanel::kStatisticsTab, "BackGroup/TagLayOut/StatisticsButton", "StatisticsButtonText", "Statistics",
     "BackGroup/CareerPanel"},
};

}  // namespace

void UIMessagePanel::OpenUpdatePanelInfo(bool playAnim) {
    if (!playAnim) SkipOpening();
    GameController::PlaySound("sfx_PopupOpen", true);
    ChangeTag(kMilestoneTab);
    MilestonePanel()->OpenUpdatePanelInfo();
    Find<UICareerPanel>(kTabs[kStatisticsTab].view)->OpenUpdatePanelInfo();
    MapRoot::CheckIsInMilestonPanel();
}

void UIMessagePanel::ChangeTag(int tag) {
    if (std::exchange(CurrentTagIndex, tag) == tag) return;
    GameController::PlaySound("sfx_PopupOpen", true);
    for (const Tab& tab : kTabs) {
        const bool open = tab.index == tag;
        DrawTab(Find(tab.button), tab.caption, open);
        Find(tab.view)->SetActive(open);
    }
    if (tag != kTowerTab) return;
    const Ref<ChoseTowerPanel> choseTowerPanel = Find<ChoseTowerPanel>(kTabs[kTowerTab].view);
    choseTowerPanel->UpdateIconItemData();
    choseTowerPanel->UpdatePanelData();
}

void UIMessagePanel::LanguageInitSatic() {
    for (const Tab& tab : kTabs) Find(tab.button)->Find<Text>(tab.caption)->SetKey(tab.captionKey);
}

void UIMessagePanel::CloseThisPanel() {
    Events::DisPatchEvent("CloseMenuButtonDynamic");
    Close();
}

Ref<UIMilestonePanel> UIMessagePanel::MilestonePanel() const {
    return Find<UIMilestonePanel>(kTabs[kMilestoneTab].view);
}

Ref<Animation> UIMessagePanel::UIMessagePanelAnim1() const { return Get<Animation>(); }

void UIMessagePanel::Awake() {
    OnClick("BackGroup/CloseButton", &UIMessagePanel::CloseThisPanel);
    for (const Tab& tab : kTabs) OnClick(tab.button, [this, &tab] { ChangeTag(tab.index); });
    Find(kTabs[kTowerTab].button)->SetActive(!GameDataUtils.IsEventWorld());
    LanguageInitSatic();
}
