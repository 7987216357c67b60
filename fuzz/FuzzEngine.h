#pragma once
// One quiet engine for a whole fuzz run: making one per input would make a data folder per input. It is
// never freed, so nothing it owns is torn down behind the fuzzer's own exit work.
#include "engine/Core/Engine.h"

namespace fuzz {

inline eng::Engine& quietEngine() {
    static eng::Engine* engine = [] {
        eng::Engine::Options options;
        options.echoLogToStderr = false;
        return new eng::Engine(options);
    }();
    return *engine;
}

}  // namespace fuzz
