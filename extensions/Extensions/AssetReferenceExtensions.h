#pragma once
// Loading through an asset reference so that repeated requests share the reference's one load. The
// reference must outlive the returned task.
#include <functional>
#include <memory>
#include <string>

#include "engine/Content/AssetReferenceT.h"
#include "engine/Logging/Log.h"
#include "engine/Tasks/Awaiters.h"
#include "engine/Tasks/CancelToken.h"
#include "engine/Tasks/Task.h"

namespace Quorrel::Extensions {

class AssetReferenceExtensions {
public:
    // The reference's asset: shared with a load already running or done, else loaded now (the reference
    // keeps that handle). Null when the key is not valid or the load failed (then logged and released).
    // Only a wait on a load that was already running watches the token: it ends with
    // eng::OperationCanceledException at the first frame after cancellation, the handle left as it is.
    template <class T>
    static eng::Task<std::shared_ptr<T>> LoadOrGetAssetAsync(eng::AssetReferenceT<T>& reference,
                                                             eng::CancelToken ct = {}) {
        std::shared_ptr<T> result;
        if (!reference.runtimeKeyIsValid()) co_return result;
        if (reference.operationHandle().isValid()) {
            eng::AsyncHandle<> running = reference.operationHandle();
            if (!running.isDone()) {
                std::function<bool()> ended = [running] { return running.isDone() || !running.isValid(); };
                eng::FrameWait wait = eng::waitUntil(std::move(ended), ct);
                co_await wait;
                co_return reference.asset();
            }
            if (running.status() == eng::AsyncStatus::Succeeded) co_return reference.asset();
            reference.releaseAsset();
        }
        eng::AsyncHandle<T> handle = reference.loadAssetAsync();
        co_await handle.task();
        if (handle.status() != eng::AsyncStatus::Succeeded) {
            std::string error = handle.error();
            reference.releaseAsset();
            eng::logError("Failed to load AssetReference: " + error);
            co_return result;
        }
        result = handle.result();
        co_return result;
    }
};

}  // namespace Quorrel::Extensions
