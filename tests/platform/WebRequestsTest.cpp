/*
 * Checks two users of the web: the clock that asks several sites for the time, and the loader that
 * fetches and stores the player's picture. The time tests describe their sites in a short string,
 * send one or more requests and read everything the callers heard from m_Heard, in order. The
 * picture tests look at both results of a load, the sprite on the Image and the file in the data
 * folder.
 */
#include "engine/core/Device.h"
#include "engine/ui/Image.h"
#include "platform/PlatformFixture.h"
#include "platform/web/LoadWebImageSave.h"
#include "state/GameDataUtils.h"

using testing::IsEmpty;

class WebTimeTest : public PlatformFixture, public Object {
protected:
    /// One letter for each site: d has a date, e an error status and a date, n no date, x a bad one, - no connection.
    void UseSites(std::string_view sites) {
        RestartEngine(0);
        // The device clock is far from the sites' date and its zone is two hours ahead, so 9:00
        // GMT is heard as 11 and cannot be confused with local time.
        Clock::UseVirtual(DateTime(2020, 1, 1), TimeSpan::FromHours(2));
        m_Server.Answer([](const HttpRequest& request) {
            HttpResponse response{.status = request.url == "/e" ? 503 : 200};
            if (request.url != "/n") {
                response.headers = {{"date", request.url == "/x" ? "soon" : "Mon, 02 Mar 2026 09:00:00 GMT"}};
            }
            return response;
        });
        for (const char site : sites) {
            // The dash stands for a local port where nothing is expected to listen, so the
            // connection itself fails.
            Settings::Current().timeProbes.push_back(site == '-' ? "http://127.0.0.1:1/"
                                                                 : m_Server.ServeLocally() + "/" + site);
        }
        CreateBridge();
        m_Heard.clear();
    }

    void Request(std::string caller = "") {
        Client().RequestWebTime({this, [this, caller](DateTime time) { m_Heard += caller + time.ToString("HH "); }},
                                {this, [this, caller] { m_Heard += caller + "failed "; }});
    }

    std::string m_Heard;
};

TEST_F(WebTimeTest, GivesEveryTimeOrOneFailure) {
    // An error status with a date still gives a time, as "----e" shows. Failures are reported only
    // when no site has given a time, and then once for all five.
    const std::pair<const char*, const char*> cases[] = {
        {"ddddd", "11 11 11 11 11 "}, {"----e", "11 "},     {"d-nx-", "11 "},
        {"-----", "failed "},         {"nnxxn", "failed "}, {"n----", "failed "}};
    for (const auto& [sites, heard] : cases) {
        UseSites(sites);
        Request();
        RunFrames(10);
        EXPECT_EQ(m_Heard, heard) << sites;
    }
}

TEST_F(WebTimeTest, RunsKeepApartAndDeliverOneAnswerAFrame) {
    UseSites("dd---");
    Request("a");
    Request("b");
    // One frame delivers one answer, so only the first caller has been served when the third joins
    // in. Two good sites and three callers could give six answers; five are heard.
    RunFrames(1);
    EXPECT_EQ(m_Heard, "a11 ");
    Request("c");  // the first caller has its time, so its second answer is dropped; the second still waits for one
    RunFrames(10);
    EXPECT_EQ(m_Heard, "a11 b11 b11 c11 c11 ");
}

TEST_F(WebTimeTest, AsksNobodyWhenOfflineOrInATestBuild) {
    UseSites("ddddd");
    Device::SetNetworkReachable(false);
    Request();
    m_Host.answers.Set("kk", true);
    // The changed answer takes effect through this call. The network is still off, yet the request
    // now succeeds with the device's own time, midnight plus two hours.
    Sdk().initSupervisor();
    Request();
    RunFrames(5);
    EXPECT_EQ(m_Heard, "failed 02 ");
    EXPECT_THAT(m_Server.TakeRequests(), IsEmpty());
}

class AvatarTest : public PlatformFixture {
protected:
    // The answer is set before the load starts, and one frame is enough to finish it.
    void Load(const HttpResponse& response) {
        m_Server.Answer(response);
        m_Loader->LoadWebSprite(m_Server.ServeLocally() + "/me", m_Image);
        RunFrames(1);
    }

    const Bitmap m_Picture{3, 2, std::vector<uint8_t>(3 * 2 * 4, 255)};
    Ref<LoadWebImageSave> m_Loader = Node::Create("Loader")->Add<LoadWebImageSave>();
    Ref<Image> m_Image = Node::Create("Avatar")->Add<Image>();
};

TEST_F(AvatarTest, StoresOnlyPicturesAndOnlyInTheDataFolder) {
    EXPECT_EQ(LoadWebImageSave::ImagePath(), "PlayerMessageIcon.png");
    // The name tries to climb out of the folder and, at over 400 characters, exceeds the common
    // limit of 255 for a file name. The stored file must still lie directly in the data folder.
    GameDataUtils.FbUserNameStr = "/../../" + std::string(400, 'x');
    Load({.status = 200, .body = "not a picture"});
    Load({.status = 404, .body = m_Picture.EncodePng()});
    // The picture at the front would decode, so only the size of the 3 MiB behind it can be the
    // reason to refuse.
    Load({.status = 200, .body = m_Picture.EncodePng() + std::string(3 << 20, ' ')});
    EXPECT_FALSE(m_Image->GetSprite() || LoadWebImageSave::byteToSprite());

    Load({.status = 200, .body = m_Picture.EncodeJpeg()});
    EXPECT_EQ(m_Image->GetSprite().Size(), (Vec2{3, 2}));
    EXPECT_EQ(DataFolder::PathOf(LoadWebImageSave::ImagePath())->parent_path(), DataFolder::Root());
    // The picture came as JPEG but is stored as PNG, whose signature has these letters in its
    // second to fourth bytes.
    EXPECT_EQ(DataFolder::Read(LoadWebImageSave::ImagePath())->substr(1, 3), "PNG");
}

TEST_F(AvatarTest, TheImageMayBeGoneWhenThePictureComes) {
    m_Image->GetNode()->Destroy();
    RunFrames(1);
    Load({.status = 200, .body = m_Picture.EncodePng()});
    // The picture is stored even though there is no longer an Image to show it.
    EXPECT_TRUE(LoadWebImageSave::byteToSprite());
}
