/*
 * Binds the game's save data, public data and account provider in the project's container, aliases
 * them to the contracts other code asks for, and has the Gatewise utility build the server side
 * over the same two data types. ServerAddress alone turns the staging switch into an address, and
 * InstallBindings uses it for both the bound value and the server client, so the two agree.
 */
#include "game/Injection/StageholdConcreteInstaller.h"

#include "Gatewise/Core/Installers/ConcreteGameDataInstallerUtility.h"
#include "Gatewise/ServerData/IAccountGDPRProvider.h"
#include "Gatewise/ServerData/IAccountProvider.h"
#include "Groundwell/Core/EventBus.h"
#include "engine/Injection/Container.h"
#include "engine/Logging/Log.h"
#include "game/Data/Server/GlissomAccountProvider.h"
#include "game/Data/Server/GlissomDataManager.h"
#include "game/Data/Server/GlissomGameData.h"
#include "game/Data/Server/GlissomPublicData.h"
#include "game/Data/Server/GlissomServerTemplates.h"
#include "platform-server/IServerGameData.h"
#include "platform-server/KeyChainManager.h"
#include "platform/Data/VerrinGameSaveData.h"

namespace Glissom::Injection {

using Data::Server::GlissomAccountProvider;
using Data::Server::GlissomGameData;
using Data::Server::GlissomPublicData;

std::string StageholdConcreteInstaller::ServerAddress() const {
    return BuildConfigurationInstance.UseStagingServer() ? ServerConstantsInstance.STAGING_SERVER_URL
                                                         : ServerConstantsInstance.PRODUCTION_SERVER_URL;
}

void StageholdConcreteInstaller::InstallBindings(eng::Container& container) {
    eng::logInfo("<<< StageholdConcreteInstaller InstallBindings");
    container.bindValue<std::string>(ServerUrlKey, ServerAddress());
    container.bindValue<bool>(UseStagingKey, BuildConfigurationInstance.UseStagingServer());

    container.bind<GlissomGameData>();
    // An alias leads to the object already bound, so a change made through VerrinGameSaveData is
    // also seen through IServerGameData. Binding the contracts separately would split the save
    // into several documents.
    container.alias<VerrinGamePlatform::Data::VerrinGameSaveData, GlissomGameData>();
    container.alias<Stagehold::IServerGameData, GlissomGameData>();
    container.bind<GlissomAccountProvider>();
    container.bind<GlissomPublicData>();
    container.alias<GlissomAccountProvider::Base, GlissomAccountProvider>();
    container.alias<Gatewise::IAccountProvider, GlissomAccountProvider>();
    container.alias<Gatewise::IAccountGDPRProvider, GlissomAccountProvider>();

    // Made with the container, so it hears the first save.
    container.bind<Data::Server::GlissomDataManager>().eager();
    container.alias<Stagehold::IServerPublicData, GlissomPublicData>();
    Gatewise::ConcreteGameDataInstallerUtility<GlissomGameData, GlissomPublicData>::BuildPlatformServer(
        container, ServerAddress(), BuildConfigurationInstance.UseStagingServer());
}

}  // namespace Glissom::Injection

// The client, the factory and the save loop over the game's data are compiled here, once.
template class Stagehold::PlatformServer<Glissom::Data::Server::GlissomGameData,
                                         Glissom::Data::Server::GlissomPublicData>;
// An explicit instantiation compiles the template's members whether used or not, so the full
// definitions of both data types must be included above. It may appear only once in the program,
// and it stands outside Glissom::Injection because it has to be in a namespace that encloses its
// template.
template class Stagehold::ServerCommands::ServerCommandFactory<Glissom::Data::Server::GlissomGameData,
                                                               Glissom::Data::Server::GlissomPublicData>;
template class Gatewise::PersistenceManager<Glissom::Data::Server::GlissomGameData,
                                            Glissom::Data::Server::GlissomPublicData>;
