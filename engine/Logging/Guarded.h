#pragma once
// Runs a script hook; what it throws goes to the log, as the engine does for scripts, and the caller goes
// on with its frame.
#include <exception>

#include "engine/Logging/Log.h"

namespace eng::detail {

template <class F>
void guarded(F&& hook) {
    try {
        hook();
    } catch (...) {
        logException(std::current_exception());
    }
}

}  // namespace eng::detail
