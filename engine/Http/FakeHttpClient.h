#pragma once
// A scripted HTTP client for tests. It records every request and answers by exact URL: a lasting answer
// per URL, answers queued for the next requests, transport failures, delays in frames or in real seconds,
// and requests held until the test lets them go. A URL without a script is answered 404 "Not Found".
// Answers arrive at a later frame's hand-over step (the next one by default), posted with Engine::post. A
// request still pending when the time-out has passed (in the engine's real time) ends with
// HttpTransportStatus::Timeout.
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Http/HttpClient.h"

namespace eng {

class FakeHttpClient : public HttpClient {
public:
    struct Recorded {
        std::uint64_t id = 0;
        HttpRequest request;
        std::int64_t frame = 0;
    };

    FakeHttpClient();
    ~FakeHttpClient() override;

    std::uint64_t send(HttpRequest request, Callback callback) override;
    void setTimeoutMilliseconds(int milliseconds) override;
    int timeoutMilliseconds() const override;
    void abortAll() override;

    // Answers, by exact URL.
    void respond(const std::string& url, int status, std::string body);
    void respond(const std::string& url, HttpResponse response);
    void respondOnce(const std::string& url, HttpResponse response);
    void failWith(const std::string& url, HttpTransportStatus transport, std::string exceptionText = {});
    // Timing, by exact URL.
    void delayFrames(const std::string& url, int frames);
    void delaySeconds(const std::string& url, double seconds);
    void hold(const std::string& url);
    // Held requests to the URL are answered at the next hand-over; later ones are no longer held.
    void releaseHeld(const std::string& url);

    const std::vector<Recorded>& requests() const;
    int requestCount(const std::string& url) const;
    std::size_t pendingCount() const;
    int abortCount() const;

    // Builds an answer with the body given as text.
    static HttpResponse answer(int status, std::string body = {});

private:
    struct State;
    std::shared_ptr<State> state_;
};

}  // namespace eng
