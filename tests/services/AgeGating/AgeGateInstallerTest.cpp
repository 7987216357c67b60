/*
 * Checks what the installer puts into an engine container. With a policy set, one service instance
 * is shared and the provider interface resolves to the Android provider; without a policy, a
 * message is logged and the service cannot be resolved.
 */
#include "services/AgeGating/AgeGateInstaller.h"

#include <gtest/gtest.h>

#include "engine/Injection/Container.h"
#include "services/AgeGating/AgeGateService.h"
#include "services/AgeGating/AndroidAgeSignalsProvider.h"
#include "services/AgeGating/IAgeSignalProvider.h"
#include "tests/support/EngineTest.h"

namespace Quorrel::AgeGating {
namespace {

class AgeGateInstallerTest : public test::EngineTest {};

TEST_F(AgeGateInstallerTest, BindsOneSharedServiceOverTheChosenProvider) {
    AgeGateInstaller installer;
    installer._policy.emplace();
    eng::Container container;
    container.addInstaller(installer);
    container.build();
    AgeGateService& service = container.resolve<AgeGateService>();
    EXPECT_EQ(&service, &container.resolve<AgeGateService>());
    EXPECT_TRUE(dynamic_cast<AndroidAgeSignalsProvider*>(&container.resolve<IAgeSignalProvider>()));
    // Compares addresses: the container hands out the policy held inside the installer, not a
    // copy. The installer is declared first and so is destroyed after the container.
    EXPECT_EQ(&container.resolve<AgeGatePolicy>(), &*installer._policy);
}

TEST_F(AgeGateInstallerTest, WithoutAPolicyBindsNothing) {
    AgeGateInstaller installer;
    eng::Container container;
    container.addInstaller(installer);
    container.build();
    EXPECT_TRUE(log.contains("AgeGateInstaller requires an AgeGatePolicy asset."));
    EXPECT_ANY_THROW(container.resolve<AgeGateService>());
}

}  // namespace
}  // namespace Quorrel::AgeGating
