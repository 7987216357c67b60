#include "engine/Tasks/WhenAll.h"

#include <memory>
#include <utility>

#include "engine/Runtime/Engine.h"

namespace eng {

bool SwitchToMain::await_ready() const {
    return engine().isMainThread();
}

namespace detail {
// The posted hop owns the waiting frame: dropped unrun (the engine went first), it destroys the frame.
class MainThreadHop {
public:
    explicit MainThreadHop(std::coroutine_handle<> handle) : handle_(handle) {}
    MainThreadHop(const MainThreadHop&) = delete;
    MainThreadHop& operator=(const MainThreadHop&) = delete;
    ~MainThreadHop() {
        if (auto h = std::exchange(handle_, {})) h.destroy();
    }
    void resume() {
        if (auto h = std::exchange(handle_, {})) h.resume();
    }
    // The frame is being destroyed elsewhere.
    void release() { handle_ = {}; }

private:
    std::coroutine_handle<> handle_;
};
}  // namespace detail

SwitchToMain::~SwitchToMain() {
    if (auto hop = hop_.lock()) hop->release();
}

void SwitchToMain::await_suspend(std::coroutine_handle<> handle) {
    auto hop = std::make_shared<detail::MainThreadHop>(handle);
    hop_ = hop;
    engine().post([hop] { hop->resume(); });
}

}  // namespace eng
