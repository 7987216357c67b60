#include "engine/Tasks/TaskState.h"

#include "engine/Core/Log.h"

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
    auto waiters = std::move(waiters_);
    waiters_.clear();
    auto callbacks = std::move(callbacks_);
    callbacks_.clear();
    for (auto& w : waiters) w.resume();
    for (auto& c : callbacks) c();
}

void TaskStateBase::abandon() {
    abandoned_ = true;
    auto waiters = std::move(waiters_);
    waiters_.clear();
    callbacks_.clear();
    for (auto& w : waiters) w.destroy();
}

}  // namespace eng::detail
