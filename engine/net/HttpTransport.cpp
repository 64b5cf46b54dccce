/*
 * Runs a blocking GET or POST through cpp-httplib and turns the outcome into a WebReply. The
 * constructor picks the TLS or the plain client from the URL's scheme and fixes the target, so
 * each request of one object goes to the same path and query.
 */
#include "engine/net/HttpTransport.h"

#include <httplib.h>

namespace engine {
namespace {

constexpr const char* kCaBundle = "/etc/ssl/certs/ca-certificates.crt";
// The only time-out of our own: generous, so that a slow network still connects.
constexpr time_t kConnectionTimeoutSeconds = 30;

WebReply ToReply(httplib::Result result) {
    WebReply reply;
    if (!result) {
        reply.result = WebReply::Result::ConnectionError;
        reply.error = httplib::to_string(result.error());
        return reply;
    }
    reply.status = result->status;
    // Only 2xx counts as success: 204 gives Success, while 304 and 404 give HttpError with status,
    // body and headers still filled in.
    reply.result =
        result->status >= 200 && result->status < 300 ? WebReply::Result::Success : WebReply::Result::HttpError;
    reply.body = std::move(result->body);
    reply.headers.assign(result->headers.begin(), result->headers.end());
    return reply;
}

}  // namespace

struct HttpTransport::Client {
    std::unique_ptr<httplib::ClientImpl> impl;
};

HttpTransport::HttpTransport(const Url& url, const std::string& caFile)
    : client_(std::make_unique<Client>()), target_(url.PathAndQuery()) {
    if (url.scheme == "https") {
        auto ssl = std::make_unique<httplib::SSLClient>(url.host, url.port);
        ssl->set_ca_cert_path(caFile.empty() ? kCaBundle : caFile.c_str());
        ssl->enable_server_certificate_verification(true);
        // SSLClient derives from ClientImpl, so Get, Post and Stop need not know which one is
        // held.
        client_->impl = std::move(ssl);
    } else {
        client_->impl = std::make_unique<httplib::ClientImpl>(url.host, url.port);
    }
    client_->impl->set_connection_timeout(kConnectionTimeoutSeconds, 0);
    // The address was checked to be plain ASCII already; encoding it again would change it.
    client_->impl->set_url_encode(false);
}

// Defined here, where Client is a complete type, because unique_ptr needs that to delete it.
HttpTransport::~HttpTransport() = default;

WebReply HttpTransport::Get() { return ToReply(client_->impl->Get(target_)); }

WebReply HttpTransport::Post(const std::string& body, const std::string& contentType) {
    return ToReply(client_->impl->Post(target_, body, contentType));
}

void HttpTransport::Stop() { client_->impl->stop(); }

}  // namespace engine
