#pragma once

struct HttpRequest;

/// The rule for the game server's certificate. Its chain and host name are verified like any other; in addition, one
/// whose subject names the server's domain must come from the issuer of the settings.
namespace CustomCertificateHandler {

/// Makes the request hold to the rule: it fails, with nothing sent, on a certificate that breaks it.
void ValidateCertificate(HttpRequest& request);

}  // namespace CustomCertificateHandler
