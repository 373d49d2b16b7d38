/*
 * Checks the client against a scripted server: how a request is packed, which replies reach the
 * caller, which certificates are refused, and how queued messages outlast outages, restarts and
 * damage. The server keeps giving its latest answer, so a test sets the answer first and then
 * asks. Taking the requests also empties the record, so each comparison covers only the traffic
 * since the one before. The queue lives in two places that must agree:
 * GameDataUtils.statisticsIdList holds the keys in sending order, and Preferences holds the text
 * under each key.
 */
#include "engine/core/Device.h"
#include "engine/core/Log.h"
#include "engine/net/Codecs.h"
#include "engine/storage/Preferences.h"
#include "platform/PlatformFixture.h"
#include "platform/server/DESHelper.h"
#include "platform/server/StatisticsService.h"
#include "state/GameDataUtils.h"

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

class ServerCommunicationTest : public PlatformFixture {
protected:
    /// The JSON text that the caller gets, or "no reply".
    std::string Ask(int requestId) {
        // Stays empty if no answer comes at all, which differs from "no reply", the outcome of a
        // callback that got null.
        std::string outcome;
        // The callback refers to a local variable, so the reply has to arrive within the two
        // frames run below.
        Client().SetServerInfo(requestId, std::nullopt,
                               ServerCommunication::OnReply::Unowned([&outcome](const ServerInfo* reply) {
                                   // Appending instead of assigning makes a second call of the
                                   // callback visible as doubled text.
                                   outcome += reply ? reply->jsonObject.Dump() : "no reply";
                               }));
        RunFrames(2);
        return outcome;
    }
};

// Made with: gzip -n | base64 -w0 | openssl enc -des-ecb -K <key in hex> -a -A
TEST(ServerProtocolTest, SpeaksTheBytesOfOtherPrograms) {
    // The bytes can be compared because gzip -n leaves the file name and time out of the header,
    // so equal text packs equally. The layers are gzip, Base64, DES and Base64 again.
    EXPECT_EQ(ServerProtocol::Encode({{"a", 1}}), "xyWIHYRSBbKt+d+1wbVcwQ+vLeFonYlO7gXVeh8Lx9YXaJ7pkLETgA==");
    // The body ends in a line break and holds a letter outside ASCII; decoding has to ignore the
    // one and preserve the other.
    EXPECT_EQ(
        ServerProtocol::Decode("xyWIHYRSBbKt+d+1wbVcwfXJRL2CSEuPp8qDWBrWDS4Evgk0PozOiQ3v70Lxo6B3kitJSVWs/QBBlz4J+xDp1"
                               "n82GlxM1DvROoWnYdsxPZNQSOo4/FTrHA==\n"),
        JsonObject::Parse(R"({"result":1,"data":{"userId":"é-42"}})"));
}

TEST_F(ServerCommunicationTest, SendsTheEnvelope) {
    Start();
    // Set after Start, so that the timestamp below is known exactly.
    Clock::UseVirtual(DateTime(2026, 3, 2, 9));
    Client().UploadRankingData_102("0", 3, 250);
    RunFrames(1);
    const HttpRequest request = m_Server.TakeRequests().at(0);
    EXPECT_EQ(request.url, "/v1GameInterface?v=3&c=0");
    EXPECT_THAT(request.headers, Contains(Pair("Content-Type", "application/json;charset=utf-8")));
    // 9:00 UTC on 2 March 2026 is 1772442000 seconds after the Unix epoch, and the timestamp is
    // that times 10,000,000, so it counts units of 100 nanoseconds. The session number 77 is the
    // host's answer to "st". The host's own apiVer of "9" gives way to the number 2.
    EXPECT_EQ(
        ServerProtocol::Decode(*request.body)->Dump(),
        R"({"requestId":102,"sessionTs":77,"timestamp":17724420000000000,"common":{"deviceId":"device","apiVer":2},)"
        R"("data":{"rankingName":"0","buildId":3,"rankingData":250}})");
}

TEST_F(ServerCommunicationTest, LeavesOutWhatIsAbsentAndKeepsSavesAtHome) {
    Start();
    Client().GABuryingPoint_114("key", "");
    Client().UserBehaviorData_115("tap");
    // An argument that was passed is sent even when it is 0, while the call above, which omits
    // both, sends neither field.
    Client().UserBehaviorData_115("buy", "", 0);
    Client().Online_113();
    // Must cause no request: the expected list ends with the one from Online_113.
    Sdk().SaveRewardData("value", "key");
    RunFrames(1);
    EXPECT_THAT(TakeSent(), ElementsAre(R"(114{"key":"key"})", R"(115{"eventType":"tap"})",
                                        R"(115{"eventType":"buy","way":"","num":0})", R"(113{"sec":30})"));
}

TEST_F(ServerCommunicationTest, JudgesRepliesByTheirRequest) {
    Start();
    // Request 110 hands over the whole reply, 103 only its data, or an empty object if there is
    // none, and 109 the JSON text unpacked from gameData.v. A result of 2 passes, whereas 0 or a
    // missing result gives the caller null.
    const std::tuple<int, const char*, const char*> cases[] = {
        {110, R"({"result":2,"data":{"a":1}})", R"({"result":2,"data":{"a":1}})"},
        {110, R"({"result":0,"data":{"a":1}})", "no reply"},
        {110, R"({"data":{"a":1}})", "no reply"},
        {103, R"({"result":1,"data":{"a":1}})", R"({"a":1})"},
        {103, R"({"result":1})", "{}"},
        {109, R"({"result":1,"data":{"gameData":{"v":"{\"b\":2}"}}})", R"({"b":2})"},
        {109, R"({"result":1,"data":{"gameData":{"v":""}}})", "no reply"},
    };
    for (const auto& [requestId, reply, expected] : cases) {
        ServerReplies(reply);
        EXPECT_EQ(Ask(requestId), expected) << reply;
    }
}

TEST_F(ServerCommunicationTest, ADamagedReplyIsNoReply) {
    Start();
    // Adds the outer two layers properly, so that the damage inside is met only at a later stage
    // of decoding.
    const auto sealed = [](const std::string& packed) { return DESHelper::Encrypt(Codecs::ToBase64(packed)); };
    const std::string good = ServerProtocol::Encode({{"result", 1}});
    // The bodies get further and further through the decoding before they fail. The last one is
    // valid JSON followed by 5 MiB of spaces; those pack into very little, so only a limit on the
    // unpacked size can refuse it.
    const std::string bodies[] = {"",
                                  "<html>",
                                  good.substr(0, good.size() / 2),
                                  Codecs::ToBase64("12345678"),
                                  DESHelper::Encrypt("not Base64!"),
                                  sealed("not gzip"),
                                  sealed(Codecs::Gzip("not JSON")),
                                  sealed(Codecs::Gzip(R"({"result":1})" + std::string(5 << 20, ' ')))};
    for (const std::string& body : bodies) {
        m_Server.Answer({.status = 200, .body = body});
        EXPECT_EQ(Ask(110), "no reply") << body.substr(0, 40);
    }
    // The body is a good one, so here the status alone has to decide.
    m_Server.Answer({.status = 500, .body = good});
    EXPECT_EQ(Ask(110), "no reply");
}

TEST_F(ServerCommunicationTest, SendsNothingUnderAWrongCertificate) {
    struct Case {
        const char* hostName;
        const char* issuer;
        bool trusted;
        bool accepted;
    };
    // The first case is accepted, and each of the others departs from it in one point: the CA
    // file, the issuer's name or the host name. The third shows that a chain that verifies is not
    // enough if the issuer is another.
    for (const Case& each :
         {Case{"localhost", "TrustAsia CA", true, true}, Case{"localhost", "TrustAsia CA", false, false},
          Case{"localhost", "Somebody else", true, false}, Case{"elsewhere", "TrustAsia CA", true, false}}) {
        RestartEngine(0);
        ScriptedServer server(each.hostName, each.issuer);
        server.Answer({.status = 200, .body = ServerProtocol::Encode({{"result", 1}})});
        Settings::Current().serverHost = server.Host();
        // The CA file of the other server is well formed but did not sign this certificate.
        Settings::Current().serverCaFile = each.trusted ? server.CaFile() : m_Server.CaFile();
        // CreateBridge would point the settings back at m_Server, so the prefab is created
        // directly.
        Instantiate("Prefabs/PlatformBridge");
        EXPECT_EQ(Ask(110) != "no reply", each.accepted) << each.hostName << ", " << each.issuer;
        // A refused connection must end before any request is written, so the server has nothing
        // to show.
        EXPECT_EQ(server.TakeRequests().size(), each.accepted ? 1u : 0u);
    }
}

TEST_F(ServerCommunicationTest, PollsUntilThePlayerIsRegistered) {
    // Set before Start, because polling begins during the start-up and would otherwise end with
    // the fixture's accepting reply.
    ServerReplies({{"result", 0}});
    Start();
    Wait(2);
    // Two polls in two seconds, while the server goes on refusing.
    EXPECT_THAT(TakeSent(), ElementsAre("100", "100"));
    ServerReplies(R"({"result":1,"data":{"userId":"u7"}})");
    // The next poll gets the user id and is the last: five seconds bring only one request.
    Wait(5);
    EXPECT_THAT(TakeSent(), ElementsAre("100"));
    EXPECT_EQ(Client().UserId(), "u7");
}

TEST_F(ServerCommunicationTest, ADebugBuildLogsItsTrafficWithoutSecrets) {
    // Opened before Start, so that the traffic of the start-up is searched as well.
    const Log::Capture log;
    // The host has to hold this answer before the start-up asks for it. The build type of 1 also
    // shows in the /test prefix of the address below.
    m_Host.answers.Set("params", R"({"buildType":1,"isCommonLog":1,"designEventsSecretKey":"SECRET"})");
    Start();
    Client().BindAccount_104(1, "SECRET", 5, {});
    Bridge::Post({{"function", "nobody"}, {"data", JsonObject{{"accessToken", "SECRET"}, {"expiresTime", 6}}}});
    RunFrames(1);
    EXPECT_EQ(m_Server.TakeRequests().at(0).url, "/test/v1GameInterface?v=3&c=0");
    // The 5 belongs to the outgoing request and the 6 to the incoming message. Finding both proves
    // that the two were logged, without which the missing secret would prove nothing.
    EXPECT_TRUE(log.Contains(R"("expiresTime":5)") && log.Contains(R"("expiresTime":6)"));
    EXPECT_FALSE(log.Contains("SECRET"));
}

class UploadQueueTest : public PlatformFixture {};

TEST_F(UploadQueueTest, DrainsInOrderAfterAnOutageAndARestart) {
    // Queued before the bridge object exists, so the queue must not depend on it.
    StatisticsService::SetQueue_112({{"n", 1}});
    Device::SetNetworkReachable(false);
    Start();
    SdkSays({{"msgType", 9}, {"requestId", 114}, {"data", JsonObject{{"n", 2}}}});
    // A message without data adds nothing to the queue, and neither does the push with id -1
    // below: three keys remain from five attempts.
    SdkSays({{"msgType", 9}, {"requestId", 114}});
    StatisticsService::SetQueue_115("third");
    StatisticsService::SetQueue_Push(-1, 10);
    Wait(10);
    EXPECT_THAT(TakeSent(), IsEmpty());
    const std::vector<std::string> keys = GameDataUtils.statisticsIdList;
    ASSERT_EQ(keys.size(), 3u);
    // The request id is stored inside the message as funcID and taken out again before sending, as
    // the requests below show.
    EXPECT_EQ(Preferences::GetString(keys[0]), R"({"n":1,"funcID":112})");
    EXPECT_EQ(Preferences::GetString(keys[2]), R"({"funcID":115,"eventType":"third"})");

    ServerReplies({{"result", 0}});
    Device::SetNetworkReachable(true);
    // The head is tried at once and again after 5 s; a third try would be due after 10 s. The
    // messages behind it wait, which preserves the order.
    Wait(9);
    EXPECT_THAT(TakeSent(), ElementsAre(R"(112{"n":1})", R"(112{"n":1})")) << "once, and again after 5 s";

    GetEngine().Quit();
    RestartEngine(60);
    ServerReplies({{"result", 1}});
    CreateBridge();
    Sdk().InitSDKDemoInLoadingScreen();
    // Half a second is enough for all three, so an accepted message is followed by the next
    // without the 5 s pause.
    Wait(0.5f);
    EXPECT_THAT(TakeSent(), ElementsAre(R"(112{"n":1})", R"(114{"n":2})", R"(115{"eventType":"third"})"));
    EXPECT_THAT(GameDataUtils.statisticsIdList, IsEmpty());
    for (const std::string& key : keys) EXPECT_FALSE(Preferences::HasKey(key));
}

TEST_F(UploadQueueTest, DamagedMessagesDoNotBlockIt) {
    Device::SetNetworkReachable(false);
    // The network is already off, so all five are still queued when their texts are damaged.
    for (int n = 0; n < 5; ++n) StatisticsService::SetQueue_112({{"n", n}});
    Start();
    // A copy, because the list itself empties while the queue drains.
    const std::vector<std::string> keys = GameDataUtils.statisticsIdList;
    Preferences::DeleteKey(keys.at(0));
    Preferences::SetString(keys.at(1), "");
    Preferences::SetString(keys.at(2), "{broken");
    Preferences::SetString(keys.at(3), R"({"no":"id"})");
    Device::SetNetworkReachable(true);
    Wait(0.5f);
    EXPECT_THAT(TakeSent(), ElementsAre(R"(112{"n":4})"));
    // Unusable messages are removed too, key and all, so they do not come back at the next start.
    for (const std::string& key : keys) EXPECT_FALSE(Preferences::HasKey(key));
}
