#pragma once
// The engine of one headless game process in a test: its data under the temporary folder's "game", the
// shipped content.
#include "engine/Runtime/Engine.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TempFolder.h"

namespace test {

inline eng::Engine::Options headlessGameOptions(const TempFolder& data) {
    eng::Engine::Options options = engineOptions();
    options.dataFolder = data.path() / "game";
    options.contentFolder = GLISSOM_CONTENT_DIR;
    return options;
}

}  // namespace test
