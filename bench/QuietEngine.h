#pragma once
// The engine options of a benchmark: the engine's own (its fixed seed and clock, so figures compare run to
// run), with no log echoed to the terminal, which would time the terminal.
#include "engine/Runtime/Engine.h"

namespace bench {

inline eng::Engine::Options QuietEngine() {
    eng::Engine::Options options;
    options.echoLogToStderr = false;
    return options;
}

}  // namespace bench
