#include "engine/Tasks/WhenAll.h"

#include <memory>
#include <utility>

#include "engine/Core/Engine.h"

namespace eng {

bool SwitchToMain::await_ready() const {
    return engine().isMainThread();
}

namespace {
// The posted hop owns the waiting frame: dropped unrun (the engine went first), it destroys the frame.
class MainThreadHop {
public:
    explicit MainThreadHop(std::coroutine_handle<> handle) : handle_(handle) {}
    MainThreadHop(const MainThreadHop&) = delete;
    MainThreadHop& operator=(const MainThreadHop&) = delete;
    ~MainThreadHop() {
        if (handle_) handle_.destroy();
    }
    void resume() { std::exchange(handle_, {}).resume(); }

private:
    std::coroutine_handle<> handle_;
};
}  // namespace

void SwitchToMain::await_suspend(std::coroutine_handle<> handle) const {
    auto hop = std::make_shared<MainThreadHop>(handle);
    engine().post([hop] { hop->resume(); });
}

}  // namespace eng
