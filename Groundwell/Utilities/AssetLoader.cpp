#include "Groundwell/Utilities/AssetLoader.h"

namespace Quorrel::Groundwell::Utilities {

eng::Task<eng::AsyncHandle<eng::SceneObject>> AssetLoader::InstantiateAsync(
    std::string addressableKey, eng::SceneObject* parent, bool instantiateInWorldSpace,
    eng::CancelToken cancellationToken) {
    eng::AsyncHandle<eng::SceneObject> handle =
        eng::content().instantiate(addressableKey, parent, instantiateInWorldSpace);
    return Finish<eng::SceneObject>(std::move(handle), std::move(addressableKey),
                                    std::move(cancellationToken), true);
}

}  // namespace Quorrel::Groundwell::Utilities
