#pragma once
// What the support tests share: an engine with a scripted HTTP client installed, the support
// configuration of a help centre and relay on loopback addresses, and the relay's answers as text.
#include <memory>
#include <string>

#include "engine/Http/FakeHttpClient.h"
#include "engine/Http/HttpClient.h"
#include "services/Zendesk/ZendeskGameConfig.h"
#include "tests/support/EngineTest.h"

namespace zendesk_test {

inline constexpr const char* HelpBase = "http://127.0.0.1:9000/helpcenter";
inline constexpr const char* RelayBase = "http://127.0.0.1:9000/relay";
inline constexpr const char* Token = "secret-token-7f3a";
inline constexpr const char* Device = "device-4411";

class ZendeskRig : public test::EngineTest {
protected:
    ZendeskRig() {
        auto client = std::make_unique<eng::FakeHttpClient>();
        http = client.get();
        eng::setHttpClient(std::move(client));
        config.HelpCenterBaseUrl = HelpBase;
        config.SupportRelayBaseUrl = RelayBase;
        config.CategoryId = 7;
        config.AutoResponseCategoryId = 9;
    }

    std::string HelpUrl(const std::string& locale, const std::string& resource, long category = 7) const {
        return std::string(HelpBase) + "/api/v2/help_center/" + locale + "/categories/" +
               std::to_string(category) + "/" + resource;
    }
    static std::string RelayUrl(const std::string& op) {
        return std::string(RelayBase) + "?op=" + op + "&env=production&game=glissom";
    }
    void Frames(int count = 5) { engine.tickFrames(count); }

    eng::FakeHttpClient* http = nullptr;
    Quorrel::Zendesk::ZendeskGameConfig config;
};

}  // namespace zendesk_test
