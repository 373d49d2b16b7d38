/*
 * Builds the tower and keeps it running: one row for each production record, a lobby, a roof with
 * up to two managers, a sky and the cellar. The rows sit in a list indexed by line, and events
 * reach them through that index. The fixed step advances their cycles, scheduled loops refresh
 * their numbers, and the frame update hides what lies outside the camera's view. Awake creates the
 * rows first, then the roof that is stacked on them, then the managers who stand on the roof, and
 * each step needs the one before.
 */
#include "production/views/tower/UIMainFactory.h"

#include <fmt/core.h>

#include "engine/core/Clock.h"
#include "engine/core/Settings.h"
#include "engine/core/Time.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "engine/ui/LayoutGroup.h"
#include "events/schedule/ActivityController.h"
#include "framework/events/CEventMonitor.h"
#include "game/controller/GameController.h"
#include "game/loading/LoadResourcesScript.h"
#include "platform/sdk/SDKSupervisor.h"
#include "production/views/row/LineDecorations.h"
#include "production/views/row/LineFigures.h"
#include "production/views/row/UIProductionLineItem.h"
#include "production/views/tower/TimeMachineView.h"
#include "state/Factors.h"
#include "state/GameDataUtils.h"
#include "world/camera/CameraControllerTest.h"
#include "world/figures/HumanRandomAction.h"
#include "world/hub/MapRoot.h"

REGISTER_COMPONENT(UIMainFactory);

namespace {

// Shared by the three refresh loops of the rows. The cycles themselves do not depend on it, since
// FixedUpdate moves them.
constexpr float kRefreshPeriod = 0.5f;
/// The lobby stands on a street of this height.
constexpr float kStreetHeight = 100;
/// The building whose pictures world 2 borrows. The later event worlds take the next ones.
constexpr int kFirstEventTower = 14;

// The values are indices into SkyBackGroupArray, so the order here must match the order in which
// Awake fills it.
enum Sky { kDay, kDusk, kNight };

// Hours 7 to 15 are day, 16 to 19 are dusk, and 20 to 6 are night.
Sky SkyAt(int hour) {
    if (hour < 7 || hour >= 20) return kNight;
    return hour < 16 ? kDay : kDusk;
}

struct RoofManager {
    const char* holder;
    const char* timer;
    int skill;
};

// The position in this list is also the index into VipCurrentLevel, m_RoofFigures and
// m_RoofManagers, so all four must keep the same order.
constexpr std::array<RoofManager, 2> kRoofManagers{{
    {"FameVIPPointer", "DelayInitFameVIPState", 11},
    {"ProfitsVIPPointer", "DelayInitProfitsVIPState", 10},
}};

/// A speed-up pushes the running cycle on, and the end of one sets it back.
float Rescaled(float elapsed, const CEventObj& event) {
    // At the start of a speed-up SpeedUpProfit is added to 1: with 0.5, an elapsed 4 becomes 6. On
    // a restore it is the whole factor: with 0.5, an elapsed 6 becomes 3. The sender of a restore
    // must therefore pass the factor that undoes the start, not the same number again.
    return elapsed * (event.IsRestoreSpeed ? event.SpeedUpProfit : event.SpeedUpProfit + 1);
}

const ProductionData& Record(int line) { return GameDataUtils.m_ProductionData.at(line); }

}  // namespace

void UIMainFactory::Awake() {
    m_Node->SetParent(Node::FindInScene("Fixed Canvas"));
    m_ProductionLayout = Find("ProductLayout");
    m_ProductLayoutGroup = Find<LayoutGroup>("ProductLayout/LayOut");
    m_TowerBottom = Find("ProductLayout/Bottom/BottomTower");
    m_TimeMachine = Find<TimeMachineView>("UnderGroundBackGroup");
    FindCameraMarkers();

    const auto sky = Instantiate(fmt::format("Prefabs/Sky/World_{}/Sky", GameDataUtils.CurrentWorld), Find("SkyPoint"));
    SkyBackGroupArray = {sky->Find("Day"), sky->Find("Dusk"), sky->Find("Night")};
    if (GameDataUtils.IsMainWorld()) clouds = sky->Find("Day/yun");
    DependRealTimeChangeSkySp();

    CreateProductionLine();
    // This needs the rows for their walls and for the height of their block, and it creates the
    // roof that CreateRoofManager uses as a parent.
    changeTowerStyle(GameDataUtils.m_CurrentTowerIndex);
    for (size_t index = 0; index < kRoofManagers.size(); ++index) {
        // Level 0 means that the manager has not been hired, so nobody is created until
        // UpdateTOPVIPInfo asks for it.
        if (GameDataUtils.PlayerUpgradeData.VipCurrentLevel.at(index) > 0) CreateRoofManager(index);
    }
    if (GameDataUtils.IsEventWorld()) PurchaseController();

    ListenForRows();
    ListenForTower();
    activityUnlock = Every(500ms, &UIMainFactory::CheckFirstEvent);
}

// ShowState uses nodes that TimeMachineView finds in its own Awake, so the cellar is set up here
// and not in this class's Awake.
void UIMainFactory::Start() { SetUnderGroupState(); }

void UIMainFactory::FixedUpdate() {
    // A paused game stops the cycles of all rows at once. Hidden rows are stepped like the others.
    if (Game().IsPauseGameIndex()) return;
    for (const auto& row : m_ProductionLineItemList) row->UpdateItemSlider(Time::kFixedDeltaTime);
}

void UIMainFactory::Update() {
    // Both markers are empty until the camera sets them, and until then nothing is hidden.
    if (Game().MainIsActive && ActiveTop && ActiveBottom) UpdateItemOBJActive();
    if (Settings::Current().developer) HandleDeveloperKeys();
}

void UIMainFactory::UpdateItemOBJActive() {
    const float top = ActiveTop->WorldPosition().y;
    const float bottom = ActiveBottom->WorldPosition().y;
    // A running layout would close the gaps of hidden rows.
    if (!m_ProductLayoutGroup->IsEnabled()) {
        for (const auto& row : m_ProductionLineItemList) row->UpdateItemActive(top, bottom);
    }
    // Only the main world's sky has clouds, so the reference stays empty elsewhere.
    if (clouds) clouds->SetActive(top >= CameraTOP->WorldPosition().y);
    // The lobby and the cellar share one test. Both are switched off as soon as the lower edge of
    // the view rises above the CameraBottom marker.
    const bool groundInView = bottom <= CameraBottom->WorldPosition().y;
    m_TowerBottom->SetActive(groundInView);
    m_TimeMachine->SetActive(groundInView);
}

void UIMainFactory::HandleDeveloperKeys() {
    if (Input::KeyPressed("S")) {
        Events::DisPatchEvent("ADDAllProductionSpeedUp", {.ADDProfit = 2 * kFactorOne, .SpeedUpProfit = 0.5f});
    }
    if (Input::KeyPressed("T")) {
        for (int line = 0; line < kLineCount; ++line)
            Events::DisPatchEvent("OpenProductionAuto", {.ProductionID = line});
    }
}

void UIMainFactory::CheckFirstEvent() {
    // All three conditions must hold in the same check: enough lifetime earnings, the underground
    // unlocked, and the first activity still allowed to start. Until then the routine asks again
    // every 500 ms, and after the start it stops itself.
    if (GameDataUtils.m_LifetimeEarnings < Game().OneT || !Game().m_MapRoot->isUnlockUnderground ||
        !GameDataUtils.isFirstActivityCanStart) {
        return;
    }
    ActivityController::Instance().StartFirstActivity();
    activityUnlock.Stop();
}

void UIMainFactory::PurchaseController() {
    // Awake calls this in event worlds only. The offer is hidden from the start if the senior line
    // has already been bought.
    Find("ProductLayout/PurchaseView")->SetActive(!GameDataUtils.isPurchaseSeniorProductionLine);
    OnClick("ProductLayout/PurchaseView/PurchaseButton", [] { Game().OpenPurchaseLinePanel(0); });
    Events::AddKeyEventListener("UpdateMainFactoryLanguage", {this, &UIMainFactory::UpdateUnderGroupTipsText});
}

// ---- The rows ----

UIProductionLineItem& UIMainFactory::Row(int line) const { return *m_ProductionLineItemList.at(line); }

void UIMainFactory::CreateProductionLine() {
    LoadResourcesScript& loader = *LoadResourcesScript::Ins;
    m_FigureHolder = loader.VIPParent;
    m_RoofFigures = {loader.FameVIP, loader.ProfitsVIP};
    m_ProductionLineItemList.resize(GameDataUtils.m_ProductionData.size());
    // The layout stacks from the top.
    for (int line = static_cast<int>(m_ProductionLineItemList.size()) - 1; line >= 0; --line) {
        const auto row = loader.ProductionLineItem.Instantiate<UIProductionLineItem>(m_ProductLayoutGroup->GetNode());
        row->GetNode()->SetName(fmt::format("Line{}", line));
        row->Init(Record(line), m_FigureHolder);
        row->Decorations().ShowMilestonePointInit();
        // The row is stored under its line number, not in order of creation. With 10 lines, Line9
        // is created first and stands on top, yet it is entry 9, and Line0 ends up lowest.
        m_ProductionLineItemList[line] = row;
    }
    // The stacking of the roof reads the size of this block, so the layout has to be computed now
    // and not at some later frame.
    m_ProductLayoutGroup->Rebuild();
    // This walks the whole list, so it must wait until no entry is empty.
    ChangeProductionItemSkin();

    const auto updateTimes = [this] {
        for (const auto& row : m_ProductionLineItemList) row->UpdateTimeText();
    };
    Scheduler().Loop({this, &UIMainFactory::UpdateAllProductionData}, kRefreshPeriod, "LoopPerSecondUpdateItemData");
    Scheduler().Loop({this, updateTimes}, kRefreshPeriod, "LoopUpdateItemOutTime");
    Scheduler().Loop({this, &UIMainFactory::UpdateAllProductionBigIntStr}, kRefreshPeriod, "LoopUpdateItemBigIntStr");
    // The figure prefabs that are needed after this point, for managers hired later, were copied
    // into members at the top of this method.
    loader.UninstallAsset();
    // From here on the rows keep the places they were given, and UpdateItemOBJActive may begin to
    // hide them.
    Scheduler().Schedule({this, [this] { m_ProductLayoutGroup->SetEnabled(false); }}, 1);
}

void UIMainFactory::ListenForRows() {
    using Item = UIProductionLineItem;
    using RowAction = void (*)(Item & row, const CEventObj& event);
    // The actions are plain function pointers, so a lambda passed here cannot capture anything; it
    // has to work with the row and the event. ProductionID must be a valid line, since Row checks
    // the index and throws when it is out of range.
    const auto onRow = [this](std::string_view key, RowAction action) {
        Events::AddKeyEventListener(
            key, {this, [this, action](const CEventObj& event) { action(Row(event.ProductionID), event); }});
    };

    onRow("UpdateProductionBigIntStr", [](Item& row, auto&) { row.UpdateItemCostString(); });
    onRow("UpdateProductionData", [](Item& row, auto& event) { row.UpdateContent(Record(event.ProductionID)); });
    onRow("ProductionClickOut", [](Item& row, auto&) { row.ClickOut(); });
    onRow("ShowHumanLevelUPEffect", [](Item& row, auto&) { row.Figures().HumanLevelUpEffect(); });
    onRow("ShowHumanApperEffect", [](Item& row, auto&) { row.Figures().PlayHumanApperEffect(); });
    onRow("ShowProductionCounselorEffect", [](Item& row, auto&) { row.Figures().ShowCounselorEffect(); });
    onRow("UpdateProductionExpandTagOnly", [](Item& row, auto&) {
        row.ExpandByIndex = Game().GetCurrentExpandIndex();
        row.UpdateExpandTag();
    });
    onRow("UpdateProductionOutTime", [](Item& row, auto& event) {
        float& elapsed = row.P_CurrentOutTime();
        elapsed = Rescaled(elapsed, event);
        // A speed-up may push the cycle to its end but not beyond: 8 of 10 with a SpeedUpProfit of
        // 0.5 gives 12 and is cut to 10. A restore is not limited here.
        if (!event.IsRestoreSpeed) elapsed = std::min(elapsed, Record(event.ProductionID).OutTime);
    });
}

void UIMainFactory::ListenForTower() {
    const auto on = [this](std::string_view key, auto handler) { Events::AddKeyEventListener(key, {this, handler}); };

    on("UpdateAllProductionBigIntStr", &UIMainFactory::UpdateAllProductionBigIntStr);
    on("UpdateAllProductionData", &UIMainFactory::UpdateAllProductionData);
    on("UpdateTOPVIPInfo", &UIMainFactory::UpdateTOPVIPInfo);
    on("ChangeTower", &UIMainFactory::ChangeTower);
    on("UpdateAllProductionOutTime", [this](const CEventObj& event) {
        for (const auto& row : m_ProductionLineItemList)
            row->P_CurrentOutTime() = Rescaled(row->P_CurrentOutTime(), event);
    });
    on("SetLateSaveProductionOutTime", [this] {
        // The ID of a record is used as the row's index, so it must equal the line's position in
        // the list.
        for (const ProductionData& line : GameDataUtils.m_ProductionData) Row(line.ID).SetLateSaveOutTime(line);
    });
    on("UpdateCounselorMulNum", [this](const CEventObj& event) {
        for (int line = 0; line < kLineCount; ++line) {
            // A negative ProductionID addresses every row, any other value just the row of that
            // line.
            if (event.ProductionID < 0 || event.ProductionID == line) Row(line).Figures().InitShowCounselorMulNum();
        }
    });
    on("UpdateLineItemPurchasePanel", [this] {
        for (const auto& row : m_ProductionLineItemList) row->PurchasePanelState();
        // The offer is looked up with TryFind, so a tower without one is accepted.
        if (const auto offer = TryFind("ProductLayout/PurchaseView")) offer->SetActive(false);
    });
}

void UIMainFactory::UpdateAllProductionData() {
    for (const ProductionData& line : GameDataUtils.m_ProductionData) Row(line.ID).UpdateContent(line);
}

void UIMainFactory::UpdateAllProductionBigIntStr() {
    for (const auto& row : m_ProductionLineItemList) row->UpdateItemCostString();
}

void UIMainFactory::UpdateProductionExpandTag(int expandID) {
    for (const auto& row : m_ProductionLineItemList) {
        // The mode has to be stored in the row before its tag is redrawn.
        row->ExpandByIndex = expandID;
        row->UpdateExpandTag();
    }
}

void UIMainFactory::OpenCloseProductionTag(bool ison) {
    for (const auto& row : m_ProductionLineItemList) row->OpenCloseLevelUpTag(ison);
}

void UIMainFactory::ChangeProductionItemSkin() {
    for (const auto& row : m_ProductionLineItemList) row->Decorations().ChangeProductionSkin(Game().GetSkinData());
}

void UIMainFactory::SaveAllProductionOutTiem() {
    for (const auto& row : m_ProductionLineItemList) row->SaveCurrentOutTime();
}

// The rows remove their figures, while the roof managers are only hidden. Their entries stay
// filled, so UpdateTOPVIPInfo can bring them back without creating them again.
void UIMainFactory::ResetAllLineHumman() {
    for (const auto& row : m_ProductionLineItemList) row->Figures().RemoveAllHuman();
    for (const StaffFigure& manager : m_RoofManagers) {
        if (manager) manager.Holder()->SetActive(false);
    }
}

// ---- The building ----

void UIMainFactory::ChangeTower(const CEventObj& event) {
    // The report goes out before the building changes.
    SDKSupervisor::SendCurrentMapProductionLev();
    changeTowerStyle(event.TowerIndex);
}

void UIMainFactory::changeTowerStyle(int tower) {
    const Sprite front = GameController::LoadTowerDefaultFloorSprite(tower);
    const Sprite sides = GameController::LoadProductionOutWallSprite(tower);
    for (const auto& row : m_ProductionLineItemList) row->Decorations().ChangeItemTowerRow(front, sides);
    ChangeTowerTOPAndBottom(tower);
}

void UIMainFactory::ChangeTowerTOPAndBottom(int tower) {
    const auto lobby = m_TowerBottom->Get<Image>();
    lobby->SetSprite(GameController::LoadTowerBottomSprite(tower));
    // The lobby is fitted to the screen's width before its height is read, because everything
    // above is stacked on that height.
    GameController::SetSpScaleDown(lobby, kScreenSize.x);

    float height = kStreetHeight + m_TowerBottom->Size().y;
    // Places a piece by its centre and raises the running height by its full size. With a lobby of
    // 300 the height starts at 400; a block of rows 2000 tall is centred at 1400 and leaves 2400
    // for the roof.
    const auto stack = [&height](const Ref<Node>& piece) {
        piece->SetAnchoredPosition({0, height + piece->Size().y / 2});
        height += piece->Size().y;
    };
    stack(m_ProductLayoutGroup->GetNode());

    const int world = GameDataUtils.CurrentWorld;
    // In an event world the roof follows the world and ignores the tower index: the first entry of
    // ActivityScenes gets style 14, and a world numbered one higher gets 15.
    const int style = GameDataUtils.IsEventWorld() ? kFirstEventTower + world - GameState::ActivityScenes[0] : tower;
    const auto roof =
        Instantiate(fmt::format("Prefabs/TowerPrefabs/TOP/World_{}/TowerTOP_{}", world, style), m_ProductionLayout);
    roof->SetAsFirstSibling();
    stack(roof);
    Game().ReSetCameraTOPMax(roof->Find("CameraTOPPoint")->WorldPosition());

    // The managers are children of the old roof. They must move to the new one before the old one
    // is destroyed, or they would go with it.
    for (const StaffFigure& manager : m_RoofManagers) {
        if (!manager) continue;
        manager.Holder()->SetParent(roof);
        manager.Holder()->SetWorldPosition(roof->Find("VIPPoint")->WorldPosition());
    }
    if (m_CurrentTowerTopRect) m_CurrentTowerTopRect->Destroy();
    m_CurrentTowerTopRect = roof;
}

// Needs a finished roof, since the holder becomes its child and stands at its VIPPoint. The entry
// in m_RoofManagers is filled before the figure is fetched from it.
void UIMainFactory::CreateRoofManager(size_t index) {
    const RoofManager& kind = kRoofManagers[index];
    const Ref<Node> holder = m_FigureHolder.Instantiate(m_CurrentTowerTopRect);
    holder->SetName(kind.holder);
    holder->SetWorldPosition(m_CurrentTowerTopRect->Find("VIPPoint")->WorldPosition());

    m_RoofManagers[index] = {holder, m_RoofFigures[index]};
    const Ref<HumanRandomAction> human = m_RoofManagers[index].Human();
    human->RandomInitPos();
    Scheduler().Schedule({human, [human] { human->InitHumanState(true); }}, 1, kind.timer);
    m_RoofManagers[index].BindSkill(kind.skill);
}

void UIMainFactory::UpdateTOPVIPInfo(const CEventObj& event) {
    // The offset turns the event's target number into an index of 0 or 1. A negative sum becomes a
    // huge unsigned value, so the single comparison below rejects both ends of the range.
    const auto index = static_cast<size_t>(event.ProductionID + PlayerUpgradeData::kTargetOffset);
    if (index >= m_RoofManagers.size()) return;
    // This is a reference into the array, so after CreateRoofManager it shows the new figure. A
    // copy would stay empty.
    const StaffFigure& manager = m_RoofManagers[index];
    // A manager who is present only celebrates the new level. One who is missing or hidden arrives
    // instead, with the sound.
    if (manager && manager.Holder()->IsActiveSelf()) {
        manager.PlayLevelUp();
        return;
    }
    if (!manager) CreateRoofManager(index);
    manager.Holder()->SetActive(true);
    manager.PlayArrival();
    GameController::PlaySound("sfx_EventSantaEnd");
}

void UIMainFactory::DependRealTimeChangeSkySp() {
    const Sky shown = SkyAt(Clock::Now().Hour());
    for (const Sky sky : {kDay, kDusk, kNight}) SkyBackGroupArray[sky]->SetActive(sky == shown);
}

// ---- The cellar ----

void UIMainFactory::FindCameraMarkers() {
    CameraTOP = Find("CameraTOP");
    CameraBottom = Find("CameraBottom");
    UnderGroundPoint = Find("UnderGroundPoint");
    UnderGroundBottom = Find("UnderGroundBottom");
    // This marker is a child of UnderGroundBottom, so it moves along when SetUnderGroupState
    // places its parent.
    UnderGroundTOP = Find("UnderGroundBottom/UnderGroundTOP");
}

void UIMainFactory::SetUnderGroupState() {
    m_TimeMachine->ShowState();
    // The two states have different view points, so the marker is moved after the state is chosen
    // and before the camera is told to read its markers.
    UnderGroundBottom->SetWorldPosition(m_TimeMachine->ViewPoint());
    Game().m_CameraCtrl->SetPointer();
}

void UIMainFactory::PlayUnderGroupBoilerAnim(bool isOverload, Callback<> callback) {
    m_TimeMachine->PlayBoiler(isOverload, std::move(callback));
}

void UIMainFactory::UpdateUnderGroupTipsText() { m_TimeMachine->UpdateTexts(); }
