#pragma once
// Awaiting a task with a cancel token: `co_await eng::withCancel(task, token)` gives the task's outcome,
// or raises OperationCanceledException once the token is canceled first (at the next task step, as the
// frame loop resumes every wait; at once, without waiting, when it already was). The task itself runs on.
// Lives in the waiting frame: a frame destroyed while it waits lets go of the task and of the token.
#include <coroutine>
#include <memory>
#include <utility>

#include "engine/Tasks/CancelToken.h"
#include "engine/Tasks/Task.h"
#include "engine/Tasks/TaskScheduler.h"

namespace eng {

namespace detail {
// Takes the waiter off the task and has the frame loop resume it, canceled.
void resumeCanceled(const std::shared_ptr<Wait>& wait, const std::weak_ptr<TaskStateBase>& task);
}  // namespace detail

template <class T>
class TaskCancelAwaiter {
public:
    TaskCancelAwaiter(Task<T> task, CancelToken token) : task_(std::move(task)), token_(std::move(token)) {}
    TaskCancelAwaiter(TaskCancelAwaiter&&) noexcept = default;
    TaskCancelAwaiter(const TaskCancelAwaiter&) = delete;
    TaskCancelAwaiter& operator=(const TaskCancelAwaiter&) = delete;
    ~TaskCancelAwaiter() {
        if (!wait_ || wait_->finished) return;
        // The frame is destroyed while it waits: nobody may resume it.
        wait_->finished = true;
        wait_->cancelRegistration.dispose();
        task_.state()->removeWaiter(wait_->handle);
    }

    bool await_ready() const {
        detail::requireValid(task_.state().get());
        return token_.isCancellationRequested() || task_.isCompleted();
    }
    void await_suspend(std::coroutine_handle<> waiter) {
        wait_ = std::make_shared<detail::Wait>();
        wait_->handle = waiter;
        std::weak_ptr<detail::Wait> weakWait = wait_;
        std::weak_ptr<detail::TaskStateBase> weakTask = task_.state();
        wait_->cancelRegistration = token_.registerCallback([weakWait, weakTask] {
            if (auto w = weakWait.lock()) detail::resumeCanceled(w, weakTask);
        });
        // Last: an abandoned task destroys the waiter (and this awaiter) within.
        auto state = task_.state();
        state->addWaiter(waiter);
    }
    decltype(auto) await_resume() {
        // Resumed by the frame loop after a cancel, or ready because the token already was.
        bool canceled = wait_ ? wait_->canceled : token_.isCancellationRequested();
        if (wait_) {
            wait_->finished = true;
            wait_->cancelRegistration.dispose();
        }
        if (canceled) throw OperationCanceledException();
        return task_.result();
    }

private:
    Task<T> task_;
    CancelToken token_;
    std::shared_ptr<detail::Wait> wait_;  // once suspended
};

template <class T>
TaskCancelAwaiter<T> withCancel(Task<T> task, CancelToken token) {
    return TaskCancelAwaiter<T>(std::move(task), std::move(token));
}

}  // namespace eng
