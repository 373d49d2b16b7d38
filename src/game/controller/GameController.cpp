/*
 * Brings a game scene up in two stages and then does its per-frame chores. Awake builds the
 * sprites, pools, rules and views; Start then sets up saving, music and the intro or the camera's
 * flight, and both ways end in ControllerStart, which marks the scene as loaded and runs the first
 * offline check. After that, LateUpdate releases what waits for the home screen, saves purchases
 * and counts the time played.
 */
#include "game/controller/GameController.h"

#include "engine/core/Time.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Properties.h"
#include "framework/assets/PoolManager.h"
#include "framework/events/CommonFlowEventMonitor.h"
#include "framework/panels/BaseView.h"
#include "framework/panels/PanelManager.h"
#include "game/controller/GameControllerParts.h"
#include "game/loading/LoadResourcesScript.h"
#include "mainscreen/hud/UIFixedUIMain.h"
#include "platform/sdk/SDKSupervisorDemo.h"
#include "production/rules/ProductionOperation.h"
#include "rewards/equipment/EquipmentRules.h"
#include "state/GameDataUtils.h"
#include "world/camera/CameraControllerTest.h"
#include "world/hub/MapRoot.h"

REGISTER_COMPONENT(GameController);

namespace {

constexpr int kFramesPerSecond = 60;
constexpr Vec2 kPoolParking{1000, 1000};

/// Any other width keeps the size that the scene gives.
void FitCamerasToScreenWidth() {
    // Width times size stays near 5400 (540 x 10, 720 x 7.5), so each listed screen shows about
    // the same width of the world. A new entry should keep to that product.
    constexpr std::array<std::pair<int, float>, 7> kSizeByWidth{
        {{288, 19}, {480, 11}, {540, 10}, {720, 7.5f}, {810, 6.7f}, {1242, 4.34f}, {1440, 3.8f}}};
    for (const auto& [width, size] : kSizeByWidth) {
        if (GameController::DeterminationScreenWidth(width)) GameController::SetCameraOrthographicSize(size);
    }
}

void ReportFirstStart() {
    // The exchange reads and clears the flag in one step, so a later scene start returns here and
    // the two events are not sent again.
    if (!std::exchange(GameDataUtils.GA_FirstStartGame, false)) return;
    GameController::GAEvent("newPlayer_firstStart");
    SDKSupervisor::LevelStarted("reset" + std::to_string(GameDataUtils.m_ReSetCount));
}

bool HasBegunFirstGuide() { return GameDataUtils.GuideProgress(GuideType::normal).StepIndex != 0; }

}  // namespace

GameController::GameController() : m_Effects(std::make_unique<Effects>()), m_Looks(std::make_unique<Looks>()) {
    _instance = this;
}

// Defined here because the unique_ptr members hold types that the header only declares; destroying
// them needs the full definitions included above.
GameController::~GameController() = default;

void GameController::Load(Properties& properties) {
    BasicController::Load(properties);
    m_Effects->Load(properties);
    m_Looks->Load(properties);
    properties.Read("PanelAlpha", PanelAlpha);
    properties.Read("addMoney", addMoney);
    properties.Read("moneyIndex", moneyIndex);
}

void GameController::Awake() {
    m_MapRoot = MapRoot::Instance();
    m_CameraCtrl = Camera::Main()->Find<CameraControllerTest>("");
    isOpenScoring = SDKSupervisor::IsShowReview();
    InitEffects();
    InitGameCtrl();
    SDKSupervisor::LoopSendCurrentMapProductionLev();
}

// The order matters: InitUIPerPool sets the panel and pool managers that later steps use, and
// OpenUIMain fills the UIMainFactory field that the camera is given on the next line.
void GameController::InitGameCtrl() {
    InitLoadSp();
    InitUIPerPool();
    _eventMonitor = std::make_unique<CommonFlowEventMonitor>();
    _ProductionOperation = std::make_unique<ProductionOperation>();
    m_MapRoot->initMapRoot();
    StartProductionSkin();
    FitCamerasToScreenWidth();

    OpenUIMain();
    m_CameraCtrl->InitCameraController(UIMainFactory);
    OpenFiexdUIMain();
    OpenUIMenuNavigation();

    LoopMathfNextPrestige();
    InitPool();
    EquipmentRules::ShowLineIcons();
    ChangeExpand(GameDataUtils.m_ExpandByIndex);

    CheckGAEvent();
    ReportFirstStart();
    Sdk().GARemoteConfigeUpdate({this, &GameController::EventDurationOverProcess});
    LoadResourcesScript::Ins->GameControllerPassTimeStop();
}

void GameController::InitUIPerPool() {
    m_Pm = PanelManager::instance();
    m_PoolManger = PoolManager::_ins;
    std::map<std::string, Ref<BaseView>> preloaded;
    for (const Ref<BaseView>& view : Find("UICanvasPerLoadPool")->GetAllInChildren<BaseView>(true)) {
        // Views are keyed by node name, and emplace keeps the first of two that share one.
        preloaded.emplace(view->GetNode()->Name(), view);
    }
    m_Pm->windowswitch->SetUIPerfabPool(std::move(preloaded));
    m_Pm->windowswitch->AutoHierarchyNameIndexConfig({"UI_FixedUIMain", "UI_MailShowNewPanel", "UI_UpgradePanel",
                                                      "UI_BoosterPanel", "UI_MessagePanel", "UI_RiseFamePanel",
                                                      "UI_MenuNavigation"});
}

void GameController::InitPool() {
    // A key that already has a pool is left alone, so calling this again adds nothing. Items that
    // differ by world carry its number in the key: in world 3, "ufoItem3" is made from
    // "Prefabs/UI/Item/World_3/ufoItem".
    const auto create = [this](const std::string& key, const std::string& item, int preloaded) {
        if (m_PoolManger->CheckIsContainKey(key)) return;
        m_PoolManger->CreateNewTypePool(key, Prefab::Load("Prefabs/UI/Item/" + item), preloaded, kPoolParking);
    };
    const std::string world = std::to_string(GameDataUtils.CurrentWorld);
    create("ufoItem" + world, "World_" + world + "/ufoItem", 3);
    create("moneyShowItem", "moneyShowItem", 5);
    create("LineMoneyItem", "LineMoneyItem", 5);
    create("productionBuffIconitem", "productionBuffIconitem", 10);
    create("mailItem" + world, "World_" + world + "/mailItem", 8);
}

void GameController::Start() {
    BasicController::Start();
    initOnApplicationConfig({this, &GameController::CheckOfflineGather}, {this, &GameController::SaveInOffline});
    StartSavingWhilePlaying();
    CameraControllerTest::ReStorBGMVolume();
    PlayWorldBGM();
    m_MapRoot->InitFunctionEnter();

    // A step index of 0 means that the first guide has not begun, which sends the player to the
    // intro.
    MainIsActive = HasBegunFirstGuide();
    if (!MainIsActive) {
        // A new game that follows a damaged one first says why, and then tells its story.
        if (!ShowDataFolderNotices({this, &GameController::OpenBeginPanel})) OpenBeginPanel();
        // Runs at once, without waiting for the notice or the intro to close.
        ControllerStart();
        return;
    }
    // Guide progress is read again when the camera arrives. A guide that was begun but not
    // finished is resumed before the offline check starts.
    const auto onCameraArrived = [this] {
        if (HasBegunFirstGuide() && !MapRoot::isFinishAllGuideStep()) m_MapRoot->CheckGuideModuleIndex();
        ControllerStart();
    };
    // On this branch ControllerStart is reached only through the callback, so isLoad stays false
    // until the event's handler runs it.
    Events::DisPatchEvent("ReSetCameraPosToStart", {.callback = {this, onCameraArrived}});
}

void GameController::ControllerStart() {
    isLoad = true;
    Sdk().SetUpExtraVedioCb({this, &GameController::CheckAbsenceThen});
    Sdk().SetUpRewardKeeper({this, &GameController::SaveSoonForAPurchase});
    // Comes last, so that both SDK callbacks are in place before the check begins.
    CheckOfflineGather(true);
}

void GameController::OnViewLoop() {
    BasicController::OnViewLoop();
    // The money text is refreshed on even frames only, which halves the work; the field is empty
    // until its panel has been opened.
    if (FixedUIMain && Time::FrameCount() % 2 == 0) FixedUIMain->UpdateMoneyText();
}

void GameController::LateUpdate() {
    // Whichever way the home screen came back: a panel's close, a guide's end, a closing without its clip.
    BackInUIHomeIsOpenOffline();
    // Has to stay above the early return: a purchase is saved in the frame that gave it, not at
    // the next whole second.
    SaveAPurchase();
    // Time is counted in frames: both counters go up once every 60, which is one second at 60
    // frames per second.
    if (Time::FrameCount() % kFramesPerSecond != 0) return;
    ++currentTime;
    ++GameDataUtils.m_PlayOnLineTime;
    if (IsUIHome()) ShowDataFolderNotices();
}

// Both cameras get the same size, so that the interface and the world stay at one scale.
void GameController::SetCameraOrthographicSize(float size) {
    Camera::Main()->SetOrthographicSize(size);
    Camera::Named("UI Camera")->SetOrthographicSize(size);
}

float GameController::GetCameraOrthographicSize() { return Camera::Main()->OrthographicSize(); }

// The fraction is dropped before comparing, so a width of 720.6 matches 720 but 719.9 does not.
bool GameController::DeterminationScreenWidth(int width) { return Truncate(kScreenSize.x) == width; }

bool GameController::DeterminationScreen(int height, int width) {
    return Truncate(kScreenSize.y) == height && DeterminationScreenWidth(width);
}

// Width over height, so an upright screen gives less than 1: 1080 by 1920 is 0.5625.
float GameController::MathfAspectRatio() { return kScreenSize.x / kScreenSize.y; }
