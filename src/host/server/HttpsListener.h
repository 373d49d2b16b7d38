#pragma once

#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "engine/net/Http.h"

class Certificate;
struct ssl_ctx_st;
namespace httplib {
class SSLServer;
}

/// Answers HTTPS on a free port of 127.0.0.1, on threads of its own, for as long as it lives.
class HttpsListener {
public:
    /// Gets a GET or a POST, whose `url` is the path with its query. Several may run at once.
    using Handler = std::function<HttpResponse(const HttpRequest&)>;

    /// Throws std::runtime_error.
    HttpsListener(const Certificate& certificate, Handler handler);
    ~HttpsListener();

    int Port() const { return m_Port; }
    /// The TLS context of every connection, for a look at how their handshakes went.
    ssl_ctx_st* TlsContext() const;

private:
    std::unique_ptr<httplib::SSLServer> m_Server;
    int m_Port = 0;
    std::thread m_Thread;
};
