#include "engine/Tasks/WhenAll.h"

#include "engine/Core/Engine.h"

namespace eng {

bool SwitchToMain::await_ready() const {
    return engine().isMainThread();
}

void SwitchToMain::await_suspend(std::coroutine_handle<> handle) const {
    engine().post([handle] { handle.resume(); });
}

}  // namespace eng
