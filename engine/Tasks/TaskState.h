#pragma once
// Shared completion state of a task: its outcome and who waits for it. A waiting coroutine is owned by
// the state it waits on: if the state can never complete (its producer is gone), the waiter is destroyed.
#include <coroutine>
#include <exception>
#include <functional>
#include <optional>
#include <type_traits>
#include <vector>

#include "engine/Tasks/OperationCanceledException.h"

namespace eng {

enum class TaskStatus { Pending, RanToCompletion, Faulted, Canceled };

namespace detail {

class TaskStateBase {
public:
    TaskStateBase() = default;
    TaskStateBase(const TaskStateBase&) = delete;
    TaskStateBase& operator=(const TaskStateBase&) = delete;
    ~TaskStateBase();

    TaskStatus status() const { return status_; }
    bool done() const { return status_ != TaskStatus::Pending; }
    const std::exception_ptr& error() const { return error_; }
    void markObserved() { observed_ = true; }

    // A waiter that comes after the producer has gone can never resume: it is destroyed at once.
    void addWaiter(std::coroutine_handle<> waiter) {
        if (abandoned_) {
            waiter.destroy();
            return;
        }
        waiters_.push_back(waiter);
    }
    void onCompleted(std::function<void()> callback);

    void setFault(std::exception_ptr error);
    void setCanceled();
    // Resumes the waiters and runs the callbacks, in the order they came.
    void finish();
    // Destroys waiters that can no longer be resumed (the producer of this state is gone).
    void abandon();

protected:
    TaskStatus status_ = TaskStatus::Pending;
    std::exception_ptr error_;
    bool observed_ = false;
    bool abandoned_ = false;
    std::vector<std::coroutine_handle<>> waiters_;
    std::vector<std::function<void()>> callbacks_;
};

template <class T>
class TaskState : public TaskStateBase {
public:
    void setValue(T value) {
        value_.emplace(std::move(value));
        status_ = TaskStatus::RanToCompletion;
    }
    T& value() { return *value_; }

private:
    std::optional<T> value_;
};

template <>
class TaskState<void> : public TaskStateBase {
public:
    void setValue() { status_ = TaskStatus::RanToCompletion; }
};

}  // namespace detail
}  // namespace eng
