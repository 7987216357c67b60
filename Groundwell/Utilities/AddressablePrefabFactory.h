#pragma once
// Makes an object from a template by address key, injects its dependencies and returns its component T.
// The object's instance handle is released (and the object destroyed) by the object's own
// AsyncOperationLifetimeHandler. The container gives it the loader and, where one is bound, the
// container's object injector (Init); it keeps references to both, which must outlive it. Main thread
// only.
#include <stdexcept>
#include <string>

#include "Groundwell/Utilities/AssetLoader.h"
#include "Groundwell/Utilities/AsyncOperationLifetimeHandler.h"
#include "engine/Injection/Deps.h"
#include "engine/Injection/ObjectInjector.h"
#include "engine/Injection/Optional.h"
#include "engine/Objects/Ref.h"
#include "engine/Runtime/TypeName.h"
#include "engine/Scene/SceneObject.h"

namespace Quorrel::Groundwell::Utilities {

template <class T>
class AddressablePrefabFactory {
public:
    using Inject = eng::Deps<eng::Optional<eng::ObjectInjector>, AssetLoader&>;
    void Init(const eng::ObjectInjector* container, AssetLoader& assetLoader) {
        _container = container;
        _assetLoader = &assetLoader;
    }

    // The component, or null when the handle is not valid or the token was cancelled (the object is
    // then destroyed). Raises when the object lacks the component; the object then stays.
    eng::Task<eng::Ref<T>> InstantiateAsync(std::string addressablePath, eng::SceneObject* parent,
                                            bool instantiateInWorldSpace, eng::CancelToken token = {}) {
        eng::AsyncHandle<eng::SceneObject> handle =
            co_await _assetLoader->InstantiateAsync(addressablePath, parent, instantiateInWorldSpace, token);
        eng::Ref<T> result;
        if (!handle.isValid()) co_return result;
        if (token.isCancellationRequested()) {
            handle.releaseInstance();
            co_return result;
        }
        eng::SceneObject* instance = handle.result().get();
        if (!instance) co_return result;
        if (_container) _container->inject(*instance);
        T* component = instance->getComponent<T>();
        if (!component)
            throw std::runtime_error("No component of type: " + eng::typeFullName<T>() +
                                     " on object: " + instance->name());
        HandleAsyncOperationLifetime(*instance, handle);
        result = eng::Ref<T>(component);
        co_return result;
    }

    static void HandleAsyncOperationLifetime(eng::SceneObject& instance, const eng::AsyncHandle<>& handle) {
        if (auto* handler = instance.getComponent<AsyncOperationLifetimeHandler>()) {
            handler->SetHandle(handle, AddressableReleaseType::Instance);
            return;
        }
        instance.addComponent<AsyncOperationLifetimeHandler>().SetHandle(
            handle, AsyncOperationHandleLifetime::OnDestroy, AddressableReleaseType::Instance);
    }

private:
    const eng::ObjectInjector* _container = nullptr;
    AssetLoader* _assetLoader = nullptr;
};

}  // namespace Quorrel::Groundwell::Utilities
