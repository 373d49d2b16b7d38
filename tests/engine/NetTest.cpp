/*
 * Tests the codecs, the HTTP client and the message bridge against fixed texts and a local
 * scripted server. Replies and messages come through callbacks when a frame begins or Http::Poll
 * runs, so a test sends first, lets a frame or a poll pass, and then looks at what its callback
 * stored. The callbacks are unowned and write to locals by reference, so those locals have to live
 * until the delivery.
 */
#include <gmock/gmock.h>

#include <openssl/ssl.h>

#include <future>
#include <mutex>
#include <set>

#include "engine/net/Bridge.h"
#include "engine/net/Codecs.h"
#include "engine/net/Http.h"
#include "support/ScriptedServer.h"
#include "support/TestServices.h"

using testing::ElementsAre;

// The fixed texts were made with the gzip, base64 and openssl programs.
TEST(CodecsTest, AgreesWithOtherPrograms) {
    EXPECT_EQ(Codecs::ToBase64(Codecs::DesEncrypt("Tillhold", "Qm2pLw9Z")), "erGUTeJ7jf5QSOo4/FTrHA==");
    EXPECT_EQ(Codecs::Gunzip(*Codecs::FromBase64("H4sIAAAAAAAAA6tW\nSlSyMqwFAK+sG1YHAAAA"), 100), R"({"a":1})");
    // Lengths 0 to 3 cover an empty text and then two, one and no padding signs.
    for (const char* text : {"", "a", "ab", "abc"}) EXPECT_EQ(Codecs::FromBase64(Codecs::ToBase64(text)), text);
}

TEST(CodecsTest, MalformedInputGivesNothing) {
    // In order: a length that is no multiple of four, three padding signs, padding inside a group,
    // text after the padding, and two texts with characters outside the alphabet.
    for (const char* bad : {"abc", "a===", "ab=c", "YQ==YQ==", "ab!d", "YWJj----"}) {
        EXPECT_FALSE(Codecs::FromBase64(bad)) << bad;
    }
    // These 16 bytes fill two DES blocks and the padding adds a third. A cut at 16 therefore falls
    // on a block boundary but has lost the padding, 7 is not a whole block, and 0 is no block at
    // all.
    const std::string cipher = Codecs::DesEncrypt("sixteen letters!", "12345678");
    for (const size_t length : {0, 7, 16}) EXPECT_FALSE(Codecs::DesDecrypt(cipher.substr(0, length), "12345678"));

    const std::string packed = Codecs::Gzip(std::string(100'000, 'x'));
    EXPECT_EQ(Codecs::Gunzip(packed, 100'000)->size(), 100'000u);
    // The limit is on the unpacked size. One byte too many refuses the whole text instead of
    // cutting it short.
    EXPECT_FALSE(Codecs::Gunzip(packed, 99'999));
    EXPECT_FALSE(Codecs::Gunzip(packed.substr(0, packed.size() - 1), 100'000));
    EXPECT_FALSE(Codecs::Gunzip("plain", 100));
}

class HttpTest : public testing::Test {
protected:
    HttpResponse Fetch(HttpRequest request) {
        // Stays in place if the frame brings no reply, which tells that case from a reply without
        // a body.
        HttpResponse result{.error = "never answered"};
        request.caFile = m_Server.CaFile();
        Http::Send(request, Callback<const HttpResponse&>::Unowned([&](const HttpResponse& reply) { result = reply; }));
        m_Services->BeginFrame();
        return result;
    }

    TestServices m_Services;
    ScriptedServer m_Server;
};

TEST_F(HttpTest, FollowsRedirectsToTheWebOnly) {
    // The file is really there, so a failed fetch comes from its scheme and not from a missing
    // file.
    DataFolder::Write("secret", "secret");
    const std::string file = "file://" + (DataFolder::Root() / "secret").string();
    m_Server.Answer([file](const HttpRequest& request) -> HttpResponse {
        if (request.url == "/end") return {.status = 200, .headers = {{"X-Page", "end"}}, .body = "done"};
        return {.status = 302, .headers = {{"X-Page", "start"}, {"Location", request.url == "/web" ? "/end" : file}}};
    });
    const HttpResponse reply = Fetch({.url = m_Server.Url("/web")});
    EXPECT_EQ(reply.body, "done");
    // Both replies carry X-Page, so this shows that the last reply's headers are the ones kept,
    // and that names are looked up without regard to case.
    EXPECT_EQ(reply.Header("x-page"), "end");
    EXPECT_FALSE(Fetch({.url = m_Server.Url("/file")}).Ok());
    EXPECT_FALSE(Fetch({.url = file}).Ok());
}

TEST_F(HttpTest, BoundsTheSize) {
    m_Server.Answer({.status = 200, .body = std::string(1000, 'x')});
    EXPECT_TRUE(Fetch({.url = m_Server.Url("/"), .maxBytes = 1000}).Ok());
    EXPECT_FALSE(Fetch({.url = m_Server.Url("/"), .maxBytes = 999}).Ok());
}

TEST_F(HttpTest, ASilentServerBlocksNoFrameAndTimesOut) {
    std::promise<void> release;
    // A shared future can be copied along with the handler and waited on more than once.
    m_Server.Answer([released = release.get_future().share()](const HttpRequest&) {
        released.wait();
        return HttpResponse{.status = 200};
    });
    std::vector<bool> outcomes;
    Http::Send(
        {.url = m_Server.Url("/"), .timeoutSeconds = 0.5f, .caFile = m_Server.CaFile()},
        Callback<const HttpResponse&>::Unowned([&](const HttpResponse& reply) { outcomes.push_back(reply.Ok()); }));
    // Poll(false) returns while the request is still in flight. Poll(true) waits for it to end,
    // which here is the timeout, as the handler is released only afterwards.
    Http::Poll(false);
    EXPECT_EQ(Http::InFlight(), 1u);
    Http::Poll(true);
    release.set_value();
    EXPECT_THAT(outcomes, ElementsAre(false));
}

/// The curves that the local server's handshakes agreed on.
struct Curves {
    static void Note(const SSL* connection, int where, int) {
        // The argument is a set of flags, and the group is settled only when the handshake is
        // done.
        if (!(where & SSL_CB_HANDSHAKE_DONE)) return;
        const std::scoped_lock lock(mutex);
        agreed.insert(SSL_get_negotiated_group(const_cast<SSL*>(connection)));
    }
    static inline std::mutex mutex;
    static inline std::set<int> agreed;
};

// A time check sends five probes to the local server, each a connection of its own, as the frame that answers it comes.
TEST(LocalServerTest, ItsConnectionsAfterTheFirstResumeASessionOnAQuickCurve) {
    TestServices services;
    ScriptedServer server;
    const std::string local = server.ServeLocally();
    // Has to be in place before the first probe, or that handshake would go unnoted.
    SSL_CTX_set_info_callback(server.TlsContext(), &Curves::Note);
    constexpr int kProbes = 5;
    int answered = 0;
    for (int check = 0; check < 2; ++check) {
        for (int probe = 0; probe < kProbes; ++probe) {
            Http::Send({.url = local + "/time"}, Callback<const HttpResponse&>::Unowned(
                                                     [&](const HttpResponse& reply) { answered += reply.Ok(); }));
        }
        services->BeginFrame();
    }
    EXPECT_EQ(answered, 2 * kProbes);
    EXPECT_EQ(SSL_CTX_sess_accept_good(server.TlsContext()), 2 * kProbes);
    // Two rounds of five make ten handshakes. The first has no session to resume, which leaves
    // nine.
    EXPECT_EQ(SSL_CTX_sess_hits(server.TlsContext()), 2 * kProbes - 1) << "of the handshakes, those that resumed";
    const std::scoped_lock lock(Curves::mutex);
    EXPECT_THAT(Curves::agreed, testing::IsSubsetOf({NID_X25519, NID_X9_62_prime256v1}));
}

TEST(HttpDateTest, ReadsWhatItWrites) {
    EXPECT_EQ(Http::FormatDate(DateTime(2026, 3, 2, 9)), "Mon, 02 Mar 2026 09:00:00 GMT");
    EXPECT_EQ(Http::ParseDate("Mon, 02 Mar 2026 09:00:00 GMT"), DateTime(2026, 3, 2, 9));
    for (const char* bad : {"", "yesterday", "12"}) EXPECT_FALSE(Http::ParseDate(bad)) << bad;
}

TEST(BridgeTest, MessagesWaitForAReceiverAndAFrame) {
    TestServices services;
    std::vector<std::string> received;
    Bridge::Post({{"n", 1}});
    services->BeginFrame();
    Bridge::SetReceiver(Callback<const std::string&>::Unowned([&](const std::string& message) {
        received.push_back(message);
        // Posted while a message is being delivered, this one has to wait for a later frame, so
        // the list below holds only the first.
        Bridge::Post({{"n", 2}});
    }));
    services->BeginFrame();
    EXPECT_THAT(received, ElementsAre(R"({"n":1})"));
}
