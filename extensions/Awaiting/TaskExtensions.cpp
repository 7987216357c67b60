/*
 * Two ways to let a task run unattended, plus a bridge to frame-stepped routines. The two
 * launchers hand the task to a private coroutine that awaits it inside a try block, so its outcome
 * ends in the log and not with the caller.
 */
#include "extensions/Awaiting/TaskExtensions.h"

#include "engine/Logging/Log.h"
#include "engine/Tasks/OperationCanceledException.h"

namespace Quorrel::Awaiting {

namespace {

// Taken by value, so the coroutine holds its own task object after the caller's reference is gone.
eng::Task<> ForgetAwaited(eng::Task<> task) {
    try {
        co_await task;
    } catch (const eng::OperationCanceledException&) {
        eng::logInfo("Fire and forget Task canceled.");
    } catch (const std::exception& e) {
        // Our errors carry no stack trace: the line stays empty.
        eng::logInfo("");
        eng::logError(std::string("Fire and forget Task threw an exception: ") + e.what());
    } catch (...) {
        eng::logInfo("");
        eng::logError("Fire and forget Task threw an exception: unknown error");
    }
}

eng::Task<> CatchErrorsAwaited(eng::Task<> task) {
    try {
        co_await task;
    } catch (...) {
        eng::logException(std::current_exception());
    }
}

}  // namespace

void Forget(const eng::Task<>& task) {
    // A task that has already faulted fails this test and goes on to be awaited, so its error is
    // still logged.
    if (task.isCompleted() && !task.isFaulted()) {
        task.exception();  // a cancellation seen here is dealt with
        return;
    }
    ForgetAwaited(task);
}

void CatchErrors(const eng::Task<>& task) {
    CatchErrorsAwaited(task);
}

eng::Routine AsEnumerator(eng::Task<> task) {
    while (!task.isCompleted()) co_yield nullptr;
}

}  // namespace Quorrel::Awaiting
