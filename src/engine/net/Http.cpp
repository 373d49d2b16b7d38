/*
 * Runs web requests over one libcurl multi handle, which moves on when Poll is called. Send queues
 * a Transfer; Poll starts it, lets libcurl call back with headers and body, and has Progress mark
 * it finished. Poll then takes finished transfers out of the queue and delivers their replies, so
 * a failure reaches the caller the same way as an answer. Requests to the local server's name get
 * a route, certificate, sessions and timeout of their own. The queue and the handles are shared
 * without locks, and Close has to take them down in order.
 */
#include "engine/net/Http.h"

#include <curl/curl.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>

#include <algorithm>
#include <list>
#include <memory>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"

// When a header came more than once, the first one counts.
std::optional<std::string> HttpResponse::Header(std::string_view name) const {
    for (const auto& [key, value] : headers) {
        if (Strings::ToLower(key) == Strings::ToLower(name)) return value;
    }
    return std::nullopt;
}

namespace Http {
namespace {

constexpr const char* kProtocols = "http,https";
constexpr long kMaxRedirects = 5;
constexpr size_t kMaxHeaders = 200;
constexpr int kWaitSliceMilliseconds = 100;

/// Both ends of a connection to the local server are in this process, and its certificate is on P-256, so its key
/// exchange takes the quick curves whatever the system's settings prefer: on P-384 the five probes of a time check,
/// each a connection of its own, cost the main thread 25 to 40 ms more.
constexpr const char* kLocalKeyExchange = "X25519:P-256";

/// It only fails to answer in time when our own frames stall, as they do while the game loads.
constexpr float kLocalTimeoutSeconds = 30;

struct LocalServer {
    std::string name;
    int port = 0;
    std::string certificate;
};

LocalServer g_LocalServer;
/// The local server's TLS sessions, so that a connection after the first resumes one and skips its certificate.
CURLSH* g_LocalSessions = nullptr;

/// Null on a connection without TLS.
const X509* PeerCertificate(CURL* easy) {
    const curl_tlssessioninfo* session = nullptr;
    curl_easy_getinfo(easy, CURLINFO_TLS_SSL_PTR, &session);
    // The pointer's type depends on the TLS library, so it is cast to SSL only for OpenSSL. The
    // certificate returned is borrowed from the connection and must not be freed or kept.
    if (!session || session->backend != CURLSSLBACKEND_OPENSSL || !session->internals) return nullptr;
    return SSL_get0_peer_certificate(static_cast<const SSL*>(session->internals));
}

/// Looks in the form "CN=Name, O=Company, C=US".
bool NameContains(const X509_NAME* name, std::string_view part) {
    const std::unique_ptr<BIO, int (*)(BIO*)> buffer(BIO_new(BIO_s_mem()), BIO_free);
    X509_NAME_print_ex(buffer.get(), name, 0, ASN1_STRFLGS_UTF8_CONVERT | XN_FLAG_SEP_CPLUS_SPC | XN_FLAG_DN_REV);
    char* text = nullptr;
    // The text lies in the buffer without a terminator, so its length is needed, and it lasts as
    // long as the buffer.
    const long length = BIO_get_mem_data(buffer.get(), &text);
    return Strings::Contains({text, static_cast<size_t>(length)}, part);
}

/// One request on its way. libcurl keeps its address, so it never moves.
class Transfer {
public:
    Transfer(CURLM* multi, HttpRequest request, Callback<const HttpResponse&> onReply)
        : m_Multi(multi), m_Request(std::move(request)), m_OnReply(std::move(onReply)) {}
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    ~Transfer() {
        // The handle has to leave the multi handle before it is freed. The lists go last, because
        // libcurl uses them without a copy.
        curl_multi_remove_handle(m_Multi, m_Easy);
        curl_easy_cleanup(m_Easy);
        curl_slist_free_all(m_Headers);
        curl_slist_free_all(m_Route);
    }

    const CURL* Handle() const { return m_Easy; }
    bool IsFinished() const { return m_Finished; }

    /// Does nothing the second time.
    void Start() {
        if (std::exchange(m_Started, true)) return;
        if (!IsWebUrl(m_Request.url)) {
            Finish(CURLE_UNSUPPORTED_PROTOCOL);
            return;
        }
        SetUpRequest();
        // The slash ends the host, so the name "local" does not match "localhost".
        if (g_LocalServer.port != 0 && m_Request.url.starts_with("https://" + g_LocalServer.name + "/")) {
            SetUpLocalServer();
        } else {
            SetUpTrust();
        }
        SetUpResponse();
        // A handle that was not added gets no message from libcurl, and a waiting Poll would never
        // see it finish.
        if (curl_multi_add_handle(m_Multi, m_Easy) != CURLM_OK) Finish(CURLE_FAILED_INIT);
    }

    void Finish(CURLcode result) {
        long status = 0;
        curl_easy_getinfo(m_Easy, CURLINFO_RESPONSE_CODE, &status);
        m_Response.status = static_cast<int>(status);
        // A text set by a callback says more than libcurl's, which would just report an aborted
        // transfer, so it is kept.
        if (result != CURLE_OK && m_Response.error.empty()) m_Response.error = curl_easy_strerror(result);
        m_Finished = true;
    }

    void Deliver() const { m_OnReply(m_Response); }

private:
    template <class Value>
    void Set(CURLoption option, Value value) {
        // The call is variadic and converts nothing: a number has to arrive as long, or as
        // curl_off_t for a _LARGE option.
        curl_easy_setopt(m_Easy, option, value);
    }

    void SetUpRequest() {
        Set(CURLOPT_URL, m_Request.url.c_str());
        Set(CURLOPT_PROTOCOLS_STR, kProtocols);
        Set(CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
        Set(CURLOPT_FOLLOWLOCATION, long{m_Request.followRedirects});
        Set(CURLOPT_MAXREDIRS, kMaxRedirects);
        SetTimeout(m_Request.timeoutSeconds);
        Set(CURLOPT_NOSIGNAL, 1L);
        Set(CURLOPT_QUICK_EXIT, 1L);  // or a timeout would wait for a name look-up that hangs
        if (Strings::Contains(m_Request.url, "://127.0.0.1:") || Strings::Contains(m_Request.url, "://localhost:")) {
            Set(CURLOPT_NOPROXY, "127.0.0.1,localhost");
        }
        if (m_Request.body) {
            // libcurl does not copy the body but reads it from m_Request, which lives as long as
            // the handle. The size is given, since the body may hold zero bytes; an empty body
            // still makes a POST.
            Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(m_Request.body->size()));
            Set(CURLOPT_POSTFIELDS, m_Request.body->data());
        }
        // An empty value takes the header out; with it, libcurl would hold back a larger body
        // while it waits for "100 Continue".
        m_Headers = curl_slist_append(m_Headers, "Expect:");
        for (const auto& [name, value] : m_Request.headers) {
            m_Headers = curl_slist_append(m_Headers, (name + ": " + value).c_str());
        }
        Set(CURLOPT_HTTPHEADER, m_Headers);
    }

    void SetUpTrust() {
        if (!m_Request.caFile.empty()) {
            Set(CURLOPT_CAINFO, m_Request.caFile.c_str());
            // The default directory of authorities would otherwise count beside the file.
            Set(CURLOPT_CAPATH, nullptr);
        }
        if (!m_Request.issuer.empty()) {
            Set(CURLOPT_PREREQFUNCTION, &Transfer::CheckIssuer);
            Set(CURLOPT_PREREQDATA, this);
        }
    }

    void SetUpLocalServer() {
        curl_blob certificate{g_LocalServer.certificate.data(), g_LocalServer.certificate.size(), CURL_BLOB_COPY};
        Set(CURLOPT_CAINFO_BLOB, &certificate);
        Set(CURLOPT_CAPATH, nullptr);
        // The empty host and port in front match every connection of this transfer, while the
        // URL's name still serves for the certificate check.
        m_Route = curl_slist_append(m_Route, fmt::format("::127.0.0.1:{}", g_LocalServer.port).c_str());
        Set(CURLOPT_CONNECT_TO, m_Route);
        Set(CURLOPT_PROXY, "");
        Set(CURLOPT_SSL_EC_CURVES, kLocalKeyExchange);
        if (!g_LocalSessions) {
            g_LocalSessions = curl_share_init();
            curl_share_setopt(g_LocalSessions, CURLSHOPT_SHARE, CURL_LOCK_DATA_SSL_SESSION);
        }
        Set(CURLOPT_SHARE, g_LocalSessions);
        // Replaces the time set by SetUpRequest, which therefore has to run first.
        SetTimeout(kLocalTimeoutSeconds);
    }

    // libcurl takes zero for no limit, so 0.0004 s, which rounds to 0, becomes 1 ms.
    void SetTimeout(float seconds) { Set(CURLOPT_TIMEOUT_MS, std::max(1L, std::lround(seconds * 1000))); }

    void SetUpResponse() {
        Set(CURLOPT_HEADERFUNCTION, &Transfer::TakeHeader);
        Set(CURLOPT_HEADERDATA, this);
        Set(CURLOPT_WRITEFUNCTION, &Transfer::TakeBody);
        Set(CURLOPT_WRITEDATA, this);
    }

    /// Runs once the connection stands, before anything is sent over it.
    static int CheckIssuer(void* self, char*, char*, int, int) {
        Transfer& transfer = *static_cast<Transfer*>(self);
        const X509* peer = PeerCertificate(transfer.m_Easy);
        // Without TLS there is no certificate and the request is stopped. A certificate whose
        // subject lacks issuerSubject passes whatever its issuer. libcurl asks again for each
        // redirect it follows.
        if (peer && (!NameContains(X509_get_subject_name(peer), transfer.m_Request.issuerSubject) ||
                     NameContains(X509_get_issuer_name(peer), transfer.m_Request.issuer))) {
            return CURL_PREREQFUNC_OK;
        }
        transfer.m_Response.error = "The certificate is not from the expected issuer";
        return CURL_PREREQFUNC_ABORT;
    }

    static size_t TakeHeader(char* data, size_t, size_t size, void* self) {
        HttpHeaders& headers = static_cast<Transfer*>(self)->m_Response.headers;
        const std::string_view line(data, size);
        if (line.starts_with("HTTP/")) {
            headers.clear();  // those of a redirect
        } else if (const size_t colon = line.find(':'); colon != std::string_view::npos) {
            // The first colon splits, so a time such as 09:00 stays whole. Trimming also takes off
            // the line end.
            headers.emplace_back(line.substr(0, colon), Strings::Trim(line.substr(colon + 1)));
        }
        // Any number but the size given makes libcurl fail the transfer; the 201st header of an
        // answer does so.
        return headers.size() <= kMaxHeaders ? size : 0;
    }

    static size_t TakeBody(char* data, size_t, size_t size, void* self) {
        Transfer& transfer = *static_cast<Transfer*>(self);
        // Checked before appending, so the body stays within maxBytes; a reply of just that length
        // passes.
        if (transfer.m_Response.body.size() + size > transfer.m_Request.maxBytes) {
            transfer.m_Response.error = "The reply is too long";
            return 0;
        }
        transfer.m_Response.body.append(data, size);
        return size;
    }

    CURLM* m_Multi;
    CURL* m_Easy = curl_easy_init();
    curl_slist* m_Headers = nullptr;
    curl_slist* m_Route = nullptr;
    HttpRequest m_Request;
    HttpResponse m_Response;
    Callback<const HttpResponse&> m_OnReply;
    bool m_Started = false;
    bool m_Finished = false;
};

/// Made by the first request. It keeps connections open for the next ones.
CURLM* g_Multi = nullptr;
// A list, because its elements stay in place when it grows and when Poll splices them out; libcurl
// holds pointers to them.
std::list<Transfer> g_Transfers;

void Progress() {
    int count = 0;
    curl_multi_perform(g_Multi, &count);
    while (const CURLMsg* message = curl_multi_info_read(g_Multi, &count)) {
        const auto transfer = std::ranges::find(g_Transfers, message->easy_handle, &Transfer::Handle);
        if (message->msg == CURLMSG_DONE && transfer != g_Transfers.end()) transfer->Finish(message->data.result);
    }
}

}  // namespace

void Send(HttpRequest request, Callback<const HttpResponse&> onReply) {
    if (!g_Multi) {
        // Once in the process, although Send makes a new multi handle after Close.
        [[maybe_unused]] static const CURLcode initialised = curl_global_init(CURL_GLOBAL_DEFAULT);
        g_Multi = curl_multi_init();
    }
    g_Transfers.emplace_back(g_Multi, std::move(request), std::move(onReply));
}

bool IsWebUrl(std::string_view url) {
    const size_t schemeEnd = url.find("://");
    if (schemeEnd == std::string_view::npos || schemeEnd + 3 == url.size()) return false;
    const std::string scheme = Strings::ToLower(url.substr(0, schemeEnd));
    return (scheme == "http" || scheme == "https") &&
           std::ranges::none_of(url, [](unsigned char letter) { return letter <= ' '; });
}

std::optional<DateTime> ParseDate(std::string_view text) {
    const time_t seconds = curl_getdate(std::string(text).c_str(), nullptr);
    return seconds < 0 ? std::nullopt : std::optional(DateTime::FromUnixSeconds(seconds));
}

std::string FormatDate(DateTime utc) {
    constexpr const char* kDays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    constexpr const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                       "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    return fmt::format("{}, {:02} {} {} GMT", kDays[utc.DayOfWeek()], utc.Day(), kMonths[utc.Month() - 1],
                       utc.ToString("yyyy HH:mm:ss"));
}

void SetLocalServer(std::string name, int port, std::string certificatePem) {
    g_LocalServer = {std::move(name), port, std::move(certificatePem)};
}

void Poll(bool wait) {
    if (g_Transfers.empty()) return;
    for (Transfer& transfer : g_Transfers) {
        transfer.Start();
        // Ends for each transfer: Start finishes one it could not add, and the timeout fails one
        // that hangs.
        while (wait && !transfer.IsFinished()) {
            curl_multi_poll(g_Multi, nullptr, 0, kWaitSliceMilliseconds, nullptr);
            Progress();
        }
    }
    Progress();

    std::list<Transfer> finished;  // taken out first, since a reply may send the next request
    for (auto next = g_Transfers.begin(); next != g_Transfers.end();) {
        // Stepped on first, as the splice moves this node into the other list. Appending keeps the
        // order of sending.
        const auto transfer = next++;
        if (transfer->IsFinished()) finished.splice(finished.end(), g_Transfers, transfer);
    }
    for (const Transfer& transfer : finished) Guarded("A web reply", [&transfer] { transfer.Deliver(); });
}

size_t InFlight() { return g_Transfers.size(); }

void Close() {
    // The transfers go first, since each removes itself from g_Multi, and g_LocalSessions cannot
    // be freed while a handle uses it.
    g_Transfers.clear();
    if (g_Multi) curl_multi_cleanup(g_Multi);
    g_Multi = nullptr;
    if (g_LocalSessions) curl_share_cleanup(g_LocalSessions);
    g_LocalSessions = nullptr;
    g_LocalServer = {};
}

}  // namespace Http
