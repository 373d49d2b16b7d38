/*
 * Sends single posts, whose body goes to one of two callbacks, and probe runs, which ask every
 * address in HttpAddressURL at once. OnProbeEnded queues a run's answers and counts the requests
 * that brought no time; Update later hands on one queued answer per call, serving the oldest run
 * first. The runs sit in a std::list because the request callbacks keep references to them, which
 * must stay valid while other runs are added or removed.
 */
#include "platform/web/WebRequestMonitor.h"

#include <algorithm>

#include "engine/core/Device.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "platform/server/CustomCertificateHandler.h"

REGISTER_COMPONENT(WebRequestMonitor);

namespace {

constexpr float kProbeTimeoutSeconds = 1;

// Checks `error` and not Ok(), so an answer with a failure status still tells the time if its date
// header parses.
std::optional<DateTime> TimeOf(const HttpResponse& response) {
    const std::optional<std::string> date = response.error.empty() ? response.Header("date") : std::nullopt;
    return date ? Http::ParseDate(*date) : std::nullopt;
}

}  // namespace

WebRequestMonitor::WebRequestMonitor() : HttpAddressURL(Settings::Current().timeProbes) {}

void WebRequestMonitor::Request(const std::string& url, std::string data, int timeoutSeconds, OnBody finish,
                                OnBody failure) {
    HttpRequest request{.url = url,
                        .body = std::move(data),
                        .headers = {{"Content-Type", "application/json;charset=utf-8"}},
                        .timeoutSeconds = static_cast<float>(timeoutSeconds),
                        .followRedirects = false};
    CustomCertificateHandler::ValidateCertificate(request);
    const auto onResponse = [finish, failure](const HttpResponse& response) {
        if (!response.error.empty()) Log::Info("The game server did not answer: {}", response.error);
        (response.Ok() ? finish : failure)(response.body);
    };
    Http::Send(std::move(request), {this, onResponse});
}

void WebRequestMonitor::baseRequset(const Callback<>& start, OnAnswer finish, Callback<> error) {
    start();
    if (!Device::IsNetworkReachable() || HttpAddressURL.empty()) {
        error();
        Log::Info("该设备无网络连接");
        return;
    }
    // What a run still holds after it has told the time is older than what this one will bring.
    m_Runs.remove_if([](const Run& run) { return run.hasToldTime; });

    Run& run = m_Runs.emplace_back();
    run._finishWebRequset = std::move(finish);
    run.error = std::move(error);
    // The full count is set before the first Send, so a response delivered during the loop is
    // subtracted from the right number and cannot wrap the unsigned count below zero.
    run.inFlight = HttpAddressURL.size();
    for (const std::string& url : HttpAddressURL) {
        Http::Send({.url = url, .timeoutSeconds = kProbeTimeoutSeconds, .followRedirects = false},
                   {&run, [this, &run](const HttpResponse& response) { OnProbeEnded(run, response); }});
    }
}

void WebRequestMonitor::GetGMTUniversalTime(Callback<DateTime> finish, Callback<> error) {
    const auto tellTime = [finish](const HttpResponse& response) {
        if (const std::optional<DateTime> time = TimeOf(response)) finish(*time);
    };
    baseRequset({}, {this, tellTime}, std::move(error));
}

void WebRequestMonitor::OnProbeEnded(Run& run, const HttpResponse& response) const {
    --run.inFlight;
    if (response.error.empty()) run.requestQueue.push_back(response);
    // An answer without a date is both queued and counted here. With five addresses the fifth such
    // ending calls `error`; a single usable date keeps the count at four or less, so `error` stays
    // silent.
    if (!TimeOf(response) && ++run.failActionCount == HttpAddressURL.size()) run.error();
}

void WebRequestMonitor::Update() {
    // A run is kept while a request is open or an answer waits, since either still needs it.
    m_Runs.remove_if([](const Run& run) { return run.inFlight == 0 && run.requestQueue.empty(); });
    const auto run =
        std::find_if(m_Runs.begin(), m_Runs.end(), [](const Run& run) { return !run.requestQueue.empty(); });
    if (run == m_Runs.end()) return;

    const HttpResponse answer = std::move(run->requestQueue.front());
    run->requestQueue.pop_front();
    // Marked before the callback, as is the removal from the queue, because a callback that starts
    // another probe makes baseRequset drop runs that have told the time. No line after the
    // callback may use `run`.
    if (TimeOf(answer)) run->hasToldTime = true;
    run->_finishWebRequset(answer);
}
