#include "engine/Tasks/TaskCancelAwaiter.h"

#include "engine/Runtime/Engine.h"

namespace eng::detail {

void resumeCanceled(const std::shared_ptr<Wait>& wait, const std::weak_ptr<TaskStateBase>& task) {
    if (wait->finished || wait->canceled) return;
    if (auto state = task.lock()) state->removeWaiter(wait->handle);
    wait->canceled = true;
    wait->kind = Wait::Kind::NextFrame;
    // Resumed by the frame loop, never inside someone's cancel call.
    engine().tasks().add(wait, CancelToken::none());
}

}  // namespace eng::detail
