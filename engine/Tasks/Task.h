#pragma once
// Task<T>: an eager coroutine on the main thread. It runs synchronously up to its first real suspension,
// like an async method; the frame loop resumes it afterwards. The caller may drop the Task at once (the
// coroutine keeps running) or co_await it any number of times. Awaiting a finished task continues at once.
// A fault that nobody awaits or reads is logged as an exception when the last reference goes.
#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

#include "engine/Core/InvalidOperationException.h"
#include "engine/Tasks/TaskState.h"

namespace eng {

template <class T = void>
class Task;

namespace detail {

struct FinalAwaiter {
    bool await_ready() const noexcept { return false; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> self) noexcept {
        std::shared_ptr<TaskStateBase> keep = std::move(self.promise().state);
        self.destroy();
        keep->finish();
    }
    void await_resume() const noexcept {}
};

template <class T>
struct PromiseBase {
    std::shared_ptr<TaskState<T>> state = std::make_shared<TaskState<T>>();

    std::suspend_never initial_suspend() noexcept { return {}; }
    FinalAwaiter final_suspend() noexcept { return {}; }
    void unhandled_exception() { state->setFault(std::current_exception()); }
    ~PromiseBase() {
        // Destroyed before finishing (its wait can never end): its own waiters cannot resume either.
        if (state && !state->done()) state->abandon();
    }
};

template <class T>
struct Promise : PromiseBase<T> {
    Task<T> get_return_object();
    template <class U>
    void return_value(U&& value) {
        this->state->setValue(T(std::forward<U>(value)));
    }
};

template <>
struct Promise<void> : PromiseBase<void> {
    Task<void> get_return_object();
    void return_void() { this->state->setValue(); }
};

}  // namespace detail

template <class T>
class Task {
public:
    using promise_type = detail::Promise<T>;
    using State = detail::TaskState<T>;

    Task() = default;
    explicit Task(std::shared_ptr<State> state) : state_(std::move(state)) {}

    bool valid() const { return static_cast<bool>(state_); }
    TaskStatus status() const { return state_ ? state_->status() : TaskStatus::Pending; }
    bool isCompleted() const { return state_ && state_->done(); }
    bool isCompletedSuccessfully() const { return status() == TaskStatus::RanToCompletion; }
    bool isFaulted() const { return status() == TaskStatus::Faulted; }
    bool isCanceled() const { return status() == TaskStatus::Canceled; }

    // The error of a faulted or canceled task (and marks it observed), or null.
    std::exception_ptr exception() const {
        if (!state_) return nullptr;
        state_->markObserved();
        return state_->error();
    }

    // The outcome of a completed task: its value, or its error thrown again. A task still running has
    // no outcome to give.
    decltype(auto) result() const {
        if (!isCompleted()) throw InvalidOperationException("The task has not completed");
        state_->markObserved();
        if (state_->status() != TaskStatus::RanToCompletion) std::rethrow_exception(state_->error());
        if constexpr (!std::is_void_v<T>) return (state_->value());
    }

    // Runs the callback once the task completes (at once when it already has).
    void onCompleted(std::function<void()> callback) const { state_->onCompleted(std::move(callback)); }

    bool await_ready() const noexcept { return state_->done(); }
    void await_suspend(std::coroutine_handle<> waiter) const {
        // The waiter (and this awaiter inside it) may be destroyed within: keep the state alive here.
        auto state = state_;
        state->addWaiter(waiter);
    }
    decltype(auto) await_resume() const { return result(); }

    static Task fromCanceled() {
        auto s = std::make_shared<State>();
        s->setCanceled();
        s->markObserved();
        return Task(std::move(s));
    }
    static Task fromException(std::exception_ptr error) {
        auto s = std::make_shared<State>();
        s->setFault(std::move(error));
        return Task(std::move(s));
    }
    template <class... U>
    static Task fromResult(U&&... value) {
        auto s = std::make_shared<State>();
        s->setValue(std::forward<U>(value)...);
        return Task(std::move(s));
    }

    const std::shared_ptr<State>& state() const { return state_; }

private:
    std::shared_ptr<State> state_;
};

inline Task<void> completedTask() {
    return Task<void>::fromResult();
}

namespace detail {
template <class T>
Task<T> Promise<T>::get_return_object() {
    return Task<T>(this->state);
}
inline Task<void> Promise<void>::get_return_object() {
    return Task<void>(this->state);
}
}  // namespace detail

// A task completed from outside a coroutine (a callback, a timer). Copies share one task. When the last
// copy goes without completing it, whoever awaits the task is destroyed, since it can never resume.
template <class T = void>
class TaskSource {
public:
    TaskSource() : owner_(std::make_shared<Owner>()) {}

    Task<T> task() const { return Task<T>(owner_->state); }
    bool isCompleted() const { return owner_->state->done(); }

    template <class... U>
    bool trySetResult(U&&... value) {
        if (owner_->state->done()) return false;
        owner_->state->setValue(std::forward<U>(value)...);
        owner_->state->finish();
        return true;
    }
    bool trySetException(std::exception_ptr error) {
        if (owner_->state->done()) return false;
        owner_->state->setFault(std::move(error));
        owner_->state->finish();
        return true;
    }
    bool trySetCanceled() {
        if (owner_->state->done()) return false;
        owner_->state->setCanceled();
        owner_->state->finish();
        return true;
    }

private:
    struct Owner {
        std::shared_ptr<detail::TaskState<T>> state = std::make_shared<detail::TaskState<T>>();
        ~Owner() {
            if (!state->done()) state->abandon();
        }
    };
    std::shared_ptr<Owner> owner_;
};

}  // namespace eng
