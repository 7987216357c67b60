// The request log keeps the newest requests, cuts long bodies, and holds secrets only redacted.
#include "local-server/Http/RequestLog.h"

#include <gtest/gtest.h>

#include <string>

namespace glissom::server {
namespace {

ServerRequest request(std::string path, std::string query = {}, std::string body = {},
                      std::vector<std::pair<std::string, std::string>> headers = {}) {
    ServerRequest out;
    out.method = "POST";
    out.path = std::move(path);
    out.query = std::move(query);
    out.body = std::move(body);
    out.headers = std::move(headers);
    return out;
}

TEST(RequestLogTest, KeepsTheNewestRequestsAndTheStartOfLongBodies) {
    RequestLog log;
    for (std::size_t i = 0; i < RequestLog::kMaxEntries + 5; ++i) {
        log.add(request("/r" + std::to_string(i)));
    }
    const auto entries = log.entries();
    ASSERT_EQ(entries.size(), RequestLog::kMaxEntries);
    EXPECT_EQ(log.size(), RequestLog::kMaxEntries);
    EXPECT_EQ(entries.front().path, "/r5");
    EXPECT_EQ(entries.back().path, "/r" + std::to_string(RequestLog::kMaxEntries + 4));

    const std::string big = std::string(RequestLog::kMaxBodyBytes, 'a') + "tail";
    log.add(request("/save", {}, big));
    EXPECT_EQ(log.entries().back().body, std::string(RequestLog::kMaxBodyBytes, 'a'));
    log.clear();
    EXPECT_EQ(log.size(), 0u);
}

TEST(RequestLogTest, SecretsAreKeptOnlyRedacted) {
    RequestLog log;
    const std::string form = "application/x-www-form-urlencoded";
    struct Case {
        const char* name;
        ServerRequest sent;
        ServerRequest kept;  // the fields compared: query, body, the Authorization header
    };
    const Case cases[] = {
        {"bearer header", request("/p", "", "", {{"Authorization", "Bearer tok-1"}}),
         request("/p", "", "", {{"Authorization", "Bearer " + log.redacted("tok-1")}})},
        {"any case, basic", request("/p", "", "", {{"authorization", "Basic dXNlcjpwdw=="}}),
         request("/p", "", "", {{"authorization", "Basic " + log.redacted("dXNlcjpwdw==")}})},
        {"no scheme", request("/p", "", "", {{"Authorization", "tok-2"}}),
         request("/p", "", "", {{"Authorization", log.redacted("tok-2")}})},
        {"link token in the query", request("/auth/oauth/link", "token=abc&x=1"),
         request("/auth/oauth/link", "token=" + log.redacted("abc") + "&x=1")},
        {"form body",
         request("/auth/oauth/token", "",
                 "grant_type=password&username=ann&password=s3cret%26more&scope=all&client_secret=k",
                 {{"Content-Type", form}}),
         request("/auth/oauth/token", "",
                 "grant_type=password&username=ann&password=" + log.redacted("s3cret%26more") +
                     "&scope=all&client_secret=" + log.redacted("k"),
                 {{"Content-Type", form}})},
        {"codes and refresh tokens",
         request("/auth/oauth/token", "", "code=c1&refresh_token=r1&access_token=a1&tokens=kept",
                 {{"Content-Type", form + "; charset=utf-8"}}),
         request("/auth/oauth/token", "",
                 "code=" + log.redacted("c1") + "&refresh_token=" + log.redacted("r1") +
                     "&access_token=" + log.redacted("a1") + "&tokens=kept",
                 {{"Content-Type", form + "; charset=utf-8"}})},
        {"a JSON body is not a form", request("/p", "", "password=x", {{"Content-Type", "application/json"}}),
         request("/p", "", "password=x", {{"Content-Type", "application/json"}})},
        {"secrets of a JSON body, at any depth",
         request("/auth/login", "", R"({"provider":"social","access_token":"a2","user":{"password":"pw"},"code":"SPRING24"})",
                 {{"Content-Type", "application/json"}}),
         request("/auth/login", "",
                 R"({"provider":"social","access_token":")" + log.redacted("a2") + R"(","user":{"password":")" +
                     log.redacted("pw") + R"("},"code":"SPRING24"})",
                 {{"Content-Type", "application/json"}})},
        {"a JSON body without secrets stays as it came",
         request("/p", "", "{ \"amount\": 1.50, \"tokens\": [\"kept\"] }"),
         request("/p", "", "{ \"amount\": 1.50, \"tokens\": [\"kept\"] }")},
        {"other headers and fields", request("/p", "a=1&b", "", {{"device-id", "dev-A"}}),
         request("/p", "a=1&b", "", {{"device-id", "dev-A"}})},
    };
    for (const Case& c : cases) {
        log.clear();
        log.add(c.sent);
        const ServerRequest kept = log.entries().at(0);
        EXPECT_EQ(kept.query, c.kept.query) << c.name;
        EXPECT_EQ(kept.body, c.kept.body) << c.name;
        EXPECT_EQ(kept.headers, c.kept.headers) << c.name;
    }

    // The same secret reads the same, another differently, and the mark gives nothing away.
    EXPECT_EQ(log.redacted("tok-1"), log.redacted("tok-1"));
    EXPECT_NE(log.redacted("tok-1"), log.redacted("tok-2"));
    EXPECT_EQ(log.redacted("tok-1").find("tok-1"), std::string::npos);
    EXPECT_EQ(log.redacted("tok-1").rfind("[redacted ", 0), 0u);
    // Another log has a key of its own.
    EXPECT_NE(RequestLog().redacted("tok-1"), log.redacted("tok-1"));
}

}  // namespace
}  // namespace glissom::server
