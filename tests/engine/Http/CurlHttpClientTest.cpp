/*
 * Runs CurlHttpClient against servers on the loopback address and checks what both ends saw. A
 * test hands its requests to send(), which gives each a list for its answers; settle() then ticks
 * the engine until no list is empty and a few frames longer, so that a second answer to one
 * request would show as well. Callbacks are expected on the main thread during those ticks, not
 * inside send() or abortAll(). LoopbackServer logs what it receives and holds back /slow, while
 * RawReplyServer sends prepared replies. The last tests cover the status names and the client
 * shared through the engine.
 */
#include "engine/Http/CurlHttpClient.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <deque>
#include <functional>
#include <iterator>
#include <limits>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/Http/FakeHttpClient.h"
#include "engine/Http/HttpStatusName.h"
#include "tests/engine/Http/LoopbackServer.h"
#include "tests/engine/Http/RawReplyServer.h"
#include "tests/support/EngineTest.h"

namespace {

using eng::HttpTransportStatus;

std::string headerOf(const eng::HttpResponse& r, const std::string& name) {
    for (const auto& [key, value] : r.headers) {
        if (std::equal(key.begin(), key.end(), name.begin(), name.end(),
                       [](char a, char b) { return std::tolower(a) == std::tolower(b); })) {
            return value;
        }
    }
    return "<none>";
}

// In effect no limit on frames: where this is passed, the limit in seconds is what ends a wait.
constexpr int manyFrames = std::numeric_limits<int>::max();

class CurlHttpClientTest : public test::EngineTest {
protected:
    // Generous, so that a loaded machine (a SYN retransmission or a slow TLS handshake) is not taken for
    // a time-out; the time-out tests set their own.
    CurlHttpClientTest() { client->setTimeoutMilliseconds(15000); }

    static eng::HttpRequest request(std::string url, eng::HttpMethod method = eng::HttpMethod::Get) {
        eng::HttpRequest r;
        r.method = method;
        r.url = std::move(url);
        return r;
    }

    // Sends and collects every callback of the request, noting whether each came on the main thread.
    std::vector<eng::HttpResponse>& send(eng::HttpRequest r) {
        // The callback and the caller both keep a reference to this list. A deque leaves
        // references to its elements valid when more are added at the end; a vector could move
        // them on a later send.
        auto& out = answers.emplace_back();
        client->send(std::move(r), [&out, this](const eng::HttpResponse& response) {
            // Set here and not cleared again, so one callback on a wrong thread is enough to fail
            // a later check.
            if (!engine.isMainThread()) offMainThread = true;
            out.push_back(response);
        });
        return out;
    }

    // Ticks until every collected request has its answer, then a few frames more.
    void settle() {
        // Bounded by wall time only: the server's short listen backlog can cost a burst of connections a
        // SYN retransmission (a second or three), during which frames spin by the million.
        bool all = engine.runUntil(
            [&] { return std::all_of(answers.begin(), answers.end(), [](auto& a) { return !a.empty(); }); },
            manyFrames, 20.0);
        // A failed ASSERT leaves only settle() and not the test that called it, so the tests check
        // the size of a list before they read its elements.
        ASSERT_TRUE(all) << "a request got no answer";
        engine.tickFrames(3);
    }

    test::LoopbackServer server;
    // Declared after server and so destroyed before it: the client's connections go while the
    // server still stands.
    std::unique_ptr<eng::CurlHttpClient> client = std::make_unique<eng::CurlHttpClient>();
    std::deque<std::vector<eng::HttpResponse>> answers;
    bool offMainThread = false;
};

TEST_F(CurlHttpClientTest, GetRoundTripsHeadersAndBodyAnsweringOnceAtAHandOver) {
    auto r = request(server.url("/echo"));
    r.headers = {{"NewHttpClient", "true"}, {"X-Client-Platform", "android"}, {"device-id", "dev-1"}};
    auto& got = send(std::move(r));
    EXPECT_TRUE(got.empty()) << "answered inside send";
    settle();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_FALSE(offMainThread);
    EXPECT_TRUE(got[0].isSuccess());
    EXPECT_EQ(got[0].status, 200);
    EXPECT_EQ(got[0].reasonPhrase, "OK");
    EXPECT_EQ(got[0].transport, HttpTransportStatus::None);
    EXPECT_EQ(headerOf(got[0], "X-Echo"), "yes");
    auto logged = server.requests(1);
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_EQ(logged[0].method, "GET");
    EXPECT_EQ(logged[0].path, "/echo");
    EXPECT_EQ(logged[0].headers.find("NewHttpClient")->second, "true");
    EXPECT_EQ(logged[0].headers.find("X-Client-Platform")->second, "android");
    EXPECT_EQ(logged[0].headers.find("device-id")->second, "dev-1");
    // Without a body there is nothing to describe, so no content type may be added.
    EXPECT_EQ(logged[0].headers.count("Content-Type"), 0u);
    EXPECT_EQ(client->pendingCount(), 0u);
}

TEST_F(CurlHttpClientTest, ErrorStatusesArriveWithTheirPhrasesAndDotNetNames) {
    const std::pair<int, const char*> cases[] = {
        {404, "NotFound"}, {500, "InternalServerError"}, {503, "ServiceUnavailable"}, {401, "Unauthorized"}};
    // Filled in the order of the cases, so got[i] belongs to cases[i] in whatever order the
    // answers arrive.
    std::vector<std::vector<eng::HttpResponse>*> got;
    for (auto [status, name] : cases)
        got.push_back(&send(request(server.url("/status/" + std::to_string(status)))));
    settle();
    for (std::size_t i = 0; i < got.size(); ++i) {
        auto [status, name] = cases[i];
        ASSERT_EQ(got[i]->size(), 1u) << status;
        const auto& r = got[i]->front();
        EXPECT_FALSE(r.isSuccess()) << status;
        // An error status is still a complete HTTP exchange: transport stays None, and the phrase
        // and the body come through as for a success. Only isSuccess() tells the difference.
        EXPECT_EQ(r.transport, HttpTransportStatus::None) << status;
        EXPECT_EQ(r.status, status);
        EXPECT_EQ(r.reasonPhrase, eng::httpReasonPhrase(status));
        EXPECT_EQ(eng::httpStatusName(r.status), name);
        EXPECT_EQ(r.text, "status " + std::to_string(status));
    }
}

TEST_F(CurlHttpClientTest, JsonFormAndBytesBodiesGoWithTheirContentTypes) {
    struct Case {
        eng::HttpBody::Kind kind;
        std::string content;
        std::string contentType;
    };
    // The explicit length keeps the leading NUL, at which a plain literal would end. The CR and LF
    // at the end would show a body that was treated as lines of text.
    std::string binary("\x00\x01\xff\r\n", 5);
    const Case cases[] = {
        {eng::HttpBody::Kind::Json, R"({"name":"Zoë","n":1})", "application/json; charset=utf-8"},
        {eng::HttpBody::Kind::Form, "user=a%40b.c&password=p%26w", "application/x-www-form-urlencoded"},
        {eng::HttpBody::Kind::Bytes, binary, "application/octet-stream"},
        // Larger than curl's threshold for an "Expect: 100-continue" round trip.
        {eng::HttpBody::Kind::Json, "[" + std::string(5000, '1') + "]", "application/json; charset=utf-8"},
    };
    std::vector<std::vector<eng::HttpResponse>*> got;
    for (const auto& c : cases) {
        auto r = request(server.url("/echo"), eng::HttpMethod::Post);
        r.body = {c.kind, c.content};
        // Reading as bytes lets the echo be compared whatever it holds. An answer fills either
        // bytes or text, so text has to stay empty.
        r.read = eng::HttpReadMode::Bytes;
        got.push_back(&send(std::move(r)));
    }
    settle();
    for (std::size_t i = 0; i < got.size(); ++i) {
        ASSERT_EQ(got[i]->size(), 1u) << i;
        const auto& r = got[i]->front();
        EXPECT_EQ(r.status, 200) << i;
        EXPECT_EQ(std::string(r.bytes.begin(), r.bytes.end()), cases[i].content) << i;
        EXPECT_TRUE(r.text.empty()) << i;
        EXPECT_EQ(headerOf(r, "X-Echo-Content-Type"), cases[i].contentType) << i;
    }
    for (const auto& logged : server.requests(std::size(cases))) {
        EXPECT_EQ(logged.method, "POST");
        // Left to itself, curl may add this header to a large upload and wait for the server's
        // go-ahead before it sends the body. The JSON case of 5002 bytes, 5000 digits and two
        // brackets, is there to provoke it.
        EXPECT_EQ(logged.headers.count("Expect"), 0u);
    }
}

TEST_F(CurlHttpClientTest, OtherMethodsAndAGivenContentTypeAreSentAsAsked) {
    for (auto method : {eng::HttpMethod::Put, eng::HttpMethod::Patch, eng::HttpMethod::Delete}) {
        auto r = request(server.url("/echo"), method);
        r.body = {eng::HttpBody::Kind::Json, "{}"};
        // Takes the place of the type that a Json body would bring along. The count of 1 further
        // down shows that the two are not both sent.
        r.headers = {{"Content-Type", "application/merge-patch+json"}};
        send(std::move(r));
    }
    settle();
    // They run side by side, so the server logs them in any order.
    auto logged = server.requests(3);
    std::vector<std::string> methods;
    for (const auto& l : logged) {
        methods.push_back(l.method);
        EXPECT_EQ(l.body, "{}");
        EXPECT_EQ(l.headers.count("Content-Type"), 1u);
        EXPECT_EQ(l.headers.find("Content-Type")->second, "application/merge-patch+json");
    }
    std::sort(methods.begin(), methods.end());
    EXPECT_EQ(methods, (std::vector<std::string>{"DELETE", "PATCH", "PUT"}));
}

TEST_F(CurlHttpClientTest, BytesDownloadKeepsEveryByteAndTextReadKeepsThemToo) {
    auto bytesRequest = request(server.url("/bytes"));
    bytesRequest.read = eng::HttpReadMode::Bytes;
    auto& asBytes = send(std::move(bytesRequest));
    auto& asText = send(request(server.url("/bytes")));
    settle();
    ASSERT_EQ(asBytes.size(), 1u);
    ASSERT_EQ(asBytes[0].bytes.size(), 512u);
    // The server counts from 0 to 255 twice, so index 300 must hold 44. That takes NUL, CR, LF and
    // bytes that are not valid UTF-8 through the client.
    for (std::size_t i = 0; i < 512; ++i) ASSERT_EQ(asBytes[0].bytes[i], i % 256) << i;
    EXPECT_TRUE(asBytes[0].text.empty());
    ASSERT_EQ(asText.size(), 1u);
    // The very first byte is NUL, so the full size shows that the text is not cut at a terminator.
    EXPECT_EQ(asText[0].text.size(), 512u);
    EXPECT_TRUE(asText[0].bytes.empty());
}

TEST_F(CurlHttpClientTest, RedirectsAreFollowedToTheFinalAnswer) {
    auto& got = send(request(server.url("/redirect")));
    settle();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].status, 200);
    EXPECT_EQ(headerOf(got[0], "X-Echo"), "yes");
    // curl passes on the header lines of each response in a chain of redirects, so those collected
    // so far have to be dropped when the next response begins.
    EXPECT_EQ(headerOf(got[0], "Location"), "<none>") << "headers of the redirect leaked into the answer";
}

TEST_F(CurlHttpClientTest, TransportFailuresAnswerOnceWithTheirStatusAndNoBody) {
    // Speaks TLS with a certificate that the client has not been told to trust here.
    test::LoopbackServer tls(true);
    struct Case {
        std::string url;
        HttpTransportStatus transport;
        // A dropped connection reads as closed (the peer's FIN came first) or as a receive failure (its
        // reset did): which one is the kernel's timing, both mean the server hung up.
        std::optional<HttpTransportStatus> alsoFine = std::nullopt;
    };
    const Case cases[] = {
        {"http://127.0.0.1:" + std::to_string(test::LoopbackServer::closedPort()) + "/echo",
         HttpTransportStatus::ConnectFailure},
        // TLS spoken to a plain server, and a certificate nobody vouches for.
        {"https://127.0.0.1:" + std::to_string(server.port()) + "/echo",
         HttpTransportStatus::SecureChannelFailure},
        {tls.url("/echo"), HttpTransportStatus::SecureChannelFailure},
        {server.url("/drop"), HttpTransportStatus::ReceiveFailure, HttpTransportStatus::ConnectionClosed},
        {"not an address", HttpTransportStatus::UnknownError},
        {"", HttpTransportStatus::UnknownError},
        // Only http and https are spoken.
        {"file:///etc/hostname", HttpTransportStatus::UnknownError},
    };
    std::vector<std::vector<eng::HttpResponse>*> got;
    for (const auto& c : cases) got.push_back(&send(request(c.url)));
    settle();
    for (std::size_t i = 0; i < got.size(); ++i) {
        ASSERT_EQ(got[i]->size(), 1u) << cases[i].url;
        const auto& r = got[i]->front();
        // An empty optional is unequal to every status, so a case that gives no alsoFine accepts
        // exactly one result.
        EXPECT_TRUE(r.transport == cases[i].transport || r.transport == cases[i].alsoFine)
            << cases[i].url << ": " << static_cast<int>(r.transport) << " " << r.exceptionText;
        // Status 0 means that there is no HTTP answer to speak of; the reason is in transport and
        // exceptionText.
        EXPECT_EQ(r.status, 0) << cases[i].url;
        EXPECT_FALSE(r.isSuccess());
        EXPECT_FALSE(r.exceptionText.empty()) << cases[i].url;
        EXPECT_TRUE(r.text.empty()) << cases[i].url;
    }
    EXPECT_FALSE(offMainThread);
    // The handshake has to fail before the request is written, or its headers and body would
    // already have gone to a server whose identity was not confirmed.
    EXPECT_TRUE(tls.requests().empty()) << "a request went over an unverified connection";
}

TEST_F(CurlHttpClientTest, HttpsWorksWithATrustedCertificateAndVerificationOn) {
    test::LoopbackServer tls(true);
    // Adds the server's own certificate to what the client accepts. It does not switch the checks
    // off, as the second request shows.
    client->setTrustedCertificatesFile(tls.certificateFile());
    auto& trusted = send(request(tls.url("/echo")));
    // The certificate names 127.0.0.1 only: the host name check still bites.
    auto& otherName = send(request("https://localhost:" + std::to_string(tls.port()) + "/echo"));
    settle();
    ASSERT_EQ(trusted.size(), 1u);
    EXPECT_EQ(trusted[0].status, 200) << trusted[0].exceptionText;
    EXPECT_EQ(headerOf(trusted[0], "X-Echo"), "yes");
    ASSERT_EQ(otherName.size(), 1u);
    EXPECT_EQ(otherName[0].transport, HttpTransportStatus::SecureChannelFailure)
        << otherName[0].exceptionText;
}

TEST_F(CurlHttpClientTest, AServerThatSendsNothingForTheReadWriteTimeOutEndsInATimeOut) {
    // The whole exchange may take a minute and the slow answer comes after ten seconds: only the
    // read-write time-out can end it as a time-out.
    client->setTimeoutMilliseconds(60000);
    // One second of silence is well inside both the ten seconds of the server and the twenty that
    // settle() waits, so a time-out here cannot be mistaken for either.
    client->setReadWriteTimeoutMilliseconds(1000);
    auto& late = send(request(server.url("/slow")));
    settle();
    ASSERT_EQ(late.size(), 1u);
    EXPECT_EQ(late[0].transport, HttpTransportStatus::Timeout) << late[0].exceptionText;
}

TEST_F(CurlHttpClientTest, AHeaderThatWouldSmuggleInAnotherIsRefusedBeforeAnythingIsSent) {
    // In the first three a line break would end the header early and start another of the sender's
    // choosing, once from within the name. The others have names that HTTP does not allow: one
    // with a colon, one with a space and an empty one.
    const std::pair<std::string, std::string> headers[] = {
        {"device-id", "dev\r\nAuthorization: Bearer stolen"},
        {"device-id", "dev\nX: y"},
        {"Authorization: Bearer stolen\r\nX", "1"},
        {"Bad:Name", "value"},
        {"Two Words", "value"},
        {"", "value"},
    };
    std::vector<std::vector<eng::HttpResponse>*> got;
    for (const auto& header : headers) {
        auto r = request(server.url("/echo"));
        r.headers = {header};
        got.push_back(&send(std::move(r)));
    }
    settle();
    for (std::size_t i = 0; i < got.size(); ++i) {
        // A refusal is reported like any other failure, once and through the callback; send() does
        // not throw.
        ASSERT_EQ(got[i]->size(), 1u) << i;
        EXPECT_EQ(got[i]->front().transport, HttpTransportStatus::UnknownError) << i;
    }
    EXPECT_TRUE(server.requests().empty());
}

TEST_F(CurlHttpClientTest, AGarbledStatusLineOrHeaderLineFailsTheExchange) {
    using namespace std::string_literals;
    // Ends each reply below: a length of 2 that matches the body "ok", so a case can fail only by
    // the lines in front of it.
    const std::string body = "Content-Length: 2\r\n\r\nok";
    struct Case {
        const char* name;
        std::string reply;
        int status;  // 0: the exchange fails (curl refuses some lines itself, the client the rest)
    };
    // A status has to be three digits and lie in range: 099 and 600 are refused while 599 passes,
    // and 2x0 and 2000 have the wrong shape. A header line needs a colon and a name without
    // spaces, and may hold no bare CR, no NUL and no continuation on the next line. The s suffix
    // on the NUL case makes a string of the whole literal; without it the reply would end at the
    // NUL.
    const Case cases[] = {
        {"status 0", "HTTP/1.1 0 Zero\r\n" + body, 0},
        {"status 1", "HTTP/1.1 1 One\r\n" + body, 0},
        {"status 10", "HTTP/1.1 10 Ten\r\n" + body, 0},
        {"status 099", "HTTP/1.1 099 Low\r\n" + body, 0},
        {"status 000", "HTTP/1.1 000 Zeros\r\n" + body, 0},
        {"status 010", "HTTP/1.1 010 Ten\r\n" + body, 0},
        {"status 0 alone", "HTTP/1.1 0\r\n" + body, 0},
        {"status 10 alone", "HTTP/1.1 10\r\n" + body, 0},
        {"status 1 after two spaces", "HTTP/1.1  1 One\r\n" + body, 0},
        {"status 600", "HTTP/1.1 600 High\r\n" + body, 0},
        {"status 2x0", "HTTP/1.1 2x0 Letters\r\n" + body, 0},
        {"status 2000", "HTTP/1.1 2000 Long\r\n" + body, 0},
        {"CR in a header", "HTTP/1.1 200 OK\r\nX-Bad: a\rb\r\n" + body, 0},
        {"NUL in a header", "HTTP/1.1 200 OK\r\nX-Bad: a\0b\r\n"s + body, 0},
        {"no colon", "HTTP/1.1 200 OK\r\nNoColon\r\n" + body, 0},
        {"a name with a space", "HTTP/1.1 200 OK\r\nBad Name: v\r\n" + body, 0},
        {"a folded line", "HTTP/1.1 200 OK\r\nX-Long: a\r\n  b\r\n" + body, 0},
        {"well formed", "HTTP/1.1 200 OK\r\nX-Fine: yes\r\n" + body, 200},
        {"no reason phrase", "HTTP/1.1 201\r\nX-Fine: yes\r\n" + body, 201},
        {"HTTP/1.0 at the top", "HTTP/1.0 599 Custom\r\nX-Fine: yes\r\n" + body, 599},
    };
    std::vector<std::string> replies;
    for (const Case& c : cases) replies.push_back(c.reply);
    test::RawReplyServer raw(replies);
    std::vector<std::vector<eng::HttpResponse>*> got;
    // Each address names its reply by index, so requests that run side by side still meet the
    // reply of their own case.
    for (std::size_t i = 0; i < replies.size(); ++i) got.push_back(&send(request(raw.url(i))));
    settle();
    for (std::size_t i = 0; i < replies.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        ASSERT_EQ(got[i]->size(), 1u);
        const eng::HttpResponse& r = got[i]->front();
        // Either curl or the client may be the one to refuse, with different transport statuses,
        // so any failure will do. What was read before the bad line must not leak out: even a good
        // 200 ahead of a bad header becomes 0, with no headers and no text.
        if (c.status == 0) {
            EXPECT_NE(r.transport, HttpTransportStatus::None);
            EXPECT_EQ(r.status, 0);
            EXPECT_TRUE(r.headers.empty());
            EXPECT_TRUE(r.text.empty());
        } else {
            EXPECT_EQ(r.transport, HttpTransportStatus::None) << r.exceptionText;
            EXPECT_EQ(r.status, c.status);
            EXPECT_EQ(headerOf(r, "X-Fine"), "yes");
            EXPECT_EQ(r.text, "ok");
        }
    }
}

TEST_F(CurlHttpClientTest, ASlowServerEndsInATimeOutOfTheTimeSetWhenSent) {
    client->setTimeoutMilliseconds(300);
    EXPECT_EQ(client->timeoutMilliseconds(), 300);
    auto& late = send(request(server.url("/slow")));
    // Were the later setting read, the slow request would wait out the server's ten seconds and be
    // answered.
    client->setTimeoutMilliseconds(60000);
    auto& fast = send(request(server.url("/echo")));
    settle();
    ASSERT_EQ(late.size(), 1u);
    EXPECT_EQ(late[0].transport, HttpTransportStatus::Timeout) << late[0].exceptionText;
    EXPECT_EQ(late[0].status, 0);
    ASSERT_EQ(fast.size(), 1u);
    EXPECT_EQ(fast[0].status, 200);
}

TEST_F(CurlHttpClientTest, TheDefaultTimeOutsAreFifteenSeconds) {
    // The fixture has already set a time-out on its own client, so only a new one can show the
    // defaults.
    eng::CurlHttpClient fresh;
    EXPECT_EQ(fresh.timeoutMilliseconds(), 15000);
    EXPECT_EQ(fresh.readWriteTimeoutMilliseconds(), 15000);
    fresh.setTimeoutMilliseconds(30000);
    EXPECT_EQ(fresh.timeoutMilliseconds(), 30000);
}

TEST_F(CurlHttpClientTest, AbortAllAnswersEachPendingRequestOnceAsAborted) {
    auto& first = send(request(server.url("/slow")));
    auto& second = send(request(server.url("/slow")));
    // Waits until the server holds both requests, so that the abort meets them in flight and not
    // still on their way out.
    ASSERT_TRUE(engine.runUntil([&] { return server.slowWaiting() == 2; }, manyFrames, 5.0));
    client->abortAll();
    EXPECT_TRUE(first.empty()) << "answered inside abortAll";
    // Sent before the aborted requests have been answered: the abort may only reach what was
    // pending when it was called.
    auto& after = send(request(server.url("/echo")));
    settle();
    // Released only once the aborted answers are in. The ticks that follow give the server's late
    // answers time to arrive, and they would then show as second entries.
    server.release();
    engine.tickSeconds(0.2);
    for (auto* got : {&first, &second}) {
        ASSERT_EQ(got->size(), 1u);
        EXPECT_EQ(got->front().transport, HttpTransportStatus::Aborted);
        // The name is the one .NET uses for this state and differs from the enumerator.
        EXPECT_EQ(eng::httpTransportStatusName(got->front().transport), std::string("RequestCanceled"));
    }
    ASSERT_EQ(after.size(), 1u) << "a request sent after the abort";
    EXPECT_EQ(after[0].status, 200);
    EXPECT_EQ(client->pendingCount(), 0u);
}

TEST_F(CurlHttpClientTest, ConnectionsAreKeptForLaterRequestsUntilClosedWhenIdle) {
    auto& first = send(request(server.url("/echo")));
    settle();
    auto& second = send(request(server.url("/echo")));
    settle();
    // A request in flight keeps its connection through the call; the next one opens a new connection.
    auto& third = send(request(server.url("/slow")));
    engine.runUntil([&] { return server.slowWaiting() == 1; }, manyFrames, 20.0);
    client->closeIdleConnections();
    server.release();
    settle();
    // The connection of the third request is idle by now, so this call closes it and the fourth
    // has to open another.
    client->closeIdleConnections();
    auto& fourth = send(request(server.url("/echo")));
    settle();
    for (auto* got : {&first, &second, &third, &fourth}) {
        ASSERT_EQ(got->size(), 1u);
        EXPECT_EQ((*got)[0].status, 200);
    }
    auto logged = server.requests(4);
    ASSERT_EQ(logged.size(), 4u);
    // The remote port is the client's end of the connection as the server sees it: the same port
    // means that the connection was used again, another one that it is new.
    EXPECT_EQ(logged[0].remotePort, logged[1].remotePort) << "the second request opened a new connection";
    EXPECT_NE(logged[3].remotePort, logged[0].remotePort) << "the idle connection was not closed";
}

TEST_F(CurlHttpClientTest, ManyConcurrentRequestsEachGetTheirOwnAnswerOnce) {
    constexpr int count = 40;
    std::vector<std::vector<eng::HttpResponse>*> got;
    for (int i = 0; i < count; ++i) {
        auto r = request(server.url("/echo"), eng::HttpMethod::Post);
        r.body = {eng::HttpBody::Kind::Json, "{\"i\":" + std::to_string(i) + "}"};
        got.push_back(&send(std::move(r)));
    }
    // No frame has run since the first send, so no answer can have been handed over and all 40
    // still count.
    EXPECT_EQ(client->pendingCount(), static_cast<std::size_t>(count));
    settle();
    for (int i = 0; i < count; ++i) {
        ASSERT_EQ(got[i]->size(), 1u) << i;
        // The body carries the index of its request, so answers swapped between two requests would
        // show.
        EXPECT_EQ(got[i]->front().text, "{\"i\":" + std::to_string(i) + "}");
    }
    EXPECT_EQ(server.requests(count).size(), static_cast<std::size_t>(count));
}

TEST_F(CurlHttpClientTest, ACallbackMaySendAgainAndTheNextAnswerComesLater) {
    std::vector<int> statuses;
    // A named std::function, captured by reference, lets the lambda hand itself to the next send.
    // It sends again at sizes 1 and 2 and stops at 3. The test has to wait for the third answer
    // before it ends, as chain and statuses are locals that the callbacks use.
    std::function<void(const eng::HttpResponse&)> chain = [&](const eng::HttpResponse& r) {
        statuses.push_back(r.status);
        if (statuses.size() < 3) client->send(request(server.url("/echo")), chain);
    };
    client->send(request(server.url("/echo")), chain);
    ASSERT_TRUE(engine.runUntil([&] { return statuses.size() == 3; }, manyFrames, 10.0));
    engine.tickFrames(3);
    EXPECT_EQ(statuses, (std::vector<int>{200, 200, 200}));
}

TEST_F(CurlHttpClientTest, ADestroyedClientDropsItsPendingRequestsUnanswered) {
    auto& slow = send(request(server.url("/slow")));
    auto& fast = send(request(server.url("/echo")));
    ASSERT_TRUE(engine.runUntil([&] { return server.slowWaiting() == 1; }, manyFrames, 5.0));
    // Destroyed with at least one transfer still open. The callbacks refer to lists in the
    // fixture, which outlive the client, so a stray answer would be seen below and not write into
    // freed memory.
    client.reset();
    server.release();
    engine.tickSeconds(0.3);
    EXPECT_TRUE(slow.empty());
    // The quick request may have been answered while the test waited for the slow one, or may have
    // been dropped with the client; both are fine, two answers are not.
    EXPECT_LE(fast.size(), 1u);
}

TEST_F(CurlHttpClientTest, AClientDestroyedByACallbackAnswersNoOtherRequest) {
    int answered = 0;
    for (int i = 0; i < 5; ++i) {
        // The first callback destroys the client while it is handing over finished answers. The
        // hand-over must therefore not touch the client again after a callback that did this, nor
        // go on to the other four.
        client->send(request(server.url("/slow")), [&](const eng::HttpResponse&) {
            ++answered;
            client.reset();
        });
    }
    // Every answer is held until all five requests are in, and has gone out before the next hand-over
    // reads them, so all five end in the same frame.
    ASSERT_TRUE(engine.runUntil([&] { return server.slowWaiting() == 5; }, manyFrames, 20.0));
    // No frame runs between this release and the loop that ticks below, so no answer can be handed
    // over before the others have gone out.
    server.release();
    ASSERT_EQ(server.requests(5).size(), 5u);
    ASSERT_TRUE(engine.runUntil([&] { return answered > 0; }, manyFrames, 20.0));
    engine.tickFrames(5);
    EXPECT_EQ(answered, 1);
}

TEST_F(CurlHttpClientTest, ACallbackThatThrowsIsLoggedAndTheOthersStillRun) {
    int answered = 0;
    client->send(request(server.url("/echo")), [&](const eng::HttpResponse&) {
        ++answered;
        throw std::runtime_error("callback failed");
    });
    auto& other = send(request(server.url("/echo")));
    settle();
    // The throwing callback is not among the collected answers: the other may well come first.
    ASSERT_TRUE(engine.runUntil([&] { return answered > 0; }, manyFrames, 20.0));
    engine.tickFrames(3);
    EXPECT_EQ(answered, 1);
    EXPECT_EQ(other.size(), 1u);
    // The exception has to be caught around each callback and its text logged. Let through, it
    // would leave the tick and keep the other answers of that frame from being delivered.
    EXPECT_TRUE(log.contains("callback failed"));
}

TEST(HttpStatusNameTest, NamesFollowDotNet) {
    // A code without a .NET name gives its digits, so 599 gives "599", while its reason phrase
    // below is empty.
    const std::pair<int, const char*> statuses[] = {
        {200, "OK"},       {204, "NoContent"},       {400, "BadRequest"},
        {409, "Conflict"}, {429, "TooManyRequests"}, {500, "InternalServerError"},
        {599, "599"}};
    for (auto [code, name] : statuses) EXPECT_EQ(eng::httpStatusName(code), name) << code;
    EXPECT_STREQ(eng::httpTransportStatusName(HttpTransportStatus::None), "");
    EXPECT_STREQ(eng::httpTransportStatusName(HttpTransportStatus::ConnectFailure), "ConnectFailure");
    EXPECT_STREQ(eng::httpTransportStatusName(HttpTransportStatus::Timeout), "Timeout");
    EXPECT_STREQ(eng::httpReasonPhrase(404), "Not Found");
    EXPECT_STREQ(eng::httpReasonPhrase(599), "");
}

// Makes no client of its own, so its tests see the one that the engine hands out.
class SharedHttpClientTest : public test::EngineTest {};

TEST_F(SharedHttpClientTest, TheEngineHandsOutAFakeUntilARealClientIsInstalled) {
    EXPECT_NE(dynamic_cast<eng::FakeHttpClient*>(&eng::httpClient()), nullptr);
    // Both calls have to return the same object, or what a test sets up on the fake would be lost
    // by the next call.
    EXPECT_EQ(&eng::httpClient(), &eng::httpClient());
    eng::setHttpClient(std::make_unique<eng::CurlHttpClient>());
    EXPECT_NE(dynamic_cast<eng::CurlHttpClient*>(&eng::httpClient()), nullptr);
    // httpClient() returns a reference, so there has to be an object behind it; null is refused
    // here and the installed client stays in use.
    EXPECT_THROW(eng::setHttpClient(nullptr), std::invalid_argument);
}

TEST_F(SharedHttpClientTest, AnEngineGoingWithARequestInFlightFreesItsClientQuietly) {
    test::LoopbackServer server;
    bool answered = false;
    {
        // While it lives, inner is the engine whose client the free functions reach, so the client
        // installed here goes with it at the end of the block. The server and the flag are
        // declared outside and outlive both.
        eng::Engine inner(test::engineOptions());
        eng::setHttpClient(std::make_unique<eng::CurlHttpClient>());
        eng::httpClient().send(eng::HttpRequest{eng::HttpMethod::Get, server.url("/slow"), {}, {}, {}},
                               [&](const eng::HttpResponse&) { answered = true; });
        ASSERT_TRUE(inner.runUntil([&] { return server.slowWaiting() == 1; }, manyFrames, 5.0));
    }
    server.release();
    // These are ticks of the outer engine: a callback that had survived the inner one would get
    // its chance to run here.
    engine.tickFrames(5);
    EXPECT_FALSE(answered);
}

}  // namespace
