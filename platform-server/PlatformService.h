#pragma once
// The base of the newer REST services (the purchase confirmation service derives from it): chooses
// the production or the staging base address. Keeps references to the shared credentials, cache and
// connection, which the container keeps alive longer than any service.
#include <string>

#include "engine/Injection/Deps.h"

namespace Stagehold {

class ServerConnection;
class ServerCredentials;
class ServerOfflineCache;

class PlatformService {
public:
    using Inject = eng::Deps<ServerCredentials&, ServerOfflineCache&, ServerConnection&>;

    explicit PlatformService(bool useStagingServer);
    virtual ~PlatformService() = default;
    void Init(ServerCredentials& serverCredentials, ServerOfflineCache& serverOfflineCache,
              ServerConnection& serverConnection);

    // The two base addresses are the server constants asset's.
    virtual std::string _productionUrlBase() const;
    virtual std::string _stagingUrlBase() const;
    std::string UrlBase() const;

protected:
    bool _useStagingServer = false;
    ServerCredentials* _serverCredentials = nullptr;
    ServerOfflineCache* _serverOfflineCache = nullptr;
    ServerConnection* _serverConnection = nullptr;
};

}  // namespace Stagehold
