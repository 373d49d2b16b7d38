#pragma once

#include <openssl/types.h>

#include <memory>
#include <string>

/// A fresh key, which never leaves the process, and a certificate for one host name that is signed with it.
class Certificate {
public:
    /// The subject, and so the issuer, is "CN=<hostName>, O=<organisation>". Throws std::runtime_error.
    explicit Certificate(const std::string& hostName, const std::string& organisation = "Tillhold");

    X509* Handle() const { return m_Certificate.get(); }
    EVP_PKEY* Key() const { return m_Key.get(); }
    /// The certificate alone, for a client to trust.
    std::string Pem() const;

private:
    std::unique_ptr<EVP_PKEY, void (*)(EVP_PKEY*)> m_Key;
    std::unique_ptr<X509, void (*)(X509*)> m_Certificate;
};
