#include "Groundwell/Utilities/AssetLoader.h"

namespace Quorrel::Groundwell::Utilities {

eng::Task<eng::AsyncHandle<eng::SceneObject>> AssetLoader::InstantiateAsync(
    std::string addressableKey, eng::SceneObject* parent, bool instantiateInWorldSpace,
    eng::CancelToken cancellationToken) {
    eng::AsyncHandle<eng::SceneObject> handle =
        eng::content().instantiate(addressableKey, parent, instantiateInWorldSpace);
    co_await handle.task();
    if (cancellationToken.isCancellationRequested()) {
        handle.releaseInstance();
        throw eng::OperationCanceledException();
    }
    if (handle.status() != eng::AsyncStatus::Succeeded) {
        std::string error = handle.error();
        handle.releaseInstance();
        throw AssetNotLoadedException<eng::SceneObject>(addressableKey, error);
    }
    co_return handle;
}

}  // namespace Quorrel::Groundwell::Utilities
