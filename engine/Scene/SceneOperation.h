#pragma once
// The progress of one scene load or unload that SceneDirector runs. Copies share one operation; it stays
// readable after the scene manager is gone. Completion comes at the hand-over step of a frame: a load
// when its builder has run, an unload once the scene has been freed. A load whose builder threw ends
// faulted with that error (and its scene is unloaded). An operation still pending when the engine goes
// never completes, and a coroutine awaiting it is destroyed. Main thread only.
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <string>

#include "engine/Objects/ObjectTable.h"
#include "engine/Scene/SceneLoadMode.h"
#include "engine/Tasks/Task.h"

namespace eng {

namespace detail {

struct SceneOperationState {
    enum class Kind { Load, Unload };

    Kind kind = Kind::Load;
    std::string sceneName;
    SceneLoadMode mode = SceneLoadMode::Additive;
    ObjectHandle scene;
    int framesTotal = 1;
    int framesLeft = 1;
    bool done = false;
    // Completed by the scene manager, which alone holds the source: when it goes with the operation
    // unfinished, whoever awaits is destroyed instead of waiting on a handle it holds itself.
    Task<> completion;
};

}  // namespace detail

class SceneOperation {
public:
    explicit SceneOperation(std::shared_ptr<detail::SceneOperationState> state) : state_(std::move(state)) {}

    const std::string& sceneName() const { return state_->sceneName; }
    bool isLoad() const { return state_->kind == detail::SceneOperationState::Kind::Load; }
    bool isDone() const { return state_->done; }
    // 0 when asked, rising towards 0.9 while a load waits its frames, 1 once done.
    float progress() const;
    // The builder's error for a failed load (and marks it observed), else null.
    std::exception_ptr error() const { return task().exception(); }

    // Runs the callback when the operation completes, or at once when it already has.
    void onCompleted(std::function<void()> callback) const { task().onCompleted(std::move(callback)); }
    // Completes with the operation; faulted when the load failed.
    Task<> task() const { return state_->completion; }

    // co_await op: resumes when it completes; rethrows a failed load's error.
    auto operator co_await() const { return task().operator co_await(); }

    bool operator==(const SceneOperation& other) const { return state_ == other.state_; }

private:
    std::shared_ptr<detail::SceneOperationState> state_;
};

}  // namespace eng
