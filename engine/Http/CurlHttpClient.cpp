#include "engine/Http/CurlHttpClient.h"

#include <curl/curl.h>
#include <sys/epoll.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/Http/HttpStatusName.h"
#include "engine/Logging/Log.h"
#include "engine/Runtime/Engine.h"

namespace eng {

namespace {

void initialiseCurl() {
    static std::once_flag once;
    std::call_once(once, [] {
        if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
            throw std::runtime_error("CurlHttpClient: libcurl failed to initialise");
        }
    });
}

HttpTransportStatus transportFor(CURLcode code) {
    switch (code) {
        case CURLE_COULDNT_CONNECT:
            return HttpTransportStatus::ConnectFailure;
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_RESOLVE_PROXY:
            return HttpTransportStatus::NameResolutionFailure;
        case CURLE_SSL_CONNECT_ERROR:
        case CURLE_PEER_FAILED_VERIFICATION:
        case CURLE_SSL_CERTPROBLEM:
        case CURLE_SSL_CIPHER:
        case CURLE_SSL_CACERT_BADFILE:
        case CURLE_SSL_ISSUER_ERROR:
        case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
        case CURLE_SSL_INVALIDCERTSTATUS:
        case CURLE_SSL_CRL_BADFILE:
        case CURLE_SSL_ENGINE_NOTFOUND:
        case CURLE_SSL_ENGINE_SETFAILED:
        case CURLE_SSL_ENGINE_INITFAILED:
        case CURLE_SSL_SHUTDOWN_FAILED:
        case CURLE_USE_SSL_FAILED:
            return HttpTransportStatus::SecureChannelFailure;
        case CURLE_OPERATION_TIMEDOUT:
            return HttpTransportStatus::Timeout;
        case CURLE_GOT_NOTHING:
            return HttpTransportStatus::ConnectionClosed;
        case CURLE_RECV_ERROR:
        case CURLE_PARTIAL_FILE:
        case CURLE_WEIRD_SERVER_REPLY:
        case CURLE_BAD_CONTENT_ENCODING:
        case CURLE_HTTP2:
        case CURLE_HTTP2_STREAM:
            return HttpTransportStatus::ReceiveFailure;
        case CURLE_SEND_ERROR:
            return HttpTransportStatus::SendFailure;
        default:
            return HttpTransportStatus::UnknownError;
    }
}

bool sameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r' || s.back() == '\n')) {
        s.remove_suffix(1);
    }
    return s;
}

// A header name is an RFC 9110 token: no separators, spaces or control characters.
bool isHeaderName(std::string_view s) {
    static constexpr std::string_view marks = "!#$%&'*+-.^_`|~";
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || marks.find(c) != std::string_view::npos;
    });
}

bool hasControlCharacter(std::string_view s) {
    return std::any_of(s.begin(), s.end(), [](char c) { return c == '\r' || c == '\n' || c == '\0'; });
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// The reason phrase of a status line "HTTP/1.1 200 OK" ("HTTP/2 204" has none); nothing when the line
// is not one: a version other than digits, a status other than three digits from 100 to 599, or a
// control character in it.
std::optional<std::string_view> reasonOfStatusLine(std::string_view line) {
    if (hasControlCharacter(line) || !line.starts_with("HTTP/")) return std::nullopt;
    std::string_view rest = line.substr(5);
    const auto space = rest.find(' ');
    if (space == std::string_view::npos) return std::nullopt;
    const std::string_view version = rest.substr(0, space);
    const bool versionReads = (version.size() == 1 && isDigit(version[0])) ||
                              (version.size() == 3 && isDigit(version[0]) && version[1] == '.' &&
                               isDigit(version[2]));
    rest = rest.substr(space + 1);
    if (!versionReads || rest.size() < 3 || !isDigit(rest[0]) || !isDigit(rest[1]) || !isDigit(rest[2]))
        return std::nullopt;
    if (rest[0] < '1' || rest[0] > '5') return std::nullopt;
    rest.remove_prefix(3);
    if (rest.empty()) return rest;
    if (rest[0] != ' ') return std::nullopt;
    return rest.substr(1);
}

}  // namespace

struct CurlHttpClient::State : std::enable_shared_from_this<State> {
    struct Transfer {
        std::uint64_t id = 0;
        HttpReadMode read = HttpReadMode::Text;
        std::string url;
        std::string body;  // what is sent; curl reads it in place
        Callback callback;
        CURL* easy = nullptr;
        curl_slist* headerList = nullptr;
        char error[CURL_ERROR_SIZE] = {};
        std::string received;
        HttpResponse response;
        // Why the answer's head was refused; empty while it reads well.
        std::string malformed;

        ~Transfer() {
            if (easy) curl_easy_cleanup(easy);
            if (headerList) curl_slist_free_all(headerList);
        }
    };

    CURLM* multi = nullptr;
    // The transfers' sockets, as curl asks for them, and curl's one timer: a poll with nothing ready
    // and no timer due costs one epoll_wait(2), however many transfers wait.
    int epollFd = -1;
    bool timerSet = false;
    std::chrono::steady_clock::time_point timerDue;
    int timeout = HttpClient::DefaultTimeoutMilliseconds;
    int readWriteTimeout = HttpClient::DefaultTimeoutMilliseconds;
    std::string trustedCertificates;
    std::uint64_t nextId = 0;
    // In flight, by easy handle.
    std::unordered_map<CURL*, std::unique_ptr<Transfer>> active;
    // Ended, waiting for the next hand-over, in the order they ended.
    std::vector<std::unique_ptr<Transfer>> ended;
    bool pumpScheduled = false;
    // Set when the client goes; a callback of this hand-over may be the one that destroyed it.
    bool closed = false;

    State() {
        initialiseCurl();
        epollFd = epoll_create1(EPOLL_CLOEXEC);
        if (epollFd < 0) throw std::runtime_error("CurlHttpClient: no epoll instance");
        multi = makeMulti();
        if (!multi) {
            ::close(epollFd);
            throw std::runtime_error("CurlHttpClient: no multi handle");
        }
    }

    CURLM* makeMulti() {
        CURLM* made = curl_multi_init();
        if (!made) return nullptr;
        // The multi handle is this state's own and goes with it, so it may keep the state's address.
        curl_multi_setopt(made, CURLMOPT_SOCKETFUNCTION, &State::onSocket);
        curl_multi_setopt(made, CURLMOPT_SOCKETDATA, static_cast<void*>(this));
        curl_multi_setopt(made, CURLMOPT_TIMERFUNCTION, &State::onTimer);
        curl_multi_setopt(made, CURLMOPT_TIMERDATA, static_cast<void*>(this));
        return made;
    }

    // Cleaning up the multi handle closes its cached connections; transfers in flight keep it.
    void closeIdleConnections() {
        if (closed || !active.empty()) return;
        CURLM* fresh = makeMulti();
        if (!fresh) return;
        curl_multi_cleanup(multi);
        multi = fresh;
        timerSet = false;
    }

    static int onSocket(CURL*, curl_socket_t socket, int what, void* user, void*) {
        auto* state = static_cast<State*>(user);
        if (what == CURL_POLL_REMOVE) {
            epoll_ctl(state->epollFd, EPOLL_CTL_DEL, socket, nullptr);
            return 0;
        }
        epoll_event event{};
        event.events = ((what & CURL_POLL_IN) ? EPOLLIN : 0u) | ((what & CURL_POLL_OUT) ? EPOLLOUT : 0u);
        event.data.fd = socket;
        if (epoll_ctl(state->epollFd, EPOLL_CTL_MOD, socket, &event) != 0 && errno == ENOENT) {
            epoll_ctl(state->epollFd, EPOLL_CTL_ADD, socket, &event);
        }
        return 0;
    }

    static int onTimer(CURLM*, long milliseconds, void* user) {
        auto* state = static_cast<State*>(user);
        state->timerSet = milliseconds >= 0;
        if (state->timerSet) {
            state->timerDue = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
        }
        return 0;
    }

    ~State() { close(); }

    void close() {
        closed = true;
        for (auto& [easy, transfer] : active) curl_multi_remove_handle(multi, easy);
        active.clear();
        ended.clear();
        if (multi) curl_multi_cleanup(multi);
        multi = nullptr;
        if (epollFd >= 0) ::close(epollFd);
        epollFd = -1;
    }

    void schedulePump() {
        if (pumpScheduled || closed) return;
        pumpScheduled = true;
        std::weak_ptr<State> weak = weak_from_this();
        engine().post([weak] {
            if (auto state = weak.lock()) state->pump();
        });
    }

    static std::size_t onBody(char* data, std::size_t size, std::size_t count, void* user) {
        auto* t = static_cast<Transfer*>(user);
        t->received.append(data, size * count);
        return size * count;
    }

    // Each line of the answer's head as curl reads it. A status line that is not "HTTP/v ddd ..." or a
    // header line that is not "name: value" (a control character inside, no colon, a name that is not a
    // token, a folded line) ends the transfer: what the server meant cannot be known, so the exchange
    // fails rather than completing with a made-up status or a header that was never sent.
    static std::size_t onHeader(char* data, std::size_t size, std::size_t count, void* user) {
        auto* t = static_cast<Transfer*>(user);
        const std::size_t length = size * count;
        std::string_view line(data, length);
        if (line.ends_with('\n')) line.remove_suffix(1);
        if (line.ends_with('\r')) line.remove_suffix(1);
        if (line.starts_with("HTTP/")) {
            // A new response (after a redirect or an interim answer): only the last one counts.
            t->response.headers.clear();
            t->response.reasonPhrase.clear();
            std::optional<std::string_view> reason = reasonOfStatusLine(line);
            if (!reason) return refuse(*t, "The server's answer has a malformed status line.");
            t->response.reasonPhrase = trimmed(*reason);
            return length;
        }
        if (line.empty()) return length;  // the end of the head
        const auto colon = line.find(':');
        if (hasControlCharacter(line) || colon == std::string_view::npos ||
            !isHeaderName(line.substr(0, colon))) {
            return refuse(*t, "The server's answer has a malformed header line.");
        }
        t->response.headers.emplace_back(std::string(line.substr(0, colon)),
                                         std::string(trimmed(line.substr(colon + 1))));
        return length;
    }

    // Ends the transfer from its header callback (a count other than the line's stops curl).
    static std::size_t refuse(Transfer& t, const char* why) {
        t.malformed = why;
        return 0;
    }

    // Sets the transfer up; false when curl refuses an option (the request then fails at once).
    bool configure(Transfer& t, const HttpRequest& request) {
        CURL* e = t.easy;
        bool ok = true;
        auto set = [&](CURLoption option, auto value) {
            ok = ok && curl_easy_setopt(e, option, value) == CURLE_OK;
        };
        set(CURLOPT_URL, t.url.c_str());
        set(CURLOPT_PRIVATE, static_cast<void*>(&t));
        set(CURLOPT_ERRORBUFFER, t.error);
        set(CURLOPT_NOSIGNAL, 1L);
        set(CURLOPT_PROTOCOLS_STR, "http,https");
        set(CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        set(CURLOPT_FOLLOWLOCATION, 1L);
        set(CURLOPT_MAXREDIRS, 50L);
        set(CURLOPT_SSL_VERIFYPEER, 1L);
        set(CURLOPT_SSL_VERIFYHOST, 2L);
        if (!trustedCertificates.empty()) set(CURLOPT_CAINFO, trustedCertificates.c_str());
        set(CURLOPT_TCP_KEEPALIVE, 1L);
        set(CURLOPT_TIMEOUT_MS, static_cast<long>(std::max(timeout, 0)));
        set(CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(std::max(timeout, 0)));
        if (readWriteTimeout > 0) {
            // Fewer than one byte a second over the whole window: the transfer is stuck.
            set(CURLOPT_LOW_SPEED_LIMIT, 1L);
            set(CURLOPT_LOW_SPEED_TIME, static_cast<long>(std::max(1, (readWriteTimeout + 999) / 1000)));
        }
        set(CURLOPT_WRITEFUNCTION, &State::onBody);
        set(CURLOPT_WRITEDATA, static_cast<void*>(&t));
        set(CURLOPT_HEADERFUNCTION, &State::onHeader);
        set(CURLOPT_HEADERDATA, static_cast<void*>(&t));

        bool hasBody = request.body.kind != HttpBody::Kind::None;
        switch (request.method) {
            case HttpMethod::Get:
                set(CURLOPT_HTTPGET, 1L);
                break;
            case HttpMethod::Head:
                set(CURLOPT_NOBODY, 1L);
                break;
            case HttpMethod::Post:
                set(CURLOPT_POST, 1L);
                break;
            case HttpMethod::Put:
            case HttpMethod::Delete:
            case HttpMethod::Patch:
                set(CURLOPT_CUSTOMREQUEST, httpMethodName(request.method));
                break;
        }
        // A GET or HEAD sends no body: curl would turn it into a POST.
        bool sendsBody = request.method != HttpMethod::Get && request.method != HttpMethod::Head;
        if (sendsBody && (hasBody || request.method == HttpMethod::Post)) {
            set(CURLOPT_POSTFIELDS, t.body.data());
            set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(t.body.size()));
        }

        bool contentTypeGiven = false;
        auto add = [&](const std::string& line) {
            curl_slist* grown = curl_slist_append(t.headerList, line.c_str());
            if (!grown) {
                ok = false;
                return;
            }
            t.headerList = grown;
        };
        for (const auto& [name, value] : request.headers) {
            // A line break in a value, or a colon in a name, would let a caller's text smuggle in headers.
            if (!isHeaderName(name) || hasControlCharacter(value)) {
                std::snprintf(t.error, sizeof t.error, "Invalid header \"%s\".",
                              isHeaderName(name) ? name.c_str() : "");
                return false;
            }
            if (sameName(name, "Content-Type")) contentTypeGiven = true;
            // curl sends a header with an empty value only in the "name;" form.
            add(value.empty() ? name + ";" : name + ": " + value);
        }
        if (sendsBody && hasBody && !contentTypeGiven) {
            switch (request.body.kind) {
                case HttpBody::Kind::Json:
                    add("Content-Type: application/json; charset=utf-8");
                    break;
                case HttpBody::Kind::Form:
                    add("Content-Type: application/x-www-form-urlencoded");
                    break;
                case HttpBody::Kind::Bytes:
                    add("Content-Type: application/octet-stream");
                    break;
                case HttpBody::Kind::None:
                    break;
            }
        }
        // No "Expect: 100-continue" round trip before larger bodies.
        add("Expect:");
        set(CURLOPT_HTTPHEADER, t.headerList);
        return ok;
    }

    std::uint64_t send(HttpRequest request, Callback callback) {
        auto t = std::make_unique<Transfer>();
        t->id = ++nextId;
        t->read = request.read;
        t->url = std::move(request.url);
        t->body = std::move(request.body.content);
        t->callback = std::move(callback);
        t->easy = curl_easy_init();
        bool ready = t->easy && configure(*t, request) && curl_multi_add_handle(multi, t->easy) == CURLM_OK;
        std::uint64_t id = t->id;
        if (ready) {
            CURL* easy = t->easy;
            active.emplace(easy, std::move(t));
        } else {
            fail(*t, HttpTransportStatus::UnknownError,
                 t->error[0] ? t->error : "The request could not be set up.");
            ended.push_back(std::move(t));
        }
        schedulePump();
        return id;
    }

    static void fail(Transfer& t, HttpTransportStatus transport, std::string text) {
        t.response = HttpResponse{};
        t.response.transport = transport;
        t.response.exceptionText = std::move(text);
        t.received.clear();
    }

    void finish(Transfer& t, CURLcode code) {
        if (!t.malformed.empty()) {
            fail(t, HttpTransportStatus::ReceiveFailure, std::move(t.malformed));
            return;
        }
        if (code != CURLE_OK) {
            fail(t, transportFor(code), t.error[0] ? std::string(t.error) : curl_easy_strerror(code));
            return;
        }
        long status = 0;
        curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
        if (status < 100 || status > 599) {
            fail(t, HttpTransportStatus::ReceiveFailure,
                 "The server answered with the status " + std::to_string(status) + ", outside 100 to 599.");
            return;
        }
        t.response.status = static_cast<int>(status);
        if (t.response.reasonPhrase.empty()) t.response.reasonPhrase = httpReasonPhrase(t.response.status);
        if (t.read == HttpReadMode::Bytes) {
            t.response.bytes.assign(t.received.begin(), t.received.end());
        } else {
            t.response.text = std::move(t.received);
        }
        t.received.clear();
    }

    // Runs curl only for sockets that are ready and when its timer is due.
    void poll() {
        if (active.empty()) return;
        epoll_event events[64];
        int ready = epoll_wait(epollFd, events, 64, 0);
        int running = 0;
        for (int i = 0; i < ready; ++i) {
            int mask = ((events[i].events & EPOLLIN) ? CURL_CSELECT_IN : 0) |
                       ((events[i].events & EPOLLOUT) ? CURL_CSELECT_OUT : 0) |
                       ((events[i].events & (EPOLLERR | EPOLLHUP)) ? CURL_CSELECT_ERR : 0);
            curl_multi_socket_action(multi, events[i].data.fd, mask, &running);
        }
        if (timerSet && std::chrono::steady_clock::now() >= timerDue) {
            // curl sets its next timer from inside the call.
            timerSet = false;
            curl_multi_socket_action(multi, CURL_SOCKET_TIMEOUT, 0, &running);
        }
        int left = 0;
        while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
            if (message->msg != CURLMSG_DONE) continue;
            CURL* easy = message->easy_handle;
            CURLcode code = message->data.result;
            auto found = active.find(easy);
            if (found == active.end()) continue;
            std::unique_ptr<Transfer> t = std::move(found->second);
            active.erase(found);
            curl_multi_remove_handle(multi, easy);
            finish(*t, code);
            ended.push_back(std::move(t));
        }
    }

    void pump() {
        pumpScheduled = false;
        poll();
        std::vector<std::unique_ptr<Transfer>> due;
        due.swap(ended);
        for (auto& t : due) {
            if (closed) return;
            if (!t->callback) continue;
            Callback callback = std::move(t->callback);
            try {
                callback(t->response);
            } catch (...) {
                logException(std::current_exception());
            }
        }
        if (!closed && (!active.empty() || !ended.empty())) schedulePump();
    }

    void abortAll() {
        for (auto& [easy, t] : active) {
            curl_multi_remove_handle(multi, easy);
            fail(*t, HttpTransportStatus::Aborted, "The request was aborted.");
            ended.push_back(std::move(t));
        }
        active.clear();
        if (!ended.empty()) schedulePump();
    }
};

CurlHttpClient::CurlHttpClient() : state_(std::make_shared<State>()) {}

CurlHttpClient::~CurlHttpClient() {
    state_->close();
}

std::uint64_t CurlHttpClient::send(HttpRequest request, Callback callback) {
    return state_->send(std::move(request), std::move(callback));
}

void CurlHttpClient::setTimeoutMilliseconds(int milliseconds) {
    state_->timeout = milliseconds;
}

int CurlHttpClient::timeoutMilliseconds() const {
    return state_->timeout;
}

void CurlHttpClient::abortAll() {
    state_->abortAll();
}

void CurlHttpClient::closeIdleConnections() {
    state_->closeIdleConnections();
}

void CurlHttpClient::setReadWriteTimeoutMilliseconds(int milliseconds) {
    state_->readWriteTimeout = milliseconds;
}

int CurlHttpClient::readWriteTimeoutMilliseconds() const {
    return state_->readWriteTimeout;
}

void CurlHttpClient::setTrustedCertificatesFile(std::string path) {
    state_->trustedCertificates = std::move(path);
}

std::size_t CurlHttpClient::pendingCount() const {
    return state_->active.size() + state_->ended.size();
}

}  // namespace eng
