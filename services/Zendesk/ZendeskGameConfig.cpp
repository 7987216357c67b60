/*
 * Loads the support configuration from its packaged asset and moves addresses on the shipped local
 * origin to the origin of the configured production server. Other addresses pass through
 * unchanged.
 */
#include "services/Zendesk/ZendeskGameConfig.h"

#include "Groundwell/Configuration/ConfigurationAssets.h"
#include "platform-server/Constants.h"

namespace Quorrel::Zendesk {

std::string ZendeskGameConfig::Rebased(const std::string& address, const std::string& shippedOrigin,
                                       const std::string& serverUrl) {
    if (shippedOrigin.empty() || address.compare(0, shippedOrigin.size(), shippedOrigin) != 0) return address;
    // The match must end at a "/" or at the end of the address, so a longer port that merely
    // begins with the same digits is left alone.
    if (address.size() > shippedOrigin.size() && address[shippedOrigin.size()] != '/') return address;
    const std::size_t scheme = serverUrl.find("://");
    if (scheme == std::string::npos) return address;
    // Starting after "://" skips its own slashes. With no path, npos makes substr keep the whole
    // server address. With the server on port 9000, an address ending in ":8080/relay" comes out
    // ending in ":9000/relay".
    const std::size_t path = serverUrl.find('/', scheme + 3);
    return serverUrl.substr(0, path) + address.substr(shippedOrigin.size());
}

ZendeskGameConfig ZendeskGameConfig::LoadPackaged() {
    ZendeskGameConfig config;
    Groundwell::Configuration::ConfigurationAssets::Load("ZendeskGameConfig", config);
    // With no server client configured yet the addresses stay as shipped.
    if (Stagehold::Constants::Injected() != nullptr) {
        const std::string& server = Stagehold::Constants::PRODUCTION_SERVER_URL();
        config.HelpCenterBaseUrl = Rebased(config.HelpCenterBaseUrl, ShippedServerOrigin, server);
        config.SupportRelayBaseUrl = Rebased(config.SupportRelayBaseUrl, ShippedServerOrigin, server);
    }
    return config;
}

}  // namespace Quorrel::Zendesk
