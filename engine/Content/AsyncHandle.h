#pragma once
// A handle to one asynchronous load: a small value whose copies refer to the same operation. It is
// valid from the load call until it is released. Completion is delivered by the frame loop at the
// hand-over step of a later frame (the database posts it with Engine::post), never inside the load call;
// waitForCompletion() completes it at once.
// Releasing drops the operation's reference on the loaded content. The content record itself is shared,
// so a release never frees an asset someone still holds.
//
//   AsyncHandle<TextAsset>             one asset        result(): std::shared_ptr<TextAsset>
//   AsyncHandle<AssetList<TextAsset>>  several assets   result(): std::vector<std::shared_ptr<TextAsset>>
//   AsyncHandle<SceneObject>           an instance      result(): Ref<SceneObject>
//   AsyncHandle<LocationList>          locations        result(): std::vector<ResourceLocation>
//   AsyncHandle<>                      untyped: no result; any typed handle converts to it
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/Content/AsyncOperation.h"

namespace eng {

template <class T>
struct AssetList {};
struct LocationList {};

template <class T>
struct HandleTraits {
    using Result = std::shared_ptr<T>;
    static Result get(const detail::AsyncOperation& op) {
        return op.assets.empty() ? nullptr : std::dynamic_pointer_cast<T>(op.assets.front());
    }
};

template <class T>
struct HandleTraits<AssetList<T>> {
    using Result = std::vector<std::shared_ptr<T>>;
    static Result get(const detail::AsyncOperation& op) {
        Result out;
        out.reserve(op.assets.size());
        for (const auto& asset : op.assets)
            if (auto typed = std::dynamic_pointer_cast<T>(asset)) out.push_back(std::move(typed));
        return out;
    }
};

template <>
struct HandleTraits<SceneObject> {
    using Result = Ref<SceneObject>;
    static Result get(const detail::AsyncOperation& op) { return op.instance; }
};

template <>
struct HandleTraits<LocationList> {
    using Result = std::vector<ResourceLocation>;
    static Result get(const detail::AsyncOperation& op) { return op.locations; }
};

template <class T = void>
class AsyncHandle {
public:
    AsyncHandle() = default;
    explicit AsyncHandle(std::shared_ptr<detail::AsyncOperation> op) : op_(std::move(op)) {}
    template <class U>
    requires(std::is_void_v<T> && !std::is_void_v<U>) AsyncHandle(const AsyncHandle<U>& typed)
        : op_(typed.operation()) {}

    // Refers to a live operation: made by a load and not yet released.
    bool isValid() const { return op_ && !op_->released; }
    bool isDone() const { return isValid() && op_->done; }
    AsyncStatus status() const { return isValid() ? op_->status : AsyncStatus::None; }
    // The text of a failed operation's error; empty otherwise.
    std::string error() const { return isValid() ? op_->error : std::string(); }

    // The loaded content once succeeded; empty before, after a failure and after release.
    auto result() const requires(!std::is_void_v<T>) {
        using Result = typename HandleTraits<T>::Result;
        if (!isValid() || op_->status != AsyncStatus::Succeeded) return Result{};
        return HandleTraits<T>::get(*op_);
    }

    // Runs the callback once the operation is done, at the frame loop's hand-over step (also when it is
    // already done: then at the next one). A released operation calls nothing.
    void onCompleted(std::function<void(const AsyncHandle&)> callback) const {
        if (!callback) return;
        std::weak_ptr<detail::AsyncOperation> weak = op_;
        detail::addCompletionCallback(op_, [weak, callback = std::move(callback)] {
            if (auto op = weak.lock()) callback(AsyncHandle(std::move(op)));
        });
    }

    // Blocks until done: the operation completes now, its callbacks run now.
    auto waitForCompletion() const {
        if (op_) detail::completeOperationNow(op_);
        if constexpr (!std::is_void_v<T>) return result();
    }

    // Completes when the operation is done, whether it succeeded or failed (at once for an invalid handle).
    Task<> task() const { return isValid() ? op_->completion.task() : completedTask(); }

    // Drops this operation's reference on its content; the handle and its copies become invalid.
    // Releasing an invalid handle logs a warning and does nothing else.
    void release() const { detail::releaseOperation(op_, false); }
    // As release, and destroys the object the operation made (at the end of the frame). Returns whether
    // there was an object to destroy.
    bool releaseInstance() const { return detail::releaseOperation(op_, true); }

    template <class U>
    AsyncHandle<U> convert() const {
        return AsyncHandle<U>(op_);
    }

    std::uint64_t id() const { return op_ ? op_->id : 0; }
    bool operator==(const AsyncHandle& other) const { return op_ == other.op_; }
    const std::shared_ptr<detail::AsyncOperation>& operation() const { return op_; }

private:
    std::shared_ptr<detail::AsyncOperation> op_;
};

}  // namespace eng
