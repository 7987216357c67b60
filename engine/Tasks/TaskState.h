#pragma once
// Shared completion state of a task: its outcome and who waits for it. A waiting coroutine is owned by
// the state it waits on: if the state can never complete (its producer is gone), the waiter is destroyed.
// A state made by a coroutine also knows that coroutine's frame while it runs, so a cancel token bound
// to the task can end the frame where it waits.
#include <algorithm>
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

#include "engine/Tasks/CancelToken.h"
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
    // A waiter whose frame is destroyed while it waits leaves the list.
    void removeWaiter(std::coroutine_handle<> waiter) { std::erase(waiters_, waiter); }
    void onCompleted(std::function<void()> callback);

    void setFault(std::exception_ptr error);
    void setCanceled();
    // Resumes the waiters and runs the callbacks, in the order they came.
    void finish();
    // Destroys waiters that can no longer be resumed (the producer of this state is gone).
    void abandon();

    // The coroutine that produces this state (set by its promise while the frame lives).
    void attachFrame(std::coroutine_handle<> frame) { frame_ = frame; }
    void detachFrame();
    // Ends the frame at once when it waits, else at its next wait: the frame is destroyed, never resumed
    // again, and the task ends canceled. Nothing for a task without a frame of its own, or one that ended.
    static void cancelFrame(const std::shared_ptr<TaskStateBase>& self);
    // Ties the frame to the token: canceling it cancels the frame.
    static void bindFrame(const std::shared_ptr<TaskStateBase>& self, const CancelToken& token);
    // The frame's own waits tell whether it is running; a running frame cannot be destroyed.
    void setRunning(bool running) { running_ = running; }
    bool frameCancelRequested() const { return cancelRequested_; }
    static void endFrame(const std::shared_ptr<TaskStateBase>& self);

protected:
    TaskStatus status_ = TaskStatus::Pending;
    std::exception_ptr error_;
    bool observed_ = false;
    bool abandoned_ = false;
    std::vector<std::coroutine_handle<>> waiters_;
    std::vector<std::function<void()>> callbacks_;
    std::coroutine_handle<> frame_;
    bool running_ = true;
    bool cancelRequested_ = false;
    std::vector<CancelRegistration> frameCancels_;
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
