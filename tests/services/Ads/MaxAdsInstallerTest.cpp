/*
 * Checks what the installer binds into a container and that it refuses to work without its
 * settings.
 */
#include "services/Ads/MaxAdsInstaller.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "engine/Injection/Container.h"
#include "services/Ads/MaxAdsManager.h"
#include "tests/support/EngineTest.h"

namespace Quorrel::Ads {
namespace {

class MaxAdsInstallerTest : public test::EngineTest {};

TEST_F(MaxAdsInstallerTest, BindsOneSharedManagerOverItsSettingsAndRefusesToInstallWithout) {
    MaxAdsInstaller installer;
    installer._settings = std::make_shared<MaxAdsSettings>();
    installer._settings->_androidRewardedAdUnitId = "unit";
    eng::Container container;
    container.addInstaller(installer);
    container.build();
    MaxAdsManager& ads = container.resolve<MaxAdsManager>();
    // Asking for the interface and for the class must give the same object; two managers would
    // each keep their own show state.
    EXPECT_EQ(&container.resolve<IAdsManager>(), static_cast<IAdsManager*>(&ads));
    EXPECT_EQ(ads.RewardedAdUnitID(), "unit");
    // The settings object itself is bound, not a copy of it.
    EXPECT_EQ(&container.resolve<MaxAdsSettings>(), installer._settings.get());

    MaxAdsInstaller empty;
    eng::Container other;
    try {
        empty.InstallBindings(other);
        // Reported without throwing, so the catch below cannot swallow it.
        ADD_FAILURE() << "installed without settings";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "MaxAdsInstaller requires MaxAdsSettings.");
    }
}

}  // namespace
}  // namespace Quorrel::Ads
