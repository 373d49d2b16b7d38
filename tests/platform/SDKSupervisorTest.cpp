/*
 * Drives the bridge object from both sides, through calls on Sdk() and through messages posted as
 * the host's SDK would, and compares the resulting host calls, server requests, callbacks and
 * GameDataUtils values. Start() usually comes first, because it drops the traffic of the start-up
 * and leaves only what the test itself causes. A server reply has to be set before the message or
 * call that needs it, since the frames run straight afterwards deliver it. Callbacks leave text in
 * m_Notes, where order and number matter as much as content.
 */
#include "engine/core/Device.h"
#include "engine/storage/Preferences.h"
#include "framework/events/CEventMonitor.h"
#include "framework/loop/LogicScheduler.h"
#include "platform/PlatformFixture.h"
#include "state/GameDataUtils.h"

using testing::ElementsAre;
using testing::IsEmpty;

// Object is a base so that the fixture can itself be the owner that a Callback is built with.
class SDKSupervisorTest : public PlatformFixture, public Object {
protected:
    // The text is captured by value, because the callback runs long after the argument of Note is
    // gone.
    Callback<> Note(std::string what) {
        return {this, [this, what] { m_Notes.push_back(what); }};
    }

    // Grows in the order in which callbacks ran, so an extra or early callback fails an
    // ElementsAre as surely as a missing one.
    std::vector<std::string> m_Notes;
};

// The end of every advertisement that covered the game asks for an offline check, and what it pays waits for it.
TEST_F(SDKSupervisorTest, AVideoPaysOnlyWithItsRewardAndOnlyOnceTheTimeThatItCoveredIsChecked) {
    Start();
    std::vector<Callback<>> checks;
    // The check is kept instead of being answered at once, which opens a gap between the end of
    // the video and its payment that the test can look into.
    Sdk().SetUpExtraVedioCb({this, [this, &checks](Callback<> then) {
                                 m_Notes.push_back("check");
                                 checks.push_back(std::move(then));
                             }});
    const auto answerChecks = [&checks] {
        // The exchange empties the list before the first callback runs, so no check is answered
        // twice and a callback that asks for a new check does not disturb the loop.
        for (const Callback<>& then : std::exchange(checks, {})) then();
    };
    SdkSays({{"msgType", 0}, {"adType", 2}, {"hasAd", 1}});
    EXPECT_TRUE(Sdk().HasVideoADS() && !Sdk().HasScreenADS());

    Sdk().ShowVideo("event_slot", 1, Note("reward"));
    EXPECT_THAT(m_Host.calls, ElementsAre(R"(pp["event_slot"])", R"(cc["{\"adType\":2,\"adPlace\":1}"])"));
    // Showing the video uses up its availability; a new message with hasAd would have to announce
    // the next one.
    EXPECT_FALSE(Sdk().HasVideoADS());
    // A reward message with 0 does not end the video. It counts as playing until the message of
    // type 2 arrives.
    SdkSays({{"msgType", 1}, {"reward", 0}});
    EXPECT_TRUE(Sdk().ADSPlaying());
    SdkSays({{"msgType", 2}, {"adType", 2}, {"adPlayStatus", 0}});
    EXPECT_FALSE(Sdk().ADSPlaying());
    answerChecks();
    EXPECT_THAT(m_Notes, ElementsAre("check")) << "closed early: the time is checked, and nothing is paid";

    m_Notes.clear();
    Sdk().ShowVideo("event_slot", 1, Note("reward"));
    SdkSays({{"msgType", 1}, {"reward", 1}});
    SdkSays({{"msgType", 2}, {"adType", 2}, {"adPlayStatus", 0}});
    EXPECT_FALSE(Sdk().ADSPlaying());
    // The reward has been granted and the video is closed, but the check is still open, so the
    // callback has not run.
    EXPECT_THAT(m_Notes, ElementsAre("check"));
    // The first video has had its check answered by now and still counts for nothing, since it
    // brought no reward.
    EXPECT_EQ(GameDataUtils.TotalAdsCount, 0);
    answerChecks();
    Sdk().ShowADS(kVideoAd, 0);
    SdkSays({{"msgType", 1}, {"reward", 1}});
    answerChecks();
    Sdk().ShowADS(kInterstitialAd, 0, Note("closed"));
    SdkSays({{"msgType", 2}, {"adType", 1}, {"adPlayStatus", 0}});
    // The same closing message comes a second time, yet "closed" may appear in the notes only
    // once.
    SdkSays({{"msgType", 2}, {"adType", 1}, {"adPlayStatus", 0}});
    answerChecks();
    EXPECT_THAT(m_Notes, ElementsAre("check", "reward", "check", "check", "closed"));
    EXPECT_EQ(GameDataUtils.TotalAdsCount, 2);
}

TEST_F(SDKSupervisorTest, WorksWithoutAHost) {
    // The prefab is created directly because CreateBridge would install the scripted host.
    Instantiate("Prefabs/PlatformBridge");
    Sdk().InitSDKDemoInLoadingScreen();
    Sdk().ShowVideo("event_slot", 0, Note("reward"));
    Wait(2);
    // No host can report the end of this video, so the playing state must clear without a closing
    // message.
    EXPECT_FALSE(Sdk().ADSPlaying());
    // The scripted host would have answered "device"; without one the identifier comes from the
    // device itself.
    EXPECT_EQ(Sdk().GetDeviceId(), Device::UniqueIdentifier());
    EXPECT_TRUE(Sdk().IsShowReview() && Sdk().GetGameType() && !Sdk().isTest());
}

TEST_F(SDKSupervisorTest, LoginTakesItsProfileFromTheServer) {
    Start();
    // One registration serves all four messages below, the failed ones included.
    Sdk().FBSignIn({this, [this](int status, std::string name, std::string avatar) {
                        m_Notes.push_back(fmt::format("{} {} {}", status, name, avatar));
                    }});
    // 1LL << 40 is 1099511627776, which does not fit in 32 bits, so the expiry time must stay a
    // 64-bit number all the way into the request.
    const JsonObject success{
        {"msgType", 4}, {"status", 1}, {"data", JsonObject{{"accessToken", "t"}, {"expiresTime", 1LL << 40}}}};
    ServerReplies(R"({"result":1,"data":{"nickName":"Ada","headImgUrl":"url"}})");
    SdkSays(success);
    EXPECT_THAT(TakeSent(), ElementsAre(R"(104{"type":1,"accessToken":"t","expiresTime":1099511627776})"));
    // From here a refusing server, a status other than 1 and a success without data each end
    // alike: status 0 with no name and no avatar, which the format prints as a 0 and two spaces.
    ServerReplies({{"result", 0}});
    SdkSays(success);
    SdkSays({{"msgType", 4}, {"status", 2}});
    SdkSays({{"msgType", 4}, {"status", 1}});
    EXPECT_THAT(m_Notes, ElementsAre("1 Ada url", "0  ", "0  ", "0  "));
}

// The profile that a sign-in binds is made of the name that the server keeps, so a server that has not taken it since
// the start is told it first.
TEST_F(SDKSupervisorTest, ASignInTellsTheServerThePlayersNameFirstUntilItHasTakenIt) {
    Start();
    GameDataUtils.myDefaultName = "Ada";
    Sdk().FBSignIn({this, [](int, std::string, std::string) {}});
    const JsonObject success{
        {"msgType", 4}, {"status", 1}, {"data", JsonObject{{"accessToken", "t"}, {"expiresTime", 5}}}};
    constexpr char kName[] = R"(101{"nickname":"Ada","headImgUrl":""})";
    constexpr char kBind[] = R"(104{"type":1,"accessToken":"t","expiresTime":5})";
    // This answer refuses the name as well as the binding. The binding is still sent after the
    // refused name, and the name remains due for the next sign-in.
    ServerReplies({{"result", 0}});
    SdkSays(success);
    // Two requests follow one another here, so the frames that SdkSays runs are extended by two
    // more.
    RunFrames(2);
    EXPECT_THAT(TakeSent(), ElementsAre(kName, kBind));
    ServerReplies({{"result", 1}});
    SdkSays(success);
    RunFrames(2);
    EXPECT_THAT(TakeSent(), ElementsAre(kName, kBind)) << "the name was refused";
    // The server accepted the name in the round before, so only the binding goes out and no extra
    // frames are needed.
    SdkSays(success);
    EXPECT_THAT(TakeSent(), ElementsAre(kBind));
}

TEST_F(SDKSupervisorTest, OnlyARankingWithRowsReplacesTheLast) {
    Start();
    Events::AddEventListener("RefreshRank", {this, [this] { m_Notes.push_back("refresh"); }});
    Events::AddEventListener("HideConnectMask", {this, [this] { m_Notes.push_back("hide"); }});
    // The first reply has two rows, the second of them marked as the player's own, which also
    // fills myInfo with its 40. The other two replies, with an empty list and with no data at all,
    // must leave both results standing.
    for (const char* reply : {R"({"result":1,"data":{"rankingData":{"data":[{"rankingIndex":1,"nickName":"Ada"},
                                  {"rankingIndex":1,"nickName":"Me","rankingData":40,"isOwn":1}]}}})",
                              R"({"result":1,"data":{"rankingData":{"data":[]}}})", R"({"result":1})"}) {
        ServerReplies(reply);
        Sdk().GetRankData();
        RunFrames(1);
        EXPECT_EQ(GameDataUtils.rankInfoList.size(), 2u);
        EXPECT_EQ(GameDataUtils.myInfo.rankingData, 40);
        // The notes are not cleared between passes, so one refresh and one hide must do for all
        // three replies.
        EXPECT_THAT(m_Notes, ElementsAre("refresh", "hide"));
    }
}

TEST_F(SDKSupervisorTest, AnIncompleteInviteReplyChangesNothing) {
    Start();
    // A reward row counts only if its id is a key of this table, so the rungs have to exist before
    // the first fetch.
    for (const int rung : {1, 2, 3, 4}) GameDataUtils.rewardItemInfoDict[rung] = {.ID = rung};
    const auto fetch = [this](const JsonValue& info) {
        ServerReplies({{"result", 1}, {"data", JsonObject{{"inviteFriendInfo", info}}}});
        Sdk().GetInviteInfo();
        RunFrames(1);
    };
    // inviteRewardInfo is JSON text inside a string, not a nested array, so it needs a second
    // parse that can fail on its own.
    fetch(JsonObject{{"inviteFriends", JsonArray{JsonObject{{"nickName", "Ada"}}}},
                     {"inviteSize", 1},
                     {"inviteRewardInfo", R"([{"id":4,"canGet":true,"haveGot":false}])"}});
    fetch(nullptr);
    // The size of 9 is readable, but the reward text beside it is not. The count stays at 1
    // because such a reply is refused as a whole.
    fetch(JsonObject{{"inviteSize", 9}, {"inviteRewardInfo", "[broken"}});
    EXPECT_EQ(GameDataUtils.inviteCount, 1);

    // This reply carries no friends list, so the count moves to 2 while Ada and the state of rung
    // 4 stay from the first fetch.
    fetch(JsonObject{{"inviteSize", 2}, {"inviteRewardInfo", ""}});
    EXPECT_EQ(GameDataUtils.inviteCount, 2);
    EXPECT_EQ(GameDataUtils.inviteResultList.at(0).nickName, "Ada");
    EXPECT_TRUE(GameDataUtils.rewardStatusDict.at(4).b_canGet);

    // The reply below names only rung 1 and calls it unclaimed. Rung 1 stays claimed all the same,
    // rung 2 is kept because it was claimed, and rung 3, unclaimed and not named, is dropped,
    // which leaves two.
    GameDataUtils.rewardStatusDict = {{1, {.b_haveGot = true}}, {2, {.b_haveGot = true}}, {3, {.b_canGet = true}}};
    fetch(JsonObject{{"inviteRewardInfo", R"([{"id":1,"canGet":true,"haveGot":false}])"}});
    EXPECT_EQ(GameDataUtils.rewardStatusDict.size(), 2u);
    for (const auto& [id, status] : GameDataUtils.rewardStatusDict) {
        EXPECT_TRUE(status.b_haveGot && !status.b_canGet) << "a claimed rung stays claimed";
    }
}

TEST_F(SDKSupervisorTest, InviteRewardsTakeOnlyRowsThatNameARung) {
    Start();
    for (const int rung : {1, 2}) GameDataUtils.rewardItemInfoDict[rung] = {.ID = rung};
    const auto fetch = [this](const char* rewards) {
        ServerReplies(
            {{"result", 1}, {"data", JsonObject{{"inviteFriendInfo", JsonObject{{"inviteRewardInfo", rewards}}}}}});
        Sdk().GetInviteInfo();
        RunFrames(1);
        std::vector<std::string> states;
        for (const auto& [id, status] : GameDataUtils.rewardStatusDict) {
            // Writes the rung and then the two flags as digits: "1 10" is rung 1, ready to be
            // taken and not yet taken.
            states.push_back(fmt::format("{} {:d}{:d}", id, status.b_canGet, status.b_haveGot));
        }
        return states;
    };
    EXPECT_THAT(fetch(R"([{"id":1,"canGet":true,"haveGot":false}])"), ElementsAre("1 10"));
    // The rows fail in different ways: not an object, no id, an id of 9 that the table lacks, and
    // a bare array or string holding a plausible number.
    for (const char* rubbish : {"[5,null]", R"([{"canGet":true}])", R"([{"id":9,"canGet":true}])", R"([[2],"2"])"}) {
        EXPECT_THAT(fetch(rubbish), ElementsAre("1 10")) << rubbish << ": nothing usable, so nothing changes";
    }
    // One good row is enough to replace the states: rung 1 is no longer listed and goes, and the
    // missing haveGot of rung 2 reads as false.
    EXPECT_THAT(fetch(R"([5,null,{"id":2,"canGet":true},{"id":0},"x"])"), ElementsAre("2 10"));
}

TEST_F(SDKSupervisorTest, CountsDaysFromAValidBirthDay) {
    // Stored before Start, because it is the start-up that replaces an unreadable date.
    Preferences::SetString("birthDay", "2026xx99");
    Start();
    EXPECT_EQ(Preferences::GetString("birthDay"), "20260302");
    Sdk().SetCaculateDayAction({this, [this](int days) { m_Notes.push_back(std::to_string(days)); }});
    // Counted from 2 March, the first moment of 3 March is not yet a new day, but one second later
    // it is day 1. Five o'clock is still day 1 and is not reported again, and 9 March gives 9 - 2
    // = 7.
    for (const DateTime now :
         {DateTime(2026, 3, 3), DateTime(2026, 3, 3, 0, 0, 1), DateTime(2026, 3, 3, 5), DateTime(2026, 3, 9)}) {
        Clock::UseVirtual(now);
        Sdk().caculatePlayer7Day();
        EXPECT_EQ(Preferences::HasKey("CurrentDay"), now > DateTime(2026, 3, 3));
    }
    EXPECT_THAT(m_Notes, ElementsAre("1", "7"));
}

TEST_F(SDKSupervisorTest, NamesDesignEventsByTheTable) {
    Start();
    // A listed event takes its KeyValue as the name and gets its arguments appended with colons.
    // An unlisted one goes out under its own key, without its arguments.
    GameDataUtils.statisticsDatas["known"].KeyValue = "shop:buy";
    Sdk().GADesignEvent("known", {"a", "2"});
    Sdk().GADesignEvent("unknown", {"dropped"});
    EXPECT_THAT(m_Host.calls, ElementsAre(R"(designEvents.add["shop:buy:a:2"])", R"(designEvents.add["unknown"])"));
}

TEST_F(SDKSupervisorTest, UploadsTheRankingOnceAMinute) {
    Start();
    int frame = 0;
    LogicScheduler scheduler(frame);
    Sdk().LoopSendCurrentMapProductionLev();
    // Only the scheduler is stepped here, for 150 seconds' worth of frames. Three uploads fit if
    // the first comes near the start and the others a minute apart, at about 0, 60 and 120
    // seconds.
    for (; frame < 150 * kFramesPerSecond; ++frame) scheduler.OnLoginLoop();
    RunFrames(1);
    EXPECT_THAT(TakeSent(),
                testing::AllOf(testing::SizeIs(3), testing::Each(testing::StartsWith(R"(102{"rankingName":"0")"))));
}
