#pragma once

#include <string>
#include <string_view>

#include "framework/panels/BaseView.h"

struct CEventObj;

/// The bottom menu, which opens and closes the five main panels and keeps their red dots. It stands for the home
/// screen: that is showing while this is the current panel. Attributes: IconOffSet, mailPos.
class UIMenuNavigation : public BaseView {
public:
    /// The buttons from the left. As red dots, Rebirth is the heads-up display's notice and RebirthRed the button's.
    enum class MenuBtnType { Email, Info, Upgrade, Booster, Rebirth, RebirthRed };

    void Init();
    void UpdateMenuText();

    /// Opens a panel, in place of another of the menu's, or closes it if it is the open one. The keys are
    /// "OpenUIMailPanel", "OpenMessagePanel", "OpenUpgradePanel", "OpenUIBoosterPanel", "OpenRiseFamePanel", and
    /// "EventOpenBooster" for the booster tab.
    void OpenPanelCtrl(std::string_view key);
    /// Shows a button as selected; -1 for none.
    void ButtonDynamic(int index);
    /// The tutorial's highlight of "Mail", "Message", "Upgrade", "Booster" or "Rebirth".
    void SetMenuBtnLightUp(std::string_view name, bool on);
    /// Shows or hides the menu, and greys the buttons that are still locked.
    void OpenCloseMenu(bool shown, bool mail, bool info, bool upgrade, bool booster, bool rebirth);
    void ForceOpenMenu(bool shown);

    void OpenRedpoint(MenuBtnType type, bool on);
    /// Allows and shows the rebirth button's dot, or forbids and hides it.
    void OpenCloseRiseRedPoint(bool on);
    /// Runs every second.
    void CheckMenuRedPoint();

    /// What the tutorial points at.
    Ref<Node> ButtonRect(MenuBtnType button) const;
    Ref<Node> upgradeBtnLight_imgRect() const { return ButtonRect(MenuBtnType::Upgrade)->Find("light_Img"); }
    Ref<Node> rebirthBtnLight_imgRect() const { return ButtonRect(MenuBtnType::Rebirth)->Find("light_Img"); }

    void Load(Properties& properties) override;

    /// The tab on which the upgrade panel opens: "vip", "PR" or "Counselor".
    std::string UiUpgradeTagName = "vip";
    bool RisetRedPointCanOpen = true;

private:
    /// Whether a rebirth is worth it: for a new building, or in one that is unlocked already.
    struct RebirthAdvice {
        bool newBuilding = false;
        bool recommended = false;
    };

    void ListenToEvents();
    void CleanMenuState();
    void PublicOpenPanelCtrl(const CEventObj& event);
    void ReSetRebirthIsRedCD();
    bool IsLocked(MenuBtnType button) const;
    void OpenMenuPanel(MenuBtnType button, bool onChestTab, bool playAnim);
    void CloseMenuPanel();
    void CheckCloseUpgradePanelRedPoint() const;

    bool HasUnseenFreeChest() const;
    RebirthAdvice AdviseOnRebirth(int towerIndex);
    void ShowDot(MenuBtnType button, bool on) const;
    void CheckMenuRedPointState(const CEventObj& event);
    void PlayMailJumpAnim() const;
    void StopMailJumpAnim() const;

    /// How far the selected button's icon rises.
    float IconOffSet = 1;
    Vec2 mailPos{0, 50};
    /// The key of the open panel; empty for none.
    std::string currentTriggerType;
    /// A panel is opening or closing, and taps are ignored until it says that it is done.
    bool OpenState = false;
    /// The checks for which the advice to be reborn stays off after a look at the fame screen.
    int rebirthIsRedCD = 0;
    /// The booster panel was opened with the chests unlocked: it opens on them from then on.
    bool boosterIsSeened = false;
    bool mailRedPointerBeenClosed = false;
};
