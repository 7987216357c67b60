// The help centre's pages and the support relay of the local server, over its real HTTP.
#include "local-server/Api/SupportApi.h"

#include <gtest/gtest.h>

#include "local-server/RequestRouter.h"
#include "tests/support/LocalServerFixture.h"

namespace glissom::server {
namespace {

using namespace glissom::server::test;
using eng::json::Value;

// Drives the help centre pages and the support relay with plain HTTP requests and checks the JSON
// that comes back. One helper builds a page path, the other sends a relay call with its device and
// token headers. The tests put articles and support replies straight into the router's support
// object and read them back over HTTP. A relay call needs the token that a login gave to the same
// device, so login comes first.
class SupportApiTest : public LocalServerFixture {
protected:
    static std::string Help(const std::string& locale, std::int64_t category, const std::string& resource) {
        return "/helpcenter/api/v2/help_center/" + locale + "/categories/" + std::to_string(category) + "/" +
               resource;
    }
    // A GET leaves the body unused, and any other method goes out as a POST of JSON. When no
    // response arrives, the failure is recorded and an empty Value returned, so nothing reads an
    // absent result. A caller that expects a refusal passes its status, such as 401.
    Value Relay(const std::string& method, const std::string& op, const std::string& device,
                const std::string& token, const std::string& body, int expectStatus = 200) {
        const httplib::Headers headers{{"device-id", device}, {"Authorization", "Bearer " + token}};
        const std::string path = "/support/relay?op=" + op + "&env=production&game=glissom";
        auto result = method == "GET" ? client().Get(path, headers)
                                      : client().Post(path, headers, body, "application/json");
        EXPECT_TRUE(result);
        if (!result) return Value();
        EXPECT_EQ(result->status, expectStatus) << result->body;
        return parse(result);
    }
};

TEST_F(SupportApiTest, TheHelpCentreAnswersEnglishContentPagedAndEmptyListsElsewhere) {
    server().router().support().addGeneratedArticles(240);
    const Value sections = parse(client().Get(Help("en-us", SupportApi::kCategoryId, "sections.json")));
    EXPECT_EQ(sections["sections"].size(), 3u);
    EXPECT_EQ(parse(client().Get(Help("fr", SupportApi::kCategoryId, "sections.json")))["sections"].size(),
              0u);

    std::string next = Help("en-us", SupportApi::kCategoryId, "articles.json?per_page=100");
    std::size_t articles = 0;
    int pages = 0;
    // The cap of 10 pages turns an endless chain of next_page links into a failed count instead of
    // a test that hangs.
    while (!next.empty() && pages < 10) {
        const Value page = parse(client().Get(next));
        articles += page["articles"].size();
        ++pages;
        const Value* following = page.find("next_page");
        // Cleared before the link is read, so a next_page that is absent or not a string ends the
        // loop.
        next.clear();
        if (following != nullptr && following->isString()) {
            const std::string& full = *following->asString();
            // The link is a full address while the test client takes a path, so the origin is
            // checked and then cut off.
            const std::string origin = "http://127.0.0.1:" + std::to_string(server().port());
            ASSERT_EQ(full.substr(0, origin.size()), origin) << full;
            next = full.substr(origin.size());
        }
    }
    // The 240 generated articles and 5 others make 245; at 100 a page they come as 100, 100 and
    // 45.
    EXPECT_EQ(pages, 3);
    EXPECT_EQ(articles, 245u);
    const Value automatic =
        parse(client().Get(Help("en-us", SupportApi::kAutoResponseCategoryId, "articles.json")));
    EXPECT_NE(automatic["articles"][0]["body"].asString()->find("en-us:"), std::string::npos);
}

TEST_F(SupportApiTest, TheRelayTakesOnlyAKnownTokenAndKeepsEachClientMessageOnce) {
    const auto [token, user] = login("dev-S");
    EXPECT_EQ(Relay("GET", "conversation", "dev-S", "wrong", "", 401).find("messages"), nullptr);
    // The token itself is valid but was given to dev-S, so the pair of device and token is
    // refused.
    EXPECT_EQ(Relay("GET", "conversation", "dev-other", token, "", 401).find("messages"), nullptr);
    EXPECT_EQ(*Relay("GET", "conversation", "dev-S", token, "")["status"].asString(), "none");

    const std::string body = R"({"text":"My egg","clientMessageId":"c-1","client":{}})";
    Relay("POST", "message", "dev-S", token, body);
    // The same body goes twice with the id c-1, and the second answer still shows one message.
    const Value again = Relay("POST", "message", "dev-S", token, body);
    EXPECT_EQ(again["messages"].size(), 1u) << "a repeated client message id is kept once";
    EXPECT_EQ(*again["status"].asString(), "open");
    Relay("POST", "message", "dev-S", token, "not json", 400);

    server().router().support().addSupportReply("dev-S", "Try the warm spot", "solved");
    const Value thread = Relay("GET", "conversation", "dev-S", token, "");
    ASSERT_EQ(thread["messages"].size(), 2u);
    EXPECT_EQ(*thread["messages"][1]["sender"].asString(), "support");
    EXPECT_EQ(*thread["status"].asString(), "solved");
}

TEST_F(SupportApiTest, TheRoutesTakeTheFaultSwitches) {
    const auto [token, user] = login("dev-F");
    // The last field is the number of requests the fault meets. The path is given without the
    // query.
    server().faults().set("GET", "/support/relay", RouteFault{RouteFault::Kind::NonJson, 0, 1});
    auto result =
        client().Get("/support/relay?op=conversation&env=production&game=glissom",
                     httplib::Headers{{"device-id", "dev-F"}, {"Authorization", "Bearer " + token}});
    ASSERT_TRUE(result);
    EXPECT_FALSE(Value::parse(result->body));
    // The empty method still meets the GET below. The path is written out in full, so it has to
    // stay in step with kCategoryId.
    server().faults().set("", "/helpcenter/api/v2/help_center/en-us/categories/360001/sections.json",
                          RouteFault{RouteFault::Kind::Status, 503, 1});
    EXPECT_EQ(client().Get(Help("en-us", SupportApi::kCategoryId, "sections.json"))->status, 503);
}

}  // namespace
}  // namespace glissom::server
