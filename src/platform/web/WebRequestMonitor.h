#pragma once

#include <deque>
#include <list>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/net/Http.h"
#include "engine/scene/Component.h"

/// The bridge object's web requests: the posts to the game server, and the probe that takes the time from the date
/// headers of five sites, because the device's clock is the player's to set.
class WebRequestMonitor : public Component {
public:
    using OnAnswer = Callback<const HttpResponse&>;
    using OnBody = Callback<const std::string&>;

    WebRequestMonitor();

    /// One POST to the game server. Either callback gets the body of the response.
    void Request(const std::string& url, std::string data, int timeoutSeconds, OnBody finish, OnBody failure);

    /// Asks all the sites at once. `finish` gets every answer, one a frame and whatever its status. `error` is called
    /// once, when the device is offline or when all five requests have ended without a usable date.
    void baseRequset(const Callback<>& start, OnAnswer finish, Callback<> error);
    /// A probe run that hands on the UTC time of each answer that has one.
    void GetGMTUniversalTime(Callback<DateTime> finish, Callback<> error);

private:
    /// A probe run. Its requests end with it.
    struct Run : Object {
        OnAnswer _finishWebRequset;
        Callback<> error;
        std::deque<HttpResponse> requestQueue;
        size_t inFlight = 0;
        /// The requests that ended without a time.
        size_t failActionCount = 0;
        bool hasToldTime = false;
    };

    void Update() override;
    void OnProbeEnded(Run& run, const HttpResponse& response) const;

    std::vector<std::string> HttpAddressURL;
    std::list<Run> m_Runs;
};
