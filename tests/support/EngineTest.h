#pragma once
// A fixture with a fresh deterministic engine whose log is captured.
#include <gtest/gtest.h>

#include "engine/Core/Engine.h"
#include "tests/support/LogCapture.h"

namespace test {

class EngineTest : public ::testing::Test {
protected:
    eng::Engine engine{eng::Engine::Options{.deterministic = true, .echoLogToStderr = false}};
    LogCapture log;
};

}  // namespace test
