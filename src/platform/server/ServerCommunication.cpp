/*
 * Sends the game's numbered requests to the game server and hands back what it answers. Each
 * numbered method here builds its data and leaves the rest to SetServerInfo, which adds the device
 * data, encodes the envelope and gives it to the web monitor. The body that returns is decoded and
 * judged, and the caller gets a result or null. Awake has to come first, as it finds the monitor
 * and the statistics service. SetServerInterfaceUrl then settles the address, fills in the device
 * data and starts asking for the user id.
 */
#include "platform/server/ServerCommunication.h"

#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/scene/Properties.h"
#include "framework/loop/TimeHelper.h"
#include "platform/LoggableText.h"
#include "platform/sdk/SDKSupervisor.h"
#include "platform/server/StatisticsService.h"
#include "platform/web/WebRequestMonitor.h"

REGISTER_COMPONENT(ServerCommunication);

using namespace ServerProtocol;

namespace {

constexpr int kApiVersion = 2;
constexpr int kOnlineSeconds = 30;

/// Empty without a host, so that every request fails.
std::string Endpoint(const std::string& host, std::string_view folder) {
    // The folder follows the host directly, so it brings its own leading slash, as "/test" does.
    return host.empty() ? "" : fmt::format("https://{}{}/v1GameInterface?v=3&c=0", host, folder);
}

/// The traffic log is asked for by a parameter, so it is written at a level that is shown.
void LogTraffic(std::string_view subject, const JsonValue& message) {
    if (SDKSupervisor::IsCommonLog()) Log::Warning("{}: {}", subject, LoggableText(message));
}

std::optional<ServerInfo> ReadReply(int requestID, std::string_view body) {
    const std::optional<JsonObject> reply = Decode(body);
    // A body that cannot be decoded is logged as null and ends as no reply. One that can is judged
    // by the form that belongs to its request number.
    LogTraffic(fmt::format("Reply to request {}", requestID), reply ? JsonValue(*reply) : JsonValue());
    return reply ? Judge(*reply, FormOf(requestID)) : std::nullopt;
}

}  // namespace

// This address is a default: Load can replace it from the component's properties, and a debug
// build replaces it again in SetServerInterfaceUrl.
ServerCommunication::ServerCommunication() : serverInterface(Endpoint(Settings::Current().serverHost, "")) {
    _instance = this;
}

void ServerCommunication::Load(Properties& properties) {
    properties.Read("serverInterface", serverInterface);
    properties.Read("requestTimeOut", requestTimeOut);
    properties.Read("isTest", isTest);
}

void ServerCommunication::Awake() {
    _webRequestMonitor = Find<WebRequestMonitor>("");
    statisticsService = Find<StatisticsService>("");
}

void ServerCommunication::SetServerInterfaceUrl() {
    if (SDKSupervisor::IsBuildDebug()) {
        const Settings& settings = Settings::Current();
        // Without a debug host, a debug build uses the usual host, but still under "/test".
        serverInterface =
            Endpoint(settings.serverDebugHost.empty() ? settings.serverHost : settings.serverDebugHost, "/test");
    }
    // The device data comes before OpenGame, because every envelope carries it, that of the first
    // request included.
    GetDeviceInfo();
    OpenGame();
    statisticsService->Init();
}

void ServerCommunication::GetDeviceInfo() {
    // When the text does not parse, the common data stays as it was, without a new "apiVer".
    if (const std::optional<JsonObject> device = JsonObject::Parse(SDKSupervisor::GetCommonJson())) {
        commonJsonObject = *device;
        commonJsonObject.Set("apiVer", kApiVersion);
    }
}

void ServerCommunication::OpenGame() {
    // Stops the poll of an earlier call, so that two never run side by side.
    openGameDisposable.Stop();
    openGameDisposable = Every(1s, &ServerCommunication::PollOpenGame);
}

void ServerCommunication::PollOpenGame() {
    // One request is out at a time. If the first tick's request takes three seconds, the ticks in
    // between do nothing; if it fails, the next tick tries again.
    if (!deviceStr.empty() || isRequesting) return;
    isRequesting = true;
    const auto takeUserId = [this](const ServerInfo* reply) {
        // Lowered before the reply is looked at, since a failure that left it raised would block
        // every later tick.
        isRequesting = false;
        if (!reply) return;
        deviceStr = reply->jsonObject["data"]["userId"].ToString();
        openGameDisposable.Stop();
    };
    OpenGame_100({this, takeUserId});
}

void ServerCommunication::SetServerInfo(int requestID, const std::optional<JsonObject>& data, OnReply callback) {
    JsonObject envelope{{"requestId", requestID},
                        {"sessionTs", SDKSupervisor::GetTimeStamp_AS()},
                        {"timestamp", TimeHelper::GetTimeStampTicks()},
                        {"common", commonJsonObject}};
    // A request without data has no "data" key at all, rather than an empty object.
    if (data) envelope.Set("data", *data);
    LogTraffic(serverInterface, envelope);

    const auto finish = [requestID, callback](const std::string& body) {
        const std::optional<ServerInfo> reply = ReadReply(requestID, body);
        // The pointer is to a local that ends with this call, so a receiver must copy whatever it
        // wants to keep.
        callback(reply ? &*reply : nullptr);
    };
    const auto failure = [requestID, callback](const std::string&) {
        LogTraffic("Failed request", requestID);
        // The error text is dropped: a lost connection and a reply that was turned down both reach
        // the caller as null.
        callback(nullptr);
    };
    _webRequestMonitor->Request(serverInterface, Encode(envelope), requestTimeOut, {this, finish}, {this, failure});
}

void ServerCommunication::RequestWebTime(Callback<DateTime> finish, Callback<> failure) {
    if (SDKSupervisor::isTest()) {
        // On this path `finish` runs before RequestWebTime returns, so a caller must have its own
        // state ready before it asks.
        finish(Clock::Now());
        Log::Info("RequestWebTime use local time");
        return;
    }
    // The web's time is UTC and is converted here, so that the game's callback receives local
    // time.
    _webRequestMonitor->GetGMTUniversalTime({this, [finish](DateTime utc) { finish(Clock::ToLocal(utc)); }},
                                            std::move(failure));
}

void ServerCommunication::OpenGame_100(OnReply callback) { SetServerInfo(kOpenGame, std::nullopt, callback); }

void ServerCommunication::UpdateUserInfo_101(std::string_view nickname, std::string_view headImgUrl, OnReply callback) {
    // The request spells its key "nickname", while the replies to rankings, invites and sign-ins
    // are read under "nickName".
    SetServerInfo(kUpdateUserInfo, JsonObject{{"nickname", nickname}, {"headImgUrl", headImgUrl}}, callback);
}

void ServerCommunication::UploadRankingData_102(std::string_view rankingName, int buildId, int rankingData,
                                                OnReply callback) {
    const JsonObject data{{"rankingName", rankingName}, {"buildId", buildId}, {"rankingData", rankingData}};
    SetServerInfo(kUploadRanking, data, callback);
}

void ServerCommunication::GetRankingData_103(std::string_view rankingName, OnReply callback) {
    SetServerInfo(kGetRanking, JsonObject{{"rankingName", rankingName}}, callback);
}

void ServerCommunication::BindAccount_104(int type, std::string_view accessToken, int64_t expiresTime,
                                          OnReply callback) {
    const JsonObject data{{"type", type}, {"accessToken", accessToken}, {"expiresTime", expiresTime}};
    SetServerInfo(kBindAccount, data, callback);
}

void ServerCommunication::UpLoadInvitationInfo_106(int type, std::string_view otherDeviceId, OnReply callback) {
    SetServerInfo(kUploadInvitation, JsonObject{{"type", type}, {"otherDeviceId", otherDeviceId}}, callback);
}

void ServerCommunication::GetInvitationInfo_107(OnReply callback) {
    SetServerInfo(kGetInvitations, std::nullopt, callback);
}
void ServerCommunication::GetActivity_110(OnReply callback) { SetServerInfo(kGetActivity, std::nullopt, callback); }

void ServerCommunication::UpLoadFeedBackInfo_112(const JsonObject& feedback, OnReply callback) {
    SetServerInfo(kFeedback, feedback, callback);
}

void ServerCommunication::Online_113(OnReply callback) {
    // Reports the constant 30 at each call; no elapsed time is measured here.
    SetServerInfo(kOnline, JsonObject{{"sec", kOnlineSeconds}}, callback);
}

void ServerCommunication::GABuryingPoint_114(std::string_view key, std::string_view value) {
    JsonObject data{{"key", key}};
    // An empty value is left out, so the server gets the key alone.
    if (!value.empty()) data.Set("value", value);
    SetServerInfo(kBuryingPoint, data);
}

void ServerCommunication::UserBehaviorData_115(std::string_view eventType, const std::optional<std::string>& way,
                                               int num) {
    const JsonObject data = UserBehavior(eventType, way, num);
    // This isTest is the component's own property, read in Load, and not SDKSupervisor::isTest,
    // which RequestWebTime asks.
    if (isTest) Log::Info("用户行为数据: {}", data.Dump());
    SetServerInfo(kUserBehavior, data);
}

void ServerCommunication::SaveUserBaseData_116(const JsonObject& gameStatData) {
    // The statistics go one level down, under "gameStatData", and not directly as the request's
    // data, as UpLoadFeedBackInfo_112 sends its object.
    const JsonObject data{{"gameStatData", gameStatData}};
    if (isTest) Log::Info("用户基础数据: {}", data.Dump());
    SetServerInfo(kUserBaseData, data);
}

void ServerCommunication::GetFBInfo_119(OnReply callback) { SetServerInfo(kGetSocialInfo, std::nullopt, callback); }
