#pragma once
// The frame-loop waits a task can co_await. Each throws OperationCanceledException on resumption when
// its token was canceled; a token canceled before the wait throws without suspending.
#include <functional>
#include <memory>

#include "engine/Tasks/CancelToken.h"
#include "engine/Tasks/TaskScheduler.h"

namespace eng {

class FrameWait {
public:
    FrameWait(detail::Wait::Kind kind, CancelToken token) : token_(std::move(token)) {
        wait_ = std::make_shared<detail::Wait>();
        wait_->kind = kind;
    }
    FrameWait(FrameWait&&) = default;
    ~FrameWait() {
        // The frame holding this wait is being destroyed while suspended: never resume it.
        if (wait_ && suspended_) {
            wait_->finished = true;
            wait_->cancelRegistration.dispose();
        }
    }

    FrameWait& delay(double due, DelayType type) {
        wait_->due = due;
        wait_->delayType = type;
        return *this;
    }
    FrameWait& until(std::function<bool()> predicate) {
        wait_->predicate = std::move(predicate);
        return *this;
    }

    bool await_ready() const;
    void await_suspend(std::coroutine_handle<> handle);
    void await_resume();

private:
    std::shared_ptr<detail::Wait> wait_;
    CancelToken token_;
    bool suspended_ = false;
};

// Resumes at the task step of the next frame (never in the same tick).
FrameWait nextFrame(CancelToken token = {});
// Resumes once `seconds` of scaled (time scale applies; 0 pauses) or unscaled time have passed after
// the call, checked at the task step of later frames.
FrameWait delay(double seconds, DelayType type = DelayType::Scaled, CancelToken token = {});
inline FrameWait delay(double seconds, CancelToken token) {
    return delay(seconds, DelayType::Scaled, std::move(token));
}
// Completes at once when the predicate already holds; otherwise checks it at each later task step.
FrameWait waitUntil(std::function<bool()> predicate, CancelToken token = {});
// Resumes at the end of this frame (or of the next one when called after it).
FrameWait endOfFrame(CancelToken token = {});

}  // namespace eng
