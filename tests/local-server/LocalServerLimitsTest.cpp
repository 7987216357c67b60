// The local server under hostile or heavy use on loopback: clients that trickle or idle, bodies beyond
// their route's limit, requests alongside a held database connection, racing writes, a second server
// on a port in use, and the modes of the files it keeps.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "engine/Crypto/Base64.h"
#include "engine/Json/Value.h"
#include "local-server/Http/BodyLimits.h"
#include "local-server/LocalServer.h"
#include "local-server/RequestRouter.h"
#include "local-server/Store/ServerStore.h"
#include "tests/support/LocalServerFixture.h"
#include "tests/support/TempFolder.h"

namespace glissom::server {
namespace {

using namespace glissom::server::test;
using eng::json::Value;
using namespace std::chrono_literals;

// A bare TCP connection to the server, for what no well-behaved client sends.
class RawConnection {
    static bool answerComplete(const std::string& text) {
        const std::size_t head = text.find("\r\n\r\n");
        if (head == std::string::npos) {
            return false;
        }
        const std::size_t field = text.find("Content-Length: ");
        const std::size_t length = field < head ? std::stoul(text.substr(field + 16)) : 0;
        return text.size() >= head + 4 + length;
    }

public:
    explicit RawConnection(std::uint16_t port) : fd_(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(port);
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        connected_ =
            fd_ >= 0 && ::connect(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    }
    ~RawConnection() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    RawConnection(const RawConnection&) = delete;
    RawConnection& operator=(const RawConnection&) = delete;

    bool connected() const { return connected_; }
    bool send(const std::string& text) {
        return ::send(fd_, text.data(), text.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(text.size());
    }
    // Whether the server has closed the connection (or answered), waiting at most `bound`.
    bool closedWithin(std::chrono::milliseconds bound) {
        pollfd p{fd_, POLLIN, 0};
        return ::poll(&p, 1, static_cast<int>(bound.count())) > 0;
    }
    // One answer (its head and the body its length gives), or what came before the server closed,
    // waiting at most `bound` in all.
    std::string readAnswer(std::chrono::milliseconds bound) {
        std::string out;
        const auto end = std::chrono::steady_clock::now() + bound;
        char buffer[4096];
        while (!answerComplete(out) && std::chrono::steady_clock::now() < end) {
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
            if (!closedWithin(left)) {
                break;
            }
            const ssize_t n = ::recv(fd_, buffer, sizeof buffer, 0);
            if (n <= 0) {
                break;
            }
            out.append(buffer, static_cast<std::size_t>(n));
        }
        return out;
    }

private:
    int fd_;
    bool connected_ = false;
};

class LocalServerLimitsTest : public LocalServerFixture {
protected:
    // A client that gives up after a few seconds, where the server should answer at once.
    httplib::Client patient() {
        httplib::Client c("127.0.0.1", server().port());
        c.set_connection_timeout(5, 0);
        c.set_read_timeout(5, 0);
        return c;
    }

    void startFileBacked() {
        LocalServerSettings settings;
        settings.dataDir = (folder_.path() / "server").string();
        startServer(settings);
    }

    std::int64_t errorReports() {
        return server().router().withStore([](ServerStore& store) { return store.errorReportCount(); });
    }

    ::test::TempFolder folder_;
};

TEST_F(LocalServerLimitsTest, ClientsThatTrickleTheirHeadersAreDroppedAndHoldNoOneUp) {
    // More than the handler threads the server once had; each sends a header byte every 1.5 s.
    constexpr int kTricklers = 24;
    std::vector<std::unique_ptr<RawConnection>> tricklers;
    for (int i = 0; i < kTricklers; ++i) {
        tricklers.push_back(std::make_unique<RawConnection>(server().port()));
        ASSERT_TRUE(tricklers.back()->connected());
        ASSERT_TRUE(tricklers.back()->send("GET /platform HTTP/1.1\r\nHo"));
    }
    std::vector<bool> dropped(kTricklers, false);
    std::atomic<bool> done{false};
    std::thread trickle([&] {
        for (int round = 0; round < 8 && !done; ++round) {
            std::this_thread::sleep_for(1500ms);
            bool all = true;
            for (int i = 0; i < kTricklers; ++i) {
                if (!dropped[i] && tricklers[i]->closedWithin(0ms)) {
                    dropped[i] = true;
                }
                if (!dropped[i]) {
                    tricklers[i]->send("s");
                    all = false;
                }
            }
            done = done || all;
        }
    });
    // While they trickle, a plain request is answered.
    auto answer = patient().Get("/platform");
    trickle.join();
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->status, 200);
    for (int i = 0; i < kTricklers; ++i) {
        EXPECT_TRUE(dropped[i]) << "trickler " << i << " still open";
    }
}

TEST_F(LocalServerLimitsTest, ManyIdleConnectionsDelayNoRequestAndAreClosed) {
    constexpr int kIdle = 300;
    std::vector<std::unique_ptr<RawConnection>> idle;
    for (int i = 0; i < kIdle; ++i) {
        idle.push_back(std::make_unique<RawConnection>(server().port()));
        ASSERT_TRUE(idle.back()->connected()) << i;
    }
    auto answer = patient().Get("/platform");
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->status, 200);
    for (int i = 0; i < kIdle; ++i) {
        EXPECT_TRUE(idle[i]->closedWithin(15s)) << "idle connection " << i << " still open";
    }
}

TEST_F(LocalServerLimitsTest, EachRouteClassHasItsBodyLimit) {
    struct Case {
        const char* path;
        std::size_t limit;
    };
    const Case cases[] = {
        {"/platform/glissom/api/user", BodyLimits::kSave},
        {"/platform/glissom/api/hc/earn", BodyLimits::kSignedIn},
        {"/platform/glissom/api/mailbox/create", BodyLimits::kSignedIn},
        {"/platform/glissom/api/v2/logs/log", BodyLimits::kSmall},
        {"/platform/glissom/api/loginNative", BodyLimits::kSmall},
        {"/platform/glissom/api/settings", BodyLimits::kSmall},
        {"/platform/glissom/api/user/findByDeviceId", BodyLimits::kSmall},
        {"/platform", BodyLimits::kSmall},
        {"/platform/download/a.json", BodyLimits::kSmall},
        {"/auth/oauth/token", BodyLimits::kSmall},
        {"/platform/other/api/user", BodyLimits::kSmall},
        {"/elsewhere", BodyLimits::kSmall},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BodyLimits::forPath(c.path, "glissom"), c.limit) << c.path;
    }
}

TEST_F(LocalServerLimitsTest, ABodyDeclaredPastItsRouteLimitIsRefusedBeforeItIsSent) {
    struct Case {
        const char* method;
        const char* path;
        std::size_t limit;
    };
    const Case cases[] = {
        {"POST", "/platform/glissom/api/v2/logs/log", BodyLimits::kSmall},
        {"POST", "/platform/glissom/api/loginNative", BodyLimits::kSmall},
        {"POST", "/auth/oauth/token", BodyLimits::kSmall},
        {"GET", "/platform/glissom/api/settings", BodyLimits::kSmall},
        {"POST", "/platform/glissom/api/hc/earn", BodyLimits::kSignedIn},
        {"POST", "/platform/glissom/api/user", BodyLimits::kSave},
    };
    server().requestLog().clear();
    for (const Case& c : cases) {
        for (const bool expect : {false, true}) {
            SCOPED_TRACE(std::string(c.method) + " " + c.path + (expect ? " waiting for 100" : ""));
            RawConnection raw(server().port());
            ASSERT_TRUE(raw.connected());
            // Only the head goes out: the answer must not wait for the body.
            ASSERT_TRUE(raw.send(std::string(c.method) + " " + c.path +
                                 " HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/json\r\n" +
                                 (expect ? "Expect: 100-continue\r\n" : "") +
                                 "Content-Length: " + std::to_string(c.limit + 1) + "\r\n\r\n"));
            const std::string answer = raw.readAnswer(10s);
            EXPECT_EQ(answer.rfind("HTTP/1.1 413 ", 0), 0u) << answer.substr(0, 200);
        }
    }
    // None reached the handlers.
    EXPECT_EQ(server().requestLog().size(), 0u);
}

TEST_F(LocalServerLimitsTest, ABodyThatGrowsPastItsRouteLimitIsRefusedAndNotKept) {
    // Sent in chunks, without a declared length, so the limit bites while the body is read.
    auto sendChunked = [&](std::size_t size) {
        const std::string report = R"({"message":")" + std::string(size - 15, 'x') + R"("})";
        EXPECT_EQ(report.size(), size - 1);
        auto sent = std::make_shared<std::size_t>(0);
        return patient().Post(
            api("v2/logs/log"),
            [report, sent](std::size_t, httplib::DataSink& sink) {
                const std::size_t piece = std::min<std::size_t>(4096, report.size() - *sent);
                sink.write(report.data() + *sent, piece);
                *sent += piece;
                if (*sent == report.size()) {
                    sink.done();
                }
                return true;
            },
            "application/json");
    };
    const std::int64_t before = errorReports();
    auto fits = sendChunked(BodyLimits::kSmall + 1);  // exactly the limit
    ASSERT_TRUE(fits);
    EXPECT_EQ(fits->status, 200);
    EXPECT_EQ(errorReports(), before + 1);

    auto tooLarge = sendChunked(BodyLimits::kSmall + 2);
    ASSERT_TRUE(tooLarge);
    EXPECT_EQ(tooLarge->status, 413);
    EXPECT_EQ(tooLarge->body, R"({"errors":[]})");
    auto huge = sendChunked(10 * 1024 * 1024);
    ASSERT_TRUE(huge);
    EXPECT_EQ(huge->status, 413);
    EXPECT_EQ(errorReports(), before + 1);
}

TEST_F(LocalServerLimitsTest, ARequestIsAnsweredWhileAnotherHoldsAWriteTransaction) {
    startFileBacked();
    const auto [token, userId] = login("dev-A");
    server().router().withStore([&](ServerStore& store) {
        store.transaction([&] {
            store.addNews("news", R"({"title":"held"})");
            // One lock for all requests would keep this one waiting for the transaction to end.
            auto answer = patient().Get(api("user"), credentials("dev-A", token));
            ASSERT_TRUE(answer);
            EXPECT_EQ(answer->status, 200);
            EXPECT_EQ(errorsOf(parse(answer)), codes({}));
        });
    });
    EXPECT_EQ(parse(getWith("news", "dev-A", token))["newsItems"].size(), 1u);
}

TEST_F(LocalServerLimitsTest, RacingWritesOfOnePlayerEachCountOnce) {
    startFileBacked();
    const auto [token, userId] = login("dev-A");
    constexpr int kCallers = 16;
    constexpr int kEach = 6;
    std::vector<Value> earned(kCallers * kEach);
    std::vector<Value> saved(kCallers);
    std::vector<std::thread> callers;
    for (int t = 0; t < kCallers; ++t) {
        callers.emplace_back([&, t] {
            for (int i = 0; i < kEach; ++i) {
                earned[t * kEach + i] = parse(postWith(
                    "hc/earn", "dev-A", token, R"({"source":"quest","amount":1,"last_transaction":0})"));
            }
            // The same save sequence from every caller: only the first stored is taken.
            saved[t] = parse(postWith("user", "dev-A", token,
                                      R"({"userGameBucket":{"caller":)" + std::to_string(t) + "}}",
                                      {{"save-seq", "1"}, {"retry", "n"}}));
        });
    }
    for (auto& caller : callers) {
        caller.join();
    }
    std::set<std::int64_t> transactions;
    std::int64_t highest = 0;
    for (const Value& answer : earned) {
        EXPECT_EQ(errorsOf(answer), codes({}));
        transactions.insert(answer["hc_transaction_id"].asInt64().value_or(0));
        highest = std::max(highest, answer["current_hc"].asInt64().value_or(0));
    }
    EXPECT_EQ(transactions.size(), earned.size());
    EXPECT_EQ(highest, kCallers * kEach);
    int accepted = 0;
    for (const Value& answer : saved) {
        accepted += errorsOf(answer) == codes({}) ? 1 : 0;
        EXPECT_TRUE(errorsOf(answer) == codes({}) || errorsOf(answer) == codes({29})) << answer.dump();
    }
    EXPECT_EQ(accepted, 1);
}

TEST_F(LocalServerLimitsTest, ASecondServerOnAPortInUseIsRefusedWithAClearError) {
    const std::uint16_t port = server().port();
    LocalServerSettings settings;
    settings.port = port;
    LocalServer second(settings);
    EXPECT_FALSE(second.start());
    EXPECT_FALSE(second.running());
    EXPECT_EQ(second.startError(),
              "cannot listen on 127.0.0.1:" + std::to_string(port) + ": the port is already in use");
    EXPECT_EQ(patient().Get("/platform")->status, 200);

    // Once the first has gone, the port is free again.
    server().stop();
    ASSERT_TRUE(second.start());
    EXPECT_EQ(second.port(), port);
    EXPECT_EQ(second.startError(), "");
}

TEST_F(LocalServerLimitsTest, TheServersFilesAreItsOwnersOnly) {
    namespace fs = std::filesystem;
    // A database left world-readable by an older server is narrowed as well.
    const fs::path old = folder_.path() / "old";
    fs::create_directories(old);
    folder_.put("old/glissom-server.sqlite", "");
    fs::permissions(old / "glissom-server.sqlite", fs::perms(0644), fs::perm_options::replace);
    {
        LocalServerSettings settings;
        settings.dataDir = old.string();
        LocalServer previous(settings);
    }

    startFileBacked();
    const auto [token, userId] = login("dev-A");
    postWith("user", "dev-A", token, R"({"userGameBucket":{"coins":1}})", {{"save-seq", "1"}});
    const LocalServerSettings defaults;
    client().Get("/auth/oauth/login?player_id=eve%40example.org",
                 {{"Authorization", "Basic " + eng::Base64::encode(defaults.oauthClientId + ":" +
                                                                   defaults.oauthClientSecret)}});
    ASSERT_FALSE(server().router().sentLink("eve@example.org").empty());

    const fs::path dir = folder_.path() / "server";
    auto mode = [](const fs::path& path) {
        struct stat info {};
        return ::stat(path.c_str(), &info) == 0 ? static_cast<int>(info.st_mode & 0777) : -1;
    };
    struct Case {
        fs::path path;
        int mode;
    };
    const Case cases[] = {
        {dir, 0700},
        {dir / "glissom-server.sqlite", 0600},
        {dir / "glissom-server.sqlite-wal", 0600},
        {dir / "glissom-server.sqlite-shm", 0600},
        {dir / "outbox.txt", 0600},
        {dir / "glissom-server.lock", 0600},
        {old / "glissom-server.sqlite", 0600},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(mode(c.path), c.mode) << c.path;
    }
}

}  // namespace
}  // namespace glissom::server
