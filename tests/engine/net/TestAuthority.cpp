#include "tests/engine/net/TestAuthority.h"

#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <cstdio>
#include <stdexcept>

namespace nettest {
namespace {

void Require(bool ok, const char* what) {
    if (!ok) throw std::runtime_error(what);
}

void AddExtension(X509* certificate, X509* issuer, int nid, const std::string& value) {
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    X509V3_set_ctx(&context, issuer, certificate, nullptr, nullptr, 0);
    X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value.c_str());
    Require(extension != nullptr && X509_add_ext(certificate, extension, -1) == 1, "certificate extension refused");
    X509_EXTENSION_free(extension);
}

// A certificate valid for a day with the subject's common name; the issuer's name and
// signature are set by the caller.
X509* NewCertificate(EVP_PKEY* key, const std::string& commonName, long serial) {
    X509* certificate = X509_new();
    Require(certificate != nullptr, "no certificate");
    X509_set_version(certificate, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(certificate), serial);
    X509_gmtime_adj(X509_getm_notBefore(certificate), 0);
    X509_gmtime_adj(X509_getm_notAfter(certificate), 24 * 60 * 60);
    X509_set_pubkey(certificate, key);
    X509_NAME_add_entry_by_txt(X509_get_subject_name(certificate), "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>(commonName.c_str()), -1, -1, 0);
    return certificate;
}

bool IsIpAddress(const std::string& host) { return host.find_first_not_of("0123456789.:") == std::string::npos; }

}  // namespace

TestAuthority::TestAuthority(const std::string& host)
    : authorityKey_(EVP_EC_gen("P-256")), serverKey_(EVP_EC_gen("P-256")) {
    Require(authorityKey_ != nullptr && serverKey_ != nullptr, "no key");
    authorityCertificate_ = NewCertificate(authorityKey_, "Throwaway Test Authority", 1);
    X509_set_issuer_name(authorityCertificate_, X509_get_subject_name(authorityCertificate_));
    AddExtension(authorityCertificate_, authorityCertificate_, NID_basic_constraints, "critical,CA:TRUE");
    AddExtension(authorityCertificate_, authorityCertificate_, NID_key_usage, "critical,keyCertSign,cRLSign");
    Require(X509_sign(authorityCertificate_, authorityKey_, EVP_sha256()) != 0, "authority not signed");

    serverCertificate_ = NewCertificate(serverKey_, host, 2);
    X509_set_issuer_name(serverCertificate_, X509_get_subject_name(authorityCertificate_));
    AddExtension(serverCertificate_, authorityCertificate_, NID_subject_alt_name,
                 (IsIpAddress(host) ? "IP:" : "DNS:") + host);
    Require(X509_sign(serverCertificate_, authorityKey_, EVP_sha256()) != 0, "server certificate not signed");
}

TestAuthority::~TestAuthority() {
    X509_free(serverCertificate_);
    EVP_PKEY_free(serverKey_);
    X509_free(authorityCertificate_);
    EVP_PKEY_free(authorityKey_);
}

void TestAuthority::WriteAuthorityPem(const std::filesystem::path& file) const {
    FILE* out = std::fopen(file.c_str(), "wb");
    Require(out != nullptr, "cannot write the authority's PEM");
    const bool written = PEM_write_X509(out, authorityCertificate_) == 1;
    Require(std::fclose(out) == 0 && written, "cannot write the authority's PEM");
}

}  // namespace nettest
