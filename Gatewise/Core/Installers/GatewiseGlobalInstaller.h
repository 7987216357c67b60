#pragma once
// The login library's project-wide composition root: binds its services once, each a single object of
// the project container, made on first need unless noted. In order: ServerCommandListener,
// PlatformSettingsManager, EncryptionManager, the login downloads' DLCDataManager and DLCManager,
// ErrorLoggingManager (made when the container is built, so it hears the log from the start),
// ErrorLoggingBlocker, KeyChainManager, MasterCancellation (also answering for IMasterCancellation),
// LoginCore (as its class; the save loop reads it as ILoginCoreStatus, the same object), the
// CoroutineManager component on a new persistent object "CoroutineManager" (destroyed with the
// container), and the member BuildConfigurationInstance.
//
// The container hands out a reference to the member asset, so the installer must outlive the
// container's use.
#include "build-settings/BuildConfiguration.h"
#include "engine/Injection/Installer.h"

namespace Gatewise {

class GatewiseGlobalInstaller : public eng::Installer {
public:
    Quorrel::Forgewright::BuildConfiguration BuildConfigurationInstance;

    void InstallBindings(eng::Container& container) override;
};

}  // namespace Gatewise
