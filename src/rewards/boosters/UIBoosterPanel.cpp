/*
 * Runs the window around the three tabs: it switches between them, keeps the diamond counters
 * current and passes the tutorial's requests on to the tab concerned. Awake finds the tabs and
 * wires the buttons once, while Init runs at each opening and picks the first tab. ChangeContent
 * does the switching, and boosterPanelCurrentTagName remembers the choice. The chests' timer runs
 * from Init to ClosePanel, whichever tab is showing, and reports back through onFreeChestReady to
 * switch the red point.
 */
#include "rewards/boosters/UIBoosterPanel.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/events/CEventMonitor.h"
#include "game/controller/GameController.h"
#include "platform/sdk/SDKSupervisorDemo.h"
#include "rewards/boosters/BoosterShopTab.h"
#include "rewards/chests/ChestTab.h"
#include "rewards/equipment/EquipmentTab.h"
#include "rewards/videos/VideoOffer.h"
#include "state/GameDataUtils.h"
#include "world/hub/MapRoot.h"

REGISTER_COMPONENT(UIBoosterPanel);

namespace {

// The name is what callers pass to ChangeContent; the other two are the node paths of the tab's
// button and of its page.
struct Tab {
    const char* name;
    const char* button;
    const char* content;
};

constexpr Tab kShop{"Booster", "bg/topBtnRoot/btnBooster", "bg/ContentRoot/BoosterContent"};
constexpr Tab kChests{"Treasure", "bg/topBtnRoot/btnTreasure", "bg/ContentRoot/TreasureContent"};
constexpr Tab kEquipment{"Asset", "bg/topBtnRoot/btnAsset", "bg/ContentRoot/AssetsContent"};
constexpr std::array kTabs{kShop, kChests, kEquipment};

constexpr std::array kDiamondCounters{"bg/ContentRoot/BoosterContent/introduce/btnDiamand",
                                      "bg/ContentRoot/TreasureContent/introduce/btnDiamand"};
constexpr char kExplanation[] = "introdeceChestTypeObj";

}  // namespace

void UIBoosterPanel::Awake() {
    m_Shop = Find<BoosterShopTab>(kShop.content);
    m_Chests = Find<ChestTab>(kChests.content);
    m_Equipment = Find<EquipmentTab>(kEquipment.content);
    // Must be set before Init starts the chests' timer, which calls it without checking that it is
    // there.
    m_Chests->onFreeChestReady = {this, &UIBoosterPanel::OpenChestRedPoint};
    GuideFirstAssetRect = m_Equipment->Find("CollectionItemGuideRect");
    BtnTreasureGuideRect = m_Equipment->Find("btnTreasureGuideRect");

    // The name is copied into the handler, as the loop variable is gone by the time of a click.
    for (const Tab& tab : kTabs) OnClick(tab.button, [this, name = tab.name] { ChangeContent(name); });
    OnClick("bg/topBtnRoot/btnClosePanel", &UIBoosterPanel::ClosePanel);
    for (const char* counter : kDiamondCounters) OnClick(counter, [] { Game().OpenDiamondShopPanel(); });
    OpenClosePurchase();
    const Ref<Node> explanation = Find(kExplanation);
    OnClick("bg/ContentRoot/TreasureContent/introduce/btnShowExplain", [explanation] { explanation->SetActive(true); });
    OnClick("introdeceChestTypeObj/bg/btnNo", [explanation] { explanation->SetActive(false); });

    Events::AddKeyEventListener("UpdateBoosterPanelDiamondNumText", {this, &UIBoosterPanel::UpdateDiamondNumText});
}

void UIBoosterPanel::Init(bool boosterIsSeened, bool playAnim) {
    VideoOffer::CheckOnOpening();
    // Without the animation the shade is not faded in, so it is given its colour here.
    if (!playAnim) {
        SkipOpening();
        Find<Image>("Shade")->SetColor(Game().PanelAlpha);
    }
    Find(kExplanation)->SetActive(false);
    UpdateDiamondNumText();

    // Outside the main world the panel opens on the shop, even if the caller asks for the chests.
    const bool onChests = boosterIsSeened && GameDataUtils.IsMainWorld();
    ChangeContent(onChests ? kChests.name : kShop.name);
    // Started for either first tab, because the red point on the chests' button has to stay
    // current while the shop is showing.
    m_Chests->InitChestInfo();
    // Hands over the method that shows or hides the tab buttons, so that MapRoot can decide which
    // of them the player gets.
    MapRoot::SetOpenCloseBoostBtn({this, &UIBoosterPanel::SetCloseOpenTagBtn});
    m_Shop->SetQuickRebirthShow();
}

void UIBoosterPanel::ChangeContent(const std::string& tabName) {
    // An unknown name is still stored, but the buttons and pages stay as they were.
    boosterPanelCurrentTagName = tabName;
    if (std::ranges::find(kTabs, tabName, &Tab::name) == kTabs.end()) return;

    GameController::PlaySound("sfx_PopupOpen");
    DrawTabButtons();
    for (const Tab& tab : kTabs) Find(tab.content)->SetActive(tab.name == tabName);

    if (tabName == kShop.name) {
        m_Shop->ScrollToTop();
        // The shop is refilled each time it is shown, since the balance, the multiplier and the
        // promotion may have changed in the meantime.
        InitBoosterContent();
        // The tutorial is opened again on every visit until its progress has gone past step 1.
        if (GameDataUtils.GuideProgress(GuideType::booster).StepIndex <= 1)
            Game().OpenPlayerGuideController(GuideType::booster);
    } else if (tabName == kEquipment.name) {
        m_Equipment->SetClickShieldObjOpenClose(false);
        m_Equipment->UpdateAssetsContent();
        MapRoot::ForceOpenChestGuide();
    }
}

void UIBoosterPanel::DrawTabButtons() const {
    for (const Tab& tab : kTabs) {
        const bool selected = tab.name == boosterPanelCurrentTagName;
        DrawTab(Find(tab.button), "Text", selected);
        Find(tab.button)->Find<Image>("Image")->SetColor(selected ? Color{} : BtnColorGray);
    }
}

void UIBoosterPanel::SetCloseOpenTagBtn(bool boosters, bool chests, bool assets) {
    Find(kShop.button)->SetActive(boosters);
    Find(kChests.button)->SetActive(boosters);
    Find(kEquipment.button)->SetActive(assets);
    // The title stands in for the buttons: it shows only when both groups are hidden, so (false,
    // false) shows it and (false, true) does not.
    Find("bg/topBtnRoot/title")->SetActive(!boosters && !assets);
    m_Chests->SetUnlocked(chests);
}

void UIBoosterPanel::OpenClosePurchase() const {
    for (const char* counter : kDiamondCounters) Find(counter)->Find("Image/+")->SetActive(Game().IsOpenPurchase());
}

void UIBoosterPanel::OpenChestRedPoint(bool on) { Find(kChests.button)->Find("imgRedPoint")->SetActive(on); }

// Besides closing the window this ends the chests' timer, which Init starts again, and clears the
// tab name, so that BoosterPanelCurrentTagName does not go on naming a tab of a closed panel.
void UIBoosterPanel::ClosePanel() {
    Close();
    m_Chests->StopRefreshing();
    Events::DisPatchEvent("CloseMenuButtonDynamic");
    boosterPanelCurrentTagName.clear();
}

void UIBoosterPanel::UpdateDiamondNumText() {
    for (const char* counter : kDiamondCounters) {
        Find(counter)->Find<Text>("Text")->SetText(std::to_string(GameDataUtils.m_CurrentDiamondNum));
    }
}

// Also called by the shop after a purchase, to redraw the counters with the diamonds left and the
// rows with their new worth.
void UIBoosterPanel::InitBoosterContent() {
    UpdateDiamondNumText();
    m_Shop->Refresh();
}

void UIBoosterPanel::OpenFirstAsset() { m_Equipment->OpenFirstAsset(); }

void UIBoosterPanel::EquipAsset() { m_Equipment->EquipAsset(); }

void UIBoosterPanel::OpenCloseAssetsTips(bool on) { m_Equipment->OpenCloseAssetsTips(on); }
