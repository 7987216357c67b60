#pragma once
// The real HTTP client, on libcurl's multi interface. It starts no threads (curl looks names up on
// short-lived threads of its own): while any request is pending, the client polls the transfers once a
// frame at the hand-over step (it posts its poll with Engine::post, as the fake posts its answers) and
// hands finished ones to their callbacks there, on the main thread. A poll that finds nothing to do
// costs one epoll_wait(2), however many transfers wait.
//
// Every request is answered exactly once: with the server's answer (any status), or with status 0, no
// body and a transport status for a refused connection, a time-out, a failed name look-up or TLS
// handshake, a dropped or cut-off connection, an address that does not parse, a scheme other than http
// or https, or a header that is not a token name with a one-line value (UnknownError; nothing is sent),
// an answer that does not read as HTTP (a status line other than "HTTP/v ddd reason", a status outside
// 100 to 599, a header line with a control character, without a colon or with a name that is not a
// token), or an abort. Destroying the client drops its pending requests without calling back (as HttpClient
// says); nothing it posted reaches it afterwards.
//
// https addresses are always verified (peer and host name) against the system's certificate store or a
// trusted file given for tests. Redirects are followed, as .NET's client does, over http and https only.
// Connections are kept alive between requests. Time-outs: the request time-out (default 15000 ms) bounds
// each whole request, as it stood when the request was sent; the read/write time-out (default 15000 ms,
// counted in whole seconds, rounded up) ends a transfer that moves no byte for that long. A JSON, form or
// bytes body gets its content type unless the request sets "Content-Type"; GET and HEAD send no body.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/Http/HttpClient.h"

namespace eng {

class CurlHttpClient : public HttpClient {
public:
    CurlHttpClient();
    ~CurlHttpClient() override;
    CurlHttpClient(const CurlHttpClient&) = delete;
    CurlHttpClient& operator=(const CurlHttpClient&) = delete;

    std::uint64_t send(HttpRequest request, Callback callback) override;
    void setTimeoutMilliseconds(int milliseconds) override;
    int timeoutMilliseconds() const override;
    void abortAll() override;
    // The connections live in curl's multi handle; with no transfer pending it is made anew.
    void closeIdleConnections() override;

    void setReadWriteTimeoutMilliseconds(int milliseconds);
    int readWriteTimeoutMilliseconds() const;
    // Trusts the certificates of this PEM file in place of the system's store, for requests sent from
    // now on (a test's own TLS server); empty: the system's store again. Verification stays on.
    void setTrustedCertificatesFile(std::string path);
    // Requests sent and not yet handed to their callbacks.
    std::size_t pendingCount() const;

private:
    struct State;
    std::shared_ptr<State> state_;
};

}  // namespace eng
