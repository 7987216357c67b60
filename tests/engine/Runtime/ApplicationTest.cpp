/*
 * Fires each application event and records what its handlers see.
 */
#include "engine/Runtime/Application.h"

#include <string>

#include "tests/support/EngineTest.h"

namespace {

TEST(ApplicationTest, FiringStoresTheStateBeforeTheHandlersRun) {
    eng::Application app;
    std::string trace;
    // The letter comes from the argument and the digit from the stored state, so "f0" shows both
    // already agree. Storing after the handlers ran would give "f1" for the first fire.
    app.focusChanged.add(
        [&](bool focus) { trace += std::string(focus ? "F" : "f") + (app.isFocused ? "1" : "0"); });
    app.pauseChanged.add(
        [&](bool paused) { trace += std::string(paused ? "P" : "p") + (app.isPaused ? "1" : "0"); });
    app.quitting.add([&] { trace += app.isQuitting ? "Q" : "q"; });
    app.lowMemory.add([&] { trace += "M"; });
    app.fireFocus(false);
    app.firePause(true);
    app.firePause(true);  // each fire reaches the handlers, also without a change
    app.firePause(false);
    app.fireLowMemory();
    app.fireQuit();
    EXPECT_EQ(trace, "f0P1P1p0MQ");
}

}  // namespace
