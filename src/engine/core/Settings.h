#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Json.h"

/// The data folder's optional settings.json. The host fills in the addresses that it leaves empty.
struct Settings {
    /// "server_host", "server_debug_host": the game server as "name" or "name:port", and the one for test builds.
    std::string serverHost;
    std::string serverDebugHost;
    /// "server_ca_file": the certificates to trust for the game server, in place of the system's.
    std::string serverCaFile;
    /// "server_issuer": a text that the issuer of the game server's certificate must contain.
    std::string serverIssuer = "TrustAsia";
    /// "server_key": the protocol's DES key, eight bytes.
    std::string serverKey = "Qm2pLw9Z";
    /// "time_probes": five http(s) addresses whose date headers give the time.
    std::vector<std::string> timeProbes;
    /// "store_url": the page on which the game is rated.
    std::string storeUrl;
    /// "params": configuration parameters that the host hands to the game.
    JsonObject params;
    /// "developer": makes this a test build.
    bool developer = false;

    /// The settings in force.
    static Settings& Current();
    /// Throws std::invalid_argument, with one line that says what is wrong.
    static Settings Parse(std::string_view json);
};
