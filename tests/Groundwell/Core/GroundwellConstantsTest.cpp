/*
 * Checks that the login switch belongs to the running engine: it is changed through the returned
 * reference, starts on again with the next engine, and raises when no engine exists.
 */
#include "Groundwell/Core/GroundwellConstants.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "tests/support/EngineTest.h"

namespace {

using Quorrel::Groundwell::GroundwellConstants;

TEST(GroundwellConstants, TheLoginSwitchStartsOnInEveryEngine) {
    {
        eng::Engine first{test::engineOptions()};
        EXPECT_TRUE(GroundwellConstants::ENABLE_QUORREL_LOGIN());
        GroundwellConstants::ENABLE_QUORREL_LOGIN() = false;
        EXPECT_FALSE(GroundwellConstants::ENABLE_QUORREL_LOGIN());
    }
    // The first engine ended with its block, so the false written there must not reach this one.
    eng::Engine second{test::engineOptions()};
    EXPECT_TRUE(GroundwellConstants::ENABLE_QUORREL_LOGIN());
    EXPECT_EQ(GroundwellConstants::DefaultScene, "GameScene");
    EXPECT_EQ(GroundwellConstants::SCHEMA_VERSION, 32.0f);
}

TEST(GroundwellConstants, TheLoginSwitchNeedsAnEngine) {
    EXPECT_THROW(GroundwellConstants::ENABLE_QUORREL_LOGIN(), std::logic_error);
}

}  // namespace
