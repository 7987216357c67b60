/*
 * Prepares frame waits and connects them to co_await. The factory functions fill a shared Wait
 * record, await_suspend() hands it to the engine's scheduler, and await_resume() turns what the
 * record then holds into a normal return or an exception.
 */
#include "engine/Tasks/Awaiters.h"

#include "engine/Runtime/Engine.h"
#include "engine/Tasks/OperationCanceledException.h"

namespace eng {

bool FrameWait::await_ready() const {
    // Skipping the suspension leads straight to await_resume(), which throws for the canceled
    // token.
    if (token_.isCancellationRequested()) return true;
    if (wait_->kind == detail::Wait::Kind::Until && wait_->predicate()) return true;
    return false;
}

void FrameWait::await_suspend(std::coroutine_handle<> handle) {
    wait_->handle = handle;
    suspended_ = true;
    engine().tasks().add(wait_, token_);
}

void FrameWait::await_resume() {
    suspended_ = false;
    // A stored error wins over cancellation when both are present.
    if (wait_->error) std::rethrow_exception(wait_->error);
    if (wait_->canceled || token_.isCancellationRequested()) throw OperationCanceledException();
}

FrameWait nextFrame(CancelToken token) {
    return FrameWait(detail::Wait::Kind::NextFrame, std::move(token));
}

FrameWait delay(double seconds, DelayType type, CancelToken token) {
    const Clock& clock = engine().time();
    double now = type == DelayType::Scaled ? clock.time : clock.realtime;
    FrameWait wait(detail::Wait::Kind::Delay, std::move(token));
    // The due time is absolute and fixed at this call, not at co_await: at clock 12.0, a delay of
    // 0.5 is due at 12.5.
    wait.delay(now + seconds, type);
    return wait;
}

FrameWait waitUntil(std::function<bool()> predicate, CancelToken token) {
    FrameWait wait(detail::Wait::Kind::Until, std::move(token));
    wait.until(std::move(predicate));
    return wait;
}

FrameWait endOfFrame(CancelToken token) {
    return FrameWait(detail::Wait::Kind::EndOfFrame, std::move(token));
}

}  // namespace eng
