#pragma once

#include <string>

#include "tests/support/TempFolder.h"
#include "tests/support/certificates/CertificateAuthority.h"

namespace enginetest {

// A throwaway authority and the server certificate it issued for 127.0.0.1, written as PEM
// files to a scratch folder that goes with them: the certificate and key for a server, the
// authority for the client that is told to trust it.
struct ThrowawayTlsFiles {
    TempFolder folder;
    CertificateAuthority authority;
    TestCertificate server = authority.Issue("127.0.0.1");
    std::string certificateFile = folder.File("server.pem");
    std::string keyFile = folder.File("server-key.pem");
    std::string authorityFile = folder.File("authority.pem");

    ThrowawayTlsFiles() {
        server.WriteCertificate(certificateFile);
        server.WriteKey(keyFile);
        authority.WriteCertificate(authorityFile);
    }
};

}  // namespace enginetest
