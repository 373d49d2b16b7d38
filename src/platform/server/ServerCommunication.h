#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Clock.h"
#include "engine/scene/Component.h"
#include "platform/server/ServerProtocol.h"

class StatisticsService;
class WebRequestMonitor;

/// The client of the game server, on the bridge object. It never retries, and any number of requests may be in flight.
/// Attributes: serverInterface (in place of the settings' server), requestTimeOut, isTest.
class ServerCommunication : public Component {
public:
    /// Called once. Null means no reply, whatever went wrong.
    using OnReply = Callback<const ServerInfo*>;

    static inline Ref<ServerCommunication> _instance;

    ServerCommunication();
    void Load(Properties& properties) override;
    void Awake() override;

    /// The client's start: picks the endpoint, reads the device, registers the player and starts the upload queue.
    void SetServerInterfaceUrl();
    /// Sends one request.
    void SetServerInfo(int requestID, const std::optional<JsonObject>& data, OnReply callback = {});
    /// The time of the network, as a local time. `finish` is called for each source that answers, one a frame;
    /// `failure` once, when none does. Either may be called before this returns.
    void RequestWebTime(Callback<DateTime> finish, Callback<> failure);

    void OpenGame_100(OnReply callback = {});
    void UpdateUserInfo_101(std::string_view nickname, std::string_view headImgUrl, OnReply callback = {});
    void UploadRankingData_102(std::string_view rankingName, int buildId, int rankingData, OnReply callback = {});
    void GetRankingData_103(std::string_view rankingName, OnReply callback);
    void BindAccount_104(int type, std::string_view accessToken, int64_t expiresTime, OnReply callback);
    void UpLoadInvitationInfo_106(int type, std::string_view otherDeviceId, OnReply callback = {});
    void GetInvitationInfo_107(OnReply callback);
    /// Saved games stay on the device: neither of these sends anything, and the first never answers.
    static void SaveGameData_108(std::string_view /*key*/, std::string_view /*value*/, const OnReply& = {}) {}
    static void GetGameData_109(std::string_view /*key*/, const OnReply& callback) { callback(nullptr); }
    void GetActivity_110(OnReply callback);
    void UpLoadFeedBackInfo_112(const JsonObject& feedback, OnReply callback = {});
    void Online_113(OnReply callback = {});
    void GABuryingPoint_114(std::string_view key, std::string_view value);
    void UserBehaviorData_115(std::string_view eventType, const std::optional<std::string>& way = {},
                              int num = ServerProtocol::kNoNumber);
    void SaveUserBaseData_116(const JsonObject& gameStatData);
    void GetFBInfo_119(OnReply callback);

    /// The id that the server gave the player; empty until it has answered.
    const std::string& UserId() const { return deviceStr; }

    /// Logs what the reports of behaviour and base data hold.
    bool isTest = false;

private:
    void GetDeviceInfo();
    /// Sends request 100 each second until it is answered.
    void OpenGame();
    void PollOpenGame();

    std::string serverInterface;
    int requestTimeOut = 10;
    JsonObject commonJsonObject;
    bool isRequesting = false;
    Routine openGameDisposable;
    std::string deviceStr;
    Ref<WebRequestMonitor> _webRequestMonitor;
    Ref<StatisticsService> statisticsService;
};
