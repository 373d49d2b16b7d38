#include "host/server/HttpsListener.h"

#include <httplib.h>

#include <stdexcept>

#include "host/server/Certificate.h"

namespace {

constexpr size_t kWorkers = 4;
constexpr size_t kMaxRequestBytes = 1 << 20;

}  // namespace

HttpsListener::HttpsListener(const Certificate& certificate, Handler handler)
    : m_Server(std::make_unique<httplib::SSLServer>(certificate.Handle(), certificate.Key())) {
    const auto serve = [handler = std::move(handler)](const httplib::Request& in, httplib::Response& out) {
        HttpRequest request{.url = in.target, .headers = {in.headers.begin(), in.headers.end()}};
        if (in.method == "POST") request.body = in.body;
        HttpResponse response = handler(request);
        out.status = response.status;
        out.headers.insert(response.headers.begin(), response.headers.end());
        out.body = std::move(response.body);
    };
    m_Server->Get(".*", serve).Post(".*", serve);
    m_Server->new_task_queue = [] { return new httplib::ThreadPool(kWorkers); };
    m_Server->set_payload_max_length(kMaxRequestBytes);
    m_Server->set_tcp_nodelay(true);
    m_Server->set_keep_alive_max_count(1);          // an idle connection would hold a worker, and delay the stop
    m_Server->set_socket_options([](socket_t) {});  // the default lets another process share the port

    m_Port = m_Server->is_valid() ? m_Server->bind_to_any_port("127.0.0.1") : -1;
    if (m_Port < 0) throw std::runtime_error("it cannot listen on 127.0.0.1");

    // Until the server runs it would miss a stop, so wait for that.
    const auto ended = std::make_shared<std::atomic<bool>>(false);
    m_Thread = std::thread([this, ended] {
        m_Server->listen_after_bind();
        *ended = true;
    });
    while (!m_Server->is_running() && !*ended) std::this_thread::yield();
}

ssl_ctx_st* HttpsListener::TlsContext() const { return m_Server->ssl_context(); }

HttpsListener::~HttpsListener() {
    m_Server->stop();
    m_Thread.join();
}
