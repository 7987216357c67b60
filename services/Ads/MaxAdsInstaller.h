#pragma once
// The ads library's installer: binds its settings and MaxAdsManager as one shared instance, as its own
// type and as IAdsManager. The settings are set before the container is built; without them the install
// throws std::logic_error("MaxAdsInstaller requires MaxAdsSettings.").
#include <memory>

#include "engine/Injection/Installer.h"
#include "services/Ads/MaxAdsSettings.h"

namespace Quorrel::Ads {

class MaxAdsInstaller : public eng::Installer {
public:
    std::shared_ptr<MaxAdsSettings> _settings;

    void InstallBindings(eng::Container& container) override;
};

}  // namespace Quorrel::Ads
