/*
 * Links the game with one host through a shared state: calls go straight to the host, while its
 * messages queue up as text until Update hands them to the receiver.
 */
#include "engine/net/Bridge.h"

#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/net/Http.h"

namespace Bridge {
namespace {

struct State {
    // Not owned: Close drops the pointer and deletes nothing.
    Host* host = nullptr;
    Callback<const std::string&> receiver;
    std::vector<std::string> messages;
};

State g_State;

}  // namespace

bool HasHost() { return g_State.host != nullptr; }

JsonValue Call(std::string_view method, const JsonArray& arguments) {
    return g_State.host ? g_State.host->Call(method, arguments) : JsonValue();
}

void OpenUrl(std::string_view url) {
    if (Http::IsWebUrl(url)) {
        Call(kOpenUrl, {url});
    } else {
        Log::Warning("\"{}\" is not a web address, so it is not opened", url);
    }
}

void SetReceiver(Callback<const std::string&> receiver) { g_State.receiver = std::move(receiver); }
void Post(const JsonObject& message) { g_State.messages.push_back(message.Dump()); }
void SetHost(Host* host) { g_State.host = host; }

void Update() {
    // Comes first, so that what the host posts here is delivered in the same call.
    if (g_State.host) Guarded("The host's update", [] { g_State.host->Update(); });
    if (!g_State.receiver) return;
    // The queue is emptied before the loop, so a message posted by the receiver waits for the next
    // Update and does not change the vector being read.
    for (const std::string& message : std::exchange(g_State.messages, {})) {
        Guarded("A message of the host", [&message] { g_State.receiver(message); });
    }
}

void Close() { g_State = {}; }

}  // namespace Bridge
