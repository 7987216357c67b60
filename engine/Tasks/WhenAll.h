#pragma once
// Combinators over tasks, and the hop back to the main thread.
#include <coroutine>
#include <cstddef>
#include <exception>
#include <memory>
#include <thread>
#include <vector>

#include "engine/Tasks/Task.h"
#include "engine/Text/ArgumentException.h"

namespace eng {

namespace detail {
// Awaits every task in turn; the first fault (else a cancellation) is raised once all have ended.
template <class T>
Task<> awaitEach(std::vector<Task<T>> tasks) {
    std::exception_ptr firstFault;
    bool canceled = false;
    for (auto& t : tasks) {
        try {
            co_await t;
        } catch (const OperationCanceledException&) {
            canceled = true;
        } catch (...) {
            if (!firstFault) firstFault = std::current_exception();
        }
    }
    if (firstFault) std::rethrow_exception(firstFault);
    if (canceled) throw OperationCanceledException();
}
}  // namespace detail

// Completes when every task has; the values in the order given.
template <class T>
Task<std::vector<T>> whenAll(std::vector<Task<T>> tasks) {
    co_await detail::awaitEach(tasks);
    std::vector<T> values;
    values.reserve(tasks.size());
    for (auto& t : tasks) values.push_back(t.result());
    co_return values;
}

inline Task<> whenAll(std::vector<Task<>> tasks) {
    return detail::awaitEach(std::move(tasks));
}

// Completes with the index of the first task to complete (in any way); the others run on. An empty list
// has no first task, and a task waiting for one would never resume.
template <class T>
Task<std::size_t> whenAny(const std::vector<Task<T>>& tasks) {
    if (tasks.empty()) throw ArgumentException("whenAny needs at least one task");
    TaskSource<std::size_t> first;
    for (std::size_t i = 0; i < tasks.size(); ++i) {
        tasks[i].onCompleted([first, i]() mutable { first.trySetResult(i); });
    }
    return first.task();
}

namespace detail {
class MainThreadHop;
}

// Continues on the main thread: at once when already there, else at the next hand-over of the frame.
// A frame destroyed while it waits for the hop is let go by it.
class SwitchToMain {
public:
    SwitchToMain() = default;
    SwitchToMain(SwitchToMain&&) = default;
    ~SwitchToMain();
    bool await_ready() const;
    void await_suspend(std::coroutine_handle<> handle);
    void await_resume() { hop_.reset(); }

private:
    std::weak_ptr<detail::MainThreadHop> hop_;
};
inline SwitchToMain switchToMain() {
    return {};
}

}  // namespace eng
