/*
 * Binds the consent manager, the version checker and the login scene's builder, passing the
 * builder the graph factory held by the installer. The consent manager answers for both its class
 * and its session interface with one object.
 */
#include "Gatewise/Core/LoginCoreInstaller.h"

#include <memory>

#include "Gatewise/Core/IGDPRConsentSession.h"
#include "Gatewise/Core/LoginFlowGraph.h"
#include "Gatewise/FlowGraph/BehaviourTree.h"
#include "Gatewise/ServerData/GDPRConsentManager.h"
#include "Gatewise/ServerData/IAccountGDPRProvider.h"
#include "Gatewise/ServerData/ServerVersionChecker.h"
#include "build-settings/BuildConfiguration.h"
#include "platform-server/PlatformSettingsManager.h"
#include "engine/Injection/Container.h"

namespace Gatewise {

LoginCoreInstaller::LoginCoreInstaller() : GraphFactory([] { return LoginFlowGraph::Build(); }) {}

void LoginCoreInstaller::InstallBindings(eng::Container& container) {
    container.bind<GDPRConsentManager>();
    container.alias<IGDPRConsentSession, GDPRConsentManager>();
    container.bind<ServerVersionChecker>();
    container.bind<LoginCoreViewScene>()
        .fromFactory([factory = GraphFactory](eng::Container& owner) {
            return std::make_unique<LoginCoreViewScene>(owner, factory);
        })
        .eager();
}

}  // namespace Gatewise
