/*
 * Keeps pointers to the shared services handed over in Init and picks one of two base addresses by
 * the flag given at construction.
 */
#include "platform-server/PlatformService.h"

#include "platform-server/Constants.h"

namespace Stagehold {

PlatformService::PlatformService(bool useStagingServer) : _useStagingServer(useStagingServer) {}

void PlatformService::Init(ServerCredentials& serverCredentials, ServerOfflineCache& serverOfflineCache,
                           ServerConnection& serverConnection) {
    _serverCredentials = &serverCredentials;
    _serverOfflineCache = &serverOfflineCache;
    _serverConnection = &serverConnection;
}

std::string PlatformService::_productionUrlBase() const {
    return Constants::PRODUCTION_SERVER_URL();
}

std::string PlatformService::_stagingUrlBase() const {
    return Constants::STAGING_SERVER_URL();
}

// Goes through the virtual getters, so a derived service that overrides one changes the address
// given here.
std::string PlatformService::UrlBase() const {
    return _useStagingServer ? _stagingUrlBase() : _productionUrlBase();
}

}  // namespace Stagehold
