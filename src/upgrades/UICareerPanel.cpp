/*
 * Fills the statistics page from GameDataUtils and GameController. OpenUpdatePanelInfo sets the
 * picture, name and figures, while OnEnable and the timer it starts renew the figures alone. A
 * change of login therefore shows only after another OpenUpdatePanelInfo.
 */
#include "upgrades/UICareerPanel.h"

#include "engine/scene/Properties.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/controller/GameController.h"
#include "platform/web/LoadWebImageSave.h"
#include "social/ranking/UIRichRankPanel.h"
#include "state/GameDataUtils.h"
#include "world/hub/MapRoot.h"

REGISTER_COMPONENT(UICareerPanel);

namespace {

bool IsLoggedIn() { return GameDataUtils.FBbtnStageIndex == kConnected; }

std::string Amount(const BigInteger& value) { return GameDataUtils.GetTillholdMoneyMode(value); }

}  // namespace

void UICareerPanel::Load(Properties& properties) { properties.Read("normalHeadIcon", normalHeadIcon); }

void UICareerPanel::Awake() { GameController::WireButton(Find<Button>("RichButton"), &OpenRich); }

void UICareerPanel::OpenUpdatePanelInfo() {
    SetMyicon();
    UpdatePanelInfo();
}

void UICareerPanel::OnEnable() {
    UpdatePanelInfo();
    // Kept in m_Refresh so that OnDisable can stop it. The call above fills the page without
    // waiting for the timer.
    m_Refresh = Every(1s, &UICareerPanel::UpdatePanelInfo);
}

void UICareerPanel::SetMyicon() {
    const Ref<Image> picture = Find<Image>("MyIcon/Icon");
    // The picture and the name depend on the same test, so a player who is not logged in gets both
    // defaults.
    if (IsLoggedIn()) {
        Game().m_MapRoot->loadWebImageSave->LoadWebSprite(GameDataUtils.FbHeadIconUrlStr, picture);
    } else {
        picture->SetSprite(normalHeadIcon);
    }
    Find<Text>("MyName")->SetText(IsLoggedIn() ? GameDataUtils.FbUserNameStr : GameDataUtils.myDefaultName);
}

void UICareerPanel::UpdatePanelInfo() {
    // Each key names a row and, with Text added, the label inside it: Playtime holds PlaytimeText.
    // Go by the values, not the keys, when tracing a figure: TotalPrestige shows the reset count,
    // and CurrentFame shows what TotalPrestige() returns.
    const std::pair<std::string, std::string> figures[]{
        {"AvailableCash", Amount(GameDataUtils.m_CurrentMoney)},
        {"RevenueThisSession", Amount(GameDataUtils.m_CurrentEraMoney)},
        {"RevenueOnThisEra", Amount(GameDataUtils.m_LifetimeEarnings)},
        {"RevenueOnAllEra", Amount(GameDataUtils.m_AllWorldTotalMoney)},
        {"TotalBusinessOnThisEra", std::to_string(GameDataUtils.GetALLProductionTotalLevel())},
        {"Playtime", GameController::NumToHM(GameDataUtils.m_PlayOnLineTime)},
        {"TotalPrestige", std::to_string(GameDataUtils.m_ReSetCount)},
        {"MilestoneReached", std::to_string(GameDataUtils.m_CurrentMilestoneCount)},
        {"CurrentFame", Amount(GameController::TotalPrestige())},
        {"TotalFameSpent", Amount(GameDataUtils.m_UseEndPrestige)},
    };
    for (const auto& [row, value] : figures) Find(row)->Find<Text>(row + "Text")->SetText(value);
}

void UICareerPanel::OpenRich() { UIRichRankPanel::OpenFrom(1); }
