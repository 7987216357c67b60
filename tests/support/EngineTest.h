#pragma once
// A fixture with a fresh deterministic engine whose log is captured.
#include <gtest/gtest.h>

#include "engine/Core/Engine.h"
#include "tests/support/LogCapture.h"

namespace test {

// Options of a quiet engine for tests: deterministic unless asked, a fresh temporary data folder.
inline eng::Engine::Options engineOptions(bool deterministic = true) {
    eng::Engine::Options options;
    options.deterministic = deterministic;
    options.echoLogToStderr = false;
    return options;
}

class EngineTest : public ::testing::Test {
protected:
    eng::Engine engine{engineOptions()};
    LogCapture log;
};

}  // namespace test
