/*
 * Wires up the age gate's objects: resolving AgeGateService runs its factory, which in turn
 * resolves the provider and the policy from the same container.
 */
#include "services/AgeGating/AgeGateInstaller.h"

#include "Groundwell/Core/CLog.h"
#include "engine/Injection/BindingBuilder.h"
#include "engine/Injection/Container.h"
#include "services/AgeGating/AgeGateService.h"
#include "services/AgeGating/AgeSignalProviderFactory.h"
#include "services/AgeGating/IAgeSignalProvider.h"

namespace Quorrel::AgeGating {

void AgeGateInstaller::InstallBindings(eng::Container& container) {
    if (!_policy) {
        Quorrel::Groundwell::Log::CLog::LogError("AgeGateInstaller requires an AgeGatePolicy asset.");
        return;
    }
    container.bindInstance<AgeGatePolicy>(*_policy);
    // The provider's factory captures these addresses, which point into the installer's optionals;
    // resetting either one before the factory runs would leave it with a dangling pointer.
    const AgeGatePolicy* policy = &*_policy;
    // Testing settings are optional: without them the provider factory receives null.
    const AgeGateTestingSettings* testing = _testingSettings ? &*_testingSettings : nullptr;
    container.bind<IAgeSignalProvider>().fromFactory(
        [policy, testing](eng::Container&) { return AgeSignalProviderFactory::Create(policy, testing); });
    container.bind<AgeGateService>().fromFactory([](eng::Container& owner) {
        return std::make_unique<AgeGateService>(&owner.resolve<IAgeSignalProvider>(),
                                                &owner.resolve<AgeGatePolicy>());
    });
}

}  // namespace Quorrel::AgeGating
