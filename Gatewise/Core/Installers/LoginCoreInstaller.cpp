/*
 * Sets up what one login scene needs on top of the project-wide services: consent, version
 * checking, the recovery list's entries and the scene builder. The builder binding is eager
 * because nothing resolves it by type here; its constructor is what registers the scene.
 */
#include "Gatewise/Core/Installers/LoginCoreInstaller.h"

#include <memory>

#include "Gatewise/Core/Host/IServerVersionChecker.h"
#include "Gatewise/Core/Host/LoginFlowGraph.h"
#include "Gatewise/Core/Privacy/IGDPRConsentSession.h"
#include "Gatewise/FlowGraph/BehaviourTree.h"
#include "Gatewise/ServerData/GDPRConsentManager.h"
#include "Gatewise/ServerData/IAccountGDPRProvider.h"
#include "Gatewise/ServerData/ServerVersionChecker.h"
#include "Gatewise/UI/LoginGuestAccountPanel.h"
#include "Groundwell/Localisation/ILocalisationProvider.h"
#include "build-settings/BuildConfiguration.h"
#include "engine/Injection/Container.h"
#include "platform-server/PlatformSettingsManager.h"

namespace Gatewise {

// The default can be replaced on the installer, but only before InstallBindings runs, since that
// copies it.
LoginCoreInstaller::LoginCoreInstaller() : GraphFactory([] { return LoginFlowGraph::Build(); }) {}

void LoginCoreInstaller::InstallBindings(eng::Container& container) {
    container.bind<GDPRConsentManager>();
    container.alias<IGDPRConsentSession, GDPRConsentManager>();
    container.bind<ServerVersionChecker>();
    container.alias<IServerVersionChecker, ServerVersionChecker>();
    // The recovery list's entries read their texts from the container's localisation.
    container.bind<UI::LoginGuestAccountPanel::Factory>().fromFactory([](eng::Container& owner) {
        auto factory = std::make_unique<UI::LoginGuestAccountPanel::Factory>();
        // The lookup happens when the factory is made, not when the binding is recorded, so the
        // localisation may be bound by an installer that runs after this one.
        factory->SetLocalisation(
            owner.tryResolve<Quorrel::Groundwell::Localisation::ILocalisationProvider>());
        return factory;
    });
    container.bind<LoginCoreViewScene>()
        .fromFactory([factory = GraphFactory](eng::Container& owner) {
            return std::make_unique<LoginCoreViewScene>(owner, factory);
        })
        .eager();
}

}  // namespace Gatewise
