/*
 * Builds X.509 certificates with OpenSSL for tests that need TLS. The constructor makes a key,
 * fills in the certificate, adds extensions and signs last, either with its own key or with that
 * of the issuer passed in. The object owns both OpenSSL handles until it is destroyed or moved
 * from, and the write methods export them as PEM files.
 */
#include "tests/support/certificates/TestCertificate.h"

#include <openssl/ec.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <stdexcept>

namespace enginetest {
namespace {

void AddExtension(X509* certificate, X509* issuer, int nid, const std::string& value) {
    X509V3_CTX context;
    X509V3_set_ctx(&context, issuer, certificate, nullptr, nullptr, 0);
    X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value.c_str());
    if (extension == nullptr || X509_add_ext(certificate, extension, -1) == 0) {
        // X509_add_ext stores a copy, so the extension made here is freed on failure and on
        // success alike; freeing null does nothing.
        X509_EXTENSION_free(extension);
        throw std::runtime_error("certificate extension not added");
    }
    X509_EXTENSION_free(extension);
}

// Counts up from 1 across the process, so certificates from one authority get different serial
// numbers.
int NextSerial() {
    static int serial = 0;
    return ++serial;
}

}  // namespace

TestCertificate::TestCertificate(const std::string& commonName, const TestCertificate* issuer, bool isAuthority,
                                 const std::string& ipAddress)
    : key_(EVP_EC_gen("P-256")), certificate_(X509_new()) {
    if (key_ == nullptr || certificate_ == nullptr) throw std::runtime_error("no key or certificate");
    // The field counts from zero, so 2 means X.509 version 3, the version that allows extensions.
    X509_set_version(certificate_, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(certificate_), NextSerial());
    X509_gmtime_adj(X509_getm_notBefore(certificate_), 0);
    X509_gmtime_adj(X509_getm_notAfter(certificate_), 24 * 60 * 60);
    X509_set_pubkey(certificate_, key_);
    X509_NAME* name = X509_get_subject_name(certificate_);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(commonName.c_str()), -1,
                               -1, 0);
    // Without an issuer the certificate names itself as issuer, which makes it self-signed.
    X509* issuerCertificate = issuer ? issuer->certificate_ : certificate_;
    X509_set_issuer_name(certificate_, X509_get_subject_name(issuerCertificate));
    if (isAuthority) {
        AddExtension(certificate_, issuerCertificate, NID_basic_constraints, "critical,CA:TRUE");
        AddExtension(certificate_, issuerCertificate, NID_key_usage, "critical,keyCertSign,cRLSign");
    }
    if (!ipAddress.empty()) AddExtension(certificate_, issuerCertificate, NID_subject_alt_name, "IP:" + ipAddress);
    // The signature covers the names, dates, key and extensions, so nothing may be changed after
    // this step.
    if (X509_sign(certificate_, issuer ? issuer->key_ : key_, EVP_sha256()) == 0) {
        throw std::runtime_error("certificate not signed");
    }
}

TestCertificate::~TestCertificate() {
    X509_free(certificate_);
    EVP_PKEY_free(key_);
}

TestCertificate::TestCertificate(TestCertificate&& other) noexcept
    : key_(other.key_), certificate_(other.certificate_) {
    // The source gives up both handles, so its destructor frees null and the pair is freed just
    // once.
    other.key_ = nullptr;
    other.certificate_ = nullptr;
}

void TestCertificate::WriteCertificate(const std::string& path) const {
    BIO* file = BIO_new_file(path.c_str(), "w");
    const bool written = file != nullptr && PEM_write_bio_X509(file, certificate_) == 1;
    BIO_free(file);
    if (!written) throw std::runtime_error("certificate not written");
}

void TestCertificate::WriteKey(const std::string& path) const {
    BIO* file = BIO_new_file(path.c_str(), "w");
    const bool written =
        file != nullptr && PEM_write_bio_PrivateKey(file, key_, nullptr, nullptr, 0, nullptr, nullptr) == 1;
    BIO_free(file);
    if (!written) throw std::runtime_error("key not written");
}

}  // namespace enginetest
