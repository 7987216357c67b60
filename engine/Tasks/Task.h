#pragma once
// Task<T>: an eager coroutine on the main thread. It runs synchronously up to its first real suspension,
// like an async method; the frame loop resumes it afterwards. The caller may drop the Task at once (the
// coroutine keeps running) or co_await it any number of times. Awaiting a finished task continues at once.
// A fault that nobody awaits or reads is logged as an exception when the last reference goes.
// endWith(token) ties the coroutine to a token: canceling it destroys the frame where it waits (it never
// resumes, so it cannot reach an owner that is gone) and the task ends canceled.
#include <coroutine>
#include <exception>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/Runtime/InvalidOperationException.h"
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
        keep->detachFrame();
        keep->finish();
    }
    void await_resume() const noexcept {}
};

template <class A>
concept HasMemberCoAwait = requires(A&& a) {
    static_cast<A&&>(a).operator co_await();
};

// Every wait of a task's coroutine goes through this: it tells the state whether the frame is running,
// and ends the frame instead of waiting when a bound token was canceled while it ran.
template <class Awaiter>
class FrameGuard {
public:
    FrameGuard(Awaiter&& inner, TaskStateBase* state) : inner_(std::forward<Awaiter>(inner)), state_(state) {}

    bool await_ready() {
        if (state_->frameCancelRequested()) return false;
        return inner_.await_ready();
    }
    template <class P>
    auto await_suspend(std::coroutine_handle<P> self) {
        using R = decltype(inner_.await_suspend(self));
        if (state_->frameCancelRequested()) {
            std::shared_ptr<TaskStateBase> keep = self.promise().state;
            TaskStateBase::endFrame(keep);  // this guard goes with the frame
            if constexpr (std::is_same_v<R, bool>)
                return true;
            else if constexpr (!std::is_void_v<R>)
                return std::coroutine_handle<>(std::noop_coroutine());
            else
                return;
        }
        state_->setRunning(false);
        // The inner wait may resume or destroy the frame within: touch nothing of it afterwards.
        return inner_.await_suspend(self);
    }
    decltype(auto) await_resume() {
        state_->setRunning(true);
        return inner_.await_resume();
    }

private:
    Awaiter inner_;  // a value made by operator co_await, or a reference to the awaitable
    TaskStateBase* state_;
};

template <class A>
decltype(auto) awaiterOf(A&& awaitable) {
    if constexpr (HasMemberCoAwait<A>)
        return static_cast<A&&>(awaitable).operator co_await();
    else
        return static_cast<A&&>(awaitable);
}

template <class T>
struct PromiseBase {
    std::shared_ptr<TaskState<T>> state = std::make_shared<TaskState<T>>();

    std::suspend_never initial_suspend() noexcept { return {}; }
    FinalAwaiter final_suspend() noexcept { return {}; }
    void unhandled_exception() { state->setFault(std::current_exception()); }
    template <class A>
    auto await_transform(A&& awaitable) {
        using Awaiter = decltype(awaiterOf(static_cast<A&&>(awaitable)));
        return FrameGuard<Awaiter>(awaiterOf(static_cast<A&&>(awaitable)), state.get());
    }
    ~PromiseBase() {
        if (!state) return;
        state->detachFrame();
        // Destroyed before finishing (its wait can never end): its own waiters cannot resume either.
        if (!state->done()) state->abandon();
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

inline void requireValid(const void* state) {
    if (!state) throw InvalidOperationException("The task is empty: it was never started");
}

// Awaits a task's state. Lives in the waiting frame: a frame destroyed while it waits leaves the state's
// list of waiters, so the state never resumes a frame that is gone.
template <class T>
class TaskAwaiter {
public:
    explicit TaskAwaiter(std::shared_ptr<TaskState<T>> state) : state_(std::move(state)) {}
    TaskAwaiter(TaskAwaiter&& other) noexcept
        : state_(std::move(other.state_)), waiter_(std::exchange(other.waiter_, {})) {}
    TaskAwaiter(const TaskAwaiter&) = delete;
    TaskAwaiter& operator=(const TaskAwaiter&) = delete;
    TaskAwaiter& operator=(TaskAwaiter&&) = delete;
    ~TaskAwaiter() {
        if (waiter_) state_->removeWaiter(waiter_);
    }

    bool await_ready() const {
        requireValid(state_.get());
        return state_->done();
    }
    void await_suspend(std::coroutine_handle<> waiter) {
        waiter_ = waiter;
        // The waiter (and this awaiter inside it) may be destroyed within: keep the state alive here.
        auto state = state_;
        state->addWaiter(waiter);
    }
    decltype(auto) await_resume() {
        waiter_ = {};
        return Task<T>(state_).result();
    }

private:
    std::shared_ptr<TaskState<T>> state_;
    std::coroutine_handle<> waiter_;  // while suspended on the state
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
    void onCompleted(std::function<void()> callback) const {
        detail::requireValid(state_.get());
        state_->onCompleted(std::move(callback));
    }

    // Awaiting an empty task (never started) fails with InvalidOperationException.
    detail::TaskAwaiter<T> operator co_await() const { return detail::TaskAwaiter<T>(state_); }

    // Ties this task's coroutine to the token (see above) and gives the task back. A task without a
    // coroutine of its own (a TaskSource's) is left as it is.
    const Task& endWith(const CancelToken& token) const {
        if (state_) detail::TaskStateBase::bindFrame(state_, token);
        return *this;
    }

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
    this->state->attachFrame(std::coroutine_handle<Promise<T>>::from_promise(*this));
    return Task<T>(this->state);
}
inline Task<void> Promise<void>::get_return_object() {
    this->state->attachFrame(std::coroutine_handle<Promise<void>>::from_promise(*this));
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
