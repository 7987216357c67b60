#pragma once
// Compares the build's number with the minimum and the recommended version that the platform settings
// give for this build's store, and raises the events the login screens turn into the update screens.
// Versions are build numbers compared as floats by "greater than", so a settings value equal to the
// build number asks for nothing. One instance per load of the login host's scene; the settings manager
// and the build configuration are injected, not owned, and outlive it. The settings must have been
// fetched (HasSettings) before any version is read. Main thread only.
#include <cstdint>

#include "Gatewise/Core/Host/IServerVersionChecker.h"
#include "engine/Injection/Deps.h"
#include "engine/Signals/Multicast.h"

namespace Stagehold {
class PlatformSettingsManager;
}
namespace Quorrel::Forgewright {
class BuildConfiguration;
}

namespace Gatewise {

class ServerVersionChecker : public IServerVersionChecker {
public:
    using Inject = eng::Deps<Stagehold::PlatformSettingsManager&, Quorrel::Forgewright::BuildConfiguration&>;

    // OnUpdateRecommended and OnUpdateRequired come from the interface the login screens listen on.
    eng::Multicast<> OnUpdateNotificationGiven;

    ServerVersionChecker() = default;
    ServerVersionChecker(Stagehold::PlatformSettingsManager& platformSettingsManager,
                         Quorrel::Forgewright::BuildConfiguration& buildConfiguration) {
        Init(platformSettingsManager, buildConfiguration);
    }
    ServerVersionChecker(const ServerVersionChecker&) = delete;
    ServerVersionChecker& operator=(const ServerVersionChecker&) = delete;

    void Init(Stagehold::PlatformSettingsManager& platformSettingsManager,
              Quorrel::Forgewright::BuildConfiguration& buildConfiguration) {
        _platformSettingsManager = &platformSettingsManager;
        _buildConfiguration = &buildConfiguration;
    }

    // Whether the settings the versions come from are there.
    bool HasSettings() const;
    std::int32_t CurrentVersion() const;
    float RecommendedVersion() const;
    float RequiredVersion() const;
    bool IsUpdateRecommended() const;
    bool IsUpdateRequired() const;
    bool IsUpdateAvailable() const { return IsUpdateRecommended() || IsUpdateRequired(); }

    // Raises exactly one of OnUpdateRequired (when required) and OnUpdateRecommended.
    void NotifyUpdate();
    // The player skipped the recommended update.
    void UpdateNotificationGiven() override { OnUpdateNotificationGiven(); }
    void PrintVersions() const;

private:
    Stagehold::PlatformSettingsManager* _platformSettingsManager = nullptr;
    Quorrel::Forgewright::BuildConfiguration* _buildConfiguration = nullptr;
};

}  // namespace Gatewise
