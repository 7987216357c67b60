/*
 * Keeps a load handle together with two choices, when to release it and in which way. SetHandle
 * stores them, and the disable and destroy hooks each compare the stored lifetime with their own
 * moment before calling Release. With Manual neither hook matches, which leaves the release to a
 * direct call.
 */
#include "Groundwell/Utilities/AsyncOperationLifetimeHandler.h"

#include <string>

#include "engine/Logging/Log.h"
#include "engine/Scene/SceneObject.h"

namespace Quorrel::Groundwell::Utilities {

// A lifetime set on a template survives this overload: with OnDisable set there, an instance
// handle stored here is released at the disable, not at the destroy.
void AsyncOperationLifetimeHandler::SetHandle(eng::AsyncHandle<> handle,
                                              AddressableReleaseType addressableReleaseType) {
    _handle = std::move(handle);
    _addressableReleaseType = addressableReleaseType;
}

void AsyncOperationLifetimeHandler::SetHandle(eng::AsyncHandle<> handle,
                                              AsyncOperationHandleLifetime lifetime,
                                              AddressableReleaseType addressableReleaseType) {
    _handle = std::move(handle);
    _lifetime = lifetime;
    _addressableReleaseType = addressableReleaseType;
}

void AsyncOperationLifetimeHandler::Release() {
    // Logged before the release, because an instance release destroys the object whose name is
    // read here.
    eng::logInfo("Releasing AsyncOperationHandle for object: " + sceneObject().name() +
                 " - handle is valid: " + (_handle.isValid() ? "True" : "False"));
    switch (_addressableReleaseType) {
        case AddressableReleaseType::Instance:
            _handle.releaseInstance();
            break;
        case AddressableReleaseType::Asset:
            _handle.release();
            break;
    }
}

void AsyncOperationLifetimeHandler::onDisable() {
    if (_lifetime == AsyncOperationHandleLifetime::OnDisable) Release();
}

void AsyncOperationLifetimeHandler::onDestroy() {
    if (_lifetime == AsyncOperationHandleLifetime::OnDestroy) Release();
}

}  // namespace Quorrel::Groundwell::Utilities
