/*
 * Starts a new server for each test and turns its HTTP answers into JSON values. A typical test
 * calls login, passes the token to getWith or postWith, and compares errorsOf(parse(result)) with
 * codes({...}).
 */
#pragma once
// A local server on loopback for tests, with a plain HTTP client and helpers for logging in and calling
// protected resources. The server is in memory unless a test restarts it with settings of its own.
#include <gtest/gtest.h>
#include <httplib.h>

#include <ctime>
#include <initializer_list>
#include <optional>
#include <ostream>
#include <string>
#include <utility>

#include "engine/Json/Value.h"
#include "local-server/LocalServer.h"

namespace eng::json {
// Readable values in failure messages.
inline void PrintTo(const Value& value, std::ostream* out) {
    *out << value.dump();
}
}  // namespace eng::json

namespace glissom::server::test {

using eng::json::Value;

// Failures are recorded without stopping the test: a missing answer or a body that is not JSON
// gives a default Value, so later checks may fail as well.
inline Value parse(const httplib::Result& result) {
    if (!result) {
        ADD_FAILURE() << "no answer: " << httplib::to_string(result.error());
        return Value();
    }
    auto parsed = Value::parse(result->body);
    if (!parsed) {
        ADD_FAILURE() << "not JSON: " << result->body;
        return Value();
    }
    return *parsed;
}

// A body without an "errors" member gives a default Value, not an empty array.
inline Value errorsOf(const Value& body) {
    const Value* errors = body.find("errors");
    return errors != nullptr ? *errors : Value();
}

inline Value codes(std::initializer_list<int> list) {
    Value out = Value::array();
    for (int code : list) {
        out.push_back(code);
    }
    return out;
}

class LocalServerFixture : public ::testing::Test {
protected:
    void SetUp() override { startServer({}); }

    // The assertion returns from this function alone, so a test that restarts the server carries
    // on after a failed start.
    void startServer(LocalServerSettings settings) {
        // The old server goes before the new one is built, so references taken from server()
        // earlier must not be used again.
        server_.reset();
        server_.emplace(std::move(settings));
        ASSERT_TRUE(server_->start());
    }

    LocalServer& server() { return *server_; }

    // Built anew for each request, so it picks up the current port after a restart.
    httplib::Client client() {
        httplib::Client c("127.0.0.1", server().port());
        c.set_read_timeout(5, 0);
        return c;
    }

    std::string api(const std::string& resource) const { return "/platform/glissom/api/" + resource; }

    // Logs the device in and gives the access token and the user id.
    std::pair<std::string, std::string> login(const std::string& deviceId, const std::string& body = "{}") {
        auto result = client().Post(api("loginNative"), {{"device-id", deviceId}}, body, "application/json");
        const Value answer = parse(result);
        const Value* token = answer.find("access_token");
        const Value* account = answer.find("userAccount");
        if (token == nullptr || account == nullptr || !token->isString()) {
            ADD_FAILURE() << "login failed";
            // Two empty strings, with the failure already recorded.
            return {};
        }
        return {*token->asString(), *(*account)["user_id"].asString()};
    }

    static httplib::Headers credentials(const std::string& device, const std::string& token) {
        return {{"device-id", device}, {"Authorization", "Bearer " + token}};
    }

    httplib::Result getWith(const std::string& resource, const std::string& device,
                            const std::string& token) {
        return client().Get(api(resource), credentials(device, token));
    }

    httplib::Result postWith(const std::string& resource, const std::string& device, const std::string& token,
                             const std::string& body, httplib::Headers extra = {}) {
        httplib::Headers headers = credentials(device, token);
        // Headers is a multimap, so an extra header with an existing name is added beside it and
        // does not replace it.
        headers.insert(extra.begin(), extra.end());
        return client().Post(api(resource), headers, body, "application/json");
    }

    std::optional<LocalServer> server_;
};

}  // namespace glissom::server::test
