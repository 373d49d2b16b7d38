#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Clock.h"

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest {
    /// Only http and https are fetched, through redirects too.
    std::string url;
    /// With a body the request is a POST, without one a GET.
    std::optional<std::string> body;
    HttpHeaders headers;
    /// For the whole exchange, in real time.
    float timeoutSeconds = 10;
    /// A longer reply fails.
    size_t maxBytes = 4 << 20;
    bool followRedirects = true;

    // The certificate's chain and host name are always verified: against the system's authorities, or against
    // only those of this file.
    std::string caFile;
    /// Nothing is sent when the certificate's subject ("CN=..., O=..., C=...") contains `issuerSubject` while its
    /// issuer does not contain `issuer`.
    std::string issuer;
    std::string issuerSubject;
};

struct HttpResponse {
    /// Why no complete answer came; empty when one did, whatever its status.
    std::string error;
    int status = 0;
    HttpHeaders headers;
    std::string body;

    /// A complete answer with a status of 2xx.
    bool Ok() const { return error.empty() && status / 100 == 2; }
    /// The name's letter case does not count.
    std::optional<std::string> Header(std::string_view name) const;
};

/// The HTTP client. It never blocks: replies arrive on the main thread, at the start of a later frame.
namespace Http {

/// `onReply` is called exactly once, unless its owner dies first.
void Send(HttpRequest request, Callback<const HttpResponse&> onReply);
bool IsWebUrl(std::string_view url);
/// The UTC time of a date header such as "Mon, 02 Mar 2026 09:00:00 GMT".
std::optional<DateTime> ParseDate(std::string_view text);
std::string FormatDate(DateTime utc);

/// Sends whatever is addressed to https://`name`/ to a port of 127.0.0.1, and trusts it there through this one
/// certificate, whatever the request says. So the addresses of a server in this process are the same in every run.
void SetLocalServer(std::string name, int port, std::string certificatePem);

/// Moves the transfers on and delivers the finished ones, in the order in which they were sent. With `wait`, it first
/// runs each to its end, one after the other, so that a server sees them in that order too.
void Poll(bool wait);
size_t InFlight();
/// Drops every request, unanswered, and forgets the local server.
void Close();

}  // namespace Http
