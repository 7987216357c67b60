// The concrete bindings, composed with the foundation's and the login library's installers: one save
// document, one public-data record and one account provider answer for every type other parts ask
// for, the server client and the save loop are built over the game's data, and the server address
// follows the staging switch.
#include "game/Injection/StageholdConcreteInstaller.h"

#include <gtest/gtest.h>

#include <string>

#include "Gatewise/Core/Installers/GatewiseGlobalInstaller.h"
#include "Gatewise/Persistence/IPersistenceManager.h"
#include "Gatewise/Persistence/PersistenceManager.h"
#include "Gatewise/ServerData/IAccountGDPRProvider.h"
#include "Gatewise/ServerData/IAccountProvider.h"
#include "Groundwell/Injection/GroundwellGlobalInstaller.h"
#include "engine/Injection/Container.h"
#include "game/Data/Server/GlissomAccountProvider.h"
#include "game/Data/Server/GlissomDataManager.h"
#include "game/Data/Server/GlissomPublicData.h"
#include "game/Data/Server/GlissomServerTemplates.h"
#include "platform-server/IPlatformServer.h"
#include "platform-server/IServerPublicData.h"
#include "platform-server/PlatformServer.h"
#include "tests/support/EngineTest.h"

using Glissom::Data::Server::GlissomAccountProvider;
using Glissom::Data::Server::GlissomGameData;
using Glissom::Injection::StageholdConcreteInstaller;

namespace {

// Builds the game's dependency container from three installers and checks what it hands out. Each
// test makes its own StageholdConcreteInstaller, sets it up where needed, and passes it to
// Compose, which adds it after the two library installers and builds the container; resolving
// comes only after that. Identity is checked by comparing addresses, and timing by moving the
// engine's clock around the build. The two library installers are declared before the container
// and are therefore destroyed after it.
class ConcreteBindings : public test::ContentEngineTest {
protected:
    // The project container as the game composes it.
    void Compose(StageholdConcreteInstaller& installer) {
        container.addInstaller(groundwell);
        container.addInstaller(gatewise);
        container.addInstaller(installer);
        container.build();
    }

    Quorrel::Groundwell::Injection::GroundwellGlobalInstaller groundwell;
    Gatewise::GatewiseGlobalInstaller gatewise;
    eng::Container container;
};

}  // namespace

// Resolves the concrete type first and then each interface, expecting the same address. Two
// objects with equal contents would fail, as they should: a change made through one type has to be
// seen through the others.
TEST_F(ConcreteBindings, EachBoundTypeAnswersWithTheSameObject) {
    StageholdConcreteInstaller installer;
    Compose(installer);

    auto& data = container.resolve<GlissomGameData>();
    EXPECT_EQ(&container.resolve<VerrinGamePlatform::Data::VerrinGameSaveData>(), &data);
    // An interface may sit at an offset inside the object, so the cast yields the address of that
    // part before the two are compared.
    EXPECT_EQ(&container.resolve<Stagehold::IServerGameData>(),
              static_cast<Stagehold::IServerGameData*>(&data));
    auto& provider = container.resolve<GlissomAccountProvider>();
    EXPECT_EQ(&container.resolve<Gatewise::IAccountProvider>(),
              static_cast<Gatewise::IAccountProvider*>(&provider));
    EXPECT_EQ(&container.resolve<Gatewise::IAccountGDPRProvider>(),
              static_cast<Gatewise::IAccountGDPRProvider*>(&provider));
    EXPECT_EQ(&container.resolve<GlissomAccountProvider::Base>(), &provider);
    // The provider must work on the very save document the container hands out, not on one of its
    // own.
    EXPECT_EQ(&provider.GameData(), &data);
    EXPECT_EQ(&container.resolve<Stagehold::IServerPublicData>(),
              static_cast<Stagehold::IServerPublicData*>(
                  &container.resolve<Glissom::Data::Server::GlissomPublicData>()));
    using Client = Stagehold::PlatformServer<GlissomGameData, Glissom::Data::Server::GlissomPublicData>;
    using SaveLoop = Gatewise::PersistenceManager<GlissomGameData, Glissom::Data::Server::GlissomPublicData>;
    // The client and the save loop are found under their full template types, so both type
    // arguments must match the ones the installer binds.
    EXPECT_EQ(&container.resolve<Stagehold::IPlatformServer>(),
              static_cast<Stagehold::IPlatformServer*>(&container.resolve<Client>()));
    EXPECT_EQ(&container.resolve<Gatewise::IPersistenceManager>(),
              static_cast<Gatewise::IPersistenceManager*>(&container.resolve<SaveLoop>()));
    // Nothing was changed on the installer, so this compares the address the client was built with
    // to the one the default settings give.
    EXPECT_EQ(container.resolve<Client>().UrlBase(), installer.ServerAddress());
}

// The two clock steps tell creation and saving apart: 2 seconds pass before the build and 5 after
// it, so the holder must report 2 for its creation and 2 + 5 = 7 for the save.
TEST_F(ConcreteBindings, TheDataHolderIsMadeWithTheContainerAndHearsEachSave) {
    StageholdConcreteInstaller installer;
    engine.advanceRealtime(2);
    Compose(installer);
    // Made before anyone asked: the save loop's event already reaches it.
    engine.advanceRealtime(5);
    // The event is raised before the holder is first resolved, and that order is the point. A
    // holder made only on request would be created at 7 and would have missed this save.
    container.resolve<Gatewise::IPersistenceManager>().OnPreSave();
    auto& holder = container.resolve<Glissom::Data::Server::GlissomDataManager>();
    EXPECT_EQ(holder.CreatedAt(), 2);
    EXPECT_EQ(holder.LastSaveAt(), 7);
}

// Asks the same installer before and after switching, which shows that the address is worked out
// on each call and not fixed when the installer is made.
TEST_F(ConcreteBindings, TheStagingSwitchPicksTheServerAddress) {
    StageholdConcreteInstaller installer;
    installer.ServerConstantsInstance.PRODUCTION_SERVER_URL = "http://127.0.0.1:8080";
    installer.ServerConstantsInstance.STAGING_SERVER_URL = "https://staging.example";
    EXPECT_EQ(installer.ServerAddress(), "http://127.0.0.1:8080");
    // Both flags are set before the second check, so what either does alone is not covered here.
    installer.BuildConfigurationInstance.EnableDeveloperFeatures = true;
    installer.BuildConfigurationInstance._useStagingServer = true;
    EXPECT_EQ(installer.ServerAddress(), "https://staging.example");

    // Composing comes after the switch, so the address bound in the container must be the staging
    // one. It is resolved by key because a bare std::string says nothing about which text is
    // meant.
    Compose(installer);
    EXPECT_EQ(container.resolve<std::string>(StageholdConcreteInstaller::ServerUrlKey),
              "https://staging.example");
}
