/*
 * Carries messages from the static SetQueue functions to the game server in two stages. Producers
 * append JSON text to a queue in memory; the routine that Init starts moves one message per run
 * into Preferences under a fresh key and then tries to send the oldest stored one. OnReply deletes
 * that message or holds the queue for a delay. The keys are listed both in statisticsQueue and in
 * GameDataUtils.statisticsIdList, so StoreNext and RemoveHead must change the two together. Init
 * reads ServerCommunication::_instance, which has to exist by then.
 */
#include "platform/server/StatisticsService.h"

#include "engine/core/Device.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/StaticReset.h"
#include "engine/storage/Preferences.h"
#include "platform/server/ServerCommunication.h"
#include "state/GameDataUtils.h"

REGISTER_COMPONENT(StatisticsService);

namespace {

// The field that holds the request id inside a stored message. SendNext takes it out again before
// sending. Messages stored by an earlier run are read by this name too, so after a rename they
// would count as damaged.
constexpr std::string_view kRequestIdKey = "funcID";
constexpr auto kRetryDelay = 5s;

/// Messages that were handed in and are not stored yet.
std::deque<std::string> tempQueue_string;
bool isTest = false;

// Both variables belong to the file and not to a component, so destroying the component does not
// clear them.
const StaticReset kReset([] {
    tempQueue_string.clear();
    isTest = false;
});

std::string UnusedKey() {
    std::string key;
    do {
        key = "statistics_" + Random::Guid();
    } while (Preferences::HasKey(key));  // two runs with one seed draw the same identifiers
    return key;
}

/// A report is stored with its request id first; the other messages have it last.
void QueueReport(int requestId, const JsonObject& data, std::string_view logPrefix) {
    JsonObject message{{std::string(kRequestIdKey), requestId}};
    for (const auto& [key, value] : data) message.Set(key, value);
    tempQueue_string.push_back(message.Dump());
    if (isTest) Log::Info("{}{}", logPrefix, tempQueue_string.back());
}

}  // namespace

void StatisticsService::SetQueue(int requestId, JsonObject obj) {
    obj.Set(kRequestIdKey, requestId);
    tempQueue_string.push_back(obj.Dump());
}

void StatisticsService::SetQueue_112(JsonObject obj) { SetQueue(ServerProtocol::kFeedback, std::move(obj)); }

void StatisticsService::SetQueue_115(std::string_view eventType, const std::optional<std::string>& way, int num) {
    QueueReport(ServerProtocol::kUserBehavior, ServerProtocol::UserBehavior(eventType, way, num), "用户行为数据: ");
}

void StatisticsService::SetQueue_116(const JsonObject& obj) {
    QueueReport(ServerProtocol::kUserBaseData, {{"gameStatData", obj}}, "用户基础数据: ");
}

void StatisticsService::SetQueue_Push(int pushID, int delaySecond) {
    if (const Json_PushConfig* push = GameDataUtils.pushConfigDic_Data.Find(pushID)) {
        SetQueue(ServerProtocol::kPush, {{"type", push->Type}, {"delaySecond", delaySecond}});
    }
}

void StatisticsService::Init() {
    // Refilling statisticsQueue while the routine runs could change the head under a request in
    // flight, and OnReply would then delete the wrong message.
    if (m_Workers.IsRunning()) return;
    isTest = ServerCommunication::_instance->isTest;
    const std::vector<std::string>& statisticsList = GameDataUtils.statisticsIdList;
    statisticsQueue.assign(statisticsList.begin(), statisticsList.end());
    m_Workers = Every(0s, [this] {
        StoreNext();
        SendNext();
    });
}

void StatisticsService::StoreNext() {
    if (tempQueue_string.empty()) return;
    const std::string key = UnusedKey();
    Preferences::SetString(key, tempQueue_string.front());
    tempQueue_string.pop_front();
    // Only a key in statisticsIdList is found again by a later Init, so the text is written first
    // and listed afterwards.
    GameDataUtils.statisticsIdList.push_back(key);
    statisticsQueue.push_back(key);
}

void StatisticsService::SendNext() {
    if (isLoading || statisticsQueue.empty() || !Device::IsNetworkReachable()) return;
    const std::string& currentKey = statisticsQueue.front();
    std::optional<JsonObject> message = JsonObject::Parse(Preferences::GetString(currentKey));
    // Zero covers text that does not parse as well as a missing id. Such a head could never be
    // accepted and would block the queue, so it is dropped, and the next run goes on with the
    // following key.
    const int requestId = message ? message->GetInt(kRequestIdKey) : 0;
    if (requestId == 0) {
        if (Preferences::HasKey(currentKey)) Log::Error("The queued message {} is damaged and is dropped", currentKey);
        RemoveHead();
        return;
    }
    message->Remove(kRequestIdKey);
    // Set before the call: if the reply came before SetServerInfo returned, setting it afterwards
    // would undo the release in OnReply and stall the queue.
    isLoading = true;
    ServerCommunication::_instance->SetServerInfo(requestId, message, {this, &StatisticsService::OnReply});
}

void StatisticsService::OnReply(const ServerInfo* reply) {
    if (reply) {
        RemoveHead();
        isLoading = false;
    } else {
        retry.Stop();
        // isLoading stays true during the delay, which keeps SendNext idle while StoreNext goes on
        // storing. The same head is then sent again.
        retry = After(kRetryDelay, [this] { isLoading = false; });
    }
}

void StatisticsService::RemoveHead() {
    Preferences::DeleteKey(statisticsQueue.front());
    std::erase(GameDataUtils.statisticsIdList, statisticsQueue.front());
    // Comes last, because the two lines above still read the key from the front.
    statisticsQueue.pop_front();
}
