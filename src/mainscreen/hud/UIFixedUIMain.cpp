#include "mainscreen/hud/UIFixedUIMain.h"

#include "engine/animation/Animation.h"
#include "engine/scene/Properties.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/schedule/ActivityController.h"
#include "framework/events/CEventMonitor.h"
#include "game/controller/GameController.h"
#include "mainscreen/hud/HudPaths.h"
#include "platform/sdk/SDKSupervisor.h"
#include "state/GameDataUtils.h"
#include "state/SplitBigIntegerText.h"

REGISTER_COMPONENT(UIFixedUIMain);

using namespace HudPaths;

namespace {

constexpr std::array expandStr{"x1", "x10", "x100", "NEXT", "MAX"};
constexpr int kExpandCount = expandStr.size();

/// The first of the heaviest. A prompt needs a positive weight only when it has rivals.
const SharePanelInfo* ChooseSharePrompt(const std::vector<SharePanelInfo>& prompts) {
    const auto heaviest =
        std::max_element(prompts.begin(), prompts.end(), [](auto& a, auto& b) { return a.weight < b.weight; });
    return prompts.size() == 1 || heaviest->weight > 0 ? &*heaviest : nullptr;
}

}  // namespace

void UIFixedUIMain::Load(Properties& properties) {
    BaseView::Load(properties);
    properties.Read("OpenDiamondPos", OpenDiamondPos);
    properties.Read("CloseDiamondPos", CloseDiamondPos);
}

void UIFixedUIMain::Awake() {
    SetUpTopBar();
    SetUpFeatureButtons();
    SetUpNotices();
    SetUpEventButtons();
    ListenToEvents();
    ArriveInWorld();
}

void UIFixedUIMain::Start() {
    FixedTopPanelDownOffSet(static_cast<float>(SDKSupervisor::GetNotchHeight()));
    UpdateUnLockUnderGroupState();
    ActivityController::OfferRankReward();
    IsTheActivityOpen(ActivityController::Instance().GetActivityOpenFactor());
    if (GameDataUtils.IsEventWorld()) StartInEventWorld();
    if (std::exchange(ActivityController::Instance().isActivityFristDes, false)) Game().OpenEventDesPanel();
}

void UIFixedUIMain::UpdateMoneyText() {
    m_MoneyText->SetText(GameDataUtils.m_CurrentMoney, true);
    if (GameDataUtils.sharePanelInfoList.empty()) return;
    if (GameController::isInUIMenuNavigation() && !Game().GetIsInUIHomeOpenOffline()) ShowSharePanel();
}

void UIFixedUIMain::UpdateGoldTicketText() {
    Find(kGoldTickets)->Find<Text>("txtGoldTicket")->SetText(std::to_string(GameDataUtils.m_CurrentGoldTicket));
    OpenGoldTicket();
}

void UIFixedUIMain::UpdateDiamondNumText() {
    Find(kDiamonds)->Find<Text>("txtDiamondNum")->SetText(std::to_string(GameDataUtils.m_CurrentDiamondNum));
}

void UIFixedUIMain::OpenGoldTicket() {
    const bool shown = GameDataUtils.m_CurrentGoldTicket > 0 || !GameDataUtils.IsMainWorld();
    Find(kGoldTickets)->SetActive(shown);
    Find(kGrid)->SetAnchoredPosition(shown ? OpenDiamondPos : CloseDiamondPos);
}

Vec2 UIFixedUIMain::GetMoneyTextPos() const { return Find(kMoney)->WorldPosition(); }

Vec2 UIFixedUIMain::GetDiamondBtnPos() const { return Find(kDiamonds)->WorldPosition(); }

Vec2 UIFixedUIMain::GetGoldTicketBtnPos() const { return Find(kGoldTickets)->WorldPosition(); }

void UIFixedUIMain::PlayMoneyTextPulseAnim() { Find<Animation>(kMoney)->Play(); }

void UIFixedUIMain::PlayDiamondPulseAnim() { Find<Animation>(kDiamonds)->Play(); }

void UIFixedUIMain::PlayGoldTicketPulseAnim() { Find<Animation>(kGoldTickets)->Play(); }

void UIFixedUIMain::UpdateExpandText(int index) {
    Find(kExpand)->Find<Text>("ExpandText")->SetText(expandStr[std::clamp(index, 0, kExpandCount - 1)]);
    UpdateExpandText();
}

void UIFixedUIMain::UpdateExpandText() { Find(kExpand)->Find<Text>("ExpandText2")->SetKey("Buy"); }

void UIFixedUIMain::ChangeExpandTagSkin() {
    const ProductionSkin& skin = Game().GetSkinData();
    Find<Image>(kExpand)->SetSprite(skin.ExpandTagBtn);
    Find(kExpand)->Find<Text>("ExpandText")->SetColor(skin.ExpandTagFontColor);
}

void UIFixedUIMain::PlayBeginAnim() { Find<Animation>(kTopPanel)->PlayForward(); }

void UIFixedUIMain::StartBeginAnim() { Find<Animation>(kTopPanel)->Pose({}, 0); }

void UIFixedUIMain::FixedTopPanelDownOffSet(float pixels) {
    const Ref<Node> bar = Find(kTopPanel);
    bar->SetAnchoredPosition(bar->AnchoredPosition() - Vec2{0, pixels});
}

void UIFixedUIMain::SetUpTopBar() {
    m_MoneyText = Find<SplitBigIntegerText>(kMoney);
    m_MoneyText->SetText(GameDataUtils.m_CurrentMoney, true);
    ExpandType = std::clamp(GameDataUtils.m_ExpandByIndex, 0, kExpandCount - 1);
    UpdateExpandText(ExpandType);
    UpdateGoldTicketText();
    UpdateDiamondNumText();

    OnClick(kExpand, &UIFixedUIMain::ChangeExpand);
    OnClick(kDiamonds, [] { Game().OpenDiamondShopPanel(); });
    OnClick(kGoldTickets, [] { Game().OpenExchangeGoldTicketPanel(); });
    OnClick("TopPanel/SettingButton", [] { Game().OpenSettingPanel(); });
}

void UIFixedUIMain::ListenToEvents() {
    Events::AddKeyEventListener("MilestoneCompleteTipsApper", {this, &UIFixedUIMain::MilestoneCompleteTipsApperQueue});
    Events::AddKeyEventListener("UIFixedUIMainOpenUfoItem", {this, &UIFixedUIMain::OpenUfoItem});
    Events::AddKeyEventListener("UpdateGoldTicketText", {this, &UIFixedUIMain::UpdateGoldTicketText});
    Events::AddKeyEventListener("UpdateDiamondNumText", {this, &UIFixedUIMain::UpdateDiamondNumText});
    Events::AddKeyEventListener("PlayUpgradearrowAnim", {this, &UIFixedUIMain::PlayUpgradearrowAnim});
    Events::AddKeyEventListener("UpdataOtherWorldBtnIcon", {this, &UIFixedUIMain::UpdataOtherWorldBtnIcon});
    Events::AddEventListener("UpdateChangeLanguaUIFixedUIMain", {this, &UIFixedUIMain::UpdateChangeLangua});
}

void UIFixedUIMain::ShowSharePanel() {
    const std::vector<SharePanelInfo> prompts = std::exchange(GameDataUtils.sharePanelInfoList, {});
    const SharePanelInfo* prompt = ChooseSharePrompt(prompts);
    if (!prompt) return;
    prompt->callback1(prompt->parameter1);
    if (prompts.size() > 1 || prompt->weight != 1) prompt->callback2(prompt->parameter1, prompt->parameter2);
}

void UIFixedUIMain::ChangeExpand() {
    ExpandType = (ExpandType + 1) % kExpandCount;
    Game().ChangeExpand(ExpandType);
    UpdateExpandText(ExpandType);
}
