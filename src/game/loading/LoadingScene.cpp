/*
 * Loads the main world's scene behind the title screen and fits the rest of the startup into the
 * progress count. LoadGame starts the scene and the atlases, then waits on Climb, which calls
 * SetLoadingPercentage for every percentage. That updates the panel and, at three marks, starts
 * the templates, sets up the player, and reads events and mail. The tables read on the way end up
 * in GameDataUtils. The scene is activated only after 100, when the work called at each mark has
 * been started.
 */
#include "game/loading/LoadingScene.h"

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/scene/Scenes.h"
#include "events/schedule/ActivityController.h"
#include "framework/assets/KXTextureManage.h"
#include "game/loading/LoadPanel.h"
#include "game/loading/LoadResourcesScript.h"
#include "game/loading/LoadingProgress.h"
#include "game/worlds/TillholdSceneManager.h"
#include "platform/sdk/SDKSupervisorDemo.h"
#include "social/mail/ServerMailController.h"
#include "state/DBManager.h"
#include "state/GameDataUtils.h"

REGISTER_COMPONENT(LoadingScene);

namespace {

// The marks are compared for equality. That works because Climb passes every percentage once and
// in rising order, so each mark fires once per load, and the player is set up before events and
// mail are read.
constexpr int kPreloadMark = 10;
constexpr int kPlayerMark = 60;
constexpr int kEventsMark = 70;

/// No rows when the table is missing.
JsonArray OptionalTable(std::string_view path) {
    // Looked up first, so that a missing table is never read. One that does not parse as an array
    // gives no rows either.
    if (!Resources::Locate(path, ".json")) return {};
    return JsonArray::Parse(Resources::Read(path, ".json")).value_or(JsonArray());
}

}  // namespace

void LoadingScene::Start() { Sdk().LoadLanguage(); }

Coroutine LoadingScene::LoadGame() {
    using enum TexturePackPath;
    // The time runs until the count reaches 100, so it includes the atlases below and the work
    // done at the marks.
    LoadResourcesScript::Ins->LoadingPassTime.Restart();
    // The title screen starts with the scene at index 0, "GameScreen". The other scenes are
    // reached through ChangeingScene.
    const auto loading = Scenes::LoadAsync(Tillhold::SceneManager::TillholdSceneManager::gameScreensName[0]);
    for (const TexturePackPath pack : {MultiplicityPack, SinglePack, BGLineMap}) {
        KXTextureManage::getInstance()->LoadAtlasSprite(EnumUtils::GetTexturePackPath_0(pack));
    }
    GameDataUtils.selfMark = Sprite::Load("Sprite/RankPanel/lansekuang");
    const Callback<int> show{this, &LoadingScene::SetLoadingPercentage};
    // Climb is what holds the scene back, so no wait for a frame belongs between LoadAsync and
    // this line.
    co_await LoadingProgress::Climb(loading, show);
    LoadResourcesScript::Ins->LoadingPassTimeStop();
    loading->allowSceneActivation = true;
}

void LoadingScene::SetLoadingPercentage(int percentage) {
    LoadPanel->UpdateInitializingText(LoadingProgress::Step(percentage));
    if (percentage == kPreloadMark) LoadResourcesScript::Ins->StartLoad();
    if (percentage == kPlayerMark) LoadPlayer();
    if (percentage == kEventsMark) {
        ActivityController::Instance().AnalysisActivityTime();
        ActivityController::Instance().AnalysisActivityRankJson();
        ServerMailController::Instance().AnalysisMailData();
    }
}

void LoadingScene::LoadPlayer() {
    // This stopwatch covers the SDK call alone, not the tables read after it.
    LoadResourcesScript::Ins->DBInitPassTime.Restart();
    Sdk().InitSDKDemoInLoadingScreen();
    LoadResourcesScript::Ins->DBInitPassTimeStop();
    // The names must be in the list before ChooseDefaultName draws from it.
    LoadRandomName();
    ChooseDefaultName();
    LoadShareItemInfo();
    LoadReward();
    // Ranks are requested only in the connected state, invitations in any state.
    if (GameDataUtils.FBbtnStageIndex == kConnected) SDKSupervisor::GetRankData();
    SDKSupervisor::GetInviteInfo();
    LoadPropsAds();
}

void LoadingScene::ChooseDefaultName() {
    // `emplace` adds the 1 only if the key is absent, so a stored 0 survives and the name is kept.
    // The reference lets the code below change the entry in place.
    int& isFirstTime = GameDataUtils.isFirstReachDict.emplace("isFirstSetDefaultName", 1).first->second;
    if (isFirstTime == 1) {
        const std::vector<std::string>& names = GameDataUtils.randomNameList;
        // Leaves before the flag is cleared, so a later call can still choose a name. The server
        // is not told anything in this case.
        if (names.empty()) return Log::Error("The table of default names is empty");
        isFirstTime = 0;
        GameDataUtils.myDefaultName = names[Random::Range(0, static_cast<int>(names.size()))];
    }
    // Reached on each start with a name, not just when one has been chosen.
    Sdk().TellServerTheName();
}

void LoadingScene::LoadRandomName() {
    for (const JsonValue& row : OptionalTable("Configs/RandomName")) {
        // Names are appended to the list, whereas the two share tables below are stored by ID.
        GameDataUtils.randomNameList.push_back(row.AsObject().GetString("name"));
    }
}

void LoadingScene::LoadShareItemInfo() {
    for (const JsonValue& value : OptionalTable("Configs/Share_Trigger")) {
        const JsonObject& row = value.AsObject();
        // If an ID occurs twice, the later row replaces the earlier one.
        GameDataUtils.shareItemInfoDict[row.GetInt("ID")] = {.ID = row.GetInt("ID"),
                                                             .Type = row.GetString("Type"),
                                                             .Trigger_condition = row.GetInt("Trigger_condition"),
                                                             .Designation = row.GetString("Designation"),
                                                             .Copywriting = row.GetString("Copywriting"),
                                                             .GIF = row.GetString("GIF"),
                                                             .Publication = row.GetString("Publication")};
    }
}

void LoadingScene::LoadReward() {
    for (const JsonValue& value : OptionalTable("Configs/Share_Reward")) {
        const JsonObject& row = value.AsObject();
        // Keyed by ID like the share items, so reading the table again overwrites entries and does
        // not double them.
        GameDataUtils.rewardItemInfoDict[row.GetInt("ID")] = {.ID = row.GetInt("ID"),
                                                              .Success_Number = row.GetInt("Success_Number"),
                                                              .Reward_Type = row.GetString("Reward_Type"),
                                                              .Parameter = row.GetString("Parameter"),
                                                              .Reward_Quantity = row.GetInt("Reward_Quantity"),
                                                              .Explain = row.GetString("Explain"),
                                                              .name_text = row.GetString("name_text"),
                                                              .icon = row.GetString("icon")};
    }
}

void LoadingScene::LoadPropsAds() {
    // Does not go through OptionalTable, since this table is required.
    for (const JsonValue& value : DBManager::DeserializeObjectJsonArray("Configs/PropsItemAdsTimeJump")) {
        // The first row that is not an object ends the reading, and rows after it are ignored.
        if (!value.IsObject()) break;
        const JsonObject& row = value.AsObject();
        // There is one setting, not a list: each row overwrites it, and the last one read stays.
        GameDataUtils.propsAds = {row.GetString("id"), row.GetInt("MaxAdsCountOneDay"), row.GetInt("CD")};
    }
}
