#pragma once
// The real HTTP client, on libcurl's multi interface. Transfers run without threads of their own: while
// any is pending, the client polls them once a frame at the hand-over step (it posts its poll with
// Engine::post, as the fake posts its answers), and hands finished ones to their callbacks there, on the
// main thread. A poll that finds nothing to do costs one epoll_wait(2), however many transfers wait.
//
// Every request is answered exactly once: with the server's answer, or with a transport status for a
// refused connection, a time-out, a failed name look-up or TLS handshake, a dropped connection, an
// address that does not parse (UnknownError), or an abort. Destroying the client drops its pending
// requests without calling back (as HttpClient says); nothing it posted reaches it afterwards.
//
// https addresses are always verified against the system's certificate store (peer and host name). Only
// http and https are spoken, also on redirects, which are followed as .NET's client does. Connections are
// kept alive between requests. Time-outs: the request time-out (default 15000 ms) bounds each whole
// request, as sent; the read/write time-out (default 15000 ms) ends a transfer that moves no byte for
// that long. A JSON, form or bytes body gets its content type unless the request sets "Content-Type".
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
