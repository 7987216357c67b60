#pragma once
// A fixture with a fresh deterministic engine whose log is captured.
#include <gtest/gtest.h>

#include "engine/Runtime/Engine.h"
#include "tests/support/ContentFolder.h"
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

// The same with a content folder of its own, which the test fills before it loads anything.
class ContentEngineTest : public ::testing::Test {
protected:
    ContentFolder content;
    eng::Engine engine{[this] {
        auto options = engineOptions();
        options.contentFolder = content.root();
        return options;
    }()};
    LogCapture log;
};

}  // namespace test
