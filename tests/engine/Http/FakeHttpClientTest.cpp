/*
 * Drives a scripted HTTP client through the engine's frame ticks and checks what reaches the
 * callbacks. A test scripts answers by URL, sends requests through the fixture, then ticks the
 * engine, since answers are handed over by the tick and not by send(), releaseHeld() or
 * abortAll(). The fixture gathers the responses of a request in a vector of its own, so the tests
 * can check how often a callback ran as well as what it got. The last test stands apart and checks
 * percent-escaping of URL parts.
 */
#include "engine/Http/FakeHttpClient.h"

#include <gtest/gtest.h>

#include "engine/Http/UrlEscape.h"
#include "tests/support/EngineTest.h"

namespace {

class FakeHttpClientTest : public test::EngineTest {
protected:
    eng::HttpRequest get(std::string url, eng::HttpReadMode read = eng::HttpReadMode::Text) {
        eng::HttpRequest r;
        r.url = std::move(url);
        r.read = read;
        return r;
    }
    // Sends and collects every callback of the request.
    std::vector<eng::HttpResponse>& sendAndCollect(eng::HttpRequest request) {
        // The callback keeps a reference to this element, and later calls add more elements. A
        // deque leaves references to its elements valid on emplace_back; a vector could move them
        // and leave earlier callbacks writing to freed memory.
        auto& out = answers.emplace_back();
        client.send(std::move(request), [&out](const eng::HttpResponse& r) { out.push_back(r); });
        return out;
    }

    eng::FakeHttpClient client;
    std::deque<std::vector<eng::HttpResponse>> answers;
};

TEST_F(FakeHttpClientTest, AnswersOnceAtTheNextHandOverNeverInsideSend) {
    client.respond("https://cdn/a.json", 200, "body");
    auto& got = sendAndCollect(get("https://cdn/a.json"));
    EXPECT_TRUE(got.empty());
    // The script was in place before the send, yet the list was still empty after it; this tick
    // delivers the answer. The three further frames below show that the request is not answered
    // again.
    engine.tick(0.016);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_TRUE(got[0].isSuccess());
    EXPECT_EQ(got[0].text, "body");
    EXPECT_EQ(got[0].reasonPhrase, "OK");
    engine.tickFrames(3);
    EXPECT_EQ(got.size(), 1u);
    ASSERT_EQ(client.requests().size(), 1u);
    EXPECT_EQ(client.requests()[0].request.url, "https://cdn/a.json");
}

TEST_F(FakeHttpClientTest, SuccessIsAStatusFrom200To299) {
    // Both edges are tested from each side: 199 and 300 fail, 200 and 299 pass.
    const std::pair<int, bool> cases[] = {{199, false}, {200, true},  {204, true}, {299, true},
                                          {300, false}, {404, false}, {500, false}};
    for (auto [status, success] : cases) {
        eng::HttpResponse r;
        r.status = status;
        EXPECT_EQ(r.isSuccess(), success) << status;
    }
    // A good status is not enough. With status 200 and a connect failure the response still counts
    // as failed, so isSuccess() has to look at the transport as well.
    eng::HttpResponse refused;
    refused.status = 200;
    refused.transport = eng::HttpTransportStatus::ConnectFailure;
    EXPECT_FALSE(refused.isSuccess());
}

TEST_F(FakeHttpClientTest, BodiesTravelInTheFormTheRequestReads) {
    client.respond("u", 200, "xyz");
    // The same scripted body "xyz" is asked for twice, once as bytes and once as text. The read
    // mode of the request decides which field is filled, and the text field stays empty for a
    // bytes request.
    auto& bytes = sendAndCollect(get("u", eng::HttpReadMode::Bytes));
    auto& text = sendAndCollect(get("u"));
    engine.tick(0.016);
    ASSERT_EQ(bytes.size(), 1u);
    EXPECT_EQ(bytes[0].bytes, (std::vector<std::uint8_t>{'x', 'y', 'z'}));
    EXPECT_TRUE(bytes[0].text.empty());
    EXPECT_EQ(text[0].text, "xyz");
}

TEST_F(FakeHttpClientTest, QueuedAnswersComeFirstThenTheLastingOneThen404ForUnscripted) {
    client.respond("u", 200, "lasting");
    // Queued after the lasting answer but used before it: the first request for "u" gets 500, the
    // second falls back to "lasting". The request for "elsewhere" has no script, gets 404 and does
    // not count towards the two for "u".
    client.respondOnce("u", eng::FakeHttpClient::answer(500, "first"));
    auto& a = sendAndCollect(get("u"));
    auto& b = sendAndCollect(get("u"));
    auto& c = sendAndCollect(get("elsewhere"));
    engine.tick(0.016);
    EXPECT_EQ(a[0].status, 500);
    EXPECT_EQ(b[0].text, "lasting");
    EXPECT_EQ(c[0].status, 404);
    EXPECT_EQ(c[0].reasonPhrase, "Not Found");
    EXPECT_EQ(client.requestCount("u"), 2);
}

TEST_F(FakeHttpClientTest, TransportFailuresStillCallBackOnce) {
    client.failWith("u", eng::HttpTransportStatus::NameResolutionFailure, "no such host");
    auto& got = sendAndCollect(get("u"));
    engine.tickFrames(2);
    ASSERT_EQ(got.size(), 1u);
    // No HTTP answer arrived, so the status is 0 and the cause is found in the transport field and
    // the exception text.
    EXPECT_EQ(got[0].status, 0);
    EXPECT_EQ(got[0].transport, eng::HttpTransportStatus::NameResolutionFailure);
    EXPECT_EQ(got[0].exceptionText, "no such host");
}

TEST_F(FakeHttpClientTest, DelaysHoldsAndTimeOuts) {
    client.delayFrames("slow", 3);
    client.hold("held");
    client.delaySeconds("late", 2.0);
    // The limit is 1000 ms and "late" is scripted to answer after 2.0 seconds, so its time runs
    // out first.
    client.setTimeoutMilliseconds(1000);
    auto& slow = sendAndCollect(get("slow"));
    auto& held = sendAndCollect(get("held"));
    auto& late = sendAndCollect(get("late"));
    engine.tickFrames(2);
    EXPECT_TRUE(slow.empty());
    // This is the third frame after the send, the one that delayFrames("slow", 3) waits for; after
    // two frames the list was still empty.
    engine.tick(0.016);
    EXPECT_EQ(slow.size(), 1u);

    // Releasing only makes the answer due. The callback still waits for the next tick, as it does
    // for an ordinary send.
    client.releaseHeld("held");
    EXPECT_TRUE(held.empty());
    engine.tick(0.016);
    EXPECT_EQ(held.size(), 1u);

    engine.tickSeconds(1.0);
    ASSERT_EQ(late.size(), 1u);
    EXPECT_EQ(late[0].transport, eng::HttpTransportStatus::Timeout);
}

TEST_F(FakeHttpClientTest, AbortAllEndsEveryPendingRequestWithItsCallback) {
    client.hold("a");
    client.hold("b");
    auto& a = sendAndCollect(get("a"));
    auto& b = sendAndCollect(get("b"));
    // Held requests would otherwise wait for releaseHeld(). Aborting ends them too, but their
    // callbacks run at the next tick with the Aborted status, not inside this call.
    client.abortAll();
    EXPECT_TRUE(a.empty());
    engine.tick(0.016);
    ASSERT_EQ(a.size(), 1u);
    ASSERT_EQ(b.size(), 1u);
    EXPECT_EQ(a[0].transport, eng::HttpTransportStatus::Aborted);
    EXPECT_EQ(client.pendingCount(), 0u);
}

TEST_F(FakeHttpClientTest, ADestroyedClientCallsNobody) {
    bool called = false;
    {
        // The client dies with its request still unanswered. The flag lives outside the block, so
        // a late callback could still set it and be noticed in the ticks that follow.
        eng::FakeHttpClient gone;
        gone.send(get("u"), [&](const eng::HttpResponse&) { called = true; });
    }
    engine.tickFrames(2);
    EXPECT_FALSE(called);
}

TEST_F(FakeHttpClientTest, AClientDestroyedByOneCallbackCallsNoOtherAnswerOfThatFrame) {
    // The owner of a client may capture itself in its callbacks and go away in one of them.
    auto owned = std::make_unique<eng::FakeHttpClient>();
    int calls = 0;
    for (int i = 0; i < 2; ++i)
        owned->send(get("u"), [&](const eng::HttpResponse&) {
            // The count comes before the reset because the client may hold this callback, so
            // nothing captured is touched once the client is gone. Both answers are due in the
            // same frame, and a count of 2 would mean that the client went on after its own
            // destruction.
            ++calls;
            owned.reset();
        });
    engine.tickFrames(2);
    EXPECT_EQ(calls, 1);
}

TEST(UrlEscapeTest, EscapesEverythingButUnreservedCharacters) {
    EXPECT_EQ(eng::escapeDataString("Misc.json"), "Misc.json");
    EXPECT_EQ(eng::escapeDataString("a b/c?d=e&f"), "a%20b%2Fc%3Fd%3De%26f");
    EXPECT_EQ(eng::escapeDataString("~_-."), "~_-.");
    // Escaping works on bytes, not characters: the two UTF-8 bytes of one accented letter become
    // two escapes. The hex digits are upper case, as in "%2F" above.
    EXPECT_EQ(eng::escapeDataString("\xC3\xA9"), "%C3%A9");
}

}  // namespace
