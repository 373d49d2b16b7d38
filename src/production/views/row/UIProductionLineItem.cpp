/*
 * Runs one row: it counts the production cycle, pays out, sells levels and the unlock, and redraws
 * the result. Drawing works on ItemData, the row's copy of the shared record, while the progress
 * of the cycle lives in m_Cycle. A purchase takes the money and goes out as an event, and
 * DispatchPurchase then copies the changed record back through UpdateContent. Awake has to find
 * the nodes before Init hands the line number to the decorations and figures. UpdateItemSlider
 * drives the cycle by the time it is given.
 */
#include "production/views/row/UIProductionLineItem.h"

#include "engine/animation/Animation.h"
#include "engine/core/Log.h"
#include "engine/scene/Properties.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "engine/ui/Text.h"
#include "framework/events/CEventMonitor.h"
#include "framework/widgets/ButtonIpointerClick.h"
#include "framework/widgets/ImageGrey.h"
#include "game/controller/GameController.h"
#include "production/rules/LineOffers.h"
#include "production/views/LineLooks.h"
#include "production/views/row/LineDecorations.h"
#include "production/views/row/LineFigures.h"
#include "state/GameDataUtils.h"
#include "state/SplitBigIntegerText.h"
#include "upgrades/UpgradeTargets.h"
#include "world/camera/CameraControllerTest.h"

REGISTER_COMPONENT(UIProductionLineItem);

namespace {

constexpr float kIconScale = 0.7f;
/// The spark rides on the end of the bar, once that is long enough to carry it.
constexpr float kSparkFrom = 0.06f;
/// A row that has been moved this far aside stands still.
constexpr float kMovedAside = 500;
constexpr float kHoldDelay = 0.8f;
constexpr float kHoldPeriod = 0.1f;
// A pointer that moves farther than this from where it was pressed is scrolling, not tapping.
constexpr float kDragDistance = 40;
constexpr int kRebirthsReported = 20;
/// Costs below one displayed unit are shown as 0.
constexpr int kSmallestShownCost = 1000;
/// What a free unlock gives.
constexpr int kFreeLevels = 1;

// Hands out a reference, so writing to the result changes the state that the rest of the game
// reads.
ProductionData& SharedRecord(int line) { return GameDataUtils.m_ProductionData.at(line); }

// For display alone: 999 is shown as 0, yet a purchase still takes the full Cost.
BigInteger ShownCost(const ProductionData& line) { return line.Cost < kSmallestShownCost ? 0 : line.Cost; }

std::string PriceString(const ProductionData& line) {
    const std::string symbol = GameDataUtils.GetMoneySymbol();
    if (!ProductionCycle::IsFast(line)) return symbol + GameDataUtils.GetTillholdMoneyMode(line.Price);
    // Counting over 1000 seconds keeps three decimals in whole numbers. An OutTime of 0.3 gives
    // 3333 cycles, where 1 / 0.3 would be cut to 3. With an OutTime of 0.25 and a price of 300,
    // 300 * 4000 / 1000 shows 1200 per second.
    const int cyclesPerThousandSeconds = Truncate(1000 / line.OutTime);
    return symbol + GameDataUtils.GetTillholdMoneyMode(line.Price * cyclesPerThousandSeconds / 1000) + "/s";
}

}  // namespace

void UIProductionLineItem::Load(Properties& properties) {
    properties.Read("UnlockTextCommon", UnlockTextCommon);
    properties.Read("UnlockTextGrey", UnlockTextGrey);
}

void UIProductionLineItem::Awake() {
    m_Decorations = Find<LineDecorations>("");
    m_Figures = Find<LineFigures>("");
    m_LockMask = Find("LockMask");
    m_LevelUpButton = Find<Button>("Floor/LevelUpButton");
    m_UnlockButton = Find<Button>("LockMask/UnLockButton");
    m_CycleBar = Find<Image>("Floor/ProductionSliderBG/ProductionSlider");
    m_Spark = m_CycleBar->Find("Spark");
    m_TimeText = Find<Text>("Floor/SliderInfo/ProductionOutTimeText");
    m_PriceText = Find<Text>("Floor/SliderInfo/ProductionPriceText");
    m_TagText = m_LevelUpButton->Find<Text>("TagBackGroup/TagText");
    m_UnlockTagText = m_UnlockButton->Find<Text>("UnLockTag/UnLockTagText");
    m_CostText = m_LevelUpButton->Find<SplitBigIntegerText>("CostText");
    UnLockButtonRect = m_UnlockButton->GetNode();
    ClickMaskGuideRect = Find("ClickMaskGuideRect");
    BuffIconListRoot = Find("BuffIconListRoot");

    // Init takes the mask away for an open line but doesn't put it up for a locked one, so the row
    // is expected to start with it shown.
    if (!m_LockMask->IsActiveSelf()) Log::Error("warning:没有打开Mask");
    WireButtons();
}

void UIProductionLineItem::WireButtons() {
    // Wraps an action so that it runs on a click that was not a drag. The press notes where the
    // pointer went down, and the click compares that with where it is now; otherwise scrolling
    // with a finger on a button would buy something.
    const auto tap = [this](const Ref<Button>& button, void (UIProductionLineItem::*action)()) {
        GameController::AddButtonEventTrigger(button->GetNode(),
                                              {this, [this] { m_PressPosition = Input::Position(); }}, {});
        return Callback<>(this, [this, action] {
            if (!IsDragging()) (this->*action)();
        });
    };
    GameController::WireButton(m_LevelUpButton, tap(m_LevelUpButton, &UIProductionLineItem::ProductionLevelUp));
    GameController::WireButton(m_UnlockButton, tap(m_UnlockButton, &UIProductionLineItem::UnLockProduction));
    // The same button also takes a long press, which buys again and again through
    // ContinuousLevelUP.
    m_LevelUpButton->Find<ButtonIpointerClick>("")->AddPointerEvent({this, &UIProductionLineItem::ButtonDown},
                                                                    {this, &UIProductionLineItem::ButtonUP});
    Find<Button>("ClickMask")->OnClick({this, &UIProductionLineItem::ClickOut});
}

void UIProductionLineItem::Init(const ProductionData& Data, const Prefab& vipParent) {
    // Comes first because PurchasePanelState reads the line number from ItemData.
    ItemData = Data;
    PurchasePanelState();

    const int world = GameController::ChangedToZero(GameDataUtils.worldType);
    const std::string room = fmt::format("business_{}_sprite_{}", world, Data.ID + 1);
    Find<Image>("BackGroup")->SetSprite(GameController::LoadAtlasSprite(TexturePackPath::BGLineMap, room, world));
    LineLooks::ShowIcon(m_UnlockButton->Find<Image>("ProductionIcon"), Data.ID, kIconScale);
    LineLooks::ShowIcon(Find<Image>("Floor/ProductionLevelBG/LineIcon"), Data.ID, kIconScale);
    // Takes the mask away at once. SwitchLockMask then finds it gone, so a line that was already
    // open does not play the shutter when the row is first drawn.
    if (Data.Active) m_LockMask->SetActive(false);

    m_Decorations->Init(Data.ID);
    m_Figures->Init(Data.ID, vipParent);
}

void UIProductionLineItem::UpdateContent(const ProductionData& Data) {
    ItemData = Data;
    // A line that is locked again, as after a rebirth, must not go on from the middle of its old
    // cycle.
    if (!ItemData.Active) m_Cycle.CurrentOutTime = 0;
    UpdateLockStatus();
    UpdateTextInfo();
    UpdateSliderTimeTextActive();
    UpdateButtonStatus();
}

LineDecorations& UIProductionLineItem::Decorations() const { return *m_Decorations; }

LineFigures& UIProductionLineItem::Figures() const { return *m_Figures; }

Ref<Node> UIProductionLineItem::LevelUpButton() const { return m_LevelUpButton->GetNode(); }

// ---- The cycle ----

void UIProductionLineItem::UpdateItemSlider(float time) {
    if (!m_Cycle.IsRunning(ItemData) || m_Node->AnchoredPosition().x > kMovedAside) return;
    const bool completed = m_Cycle.Advance(ItemData, time);
    // Drawn before the early return, so the bar also moves in the steps that complete nothing.
    ShowProgress();
    if (!completed) return;

    // A line without Auto may come to rest here, so the click mask, the counselor and the time
    // text are brought up to date. An Auto line skips this and the flying money text.
    if (!ItemData.Auto) {
        UpdateLockStatus();
        UpdateTimeText();
        if (IsActiveSelf()) Game().OpenProductionLineMoneyTextItem(ItemData.Price, Find("PoolMoneyTextRoot"), {});
    }
    // Paid whether or not the row is active; being out of view costs the player nothing.
    GameController::ADDMoney(ItemData.Price);
    GameController::ActivityDesignData_Statistics("event_firstProduction");
}

void UIProductionLineItem::ClickOut() {
    GameController::PlaySound("sfx_OpenBusiness");
    m_Cycle.InClick = true;
    // Takes the click mask off once the cycle runs, so a second tap can't land on it.
    UpdateLockStatus();
    UpdateTimeText();
}

void UIProductionLineItem::SaveCurrentOutTime() const {
    // Writes to the shared record, since ItemData is replaced at the next UpdateContent.
    ProductionData& record = SharedRecord(ItemData.ID);
    record.IsClicking = m_Cycle.InClick;
    record.CurrentOutTiem = m_Cycle.CurrentOutTime;
}

void UIProductionLineItem::SetLateSaveOutTime(const ProductionData& data) {
    m_Cycle.InClick = data.IsClicking;
    // A saved time that no longer fits the cycle starts over: with an OutTime of 4, a saved 3 is
    // kept, while 4 or 5 becomes 0.
    m_Cycle.CurrentOutTime = data.CurrentOutTiem < data.OutTime ? data.CurrentOutTiem : 0;
}

// ---- Buying ----

void UIProductionLineItem::ProductionLevelUp() {
    if (ItemData.Active && GameController::EnoughMoney(ItemData.Cost)) {
        GameController::PlayWorldSound("UpgradeBusiness");
        Game().ShowLevelUpEffect(LevelUpButton()->WorldPosition());
        // Paid before the dispatch for two reasons: the dispatch replaces ItemData, and with it
        // the cost, and its redraw checks the next purchase against the money that is left.
        GameController::SubMoney(ItemData.Cost);
        DispatchPurchase("ProductionLevelUp", ItemData.TargetLevel);
        // Asked after the dispatch, so the distance to the next milestone counts the levels just
        // bought.
        m_Decorations->ShowTargetLevelTips();
    } else {
        // A purchase that can't be made ends a long press in the same way as letting go of the
        // button.
        ButtonUP();
    }
    LineOffers::AfterLevelUp(ItemData.ID);
}

void UIProductionLineItem::UnLockProduction() {
    // The rules grant the levels of the shared record, which in MAX mode may be newer than the row's copy.
    ProductionData& record = SharedRecord(ItemData.ID);
    // A second click on a line that has just been opened stops here, before any money is taken.
    if (record.Active || Game().m_CameraCtrl->IsReSet) return;
    if (IsFreeUnLock(record)) {
        // Only the first level is free, whatever the mode would buy; more are bought with the level-up button.
        record.TargetLevel = kFreeLevels;
    } else {
        if (!GameController::EnoughMoney(record.Cost)) return;
        GameController::SubMoney(record.Cost);
    }
    ReportUnlock();
    GameController::PlaySound("sfx_MilestoneAppear");
    Game().ShowLevelUpEffect(m_Node->WorldPosition());

    DispatchPurchase("UnLockProduction", record.TargetLevel);
    // Starts the first cycle without a tap. It has to follow the dispatch, which makes ItemData
    // active; with the old locked copy the row would not count as open.
    ClickOut();
    // Once the line is active, UpdateButtonStatus no longer deals with the unlock button, so its
    // animation is put to rest here.
    OpenCloseUnLockButtonAnim(false);
    Game().CheckIsUIHomeShowHuman();
    // Returns without doing anything for a locked line, so it too has to wait until the event has
    // opened this one.
    m_Figures->UpdateHumanCreateState();
    LineOffers::AfterUnlock();
}

bool UIProductionLineItem::IsFreeUnLock(const ProductionData& data) {
    // The first line is free in modes 1 and MAX. In other modes, such as NEXT, it is paid for like
    // the rest.
    return data.ID == 0 && (Game().ExpandType == "1" || Game().ExpandType == "MAX");
}

void UIProductionLineItem::DispatchPurchase(std::string_view key, int levels) {
    // The order matters: the levels change first, then the costs that follow from them, and then
    // the row copies the record. Copying earlier would redraw the old level and price.
    Events::DisPatchEvent(key, {.ProductionID = ItemData.ID, .UpCount = levels});
    Events::DisPatchEvent("UpdateExpandCost", {.ExpandByIndex = ExpandByIndex});
    UpdateContent(SharedRecord(ItemData.ID));
    // UpdateContent does not write the price text, so it is renewed here.
    UpdateItemCostString();
}

void UIProductionLineItem::ReportUnlock() const {
    if (GameDataUtils.m_ReSetCount > kRebirthsReported || GameDataUtils.IsEventWorld()) return;
    const bool mainWorld = GameDataUtils.IsMainWorld();
    GameController::GAEventNoKey(fmt::format("{}{}_unlock{}",
                                             mainWorld ? "playerLineData_reset" : "playerLineData_map2_reset",
                                             GameDataUtils.m_ReSetCount, ItemData.ID + 1));
}

bool UIProductionLineItem::IsDragging() const { return (Input::Position() - m_PressPosition).Length() > kDragDistance; }

void UIProductionLineItem::ButtonDown() {
    // A greyed button must not start a long press.
    if (!m_LevelUpButton->IsInteractable()) return;
    BtnDown = true;
    Scheduler().Restart({this, &UIProductionLineItem::ContinuousLevelUP}, kHoldDelay,
                        fmt::format("DelayContinuousLevelUP{}", ItemData.ID));
    // Ends a repeat left over from an earlier press, which would otherwise buy before the hold
    // delay is over.
    Scheduler().UnScheduleAll("ContinuousLevelUP");
}

void UIProductionLineItem::ContinuousLevelUP() {
    // A button that was let go or dragged neither buys nor schedules another run, which is how the
    // chain ends.
    if (!BtnDown || IsDragging()) return;
    ProductionLevelUp();
    Scheduler().Schedule({this, &UIProductionLineItem::ContinuousLevelUP}, kHoldPeriod, "ContinuousLevelUP");
}

// ---- Redrawing ----

void UIProductionLineItem::ShowProgress() {
    const float progress = m_Cycle.Progress(ItemData);
    m_CycleBar->SetFillAmount(progress);
    m_Spark->SetActive(progress > kSparkFrom && progress < 1);
    // Both anchors share one point, so the spark sits at the end of the fill: a progress of 0.5
    // puts it in the middle of the bar.
    m_Spark->SetAnchors({progress, 0.5f}, {progress, 0.5f});
}

void UIProductionLineItem::UpdateItemCostString() {
    m_PriceText->SetText(PriceString(ItemData));
    m_CostText->SetText(ShownCost(ItemData), true);
    // The unlock button belongs to a locked line; on an open one it is switched off and needs no
    // cost.
    if (!ItemData.Active) UpdateUnlockCost(ShownCost(ItemData));
}

void UIProductionLineItem::UpdateUnlockCost(const BigInteger& cost) {
    // A free unlock shows its own text in place of the cost, and the cost comes back when the mode
    // changes to one that charges.
    const bool free = IsFreeUnLock(ItemData);
    m_UnlockButton->Find("FreeText")->SetActive(free);
    const auto text = m_UnlockButton->Find<SplitBigIntegerText>("UnLockCostText");
    if (free) {
        text->SetText("", "");
    } else {
        text->SetText(cost, true);
    }
}

void UIProductionLineItem::UpdateTextInfo() {
    const std::string name = LineLooks::Name(ItemData.ID);
    UpdateExpandTag();
    if (!ItemData.Active) {
        m_UnlockButton->Find<Text>("UnLockProductionNameText")->SetText(name);
        UpdateUnlockCost(ShownCost(ItemData));
        // The floor is hidden while the line is locked, so its texts can wait. The unlock redraws
        // the row through UpdateContent and fills them in.
        return;
    }
    Find<Text>("Floor/ProductionNameText")->SetText(name);
    m_CostText->SetText(ShownCost(ItemData), true);
    const Ref<Node> badge = Find("Floor/ProductionLevelBG");
    badge->Find<Text>("ProductionLevelText")->SetText(std::to_string(ItemData.TotalLevel()));
    badge->Find<Image>("ProductionLevelSlider")->SetFillAmount(LineLooks::MilestoneProgress(ItemData));
    // UpdateItemSlider leaves the bar of a resting line alone, so a progress that was reset or
    // loaded is drawn here.
    ShowProgress();
}

void UIProductionLineItem::UpdateSliderTimeTextActive() {
    const bool fast = ProductionCycle::IsFast(ItemData);
    // Under one second a countdown would say nothing, so the text is hidden.
    m_TimeText->SetActive(ItemData.OutTime >= 1);
    m_CycleBar->SetMaterial(fast ? Material::Stripes : Material::Default);
    Find("Floor/ProductionSliderBG/ProductionSliderMask")->SetActive(fast);
}

void UIProductionLineItem::UpdateTimeText() {
    if (!ItemData.Active) return;
    // OutTime can drop below the time already run, and the clamp then shows zero instead of a
    // negative time.
    const float left = std::max(ItemData.OutTime - m_Cycle.CurrentOutTime, 0.0f);
    m_TimeText->SetText(m_Cycle.IsRunning(ItemData) ? GameController::NumToHMS(left) : "");
}

void UIProductionLineItem::UpdateExpandTag() {
    const std::string& mode = Game().ExpandType;
    // NEXT and MAX work out a number for each line, so the tag shows its TargetLevel. In the other
    // modes the mode is itself the number: 10 becomes x10.
    const std::string tag = "x" + (mode == "NEXT" || mode == "MAX" ? std::to_string(ItemData.TargetLevel) : mode);
    m_TagText->SetText(tag);
    // A free unlock gives one level whatever the mode, so in MAX this tag can say x1 while the
    // level-up tag says more.
    m_UnlockTagText->SetText(IsFreeUnLock(ItemData) ? "x" + std::to_string(kFreeLevels) : tag);
}

void UIProductionLineItem::OpenCloseLevelUpTag(bool ison) {
    // The text sits inside the tag, so its parent is switched and the background goes with it.
    m_TagText->Find("..")->SetActive(ison);
    m_UnlockTagText->Find("..")->SetActive(ison);
}

void UIProductionLineItem::UpdateButtonStatus() {
    const bool free = !ItemData.Active && IsFreeUnLock(ItemData);
    // A free unlock counts as affordable even with no money at all.
    const bool affordable = free || GameController::EnoughMoney(ItemData.Cost);
    if (ItemData.Active) {
        GameController::CloseOpenButton(affordable, m_LevelUpButton);
        Find("Floor/LevelUpButtonBG")->SetActive(affordable);
    } else {
        GameController::CloseOpenButton(affordable, m_UnlockButton);
        // A free unlock leaves the animation as it is; a paid one plays while the player can
        // afford it.
        if (!free) OpenCloseUnLockButtonAnim(affordable);
    }
    TagGrey(!affordable);
}

void UIProductionLineItem::TagGrey(bool ison) {
    for (const Ref<Text>& text : {m_TagText, m_UnlockTagText}) {
        text->SetColor(ison ? UnlockTextGrey : UnlockTextCommon);
        ImageGrey::SetGrey(text->Find<Image>(".."), ison);
    }
    ImageGrey::SetGrey(m_UnlockButton->Find<Image>("ProductionIcon"), ison);
}

void UIProductionLineItem::OpenCloseUnLockButtonAnim(bool ison) {
    // Remembers the last request, so the many redraws that ask for the same state don't start the
    // clip over.
    if (ison == std::exchange(unlockBtnAnimOnePlay, ison)) return;
    const auto animation = m_UnlockButton->Get<Animation>();
    if (ison) {
        animation->Play();
    } else {
        animation->Pose("", 0);
    }
}

void UIProductionLineItem::UpdateLockStatus() {
    // The mask that starts a cycle by a tap is there while an open line rests. The counselor
    // follows the same test the other way round.
    Find("ClickMask")->SetActive(ItemData.Active && !m_Cycle.IsRunning(ItemData));
    m_Figures->SetWorking(m_Cycle.IsRunning(ItemData));
    SwitchLockMask(!ItemData.Active);
}

void UIProductionLineItem::SwitchLockMask(bool active) {
    Find("Floor")->SetActive(!active);
    Find("BackGroup")->SetActive(!active);
    // While the shutter is opening the mask is still active but already counts as open. A repeated
    // call to open then doesn't restart the clip, and a call to lock still gets through.
    const bool shut = m_LockMask->IsActiveSelf() && !m_Opening.IsRunning();
    if (shut == active) return;

    const auto shutter = m_LockMask->Find<Animation>("Mask");
    m_UnlockButton->SetActive(active);
    if (active) {
        // Otherwise the hiding left over from an opening would take the mask away again soon after
        // it was put up.
        m_Opening.Stop();
        shutter->Pose("", 0);
        m_LockMask->SetActive(true);
    } else {
        shutter->PlayForward();
        m_Decorations->PlayDecorationAnim();
        // The mask goes once the clip has had time to play; hiding it at once would cut the
        // shutter off.
        m_Opening = After(std::chrono::duration<float>(shutter->Length()), [this] { m_LockMask->SetActive(false); });
    }
}

void UIProductionLineItem::PurchasePanelState() {
    // In other worlds the panel is left as it is.
    if (!GameDataUtils.IsEventWorld()) return;
    Find("PurchasePanel")->SetActive(UpgradeTargets::IsOutOfReach(ItemData.ID));
}

void UIProductionLineItem::RebirthUpdateProductionLineUI() { m_Decorations->InitFloorIndexSprite(); }

void UIProductionLineItem::UpdateItemActive(float top, float bottom) {
    const float height = m_Node->WorldPosition().y;
    // A row exactly on either edge still counts as visible.
    const bool visible = height <= top && height >= bottom;
    if (visible == IsActiveSelf()) return;
    // Also clears the remembered state. If it stayed on, UpdateButtonStatus would take the clip
    // for running when the row comes back, and would not play it.
    if (!visible) OpenCloseUnLockButtonAnim(false);
    SetActive(visible);
}
