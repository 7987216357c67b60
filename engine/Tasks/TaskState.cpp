/*
 * Records how a task ended and settles whoever waits on it. The outcome is stored first, by
 * setFault or setCanceled, which wake nobody; finish then resumes the waiters and runs the
 * callbacks. When the producer goes, abandon destroys the waiting frames instead. A token bound by
 * bindFrame goes through cancelFrame, which ends a waiting frame at once and only leaves a request
 * for a running one.
 */
#include "engine/Tasks/TaskState.h"

#include <utility>

#include "engine/Logging/Log.h"

namespace eng::detail {

TaskStateBase::~TaskStateBase() {
    // A fault nobody looked at still reaches the log.
    if (status_ == TaskStatus::Faulted && !observed_ && error_) logException(error_);
    abandon();
}

void TaskStateBase::onCompleted(std::function<void()> callback) {
    if (done()) {
        callback();
        return;
    }
    callbacks_.push_back(std::move(callback));
}

void TaskStateBase::setFault(std::exception_ptr error) {
    // Rethrown only to learn its type: a cancellation ends the task Canceled, which the destructor
    // does not log as a fault.
    try {
        std::rethrow_exception(error);
    } catch (const OperationCanceledException&) {
        error_ = std::move(error);
        status_ = TaskStatus::Canceled;
        return;
    } catch (...) {
    }
    error_ = std::move(error);
    status_ = TaskStatus::Faulted;
}

void TaskStateBase::setCanceled() {
    error_ = std::make_exception_ptr(OperationCanceledException());
    status_ = TaskStatus::Canceled;
}

void TaskStateBase::finish() {
    auto callbacks = std::move(callbacks_);
    callbacks_.clear();
    // One at a time: a resumed waiter may end another one (destroying its frame), which then leaves.
    while (!waiters_.empty()) {
        // Off the list before it resumes, since what runs may call removeWaiter and change the
        // list.
        auto w = waiters_.front();
        waiters_.erase(waiters_.begin());
        w.resume();
    }
    for (auto& c : callbacks) c();
}

void TaskStateBase::abandon() {
    abandoned_ = true;
    callbacks_.clear();
    while (!waiters_.empty()) {
        auto w = waiters_.front();
        waiters_.erase(waiters_.begin());
        w.destroy();
    }
}

void TaskStateBase::detachFrame() {
    frame_ = {};
    cancelRequested_ = false;
    auto registrations = std::move(frameCancels_);
    frameCancels_.clear();
}

void TaskStateBase::cancelFrame(const std::shared_ptr<TaskStateBase>& self) {
    if (!self->frame_ || self->done()) return;
    if (self->running_) {
        self->cancelRequested_ = true;  // it ends at its next wait
        return;
    }
    endFrame(self);
}

void TaskStateBase::endFrame(const std::shared_ptr<TaskStateBase>& self) {
    // Emptied first, so a nested call during the destruction below returns at once.
    auto frame = std::exchange(self->frame_, {});
    if (!frame) return;
    self->setCanceled();
    frame.destroy();  // its waits let go of it; the promise finds the task ended
    self->detachFrame();
    self->finish();
}

void TaskStateBase::bindFrame(const std::shared_ptr<TaskStateBase>& self, const CancelToken& token) {
    if (!self->frame_ || self->done() || !token.canBeCanceled()) return;
    std::weak_ptr<TaskStateBase> weak = self;
    auto registration = token.registerCallback([weak] {
        if (auto s = weak.lock()) cancelFrame(s);
    });
    // If registering already ended the frame, detachFrame has run and would not clear a
    // registration stored now.
    if (self->frame_) self->frameCancels_.push_back(std::move(registration));
}

}  // namespace eng::detail
