/*
 * Runs the upgrade screen with its three tabs for managers, fame and counselors. Awake finds the
 * nodes, wires them and locks what must be earned; Init then unlocks what is due and shows the
 * requested tab. ChangeContent leads to one of the Show methods, which slides its content into
 * view, refills its list and starts the repeated checks it needs. Rows and dialogs do not call the
 * panel directly but reach it through events, and the loops are cancelled by key whenever the tab
 * changes or the page is left.
 */
#include "upgrades/panel/UIUpgradePanel.h"

#include <algorithm>
#include "engine/core/Strings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/events/CEventMonitor.h"
#include "framework/loop/LogicScheduler.h"
#include "game/controller/GameController.h"
#include "mainscreen/menu/UIMenuNavigation.h"
#include "state/GameDataUtils.h"
#include "state/SplitBigIntegerText.h"
#include "upgrades/lists/CounselorUpgradeController.h"
#include "upgrades/lists/FameUpgradeController.h"
#include "upgrades/lists/VipUpgradeController.h"
#include "upgrades/panel/QuickBuyBar.h"
#include "world/hub/MapRoot.h"

REGISTER_COMPONENT(UIUpgradePanel);

namespace {

// These keys identify the repeating checks in the scheduler. A new loop needs its key in
// unschedule as well, or it keeps running after its tab has gone.
constexpr char kManagerCheck[] = "CheckQuickBuyVip";
constexpr char kFameCheck[] = "CheckQuickBuyFame";
constexpr char kFameCounter[] = "UIUpgradePanelSetFameNum";
constexpr float kCheckSeconds = 0.5f;
constexpr float kFameCounterSeconds = 3;

/// What opens the fame upgrades (in shown points), the managers' quick buy and the counselors.
constexpr int kFameToUnlock = 500;
constexpr int kRebirthsForQuickBuy = 2;
constexpr int kLevelForCounselors = 50;

// Far enough to the side to take a tab's content out of view without deactivating it.
constexpr float kAsideX = 4000;
constexpr Vec2 kOutOfView{5000, 5000};

struct Placement {
    Vec2 position;
    Vec2 size;

    void ApplyTo(const Ref<Node>& node) const {
        node->SetAnchoredPosition(position);
        node->SetSizeDelta(size);
    }
};

/// The managers' list and its backdrop, under the quick-buy bar and in its place.
constexpr Placement kShortBackdrop{{-467.3f, 319}, {934.6f, 965.9f}};
constexpr Placement kTallBackdrop{{-472.25f, 502}, {944.6f, 1176}};
// The bar takes its room from the list, which is 957.65 high with it and 1150.4 without. A change
// to one placement usually needs the matching change in its backdrop.
constexpr Placement kShortList{{0, -851}, {0, 957.65f}};
constexpr Placement kTallList{{0, -758.6f}, {0, 1150.4f}};

// The panel must already count as open. Init sets that flag only after its ChangeContent, so a
// first opening straight on the fame tab does not start the guide from there, while a later tap on
// the tab can.
bool IsFameGuideDue() {
    return GameDataUtils.GuideProgress(GuideType::fame).StepIndex == 1 && MapRoot::IsCanOpenFameUpgade() &&
           Game().UpgradePanelIsOpen;
}

// Both conditions must hold: enough total money, and at least one line at level 50. A line at 49
// does not count, however much money there is.
bool HasEarnedCounselors() {
    const auto isSeasoned = [](const ProductionData& line) { return line.Level >= kLevelForCounselors; };
    return GameDataUtils.m_TotalMoney >= Game().OnehundredT &&
           std::ranges::any_of(GameDataUtils.m_ProductionData, isSeasoned);
}

}  // namespace

// The parts come first, because wiring and locking use them. The tabs begin locked, and
// CheckFunctionOpen opens them later.
void UIUpgradePanel::Awake() {
    FindParts();
    WireButtons();
    ListenToEvents();
    CloseTagObj();
}

void UIUpgradePanel::FindParts() {
    m_Managers = {Find("bg/topBtnRoot/btnVip"), Find("bg/ContentRoot/VipContent")};
    m_Fame = {Find("bg/topBtnRoot/btnPR"), Find("bg/ContentRoot/PRContent")};
    m_Counselors = {Find("bg/topBtnRoot/btnCounselor"), Find("bg/ContentRoot/TicketContent")};
    // The lists and bars are looked up inside their own tab's content, since the managers' and the
    // fame tab use the same node name for their lists.
    m_ManagerList = m_Managers.content->Find<VipUpgradeController>("ScrollViewController");
    m_FameList = m_Fame.content->Find<FameUpgradeController>("ScrollViewController");
    m_CounselorList = m_Counselors.content->Find<CounselorUpgradeController>("ScrollViewController");
    m_ManagerBar = m_Managers.content->Find<QuickBuyBar>("vipQuickBuy");
    m_FameBar = m_Fame.content->Find<QuickBuyBar>("quickBuy");
    btnAddGoldTicketsRect = m_Counselors.content->Find("introduce/ticketsShowRoot/btnAddTickets");
    counselorUpgradeControllerRect = m_Counselors.content->Find("ScrollViewControllerRect");
}

void UIUpgradePanel::WireButtons() {
    OnClick("bg/topBtnRoot/btnClosePanel", &UIUpgradePanel::ClosePanel);
    // The name is captured as a bare pointer, so it must outlive the buttons, as a constant does.
    const auto wireTab = [this](const Tab& tab, const char* name) {
        GameController::WireButton(tab.button->Get<Button>(), {this, [this, name] { ChangeContent(name); }},
                                   "sfx_PopupOpen");
    };
    wireTab(m_Managers, kManagerTab);
    wireTab(m_Fame, kFameTab);
    wireTab(m_Counselors, kCounselorTab);
    m_ManagerBar->OnBuy({this, &UIUpgradePanel::ClickBtnQuickBuyVip});
    m_FameBar->OnBuy({this, &UIUpgradePanel::ClickBtnQuickBuyFame});
    GameController::WireButton(btnAddGoldTicketsRect->Get<Button>(), [] { Game().OpenExchangeGoldTicketPanel(); });

    // Where managers have skills, the introduction tells of those instead.
    const bool hasSkills = GameController::CurrentWorldIsNewWorld();
    const Ref<Node> introduction = m_Managers.content->Find("introduce");
    introduction->Find("contentTxt")->SetActive(!hasSkills);
    introduction->Find("SkilltTxt")->SetActive(hasSkills);
    introduction->Find("HelpButton")->SetActive(hasSkills);
    GameController::WireButton(introduction->Find<Button>("HelpButton"), [] { Game().OpenSkillHelpPanel(); });
}

void UIUpgradePanel::ListenToEvents() {
    Events::AddEventListener("ResetVipAndFameData", {this, &UIUpgradePanel::ResetVipAndFameData});
    Events::AddEventListener("CheckTopRedPoint", {this, &UIUpgradePanel::CheckTopRedPoint});
    Events::AddEventListener("UpdateDiamondNum", {this, &UIUpgradePanel::SetTicketsNum});
    Events::AddEventListener("UIUpgradePanelBuyVip", {this, &UIUpgradePanel::BuyVip});
    Events::AddEventListener("UIUpgradePanelBuyFame", {this, &UIUpgradePanel::BuyFame});
    // This answers the tap on a row. The handler that differs only in its small first letter,
    // buyCounselor, answers the confirmation dialog below.
    Events::AddEventListener("UIUpgradePanelBuyCounselor", {this, &UIUpgradePanel::BuyCounselor});
    Events::AddEventListener("UIUpgradePanelVipSellOut", {this, &UIUpgradePanel::VipAllSale});
    Events::AddEventListener("UIUpgradePanelFameSellOut", {this, &UIUpgradePanel::FameAllSale});
    Events::AddKeyEventListener("ConfirmFameCostPanelBuyFameUpgrade",
                                {this, &UIUpgradePanel::ConfirmFameCostPanelBuyFameUpgrade});
    Events::AddKeyEventListener("UIUpgradePanelConfirmBuyCounselor", {this, &UIUpgradePanel::buyCounselor});
}

void UIUpgradePanel::Start() {
    if (Game().IsGuideRunning()) return;  // it is explaining the tab that was asked for
    // The fame tab is filled first and the managers' tab then takes its place. The order decides
    // which one stays in view, and the second call also stops the loops that the first one
    // started.
    ShowFameUpgrades();
    ChangeContent(kManagerTab);
}

void UIUpgradePanel::Init(const std::string& tagName, bool playAnim) {
    if (!playAnim) SkipOpening();
    CheckFunctionOpen();
    ChangeContent(tagName);
    // ChangeContent has just stopped the loops of the other tabs, so this has to follow it. The
    // managers' check then runs whichever tab was asked for.
    LoopCheckQuickBuyVip();
    Game().m_MapRoot->SetOpenCloseUpgradeBtn({this, &UIUpgradePanel::SetOpenCloseUpgradeBtn});
    m_ManagerBar->HideTip();
    m_FameBar->HideTip();
    Game().UpgradePanelIsOpen = true;
}

void UIUpgradePanel::ClosePanel() {
    Events::DisPatchEvent("CloseMenuButtonDynamic");
    CurrentTagName = kManagerTab;
    Game().m_MapRoot->CloseMenuUpgradeRedpoint();
    Game().UpgradePanelIsOpen = false;
    Close();
}

void UIUpgradePanel::OnExitMoveType() {
    MenuPageView::OnExitMoveType();
    // The scheduler holds the loops, not the page, so they would go on calling this panel after it
    // was left.
    unschedule();
}

// ---- What is unlocked ----

void UIUpgradePanel::CloseTagObj() {
    OpenFameUpgrade(false);
    closeOpenQuickBuy(false);
    OpenCounselorUpgrade(false);
}

// Quick buy and counselors are only ever opened here, while fame is set either way. In the main
// world one rebirth is not enough for the quick buy and two are; in other worlds both it and the
// counselors open at once.
void UIUpgradePanel::CheckFunctionOpen() {
    if (GameDataUtils.m_ReSetCount >= kRebirthsForQuickBuy || !GameDataUtils.IsMainWorld()) closeOpenQuickBuy(true);
    OpenFameUpgrade(MapRoot::IsCanOpenFameUpgade());
    if (!GameDataUtils.IsMainWorld() || HasEarnedCounselors()) OpenCounselorUpgrade(true);
}

// For fame this shows or hides the tab's button, whereas OpenFameUpgrade exchanges what lies
// behind it.
void UIUpgradePanel::SetOpenCloseUpgradeBtn(bool isOpenVip, bool isOpenFame, bool isOpenCounselor) {
    m_Managers.button->SetActive(isOpenVip);
    m_Fame.button->SetActive(isOpenFame);
    OpenCounselorUpgrade(isOpenCounselor);
}

void UIUpgradePanel::OpenCounselorUpgrade(bool isOpen) { m_Counselors.button->SetActive(isOpen); }

void UIUpgradePanel::OpenFameUpgrade(bool isOpen) {
    // The list with its surroundings and the locked notice exclude each other, so exactly one of
    // them is visible after this call.
    for (const char* part : {"introduce", "quickBuy", "ScrollViewController", "BG"})
        m_Fame.content->Find(part)->SetActive(isOpen);
    m_Fame.content->Find("UnlockObj")->SetActive(!isOpen);
    if (isOpen) return;
    const std::string requirement = GameDataUtils.GetUnitLanguageStr("UNLOCKFAMETIPS_0", LanugageChunk::Upgrade);
    m_Fame.content->Find<Text>("UnlockObj/tip1_txt")->SetText(Strings::Format(requirement, kFameToUnlock));
}

// The bar, the backdrop and the list change together, so that no gap is left without the bar and
// nothing is covered with it.
void UIUpgradePanel::closeOpenQuickBuy(bool isOpen) {
    m_ManagerBar->SetActive(isOpen);
    (isOpen ? kShortBackdrop : kTallBackdrop).ApplyTo(m_Managers.content->Find("BG"));
    (isOpen ? kShortList : kTallList).ApplyTo(m_ManagerList->GetNode());
}

// Switches the bar alone and leaves the list and backdrop where they are, unlike
// closeOpenQuickBuy.
void UIUpgradePanel::CheckOpenVipQuickBuy(bool isOpen) {
    m_ManagerBar->SetActive(isOpen);
    if (isOpen) LoopCheckQuickBuyVip();
}

// ---- The tabs ----

void UIUpgradePanel::ChangeContent(const std::string& contentType) {
    // Stored before the tab is shown, because ShowManagers passes it on and CheckTopRedPoint
    // compares with it.
    CurrentTagName = contentType;
    const bool isCounselorGuideNext = GameDataUtils.GuideProgress(GuideType::counselor).StepIndex == 1;
    // The name left with the menu follows the counselor guide and not the tab chosen here:
    // counselors while that guide is at step 1, otherwise managers.
    Game().menuNavigation->UiUpgradeTagName = isCounselorGuideNext ? kCounselorTab : kManagerTab;

    if (contentType == kManagerTab) ShowManagers();
    if (contentType == kFameTab) {
        ShowFameUpgrades();
        if (IsFameGuideDue()) Game().OpenPlayerGuideController(GuideType::fame);
    }
    if (contentType == kCounselorTab) ShowCounselors();
}

// Contents are moved rather than switched off: the chosen one goes to x 0, the others to 4000, and
// y stays as it was. All loops stop first, so a Show method must call this before it starts its
// own.
void UIUpgradePanel::choiseShowContent(const Tab& chosen) {
    unschedule();
    for (const Tab* tab : {&m_Managers, &m_Fame, &m_Counselors}) {
        tab->content->SetAnchoredPosition({tab == &chosen ? 0 : kAsideX, tab->content->AnchoredPosition().y});
    }
    TagBtnDynamic(chosen);
}

void UIUpgradePanel::TagBtnDynamic(const Tab& chosen) const {
    for (const Tab* tab : {&m_Managers, &m_Fame, &m_Counselors}) DrawTab(tab->button, "Text", tab == &chosen);
}

void UIUpgradePanel::ShowManagers() {
    choiseShowContent(m_Managers);
    m_Managers.content->Find("sellOut")->SetActive(false);  // the list raises it again if it is still empty
    m_ManagerList->InitCellData();
    m_ManagerList->UpdateScrollPosTop({});
    MapRoot::ForceOpenVipGudie(CurrentTagName);
    Game().m_MapRoot->SetAlreadyReminderRedpointVipList();
    LoopCheckQuickBuyVip();
}

void UIUpgradePanel::ShowFameUpgrades() {
    choiseShowContent(m_Fame);
    m_Fame.content->Find("sellOut")->SetActive(false);
    const bool isOpen = MapRoot::IsCanOpenFameUpgade();
    OpenFameUpgrade(isOpen);
    // While fame is locked the list is not filled and no loop runs, so only the notice from
    // OpenFameUpgrade is shown.
    if (isOpen) {
        m_FameList->InitCellData();
        m_FameList->UpdateScrollPosTop({});
        setFameNum();
        LoopCheckQuickBuyFame();
    }
    Game().m_MapRoot->SetAlreadyReminderRedpointFameList();
}

void UIUpgradePanel::ShowCounselors() {
    choiseShowContent(m_Counselors);
    m_CounselorList->InitCellData();
    // The tickets need no loop, since the UpdateDiamondNum event also leads to SetTicketsNum.
    SetTicketsNum();
    MapRoot::OpenUpgradeCounselor();
}

void UIUpgradePanel::SetContentPos(const Ref<Node>& content, bool shown) {
    content->SetAnchoredPosition(shown ? Vec2{} : kOutOfView);
}

// Returns null when no row is shown, for instance once every manager is hired, so the caller must
// test the result. FirstVipBuyButtonRect does the same.
Ref<Node> UIUpgradePanel::FirstVipUpgradeCellRect() const {
    const auto& rows = m_ManagerList->CurrentCells();
    return rows.empty() ? nullptr : rows.front()->Find("cellSize");
}

Ref<Node> UIUpgradePanel::FirstVipBuyButtonRect() const {
    const auto& rows = m_ManagerList->CurrentCells();
    return rows.empty() ? nullptr : rows.front()->Find("btnVipBuy");
}

Ref<Node> UIUpgradePanel::PRScrollViewControllerRect() const {
    return m_Fame.content->Find("ScrollViewControllerRect");
}

// ---- Counters and notices ----

void UIUpgradePanel::LoopCheckQuickBuyVip() {
    Scheduler().Loop({this, &UIUpgradePanel::checkQuickBuyVip}, kCheckSeconds, kManagerCheck);
}

// The price is taken from MapRoot, so this tab only displays it. A price of zero turns the button
// off and hides the finger.
void UIUpgradePanel::checkQuickBuyVip() { m_ManagerBar->ShowCost(Game().m_MapRoot->getVipQuickBuyCost()); }

void UIUpgradePanel::LoopCheckQuickBuyFame() {
    Scheduler().Loop({this, &UIUpgradePanel::checkQuickBuyFame}, kCheckSeconds, kFameCheck);
}

void UIUpgradePanel::checkQuickBuyFame() { m_FameBar->ShowCost(Game().m_MapRoot->FameQuickCost); }

// The balance is polled every three seconds, so the number shown can lag behind a change for that
// long.
void UIUpgradePanel::setFameNum() {
    Scheduler().Loop({this, &UIUpgradePanel::CheckFameNum}, kFameCounterSeconds, kFameCounter);
}

void UIUpgradePanel::CheckFameNum() {
    m_Fame.content->Find<SplitBigIntegerText>("introduce/fameShowRoot/txtFameNum")
        ->SetText(GameController::TotalPrestige());
}

void UIUpgradePanel::SetTicketsNum() {
    m_Counselors.content->Find<Text>("introduce/ticketsShowRoot/txtTicketsNum")
        ->SetText(std::to_string(GameDataUtils.m_CurrentGoldTicket));
}

void UIUpgradePanel::unschedule() {
    // All three are cancelled whichever tab is in view, so callers need not know which loops are
    // running.
    for (const char* key : {kManagerCheck, kFameCheck, kFameCounter}) Scheduler().UnSchedule(key);
}

void UIUpgradePanel::CheckTopRedPoint(const CEventObj& request) {
    const auto showDot = [&](const Tab& tab, std::string_view tag) {
        // A dot is not raised on the tab the player is already looking at, but a request to clear
        // one always passes. With the managers' tab in view, a vip request to show is dropped and
        // one to hide still works.
        if (request.isOpenRedPoint && CurrentTagName == tag) return;
        tab.button->Find("imgRedPoint")->SetActive(request.isOpenRedPoint);
    };
    if (request.RedPointType == "vip") showDot(m_Managers, kManagerTab);
    // While fame is locked, requests to show and to hide its dot are both ignored.
    if (request.RedPointType == "fame" && MapRoot::IsCanOpenFameUpgade()) showDot(m_Fame, kFameTab);
}

void UIUpgradePanel::VipAllSale() { m_Managers.content->Find("sellOut")->SetActive(true); }

void UIUpgradePanel::FameAllSale() { m_Fame.content->Find("sellOut")->SetActive(true); }

// After a rebirth the unlocks are judged again and both lists forget their rows. The rows are not
// redrawn here; that happens at the next InitCellData, which also raises a sold-out notice again
// if its list is empty.
void UIUpgradePanel::ResetVipAndFameData() {
    CheckFunctionOpen();
    m_FameList->ResetFameUpgradeViewCellInfoList();
    m_ManagerList->ResetVipUpgradeDataInfoList();
    for (const Tab* tab : {&m_Managers, &m_Fame}) tab->content->Find("sellOut")->SetActive(false);
}
