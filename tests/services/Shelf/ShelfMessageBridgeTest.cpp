// The page's messages routed by their bracketed tag; unknown tags and oversized messages refused.
#include "services/Shelf/ShelfMessageBridge.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/EngineTest.h"

namespace {

using Quorrel::Shelf::ShelfMessageBridge;
using Quorrel::Shelf::ShelfPage;

// Sends raw page messages through Route into a recorder, then tries the size limit and the parsing
// of page names. The recorder writes each call as a handler's prefix plus its payload, in one
// list. Comparing that list therefore shows that the right handler ran, that it got the exact
// text, and that no other handler ran beside it.
class RecordingMessages : public Quorrel::Shelf::IShelfMessages {
public:
    std::vector<std::string> calls;
    void OnLog(const std::string& m) override { calls.push_back("log:" + m); }
    void OnGameVisited(const std::string& m) override { calls.push_back("visited:" + m); }
    void OnEmailEntered(const std::string& m) override { calls.push_back("email:" + m); }
    void OnExternalLink(const std::string& m) override { calls.push_back("link:" + m); }
    void OnPageRequested(const std::string& m) override { calls.push_back("page:" + m); }
    void OnSpecial(const std::string& m) override { calls.push_back("special:" + m); }
};

class ShelfMessageBridgeTest : public test::EngineTest {};

TEST_F(ShelfMessageBridgeTest, EachTagReachesItsHandlerWithTheUntrimmedPayload) {
    struct Case {
        std::string raw;
        std::string call;  // empty: no handler
        bool warned;
    };
    // Only the first bracket pair is the tag, so "[special][x]" hands on "[x]".
    // "[pageFinishedLoading]" is known but has no handler, hence no call and no warning. Tags are
    // matched with their case.
    const std::vector<Case> cases = {
        {"[gameVisited]Nestory", "visited:Nestory", false},
        {"[log] hello", "log: hello", false},
        {"[emailEntered]a@b.test", "email:a@b.test", false},
        {"[openExternalLink]https://x.test/", "link:https://x.test/", false},
        {"[openPageInWebview]news", "page:news", false},
        {"[special]EAR_claimed", "special:EAR_claimed", false},
        {"[special][x]", "special:[x]", false},
        {"[pageFinishedLoading]", "", false},
        {"gameVisited Nestory", "", true},
        {"[GameVisited]Nestory", "", true},
        {"", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.raw);
        // The empty message looks for the bare warning prefix, which a warning left from an
        // earlier case would match.
        log.clear();
        RecordingMessages handler;
        ShelfMessageBridge::Route(c.raw, &handler);
        EXPECT_EQ(handler.calls,
                  c.call.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.call});
        EXPECT_EQ(log.contains("[shelf] unhandled message: " + c.raw), c.warned) << log.tail();
    }
    // Without a handler the message is dropped; returning normally is the whole check.
    ShelfMessageBridge::Route("[log]x", nullptr);
}

TEST_F(ShelfMessageBridgeTest, AMessageOverFourKilobytesIsRefusedUnread) {
    RecordingMessages handler;
    // "[log]" takes five bytes and the closing "b" one, so the first message is exactly at the
    // limit of 4096 and the second, at 4097, is one over.
    const std::string payload(ShelfMessageBridge::MaxMessageBytes - 6, 'a');
    ShelfMessageBridge::Route("[log]" + payload + "b", &handler);
    EXPECT_EQ(handler.calls.size(), 1u) << "4096 bytes in all are taken";
    ShelfMessageBridge::Route("[log]" + payload + "bb", &handler);
    EXPECT_EQ(handler.calls.size(), 1u);
    EXPECT_TRUE(log.contains("[shelf] message refused"));
}

TEST_F(ShelfMessageBridgeTest, PagesParseByNameInAnyCaseOrByNumber) {
    struct Case {
        const char* name;
        bool parses;
        ShelfPage page;
    };
    // A number is taken as the enum's value, so "3" gives Subscribe. The last number is too large
    // for 32 bits and must fail rather than wrap round to some page.
    const Case cases[] = {{"news", true, ShelfPage::News},        {"NEWS", true, ShelfPage::News},
                          {"About", true, ShelfPage::About},      {"3", true, ShelfPage::Subscribe},
                          {"shop", false, ShelfPage::Home},       {"", false, ShelfPage::Home},
                          {"99999999999", false, ShelfPage::Home}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ShelfPage page = ShelfPage::Home;
        EXPECT_EQ(ShelfMessageBridge::TryParsePage(c.name, page), c.parses);
        EXPECT_EQ(page, c.page);
    }
}

}  // namespace
