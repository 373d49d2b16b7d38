/*
 * Runs the platform bridge on a DesktopHost with its local server inside a headless engine, and
 * checks advertisements, login, rankings, sharing, the log and the opening of links. The fixture's
 * Restart builds the host anew over the same data folder, so what a later run still knows must
 * have come from files. Tests ask through Sdk(), the ServerCommunication client or a raw Post,
 * then run frames, because most answers arrive later through callbacks, GameDataUtils or files.
 * The last test does without the fixture, since it needs an engine that does not wait for
 * requests.
 */
#include "host/DesktopHost.h"

#include <gmock/gmock.h>

#include <thread>

#include "engine/core/Settings.h"
#include "engine/core/Strings.h"
#include "engine/net/Http.h"
#include "engine/scene/Prefab.h"
#include "engine/storage/DataFolder.h"
#include "platform/sdk/SDKSupervisorDemo.h"
#include "platform/server/ServerCommunication.h"
#include "platform/web/LoadWebImageSave.h"
#include "state/GameDataUtils.h"
#include "support/HeadlessEngine.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

namespace {

/// Notes whether the game would take a return of its focus for the end of an advertisement.
struct FocusWatcher : Component {
    void OnApplicationFocus(bool focused) override {
        // Whether an advertisement is playing is read at the very moment of the change, so a focus
        // that came back after the advertisement was marked as over would be noted as "for real".
        changes.push_back(
            fmt::format("{} {}", focused ? "back" : "away", Sdk().ADSPlaying() ? "for an ad" : "for real"));
    }
    std::vector<std::string> changes;
};

}  // namespace

/// The real bridge object on the real host.
class DesktopHostTest : public testing::Test, public Object, protected HeadlessEngine {
protected:
    DesktopHostTest() { Restart(); }

    /// Starts again on the same data folder, as the player with this device.
    void Restart(const std::string& device = "first", const std::string& settings = "{}") {
        // Both files are written before the new host exists, so that it starts with them. The
        // default "{}" also clears the settings of an earlier Restart. The old host has to go
        // before the engine it was given is restarted, and the bridge prefab comes after the new
        // host and before the calls to Sdk().
        DataFolder::Write("device_id", device);
        DataFolder::Write("settings.json", settings);
        m_Host.reset();
        RestartEngine(60);
        m_Host.emplace(GetEngine());
        Instantiate("Prefabs/PlatformBridge");
        Sdk().LoadLanguage();
        Sdk().InitSDKDemoInLoadingScreen();
        Wait(1.5f);
    }

    static ServerCommunication& Client() { return *ServerCommunication::_instance; }

    HttpResponse Post(const std::string& body) {
        HttpResponse response;
        // Goes around the client, so that a test can send any body, even one that is not a valid
        // message. The reply must come within the one frame below, because the callback holds a
        // reference to the local response.
        Http::Send({.url = "https://" + Settings::Current().serverHost + "/v1GameInterface?v=3&c=0", .body = body},
                   {this, [&response](const HttpResponse& reply) { response = reply; }});
        RunFrames(1);
        return response;
    }

    // Optional, so that Restart can destroy and rebuild it. As a member it is also destroyed
    // before the HeadlessEngine base, so the host never outlives its engine.
    std::optional<DesktopHost> m_Host;
};

TEST_F(DesktopHostTest, AVideoTakesTheFocusAndPaysAtItsEnd) {
    const Ref<FocusWatcher> watcher = Node::Create("Watcher")->Add<FocusWatcher>();
    int rewards = 0;
    ASSERT_TRUE(Sdk().HasVideoADS());
    Sdk().ShowVideo("event_slot", 0, {this, [&rewards] { ++rewards; }});
    // Stops just short of the end: no reward at 2.8, one at 3.3.
    Wait(2.8f);
    EXPECT_THAT(TextOf("Title"), HasSubstr("Advertisement"));
    EXPECT_EQ(rewards, 0);
    Wait(0.5f);
    EXPECT_EQ(rewards, 1);
    EXPECT_THAT(watcher->changes, ElementsAre("away for an ad", "back for an ad"));
    ASSERT_TRUE(Sdk().HasVideoADS());

    Sdk().ShowVideo("event_slot", 0, {this, [&rewards] { ++rewards; }});
    Wait(1);
    // Closed after 1, well before the end. The wait of 5 is longer than a whole video, so a reward
    // that was merely late would still be counted; the total stays at 1 from the first video.
    Tap("CloseAd");
    Wait(5);
    EXPECT_EQ(rewards, 1);
    EXPECT_TRUE(Sdk().HasVideoADS() && !Sdk().ADSPlaying() && GetEngine().HasFocus());
}

TEST_F(DesktopHostTest, AnInterstitialFinishesOnceEvenWhenAskedForTwice) {
    int finished = 0;
    // Both requests are made with no frame between them, and only one callback may run.
    for (int press = 0; press < 2; ++press) Sdk().ShowADS(kInterstitialAd, 0, {this, [&finished] { ++finished; }});
    Wait(10);
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(Sdk().HasScreenADS());
}

TEST_F(DesktopHostTest, TheTimeFollowsTheEnginesClock) {
    // 400 days are 34,560,000 seconds, so an answer taken from the machine's own clock would lag
    // by that much and break the limit of 1 second.
    Away(86'400 * 400);
    std::vector<int64_t> errors;
    Client().RequestWebTime(
        {this, [&errors](DateTime time) { errors.push_back((Clock::Now() - time).WholeSeconds()); }}, {});
    RunFrames(6);
    // A single request gives five answers, and each one is checked.
    EXPECT_THAT(errors, testing::AllOf(testing::SizeIs(5), testing::Each(testing::Le(1))));
}

TEST_F(DesktopHostTest, LoginGivesAnAvatarThatOutlastsTheRun) {
    Sdk().setUserInfo("Ada", "");
    std::vector<std::string> names;
    std::string avatarUrl;
    Sdk().FBSignIn({this, [&](int status, std::string name, std::string avatar) {
                        // A failure is noted as a name too, so the comparison with "Ada" proves
                        // the status and that there was exactly one answer.
                        names.push_back(status == 1 ? name : "failed");
                        avatarUrl = avatar;
                    }});
    // The answer must not come from within FBSignIn itself, only once time has passed.
    EXPECT_THAT(names, IsEmpty());
    Wait(1);
    EXPECT_THAT(names, ElementsAre("Ada"));
    EXPECT_THAT(*DataFolder::Read("server/players.json") + *DataFolder::Read("host.log"), Not(HasSubstr("local-")));

    Restart();
    // Uses the address from the run before, which must still lead to the picture although the host
    // has been replaced.
    Node::Create("Loader")->Add<LoadWebImageSave>()->LoadWebImage(avatarUrl);
    RunFrames(1);
    EXPECT_TRUE(LoadWebImageSave::byteToSprite());
}

TEST_F(DesktopHostTest, SeveralPlayersShareRankingsAndInvitesAcrossRestarts) {
    const std::string firstId = Client().UserId();
    const std::pair<const char*, int> players[] = {{"first", 50}, {"second", 80}, {"third", 50}};
    for (const auto& [device, score] : players) {
        // Every player claims to be invited by "first", even "first" itself, which is why three
        // runs make only two invitations.
        Restart(device, R"({"params": {"invitedBy": "first"}})");
        EXPECT_EQ(Client().UserId() == firstId, device == std::string("first"));
        Sdk().setUserInfo(Strings::ToUpper(device), "");
        Client().UploadRankingData_102("0", 2, score);
        // A higher score under another first argument. The 999 must not appear in the rows below,
        // which show only the scores sent with "0" and 2.
        Client().UploadRankingData_102("1", 0, 999);
        RunFrames(1);
    }
    // Back to the first device, so that its own row is the one marked with 1.
    Restart("first");
    Sdk().GetRankData();
    Sdk().GetInviteInfo();
    RunFrames(1);

    std::vector<std::string> rows;
    for (const FriendItemInfo& row : GameDataUtils.rankInfoList) {
        rows.push_back(
            fmt::format("{} {} {} {} {}", row.rankingIndex, row.nickName, row.rankingData, row.buildId, row.isOwn));
    }
    // The two scores of 50 do not share a rank: they take 2 and 3, with FIRST ahead of THIRD.
    EXPECT_THAT(rows, ElementsAre("1 SECOND 80 2 0", "2 FIRST 50 2 1", "3 THIRD 50 2 0"));
    EXPECT_EQ(GameDataUtils.inviteCount, 2) << "nobody invites themselves";
    EXPECT_EQ(GameDataUtils.inviteResultList.at(0).nickName, "SECOND");
}

TEST_F(DesktopHostTest, TheServerRefusesNonsenseAndGoesOn) {
    const auto result = [this](int requestId, const char* device) {
        const JsonObject envelope{{"requestId", requestId}, {"common", JsonObject{{"deviceId", device}}}};
        return ServerProtocol::Decode(Post(ServerProtocol::Encode(envelope)).body).value().GetInt("result");
    };
    // The last body is 4,194,304 characters long, since 2 << 20 is 4 MiB. The requests that follow
    // show that the server still answers after all three.
    for (const std::string& body : {std::string("junk"), std::string("AAAAAAAAAAA="), std::string(2 << 20, 'A')}) {
        EXPECT_FALSE(Post(body).Ok());
    }
    // Without a device id even request 100 is refused, though it is the one that succeeds below
    // for the new device "fixed".
    EXPECT_EQ(result(100, ""), 0);
    for (const int refused : {102, 103, 104, 105, 106}) EXPECT_EQ(result(refused, "stranger"), 0) << refused;
    // A refused request must not create a player on the side.
    EXPECT_THAT(*DataFolder::Read("server/players.json"), Not(HasSubstr("stranger")));
    // These succeed because the fixture's constructor has already started the game as "first".
    for (const int id : {100, 101, 107, 110, 112, 113, 114, 115, 116, 118, 119})
        EXPECT_EQ(result(id, "first"), 1) << id;

    // Request 100 from the device "fixed", made with the gzip, base64 and openssl programs.
    const HttpResponse reply = Post(
        "xyWIHYRSBbJDGsUycPRPeEU/nRR6Oyb0cgXMDCMbBCNXIFY7EpN2jaZyPdkNbPTXJCNQWqwuTwJGrJv/CflquN6/2Op5RdZvJj157e8ZiWExO/"
        "9h"
        "X+P/HjF/fJQiG3m+01gimYuuX2PqUNGBMa5U7u8h2ldOVqkhiomDm8ZSVn95d3w2NEbYR+ugNdBg7MCaUEjqOPxU6xw=");
    // The number 2 follows directly on "first", so neither the refused "stranger" nor the empty id
    // used one up.
    EXPECT_EQ(ServerProtocol::Decode(reply.body).value()["data"]["userId"], "2");
}

TEST_F(DesktopHostTest, ADamagedPlayerFileIsKept) {
    DataFolder::Write("server/players.json", "[{broken");
    Restart();
    // With the file unreadable the numbering starts over at 1, and the old text is set aside under
    // another name instead of being overwritten.
    EXPECT_EQ(Client().UserId(), "1");
    EXPECT_EQ(DataFolder::Read("server/players.json.damaged"), "[{broken");
}

TEST_F(DesktopHostTest, SharingSavesThePictureAndAnswersOnce) {
    std::vector<int> statuses;
    // Two by two pixels of four bytes each make the 16 bytes.
    const Bitmap picture{2, 2, std::vector<uint8_t>(16, 255)};
    // Two equal pictures and two zero bytes that are no picture. Each call is answered once with
    // 1, yet the folder ends up with two files, not three.
    for (const std::string& image : {picture.EncodePng(), picture.EncodePng(), std::string(2, '\0')}) {
        Sdk().ShareToFriend(0, "", "Look!", "", image, "key", {this, [&](int status) { statuses.push_back(status); }});
        RunFrames(3);
    }
    EXPECT_THAT(statuses, ElementsAre(1, 1, 1));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(DataFolder::Root() / "shared"), {}), 2);
    // The card is only shown: it takes no taps, and it is gone after a wait of 5.
    EXPECT_TRUE(Visible("Card/Icon") && !CanTap("Card/Icon"));
    Wait(5);
    EXPECT_FALSE(Visible("Card/Icon"));
}

TEST_F(DesktopHostTest, KeepsABoundedLogWithoutSecrets) {
    Restart("first", R"({"params": {"designEventsSecretKey": "SECRET"}})");
    // Sent before the sign-in, so the score 111 must be missing from the log, while 222, sent
    // after it, must be there.
    Sdk().SendRankingList(1, 111);
    Sdk().SignInGooglePlay();
    Sdk().SendRankingList(1, 222);
    Sdk().SendNotification("hunt", "Title", "Text", 60);
    const std::string log = *DataFolder::Read("host.log");
    EXPECT_THAT(log,
                testing::AllOf(HasSubstr("score [1,222]"), HasSubstr(R"(notification ["hunt","Title","Text",60])")));
    EXPECT_THAT(log, Not(testing::AnyOf(HasSubstr("[1,111]"), HasSubstr("SECRET"))));

    // About 1,000,000 characters against a limit of 524,288 bytes for both files together, so the
    // log has to move on to host.1.log and drop older text.
    for (int i = 0; i < 1000; ++i) Sdk().GADesignEvent_NoKey(std::string(1000, 'e'));
    EXPECT_LE(DataFolder::Read("host.log")->size() + DataFolder::Read("host.1.log")->size(), 512u << 10);
}

TEST_F(DesktopHostTest, OpensOnlyWebAddresses) {
    // The one acceptable address comes first, so that a later one, if it were opened, would
    // replace it as the last opened.
    for (const char* url : {"https://example.org/", "file:///etc/passwd", "--help", "https://a b"})
        Bridge::OpenUrl(url);
    EXPECT_EQ(m_Host->LastOpenedUrl(), "https://example.org/");
}

TEST(DesktopHostRealTimeTest, AnswersWithoutBlockingAndStopsAtOnceInMidRequest) {
    ServiceOptions options = HeadlessEngine::DefaultOptions();
    // Frames no longer wait for the server, so the loop below has to let real time pass by
    // sleeping between them.
    options.waitForRequests = false;
    HeadlessEngine game(options);
    // Held in an optional so that the test can destroy the host while the engine lives on.
    std::optional<DesktopHost> host(std::in_place, game.GetEngine());
    Instantiate("Prefabs/PlatformBridge");
    int answers = 0;
    const auto askTime = [&answers] {
        // A plain TEST has no Object that could own the callback.
        ServerCommunication::_instance->RequestWebTime(Callback<DateTime>::Unowned([&answers](DateTime) { ++answers; }),
                                                       {});
    };

    askTime();
    // The server answers on threads of its own; only a fault makes it take this long, however busy the machine.
    for (const auto end = std::chrono::steady_clock::now() + 120s;
         answers < 5 && std::chrono::steady_clock::now() < end;) {
        game.RunFrames(1);
        std::this_thread::sleep_for(5ms);
    }
    EXPECT_EQ(answers, 5);

    askTime();
    // Puts the new request under way without waiting for its answers, so that the host is
    // destroyed in the middle of it.
    game.RunFrames(1);
    const auto start = std::chrono::steady_clock::now();
    host.reset();
    EXPECT_LT(std::chrono::steady_clock::now() - start, 3s) << "the server's own timeouts are 5 s";
}
