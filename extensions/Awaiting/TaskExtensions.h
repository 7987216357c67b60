#pragma once
// Helpers for starting tasks without waiting for them.
#include "engine/Scene/Routine.h"
#include "engine/Tasks/Task.h"

namespace Quorrel::Awaiting {

// Runs the task on without waiting; its cancellation is logged as "Fire and forget Task canceled." and
// any other error as "Fire and forget Task threw an exception: " and its message. A task that already
// ran to completion or was already canceled logs nothing.
void Forget(const eng::Task<>& task);

namespace detail {
template <class T>
eng::Task<> discardValue(eng::Task<T> task) {
    co_await task;
}
}  // namespace detail

template <class T>
void Forget(const eng::Task<T>& task) {
    if (task.isCompleted() && !task.isFaulted()) {
        task.exception();
        return;
    }
    Forget(detail::discardValue(task));
}

// Awaits the task without waiting and reports its error or cancellation as an unhandled exception on
// the main thread's log; nothing is swallowed.
void CatchErrors(const eng::Task<>& task);

// A routine that steps once per frame until the task has completed (in any way).
eng::Routine AsEnumerator(eng::Task<> task);

}  // namespace Quorrel::Awaiting
