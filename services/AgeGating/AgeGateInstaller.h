#pragma once
// The age-gating library's installer: binds the policy asset, the age-signal provider (chosen once by
// AgeSignalProviderFactory when first needed) and AgeGateService, each as one shared instance. Without a
// policy it logs an error and binds nothing. The assets are members filled before the container is
// built; the container hands out references to them, so the installer must outlive the container's use.
#include <optional>

#include "engine/Injection/Installer.h"
#include "services/AgeGating/AgeGatePolicy.h"
#include "services/AgeGating/AgeGateTestingSettings.h"

namespace Quorrel::AgeGating {

class AgeGateInstaller : public eng::Installer {
public:
    std::optional<AgeGatePolicy> _policy;
    std::optional<AgeGateTestingSettings> _testingSettings;

    void InstallBindings(eng::Container& container) override;
};

}  // namespace Quorrel::AgeGating
