/*
 * Copies the certificate rule of the settings into a request.
 */
#include "platform/server/CustomCertificateHandler.h"

#include <algorithm>

#include "engine/core/Settings.h"
#include "engine/net/Http.h"

namespace {

/// "api.example.org:8443" gives "example.org", which a wildcard certificate names too.
std::string DomainOf(std::string_view host) {
    // Without a port, rfind gives npos and the whole host stays. The first label is dropped only
    // from two dots up, so "example.org" is kept.
    host = host.substr(0, host.rfind(':'));
    if (std::count(host.begin(), host.end(), '.') >= 2) host.remove_prefix(host.find('.') + 1);
    return std::string(host);
}

}  // namespace

void CustomCertificateHandler::ValidateCertificate(HttpRequest& request) {
    const Settings& settings = Settings::Current();
    request.caFile = settings.serverCaFile;
    request.issuer = settings.serverIssuer;
    request.issuerSubject = DomainOf(settings.serverHost);
}
