/*
 * Loads and unloads an additive scene through the engine's scene director, guarded by two flags.
 * The loading flag covers both directions and is set before the first await, so an overlapping
 * call returns at once.
 */
#include "services/Zendesk/ZendeskSceneController.h"

#include <optional>
#include <utility>

#include "engine/Logging/Log.h"
#include "engine/Runtime/Engine.h"
#include "engine/Scene/SceneDirector.h"

namespace Quorrel::Zendesk {

ZendeskSceneController::ZendeskSceneController(std::string sceneName) : _sceneName(std::move(sceneName)) {}

// The manager that owns the controller ties these tasks to its own life.
eng::Task<> ZendeskSceneController::OpenAsync() {
    if (_isLoading || _isOpen) co_return;
    _isLoading = true;
    // An empty optional means the name is unknown; the flag is dropped so a later open can try
    // again.
    std::optional<eng::SceneOperation> load = eng::engine().sceneDirector().load(_sceneName);
    if (!load) {
        _isLoading = false;
        eng::logWarning("Zendesk scene '" + _sceneName + "' is not registered; nothing opened.");
        co_return;
    }
    try {
        co_await *load;
    } catch (...) {
        // Otherwise a failed load would block each later open and close.
        _isLoading = false;
        throw;
    }
    _isLoading = false;
    _isOpen = true;
}

eng::Task<> ZendeskSceneController::CloseAsync() {
    if (_isLoading || !_isOpen) co_return;
    _isLoading = true;
    std::optional<eng::SceneOperation> unload = eng::engine().sceneDirector().unload(_sceneName);
    if (unload) co_await *unload;
    _isLoading = false;
    _isOpen = false;
}

}  // namespace Quorrel::Zendesk
