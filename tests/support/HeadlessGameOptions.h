#pragma once
// The engine of one headless game process in a test: its data under the temporary folder's "game", the
// shipped content, a faster frame.
#include "engine/Runtime/Engine.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TempFolder.h"

namespace test {

inline eng::Engine::Options headlessGameOptions(const TempFolder& data) {
    eng::Engine::Options options = engineOptions();
    options.dataFolder = data.path() / "game";
    options.contentFolder = GLISSOM_CONTENT_DIR;
    // The game's runs last game minutes (the life cycle, the save loop's timers): the loop runs them in
    // frames of a tenth of a second, a sixth of the frames at 60 a second, so a test is not paid for in
    // frames; the player's half-second steps still span several.
    options.frameSeconds = 0.1;
    return options;
}

}  // namespace test
