/*
 * Registers the ads manager so that a request for the interface and one for the concrete type
 * reach the same object.
 */
#include "services/Ads/MaxAdsInstaller.h"

#include <stdexcept>

#include "engine/Injection/BindingBuilder.h"
#include "engine/Injection/Container.h"
#include "services/Ads/IAdsManager.h"
#include "services/Ads/MaxAdsManager.h"

namespace Quorrel::Ads {

void MaxAdsInstaller::InstallBindings(eng::Container& container) {
    if (!_settings) throw std::logic_error("MaxAdsInstaller requires MaxAdsSettings.");
    container.bindInstance<MaxAdsSettings>(*_settings);
    // The factory captures its own shared pointer to the settings, so it depends neither on this
    // installer's lifetime nor on a later change of _settings.
    container.bind<MaxAdsManager>().fromFactory(
        [settings = _settings](eng::Container&) { return std::make_unique<MaxAdsManager>(settings); });
    container.alias<IAdsManager, MaxAdsManager>();
}

}  // namespace Quorrel::Ads
