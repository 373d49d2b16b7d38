/*
 * A self-signed X.509 certificate is built here with OpenSSL: key first, then the fields, and the
 * signature last. A step that fails throws through Require, and the smart pointers free what was
 * made so far.
 */
#include "host/server/Certificate.h"

#include <openssl/ec.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <stdexcept>

namespace {

void Require(bool succeeded) {
    if (!succeeded) throw std::runtime_error("OpenSSL cannot make a certificate");
}

void AddField(X509_NAME* name, const char* field, const std::string& value) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(value.c_str());
    // The first -1 has OpenSSL measure the text up to its terminating zero, the second appends the
    // field after those already there, and 0 makes it a component of its own.
    Require(X509_NAME_add_entry_by_txt(name, field, MBSTRING_UTF8, bytes, -1, -1, 0));
}

void AddHostName(X509* certificate, const std::string& hostName) {
    const std::unique_ptr<X509_EXTENSION, void (*)(X509_EXTENSION*)> extension(
        X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, ("DNS:" + hostName).c_str()), X509_EXTENSION_free);
    // X509_add_ext stores a copy, so the extension made here must still be freed.
    Require(extension && X509_add_ext(certificate, extension.get(), -1));
}

}  // namespace

// An elliptic-curve key takes no time to make, where an RSA key would delay every start.
Certificate::Certificate(const std::string& hostName, const std::string& organisation)
    : m_Key(EVP_EC_gen("P-256"), EVP_PKEY_free), m_Certificate(X509_new(), X509_free) {
    Require(m_Key && m_Certificate);
    X509* certificate = m_Certificate.get();
    Require(X509_set_version(certificate, X509_VERSION_3));
    Require(ASN1_INTEGER_set(X509_get_serialNumber(certificate), 1));
    // It dies with the process, so it need not expire, however the machine's clock is set meanwhile.
    Require(ASN1_TIME_set_string_X509(X509_getm_notBefore(certificate), "19700101000000Z"));
    Require(ASN1_TIME_set_string_X509(X509_getm_notAfter(certificate), "99991231235959Z"));

    X509_NAME* name = X509_get_subject_name(certificate);
    AddField(name, "O", organisation);
    AddField(name, "CN", hostName);
    // The name is copied, so both fields must be in it by now. An issuer equal to the subject
    // marks the certificate as self-signed.
    Require(X509_set_issuer_name(certificate, name));
    // TLS clients check the host against this extension and may ignore the CN.
    AddHostName(certificate, hostName);
    Require(X509_set_pubkey(certificate, m_Key.get()));
    // The signature covers all that was set above, so a later change would invalidate it. The call
    // returns the signature's length, and 0 on failure.
    Require(X509_sign(certificate, m_Key.get(), EVP_sha256()) > 0);
}

std::string Certificate::Pem() const {
    const std::unique_ptr<BIO, int (*)(BIO*)> buffer(BIO_new(BIO_s_mem()), BIO_free);
    Require(buffer && PEM_write_bio_X509(buffer.get(), m_Certificate.get()));
    char* text = nullptr;
    // The text lies in the buffer's own memory without a terminating zero, so it is copied by
    // length before the buffer is freed.
    const long length = BIO_get_mem_data(buffer.get(), &text);
    return {text, static_cast<size_t>(length)};
}
