/*
 * Opens and closes panels by name and works out whether the player is on the home screen.
 * UIOpenInTop is the shared state: OpenView sets it for covering panels, and AfterClose derives it
 * anew from the panel that is then on top. AfterClose also starts what was waiting for the home
 * screen, such as characters, the offline dialog and an event promotion.
 */
#include "framework/events/CEventMonitor.h"
#include "framework/panels/BaseView.h"
#include "framework/panels/PanelManager.h"
#include "game/controller/GameController.h"
#include "state/GameDataUtils.h"

namespace {

/// The bottom menu is never closed, and stands for the home screen.
constexpr std::string_view kHome = "UI_MenuNavigation";
constexpr std::string_view kGuide = "PlayerGuideController";

/// The menu's pages and the tutorial.
bool ClosesSilently(std::string_view panel) {
    constexpr std::array<std::string_view, 6> kPanels{"UI_RiseFamePanel",    "UI_MessagePanel", "UI_BoosterPanel",
                                                      "UI_MailShowNewPanel", "UI_UpgradePanel", kGuide};
    return std::ranges::find(kPanels, panel) != kPanels.end();
}

}  // namespace

// The name identifies the panel when it is closed or compared, while the file only picks the
// prefab. Without a file the name serves for both.
PanelId GameController::FixedPanel(std::string name, std::string_view file) {
    return {name, fmt::format("Prefabs/UI/Panel/{}", file.empty() ? name : file)};
}

// Each world has its own folder: in world 2, "UI_SettingPanel" loads
// "Prefabs/UI/Panel/World_2/UI_SettingPanel".
PanelId GameController::WorldPanel(std::string name, std::string_view file) {
    return {name, fmt::format("Prefabs/UI/Panel/World_{}/{}", GameDataUtils.CurrentWorld, file.empty() ? name : file)};
}

BaseView* GameController::OpenView(const PanelId& id, unsigned effects) {
    const Ref<BaseView> view = m_Pm->OpenPanel<BaseView>(id.name, id.path);
    // A panel that did not open must not leave the home screen marked as covered, so this returns
    // before any effect is applied.
    if (!view) return nullptr;
    if (effects & kSound) PlaySound("sfx_PopupOpen");
    if (effects & kCovers) UIOpenInTop = true;
    return view.Get();
}

void GameController::ClosePanel(std::string_view panelName) {
    if (!ClosesSilently(panelName)) PlaySound("sfx_PopupClose");
    // The home menu stays open, but the steps after closing still run for it.
    if (panelName != kHome) m_Pm->ClosePanel(panelName, true);
    AfterClose(true);
}

void GameController::CloseCurrentPanel() { ClosePanel(GetCurrentPanelName()); }

void GameController::ClosePanelNotAnim(std::string_view panelName) {
    if (!m_Pm) return;
    if (panelName != kHome) m_Pm->ClosePanel(panelName, false);
    AfterClose(false);
}

void GameController::CloseCurrentPanelNotAnim() { ClosePanelNotAnim(GetCurrentPanelName()); }

void GameController::AfterClose(bool animated) {
    const std::string top = GetCurrentPanelName();
    // Another panel may lie under the closed one, so the flag is not simply cleared. It must be
    // set before the calls below, which read it.
    UIOpenInTop = top != kHome && top != kGuide;
    if (animated) {
        CheckIsUIHomeShowHuman();
        // If this opens the offline dialog, UIOpenInTop becomes true again and the promotion below
        // waits for the next close.
        BackInUIHomeIsOpenOffline();
    }
    CheckInUIHomeOpenEventPromote();
}

std::string GameController::GetCurrentPanelName() {
    const Ref<WindowSwitch> windows = WindowSwitch::instance;
    // With no window switch or no current panel, the home menu counts as being on top.
    return windows && windows->CurPanel() ? windows->CurPanel()->name : std::string(kHome);
}

std::string GameController::GetPrePanelName() {
    const Ref<WindowSwitch> windows = WindowSwitch::instance;
    return windows && windows->PrePanel() ? windows->PrePanel()->name : std::string();
}

bool GameController::isInUIMenuNavigation() { return GetCurrentPanelName() == kHome; }

// Before any previous panel exists this is false, so nothing opens while the first screens are
// being built. The tutorial lying directly over the home menu still counts as home unless
// playerGuideIn is set.
bool GameController::IsUIHome() const {
    const std::string below = GetPrePanelName();
    if (below.empty()) return false;
    if (GetCurrentPanelName() == kGuide && below == kHome) return !playerGuideIn;
    return isInUIMenuNavigation();
}

void GameController::CheckIsUIHomeShowHuman() {
    if (!UIOpenInTop) InstantiateHuman();
}

void GameController::InstantiateHuman() {
    InstantiateCounselor();
    InstantiateVip();
}

void GameController::InstantiateCounselor() {
    // The list is emptied before the events go out, so a line added by a handler is kept for the
    // next time instead of changing the list during the loop.
    for (const int line : std::exchange(InstantiatecounselorList, {})) {
        Events::DisPatchEvent("ShowProductionCounselorEffect", {.ProductionID = line});
    }
}

void GameController::InstantiateVip() {
    // Keeps the sound at the end from playing when nobody appears.
    if (InstantiateVipList.empty()) return;
    for (const int target : std::exchange(InstantiateVipList, {})) {
        const CEventObj manager{.ProductionID = target};
        // Negative targets only refresh the top VIP's information; they have no appearance effect
        // and no entry in the first-show list.
        if (target < 0) {
            Events::DisPatchEvent("UpdateTOPVIPInfo", manager);
            continue;
        }
        Events::DisPatchEvent("ShowHumanApperEffect", manager);
        GameDataUtils.PlayerUpgradeData.VipIsFirsShowList.at(target + PlayerUpgradeData::kTargetOffset) = true;
        Events::DisPatchEvent("ShowHumanLevelUPEffect", manager);
    }
    PlaySound("sfx_EventSantaEnd");
}
