#pragma once
// A deterministic engine with the server constants injected, a fake HTTP client as the shared one and
// a captured log; helpers to read the recorded requests.
#include <memory>
#include <optional>
#include <string>

#include "engine/Http/FakeHttpClient.h"
#include "engine/Http/HttpClient.h"
#include "platform-server/Constants.h"
#include "platform-server/RequestHandler.h"
#include "platform-server/ServerConstants.h"
#include "tests/support/EngineTest.h"

namespace test {

class ServerTest : public EngineTest {
protected:
    static constexpr const char* Base = "https://platform.example.test";

    Stagehold::ServerConstants asset;
    // The engine's shared client, the scripted fake by default.
    eng::FakeHttpClient* http = &dynamic_cast<eng::FakeHttpClient&>(eng::httpClient());

    ServerTest() {
        asset.APINAME = "garden";
        asset.PRODUCTION_SERVER_URL = Base;
        asset.STAGING_SERVER_URL = "https://staging.example.test";
        Stagehold::Constants::InjectServerConstantsOfGame(&asset);
        Stagehold::Constants::_uniqueIdentifierOverride() = "device-1";
    }

    static std::string url(const std::string& key) {
        return std::string(Base) + Stagehold::Constants::UrlEndpoints().at(key);
    }

    const eng::HttpRequest& lastRequest() const { return http->requests().back().request; }

    static std::optional<std::string> header(const eng::HttpRequest& request, const std::string& key) {
        for (const auto& [k, v] : request.headers) {
            if (k == key) return v;
        }
        return std::nullopt;
    }
};

}  // namespace test
