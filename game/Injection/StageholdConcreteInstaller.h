#pragma once
// The project-wide installer that closes the account library, the server client and the save loop over
// the game's save document and public data. The save document, public data and account provider are
// single objects made on first need, answering for every type through which other parts ask for them.
// The server address is bound as the value "ServerUrl" with the staging switch as "UseStagingServer":
// the local platform server (the production address of the server constants asset) unless the build's
// staging switch picks the staging address. The game's data holder is made with the container.
// The game's own account provider answers for the account contracts, so only the server side of the
// login library's generic bindings is built here: the server client over the game's data, the command
// factory, the save loop (made when the container is built) and the purchase service, on the local
// platform server (the production address of the server constants asset) unless the build's staging
// switch picks the staging address. The address is also bound as the value "ServerUrl", with the
// staging switch as "UseStagingServer".
#include <string>

#include "build-settings/BuildConfiguration.h"
#include "engine/Injection/Installer.h"
#include "platform-server/ServerConstants.h"

namespace Glissom::Injection {

class StageholdConcreteInstaller : public eng::Installer {
public:
    static constexpr const char* ServerUrlKey = "ServerUrl";
    static constexpr const char* UseStagingKey = "UseStagingServer";

    Quorrel::Forgewright::BuildConfiguration BuildConfigurationInstance;
    Stagehold::ServerConstants ServerConstantsInstance;

    // The staging address when the build's staging switch is on, else the production one.
    std::string ServerAddress() const;
    void InstallBindings(eng::Container& container) override;
};

}  // namespace Glissom::Injection
