/*
 * Runs the row of five menu buttons. A tap or a PublicOpenPanelCtrl event ends in OpenPanelCtrl,
 * which opens a panel, puts it in place of another or closes it. Two fields carry the state
 * between calls: currentTriggerType is the key of the open panel, and OpenState turns requests
 * away while a panel is on its way in or out. The events subscribed to in ListenToEvents reset
 * both, so a panel that opens with its clip has to report back before the menu reacts again.
 */
#include "mainscreen/menu/UIMenuNavigation.h"

#include "engine/core/Log.h"
#include "engine/scene/Properties.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/events/CEventMonitor.h"
#include "framework/panels/WindowSwitch.h"
#include "framework/widgets/ImageGrey.h"
#include "game/controller/GameController.h"
#include "state/GameDataUtils.h"
#include "world/hub/MapRoot.h"

REGISTER_COMPONENT(UIMenuNavigation);

namespace {

using MenuBtnType = UIMenuNavigation::MenuBtnType;

struct MenuButton {
    MenuBtnType type;
    std::string_view path;
    std::string_view iconPath;
    std::string_view captionKey;
    std::string_view panelKey;
    /// What the tutorial calls it.
    std::string_view lightName;
    bool NewPlayerGuideData::*unlocked;
};

// The rows stand in the order of MenuBtnType, because ButtonOf uses the enum's value as the index:
// Booster is 3, so it has to be the fourth row.
constexpr MenuButton kButtons[] = {
    {MenuBtnType::Email, "MenuLayout/btnEmail", "Image/Icon", "Email", "OpenUIMailPanel", "Mail",
     &NewPlayerGuideData::UnlockLine6},
    {MenuBtnType::Info, "MenuLayout/btnInfo", "Image", "Info", "OpenMessagePanel", "Message",
     &NewPlayerGuideData::FirstLineLevelPass},
    {MenuBtnType::Upgrade, "MenuLayout/btnUpgrade", "Image", "Upgrade", "OpenUpgradePanel", "Upgrade",
     &NewPlayerGuideData::UnlockVip},
    {MenuBtnType::Booster, "MenuLayout/btnPropeller", "Image", "Propeller", "OpenUIBoosterPanel", "Booster",
     &NewPlayerGuideData::UnlockLine4},
    {MenuBtnType::Rebirth, "MenuLayout/btnRebirth", "Image", "Rebirth", "OpenRiseFamePanel", "Rebirth",
     &NewPlayerGuideData::UnlockLine7},
};

/// Opens the booster panel on its booster tab, whatever the player has seen.
constexpr std::string_view kBoosterPromotionKey = "EventOpenBooster";
// One check runs each second, so the advice stays off for at least eighteen seconds.
constexpr int kChecksWithoutRebirthAdvice = 18;

// RebirthRed has no row of its own. Its value 5 is cut to 4, which gives the row of Rebirth.
const MenuButton& ButtonOf(MenuBtnType type) {
    return kButtons[static_cast<int>(std::min(type, MenuBtnType::Rebirth))];
}

// The caller names the column to search, such as panelKey or lightName. The result is null when no
// row matches.
const MenuButton* FindButton(std::string_view MenuButton::*field, std::string_view value) {
    for (const MenuButton& button : kButtons) {
        if (button.*field == value) return &button;
    }
    return nullptr;
}

}  // namespace

void UIMenuNavigation::Init() {
    for (const MenuButton& button : kButtons) {
        // The lock is tested at the tap and not in OpenPanelCtrl, so a key that arrives by event
        // opens its panel even while the button is locked. Holding the row by reference is sound
        // because the table has static storage.
        const auto onTap = [this, &button] {
            if (!IsLocked(button.type)) OpenPanelCtrl(button.panelKey);
        };
        Find<Button>(button.path)->OnClick({this, onTap});
    }
    ButtonDynamic(-1);
    UpdateMenuText();
    ListenToEvents();
    Scheduler().Loop({this, &UIMenuNavigation::CheckMenuRedPoint}, 1, "CheckMenuRedPoint");
}

void UIMenuNavigation::UpdateMenuText() {
    for (const MenuButton& button : kButtons) Find(button.path)->Find<Text>("Text")->SetKey(button.captionKey);
}

void UIMenuNavigation::OpenPanelCtrl(std::string_view key) {
    const MenuButton* button =
        key == kBoosterPromotionKey ? &ButtonOf(MenuBtnType::Booster) : FindButton(&MenuButton::panelKey, key);
    if (OpenState || !button) return;
    // A page that was closed without its clip has not said so.
    if (GameController::isInUIMenuNavigation()) currentTriggerType.clear();
    // While a dialog closes, the open panel could not: the menu would wait for it for ever.
    if (!currentTriggerType.empty() && WindowSwitch::instance->IsCloseInProgress()) return;
    // currentTriggerType holds keys from the table, so "EventOpenBooster" never equals it. With
    // the booster panel open, that key opens the panel anew on its booster tab instead of closing
    // it.
    if (key == currentTriggerType) return CloseMenuPanel();

    const bool switches = !currentTriggerType.empty();
    if (switches) {
        // Has to come before currentTriggerType is overwritten, since it reads there whether the
        // upgrade panel is the one being left.
        CheckCloseUpgradePanelRedPoint();
        Game().CloseCurrentPanelNotAnim();
        if (button->type != MenuBtnType::Email) Game().MailNewsPanelIsOpen = false;
    }
    // A switch plays no clip, so the next tap may come at once. Otherwise the menu is blocked
    // until the page reports; setting this before the panel opens keeps a report sent during the
    // opening from being overwritten.
    OpenState = !switches;
    currentTriggerType = button->panelKey;
    OpenMenuPanel(button->type, key != kBoosterPromotionKey && boosterIsSeened, !switches);
    // Set after the opening, so the first visit with the chests unlocked still passes false for
    // the chest tab and the next one passes true. It also ends the booster's dot for a free chest.
    if (key == ButtonOf(MenuBtnType::Booster).panelKey && MapRoot::Instance()->isUnlockChest) boosterIsSeened = true;
    ButtonDynamic(static_cast<int>(button->type));
    SetMenuBtnLightUp(button->lightName, false);
}

void UIMenuNavigation::ButtonDynamic(int index) {
    for (const MenuButton& button : kButtons) {
        const bool selected = static_cast<int>(button.type) == index;
        const Ref<Node> node = Find(button.path);
        node->Find("Click_Img")->SetActive(selected);
        node->Find("Text")->SetActive(selected);
        node->Find("Image")->SetLocalPosition({0, selected ? IconOffSet : 0});
    }
}

void UIMenuNavigation::SetMenuBtnLightUp(std::string_view name, bool on) {
    const MenuButton* button = FindButton(&MenuButton::lightName, name);
    if (!button) return Log::Error("没有{}这个名字!", name);
    Find(button->path)->Find("light_Img")->SetActive(on);
    if (on && button->type == MenuBtnType::Email) PlayMailJumpAnim();
}

// The flags go into an array in the order of MenuBtnType, which is how each button finds its own.
// Hiding the menu leaves the grey state as it was.
void UIMenuNavigation::OpenCloseMenu(bool shown, bool mail, bool info, bool upgrade, bool booster, bool rebirth) {
    ForceOpenMenu(shown);
    if (!shown) return;
    const std::array unlocked{mail, info, upgrade, booster, rebirth};
    for (const MenuButton& button : kButtons) {
        ImageGrey::SetGrey(Find(button.path)->Find<Image>(button.iconPath), !unlocked[static_cast<int>(button.type)]);
    }
}

void UIMenuNavigation::ForceOpenMenu(bool shown) { Find("MenuLayout")->SetActive(shown); }

Ref<Node> UIMenuNavigation::ButtonRect(MenuBtnType button) const { return Find(ButtonOf(button).path); }

void UIMenuNavigation::Load(Properties& properties) {
    BaseView::Load(properties);
    properties.Read("IconOffSet", IconOffSet);
    properties.Read("mailPos", mailPos);
}

void UIMenuNavigation::ListenToEvents() {
    // Once a page has entered, taps count again; from the moment it starts to leave, they are
    // ignored. CleanMenuState then also forgets the key, so that the next tap opens a panel
    // instead of closing or switching one.
    Events::AddEventListener("CleanMenuStateEnter", {this, [this] { OpenState = false; }});
    Events::AddEventListener("CleanMenuStateExit", {this, [this] { OpenState = true; }});
    Events::AddEventListener("CleanMenuState", {this, &UIMenuNavigation::CleanMenuState});
    Events::AddKeyEventListener("CloseMenuButtonDynamic", {this, [this] { ButtonDynamic(-1); }});
    Events::AddKeyEventListener("PublicOpenPanelCtrl", {this, &UIMenuNavigation::PublicOpenPanelCtrl});
    Events::AddKeyEventListener("ReSetRebirthIsRedCD", {this, &UIMenuNavigation::ReSetRebirthIsRedCD});
    Events::AddKeyEventListener("CheckVipMenuRedPointState", {this, &UIMenuNavigation::CheckMenuRedPointState});
    Events::AddKeyEventListener("CheckMailRedpointAngin", {this, [this] { mailRedPointerBeenClosed = false; }});
}

void UIMenuNavigation::CleanMenuState() {
    OpenState = false;
    currentTriggerType.clear();
}

void UIMenuNavigation::PublicOpenPanelCtrl(const CEventObj& event) { OpenPanelCtrl(event.KeyStr); }

void UIMenuNavigation::ReSetRebirthIsRedCD() {
    rebirthIsRedCD = kChecksWithoutRebirthAdvice;
    // This is the notice on the heads-up display. The button's own dot is settled by the next
    // check.
    OpenRedpoint(MenuBtnType::Rebirth, false);
}

// Nothing is locked in the new world, not even while the guide holds the buttons. Elsewhere the
// guide's flag blocks every button, and a past rebirth unlocks Rebirth without its line.
bool UIMenuNavigation::IsLocked(MenuBtnType button) const {
    if (GameController::CurrentWorldIsNewWorld()) return false;
    const bool unlocked = GameDataUtils.m_NewPlayerGuideData.*ButtonOf(button).unlocked ||
                          (button == MenuBtnType::Rebirth && GameDataUtils.m_ReSetCount > 0);
    return !unlocked || MapRoot::Instance()->isOpenGuideMenuBtnCanNotClick;
}

void UIMenuNavigation::OpenMenuPanel(MenuBtnType button, bool onChestTab, bool playAnim) {
    if (button == MenuBtnType::Email) {
        Game().OpenMailNewsPanel(playAnim);
    } else if (button == MenuBtnType::Info) {
        Game().OpenMessagePanel(playAnim);
    } else if (button == MenuBtnType::Upgrade) {
        Game().UpgradePanelIsOpen = true;
        MapRoot::Instance()->CloseMenuUpgradeRedpoint();
        Game().OpenUIUpgradePanel(UiUpgradeTagName, playAnim);
    } else if (button == MenuBtnType::Booster) {
        Game().OpenUIBoosterPanel(onChestTab, playAnim);
    } else if (button == MenuBtnType::Rebirth) {
        GameController::GAEvent_ByWorld(true, "reset_icon_click");
        Game().OpenRiseFamePanel(playAnim);
    }
}

// currentTriggerType stays set here, because both tests below read it and the panel has yet to
// leave. The CleanMenuState event clears it.
void UIMenuNavigation::CloseMenuPanel() {
    CheckCloseUpgradePanelRedPoint();
    if (currentTriggerType == ButtonOf(MenuBtnType::Email).panelKey) Game().MailNewsPanelIsOpen = false;
    ButtonDynamic(-1);
    Game().CloseCurrentPanel();
}

void UIMenuNavigation::CheckCloseUpgradePanelRedPoint() const {
    if (currentTriggerType != ButtonOf(MenuBtnType::Upgrade).panelKey) return;
    Game().UpgradePanelIsOpen = false;
    MapRoot::Instance()->CloseMenuUpgradeRedpoint();
}
