/*
 * Turns the results of a social login, a share and the invite rewards into game state, analytics
 * events and diamonds that fly in. An ordinary login stores the player's name and picture address
 * and starts loading the picture; a first login runs all of that before it pays its own reward.
 * The invite rewards' states go to the SDK as JSON.
 */
#include "engine/Engine.h"
#include "engine/core/Json.h"
#include "framework/events/CEventObj.h"
#include "game/controller/GameController.h"
#include "platform/sdk/SDKSupervisorDemo.h"
#include "platform/web/LoadWebImageSave.h"
#include "state/GameDataUtils.h"
#include "world/hub/MapRoot.h"

namespace {

constexpr int kFirstLoginDiamonds = 100;
constexpr int kShareDiamonds = 20;

}  // namespace

void GameController::loginIn(const CEventObj& payload) {
    GAEventNoKey("FB_loginIn_success");
    GameDataUtils.FBbtnStageIndex = kConnected;
    GameDataUtils.FbHeadIconUrlStr = payload.iconUrl;
    GameDataUtils.FbUserNameStr = payload.userName;
    m_MapRoot->loadWebImageSave->LoadWebImage(payload.iconUrl);
}

void GameController::firstSucces(const CEventObj& payload) {
    loginIn(payload);
    GAEventNoKey("FB_loginInFirst_success");
    GAEventNoKey("FB_loginInFirst_diamond");
    FlyInDiamonds(kFirstLoginDiamonds, 1, kBelowDialog);
}

void GameController::succesShare() { FlyInDiamonds(kShareDiamonds, 1, kBelowDialog); }

// Writes one object for each entry of rewardStatusDict, so an empty dictionary saves an empty
// array.
void GameController::SaveInviteRewardInfo() {
    JsonArray rewards;
    for (const auto& [id, status] : GameDataUtils.rewardStatusDict) {
        rewards.Add(JsonObject{{"id", id}, {"canGet", status.b_canGet}, {"haveGot", status.b_haveGot}});
    }
    SDKSupervisor::SaveRewardData(rewards.Dump(), "inviteRewardInfo");
}

Bitmap GameController::CapruerScreen() { return Engine::Get().CaptureScreen(); }

Bitmap GameController::ScaleTexture(const Bitmap& source, int targetWidth, int targetHeight) {
    return source.Scaled(targetWidth, targetHeight);
}
