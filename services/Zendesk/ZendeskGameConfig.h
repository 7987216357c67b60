#pragma once
// The support configuration asset ("Configuration/ZendeskGameConfig", field form): the help centre's
// and the relay's addresses, the two screens' scenes, the ticket fields, the category ids and the named
// articles. An empty relay address switches the chat off; an auto-response category of 0 switches the
// auto responses off. Read only once loaded.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Json/Members.h"
#include "services/Zendesk/NamedArticleReference.h"
#include "services/Zendesk/NamedCustomFieldReference.h"

namespace Quorrel::Zendesk {

struct ZendeskGameConfig {
    // Scheme and host, no trailing slash.
    std::string HelpCenterBaseUrl = "https://help.example.com";
    std::string ZendeskSceneName = "ZendeskMenuSplash";
    std::string ChatSceneName = "ZendeskMenuChat";
    std::vector<NamedCustomFieldReference> CustomTicketFields;
    std::string SupportRelayBaseUrl;
    bool AttachmentsEnabled = false;
    std::string GameDisplayName;
    std::int64_t CategoryId = 0;
    std::int64_t AutoResponseCategoryId = 0;
    std::vector<NamedArticleReference> NamedArticles;

    // The packaged asset over the defaults (a missing or unreadable one keeps them, logged). Its
    // addresses on the local server's shipped origin follow the server client's production address, so
    // a local server on another port answers them too.
    static ZendeskGameConfig LoadPackaged();
    // `address` with `shippedOrigin` at its start replaced by the origin of `serverUrl`.
    static std::string Rebased(const std::string& address, const std::string& shippedOrigin,
                               const std::string& serverUrl);
    static constexpr const char* ShippedServerOrigin = "http://127.0.0.1:8080";

    template <class = void>
    static void describe(eng::json::Members<ZendeskGameConfig>& m) {
        m.member("HelpCenterBaseUrl", &ZendeskGameConfig::HelpCenterBaseUrl)
            .member("ZendeskSceneName", &ZendeskGameConfig::ZendeskSceneName)
            .member("ChatSceneName", &ZendeskGameConfig::ChatSceneName)
            .member("CustomTicketFields", &ZendeskGameConfig::CustomTicketFields)
            .member("SupportRelayBaseUrl", &ZendeskGameConfig::SupportRelayBaseUrl)
            .member("AttachmentsEnabled", &ZendeskGameConfig::AttachmentsEnabled)
            .member("GameDisplayName", &ZendeskGameConfig::GameDisplayName)
            .member("CategoryId", &ZendeskGameConfig::CategoryId)
            .member("AutoResponseCategoryId", &ZendeskGameConfig::AutoResponseCategoryId)
            .member("NamedArticles", &ZendeskGameConfig::NamedArticles);
    }
};

}  // namespace Quorrel::Zendesk
