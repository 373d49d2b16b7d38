#pragma once

#include <string>
#include <string_view>

#include "mainscreen/menu/MenuPageView.h"

class CounselorUpgradeController;
class FameUpgradeController;
class QuickBuyBar;
class VipUpgradeController;
struct CEventObj;
struct VipUpgradeData;

/// The page on which money hires managers, fame buys fame upgrades and gold tickets buy counselors.
///
/// Every game scene preloads it and never lets it go, because it is this panel's listener that takes the purchases
/// back at a rebirth.
class UIUpgradePanel : public MenuPageView {
public:
    /// The names of the tabs.
    static constexpr char kManagerTab[] = "vip";
    static constexpr char kFameTab[] = "PR";
    static constexpr char kCounselorTab[] = "Counselor";

    /// The first opening in a scene ends on the managers, whichever tab it asks for, unless a guide leads there.
    void Init(const std::string& tagName, bool playAnim);
    void ClosePanel();
    void ChangeContent(const std::string& contentType);
    void SetOpenCloseUpgradeBtn(bool isOpenVip, bool isOpenFame, bool isOpenCounselor);
    void SetTicketsNum();
    void CheckOpenVipQuickBuy(bool isOpen);
    /// Brings a node to its anchor, or parks it out of view.
    static void SetContentPos(const Ref<Node>& content, bool shown);

    /// Queues the share prompts that hiring this manager earns.
    static void ShowManagerPanel(const VipUpgradeData& manager, int vipIndex);

    /// What the tutorial points at. The first two are empty while no manager is listed.
    Ref<Node> FirstVipUpgradeCellRect() const;
    Ref<Node> FirstVipBuyButtonRect() const;
    Ref<Node> PRScrollViewControllerRect() const;
    Ref<Node> btnAddGoldTicketsRect;
    Ref<Node> counselorUpgradeControllerRect;

    std::string CurrentTagName = kManagerTab;

    void Awake() override;
    void Start() override;
    void OnExitMoveType() override;

private:
    struct Tab {
        Ref<Node> button;
        Ref<Node> content;
    };

    void FindParts();
    void WireButtons();
    void ListenToEvents();

    /// Locks everything that CheckFunctionOpen unlocks.
    void CloseTagObj();
    void CheckFunctionOpen();
    void OpenCounselorUpgrade(bool isOpen);
    void OpenFameUpgrade(bool isOpen);
    void closeOpenQuickBuy(bool isOpen);
    void choiseShowContent(const Tab& chosen);
    void TagBtnDynamic(const Tab& chosen) const;
    void ShowManagers();
    void ShowFameUpgrades();
    void ShowCounselors();

    void LoopCheckQuickBuyVip();
    void checkQuickBuyVip();
    void LoopCheckQuickBuyFame();
    void checkQuickBuyFame();
    /// Keeps the fame counter up to date.
    void setFameNum();
    void CheckFameNum();
    static void unschedule();

    void CheckTopRedPoint(const CEventObj& request);
    void VipAllSale();
    void FameAllSale();
    void ResetVipAndFameData();

    // The purchases (UIUpgradePanel_Purchases.cpp). Each does nothing unless it is affordable and still for sale.
    void BuyVip(const CEventObj& request);
    void ClickBtnQuickBuyVip();
    static void buyVip(int vipIndex);
    void BuyFame(const CEventObj& request);
    void ConfirmFameCostPanelBuyFameUpgrade();
    void ClickBtnQuickBuyFame();
    static void buyFame(int index, bool isQuickBuy);
    void BuyCounselor(const CEventObj& request);
    void buyCounselor();

    Tab m_Managers;
    Tab m_Fame;
    Tab m_Counselors;
    Ref<VipUpgradeController> m_ManagerList;
    Ref<FameUpgradeController> m_FameList;
    Ref<CounselorUpgradeController> m_CounselorList;
    Ref<QuickBuyBar> m_ManagerBar;
    Ref<QuickBuyBar> m_FameBar;

    /// The fame upgrade and the counselor's line that wait for a confirmation; -1 for none.
    int fameIndex = -1;
    int lineId = -1;
    int ticketsCost = 0;
};
