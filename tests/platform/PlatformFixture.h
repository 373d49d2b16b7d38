#pragma once

#include <gmock/gmock.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Settings.h"
#include "engine/net/Bridge.h"
#include "engine/scene/Prefab.h"
#include "platform/sdk/SDKSupervisorDemo.h"
#include "platform/server/ServerCommunication.h"
#include "support/HeadlessEngine.h"
#include "support/ScriptedServer.h"

/// A host that answers from a table and writes down every call.
struct ScriptedHost : Host {
    JsonValue Call(std::string_view method, const JsonArray& arguments) override {
        calls.push_back(std::string(method) + arguments.Dump());
        return answers[method];
    }

    JsonObject answers{{"aa", true}, {"st", 77}, {"de", "device"}, {"co", R"({"deviceId":"device","apiVer":"9"})"}};
    std::vector<std::string> calls;
};

/// The bridge object between a scripted host and a scripted game server, which accepts everything at first.
class PlatformFixture : public testing::Test, protected HeadlessEngine {
protected:
    PlatformFixture() { ServerReplies({{"result", 1}}); }
    ~PlatformFixture() override { Bridge::SetHost(nullptr); }

    void CreateBridge() {
        Settings::Current().serverHost = m_Server.Host();
        Settings::Current().serverCaFile = m_Server.CaFile();
        Bridge::SetHost(&m_Host);
        Instantiate("Prefabs/PlatformBridge");
    }

    /// Runs the whole start-up, up to the end of the open-game poll, and forgets its traffic.
    void Start() {
        CreateBridge();
        Sdk().InitSDKDemoInLoadingScreen();
        Wait(1.5f);
        m_Server.TakeRequests();
        m_Host.calls.clear();
    }

    static ServerCommunication& Client() { return *ServerCommunication::_instance; }

    void ServerReplies(const JsonObject& reply) {
        m_Server.Answer({.status = 200, .body = ServerProtocol::Encode(reply)});
    }
    void ServerReplies(const char* json) { ServerReplies(JsonObject::Parse(json).value()); }

    /// The requests since the last call, each as its id and then its data.
    std::vector<std::string> TakeSent() {
        std::vector<std::string> sent;
        for (const HttpRequest& request : m_Server.TakeRequests()) {
            const JsonObject envelope = ServerProtocol::Decode(request.body.value()).value();
            sent.push_back(envelope["requestId"].ToString() + envelope["data"].ToString());
        }
        return sent;
    }

    /// Delivers a message of the SDK, and the reply to whatever request that causes.
    void SdkSays(JsonObject message) {
        message.Set("function", "receivedAdMsg");
        Bridge::Post(message);
        RunFrames(2);
    }

    ScriptedHost m_Host;
    ScriptedServer m_Server;
};
