#pragma once
// The HTTP client. Every request gets exactly one callback, always on the main thread at a frame's
// hand-over step (clients post their callbacks with Engine::post, which is that step) and never inside
// send(): also when the connection fails, times out or is aborted.
// Destroying a client drops its pending requests without calling back, so an owner may capture itself
// in the callbacks of the client it owns.
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/Http/HttpRequest.h"
#include "engine/Http/HttpResponse.h"

namespace eng {

class HttpClient {
public:
    using Callback = std::function<void(const HttpResponse&)>;
    static constexpr int DefaultTimeoutMilliseconds = 15000;

    virtual ~HttpClient() = default;

    // Starts the request; returns its id.
    virtual std::uint64_t send(HttpRequest request, Callback callback) = 0;
    // How long a request may take before it ends with HttpTransportStatus::Timeout.
    virtual void setTimeoutMilliseconds(int milliseconds) = 0;
    virtual int timeoutMilliseconds() const = 0;
    // Ends every pending request; each gets its callback with HttpTransportStatus::Aborted.
    virtual void abortAll() = 0;
    // Closes the connections kept open for later requests (pending requests go on), so that a server
    // stopping next does not wait out their idle time-out.
    virtual void closeIdleConnections() {}
};

// The engine's shared client, for the request layer and whoever has no client of its own: a
// FakeHttpClient unless one was installed. The app installs a CurlHttpClient at start; a test that wants
// real requests installs one too, or makes its own. One per engine, freed with it.
HttpClient& httpClient();
// Replaces the current engine's shared client; the old one's pending requests are dropped unanswered.
void setHttpClient(std::unique_ptr<HttpClient> client);

}  // namespace eng
