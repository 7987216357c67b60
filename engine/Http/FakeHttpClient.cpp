/*
 * Answers requests from scripted responses without touching the network. send() picks the answer
 * at once and stores it as pending; a pump posted to the engine then checks frames and seconds,
 * hands due answers to their callbacks, and posts itself again while requests remain. Scripts,
 * timings, the record of requests and the pending list share one State, which the client owns and
 * the posted pump holds only weakly, so a pump that runs after the client is gone does nothing.
 * Because the answer is chosen at send time, scripting a URL affects only requests sent
 * afterwards.
 */
#include "engine/Http/FakeHttpClient.h"

#include <algorithm>
#include <functional>

#include "engine/Http/HttpStatusName.h"
#include "engine/Logging/Log.h"
#include "engine/Runtime/Engine.h"

namespace eng {

struct FakeHttpClient::State : std::enable_shared_from_this<State> {
    struct Timing {
        int frames = 1;
        double seconds = 0;
        bool hold = false;
    };
    struct Pending {
        std::uint64_t id = 0;
        HttpRequest request;
        Callback callback;
        HttpResponse response;
        double sentAt = 0;
        int framesLeft = 1;
        double seconds = 0;
        bool held = false;
        bool aborted = false;
    };

    // Zero or a negative value turns the time-out off. pump() reads it afresh, so a change also
    // applies to requests already pending.
    int timeout = HttpClient::DefaultTimeoutMilliseconds;
    std::map<std::string, HttpResponse> lasting;
    std::map<std::string, std::deque<HttpResponse>> queued;
    std::map<std::string, Timing> timings;
    std::vector<Recorded> recorded;
    std::vector<Pending> pending;
    std::uint64_t nextId = 0;
    int aborts = 0;
    // True from the post until the pump runs. Two pumps in one frame would count framesLeft down
    // twice and answer too early.
    bool pumpScheduled = false;
    // Set when the client goes; a callback of this frame may be the one that destroyed it.
    bool closed = false;

    HttpResponse answerFor(const std::string& url) {
        // Queued answers go first, in order, and each is used up. With a 500 queued and a lasting
        // 200, the first request gets 500 and the next gets 200. A drained queue stays in the map,
        // hence the check for empty.
        if (auto q = queued.find(url); q != queued.end() && !q->second.empty()) {
            HttpResponse r = std::move(q->second.front());
            q->second.pop_front();
            return r;
        }
        if (auto l = lasting.find(url); l != lasting.end()) return l->second;
        return answer(404);
    }

    void schedulePump() {
        if (pumpScheduled) return;
        pumpScheduled = true;
        std::weak_ptr<State> weak = weak_from_this();
        engine().post([weak] {
            // The locked pointer keeps the State alive for the whole pump, even when a callback
            // destroys the client.
            if (auto state = weak.lock()) state->pump();
        });
    }

    // Converts the body only when the wanted form is empty; if a script filled both forms, the
    // wanted one is kept and the other dropped.
    static HttpResponse shaped(HttpResponse response, HttpReadMode read) {
        // The body travels in the form the request reads.
        if (read == HttpReadMode::Bytes) {
            if (response.bytes.empty() && !response.text.empty()) {
                response.bytes.assign(response.text.begin(), response.text.end());
            }
            response.text.clear();
        } else {
            if (response.text.empty() && !response.bytes.empty()) {
                response.text.assign(response.bytes.begin(), response.bytes.end());
            }
            response.bytes.clear();
        }
        return response;
    }

    void pump() {
        // Cleared before the callbacks run, so that a send() inside one can post the next pump.
        pumpScheduled = false;
        double now = engine().time().realtime;
        // Due requests leave the pending list before any callback runs, because a callback may
        // call send() or abortAll(), which change or walk that list.
        std::vector<Pending> due;
        for (auto it = pending.begin(); it != pending.end();) {
            Pending& p = *it;
            --p.framesLeft;
            bool timedOut = timeout > 0 && now - p.sentAt >= timeout / 1000.0;
            // An abort wins over a time-out, and both end a request even while it is held or
            // delayed. With a time-out of 15000, a request sent at 2.0 s times out in the first
            // pump at or after 17.0 s.
            if (p.aborted) {
                p.response = HttpResponse{};
                p.response.transport = HttpTransportStatus::Aborted;
                p.response.exceptionText = "The request was aborted.";
            } else if (timedOut) {
                p.response = HttpResponse{};
                p.response.transport = HttpTransportStatus::Timeout;
                p.response.exceptionText = "The request timed out.";
            } else if (p.held || p.framesLeft > 0 || now < p.sentAt + p.seconds) {
                ++it;
                continue;
            }
            due.push_back(std::move(p));
            it = pending.erase(it);
        }
        for (auto& p : due) {
            // Once a callback has destroyed the client, the rest of the batch is dropped
            // unanswered.
            if (closed) return;
            if (!p.callback) continue;
            // A throwing callback is logged, so the requests after it still get theirs.
            try {
                p.callback(shaped(std::move(p.response), p.request.read));
            } catch (...) {
                logException(std::current_exception());
            }
        }
        if (!pending.empty()) schedulePump();
    }
};

FakeHttpClient::FakeHttpClient() : state_(std::make_shared<State>()) {}

FakeHttpClient::~FakeHttpClient() {
    // A pump in progress holds its own reference to the State: the flag stops its remaining
    // callbacks, and the emptied list keeps it from posting another pump.
    state_->closed = true;
    state_->pending.clear();
}

std::uint64_t FakeHttpClient::send(HttpRequest request, Callback callback) {
    State& s = *state_;
    std::uint64_t id = ++s.nextId;
    s.recorded.push_back(Recorded{id, request, engine().time().frameCount});
    State::Pending p;
    p.id = id;
    p.response = s.answerFor(request.url);
    p.sentAt = engine().time().realtime;
    // The timing is copied into the request, so later delayFrames() or delaySeconds() calls leave
    // it unchanged; only releaseHeld() reaches into pending requests.
    if (auto t = s.timings.find(request.url); t != s.timings.end()) {
        p.framesLeft = t->second.frames;
        p.seconds = t->second.seconds;
        p.held = t->second.hold;
    }
    p.request = std::move(request);
    p.callback = std::move(callback);
    s.pending.push_back(std::move(p));
    s.schedulePump();
    return id;
}

void FakeHttpClient::setTimeoutMilliseconds(int milliseconds) {
    state_->timeout = milliseconds;
}
int FakeHttpClient::timeoutMilliseconds() const {
    return state_->timeout;
}

void FakeHttpClient::abortAll() {
    // Counts the calls, not the requests ended, and so rises even when nothing is pending.
    state_->aborts++;
    // Only marks the requests; their callbacks come from the next pump, never from inside
    // abortAll().
    for (auto& p : state_->pending) p.aborted = true;
    if (!state_->pending.empty()) state_->schedulePump();
}

HttpResponse FakeHttpClient::answer(int status, std::string body) {
    HttpResponse r;
    r.status = status;
    r.reasonPhrase = httpReasonPhrase(status);
    r.text = std::move(body);
    return r;
}

void FakeHttpClient::respond(const std::string& url, int status, std::string body) {
    respond(url, answer(status, std::move(body)));
}

void FakeHttpClient::respond(const std::string& url, HttpResponse response) {
    state_->lasting[url] = std::move(response);
}

void FakeHttpClient::respondOnce(const std::string& url, HttpResponse response) {
    state_->queued[url].push_back(std::move(response));
}

// The failure is stored as the URL's lasting answer with status 0, replacing an earlier respond(),
// while answers queued by respondOnce() still go first.
void FakeHttpClient::failWith(const std::string& url, HttpTransportStatus transport,
                              std::string exceptionText) {
    HttpResponse r;
    r.transport = transport;
    r.exceptionText = std::move(exceptionText);
    respond(url, std::move(r));
}

void FakeHttpClient::delayFrames(const std::string& url, int frames) {
    // A value of 3 lets two pumps pass and answers in the third. A delay in seconds set for the
    // same URL must have passed as well.
    state_->timings[url].frames = std::max(1, frames);
}

void FakeHttpClient::delaySeconds(const std::string& url, double seconds) {
    state_->timings[url].seconds = seconds;
}

void FakeHttpClient::hold(const std::string& url) {
    state_->timings[url].hold = true;
}

void FakeHttpClient::releaseHeld(const std::string& url) {
    if (auto t = state_->timings.find(url); t != state_->timings.end()) t->second.hold = false;
    for (auto& p : state_->pending) {
        // Only requests that were held lose their frame and second delays; merely delayed ones
        // keep waiting.
        if (p.request.url != url || !p.held) continue;
        p.held = false;
        p.framesLeft = 1;
        p.seconds = 0;
    }
    if (!state_->pending.empty()) state_->schedulePump();
}

const std::vector<FakeHttpClient::Recorded>& FakeHttpClient::requests() const {
    return state_->recorded;
}

int FakeHttpClient::requestCount(const std::string& url) const {
    return static_cast<int>(std::count_if(state_->recorded.begin(), state_->recorded.end(),
                                          [&](const Recorded& r) { return r.request.url == url; }));
}

std::size_t FakeHttpClient::pendingCount() const {
    return state_->pending.size();
}

int FakeHttpClient::abortCount() const {
    return state_->aborts;
}

}  // namespace eng
