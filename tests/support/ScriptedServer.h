#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "engine/storage/DataFolder.h"
#include "host/server/Certificate.h"
#include "host/server/HttpsListener.h"

/// An HTTPS server on loopback that answers as the test says and remembers what it was asked.
class ScriptedServer {
public:
    explicit ScriptedServer(const std::string& hostName = "localhost", const std::string& issuer = "TrustAsia Test")
        : m_Certificate(hostName, issuer),
          m_Listener(m_Certificate, [this](const HttpRequest& request) { return Serve(request); }) {}

    int Port() const { return m_Listener.Port(); }
    ssl_ctx_st* TlsContext() const { return m_Listener.TlsContext(); }
    std::string CertificatePem() const { return m_Certificate.Pem(); }
    std::string Host() const { return "localhost:" + std::to_string(m_Listener.Port()); }
    std::string Url(const std::string& path) const { return "https://" + Host() + path; }
    /// Writes the certificate to the data folder and gives the file's path.
    std::string CaFile() const {
        const std::string name = std::to_string(m_Listener.Port()) + ".pem";
        DataFolder::Write(name, m_Certificate.Pem());
        return DataFolder::Root() / name;
    }
    /// Makes this the engine's local server, which every request trusts. Gives the start of its addresses.
    std::string ServeLocally() const {
        Http::SetLocalServer("localhost", m_Listener.Port(), m_Certificate.Pem());
        return "https://localhost";
    }

    void Answer(HttpsListener::Handler handler) {
        const std::scoped_lock lock(m_Mutex);
        m_Handler = std::move(handler);
    }
    void Answer(const HttpResponse& response) {
        Answer([response](const HttpRequest&) { return response; });
    }
    std::vector<HttpRequest> TakeRequests() {
        const std::scoped_lock lock(m_Mutex);
        return std::exchange(m_Requests, {});
    }

private:
    HttpResponse Serve(const HttpRequest& request) {
        std::unique_lock lock(m_Mutex);
        m_Requests.push_back(request);
        const HttpsListener::Handler handler = m_Handler;
        lock.unlock();
        return handler ? handler(request) : HttpResponse{.status = 200};
    }

    std::mutex m_Mutex;
    HttpsListener::Handler m_Handler;
    std::vector<HttpRequest> m_Requests;
    Certificate m_Certificate;
    HttpsListener m_Listener;
};
