// The platform's secure settings: set by name, empty when not set, and each engine starts with none.
#include "engine/Settings/SecureSettings.h"

#include <gtest/gtest.h>

#include "engine/Runtime/Engine.h"
#include "tests/support/EngineTest.h"

namespace {

using SecureSettingsTest = test::EngineTest;

}  // namespace

TEST_F(SecureSettingsTest, ANameReadsWhatWasSetAndEachEngineStartsEmpty) {
    auto& settings = eng::SecureSettings::current();
    EXPECT_EQ(settings.get("android_id"), "");
    settings.set("android_id", "9774d56d682e549c");
    settings.set("android_id", "5a1f");
    EXPECT_EQ(eng::SecureSettings::current().get("android_id"), "5a1f");
    EXPECT_EQ(settings.get("android"), "");
    {
        eng::Engine other{test::engineOptions()};
        EXPECT_EQ(eng::SecureSettings::current().get("android_id"), "");
    }
    EXPECT_EQ(eng::SecureSettings::current().get("android_id"), "5a1f");
}
