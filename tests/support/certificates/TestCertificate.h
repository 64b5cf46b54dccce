#pragma once

#include <openssl/evp.h>
#include <openssl/x509.h>

#include <string>

namespace enginetest {

// A fresh P-256 key and a certificate over it, valid for a day, owned and freed together.
class TestCertificate {
public:
    // Signed by its own key when issuer is null. An authority may sign others; a certificate
    // for an address names it in its subject and as an IP address of its alternative names.
    TestCertificate(const std::string& commonName, const TestCertificate* issuer, bool isAuthority,
                    const std::string& ipAddress = "");
    ~TestCertificate();
    TestCertificate(TestCertificate&& other) noexcept;
    TestCertificate(const TestCertificate&) = delete;
    TestCertificate& operator=(const TestCertificate&) = delete;
    TestCertificate& operator=(TestCertificate&&) = delete;

    X509* certificate() const { return certificate_; }
    EVP_PKEY* key() const { return key_; }

    // PEM files, for a server or a client that reads them from disk.
    void WriteCertificate(const std::string& path) const;
    void WriteKey(const std::string& path) const;

private:
    EVP_PKEY* key_ = nullptr;
    X509* certificate_ = nullptr;
};

}  // namespace enginetest
