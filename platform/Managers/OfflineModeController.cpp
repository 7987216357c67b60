/*
 * Runs a single repeating coroutine that waits, checks the connection and tests a running flag
 * after each check.
 */
#include "platform/Managers/OfflineModeController.h"

#include "engine/Tasks/Awaiters.h"
#include "extensions/Awaiting/TaskExtensions.h"
#include "platform-server/IPlatformServer.h"

namespace VerrinGamePlatform::Managers {

void OfflineModeController::ManualStart(eng::CancelToken cancellationToken) {
    if (_isLoopRunning) return;
    Quorrel::Awaiting::Forget(ConnectionCheckLoopAsync(std::move(cancellationToken)));
}

eng::Task<> OfflineModeController::ConnectionCheckLoopAsync(eng::CancelToken cancellationToken) {
    eng::Task<> loop = ConnectionCheckLoop(std::move(cancellationToken));
    // Without the lifetime token the coroutine could resume after the controller is gone and read
    // its dead members.
    loop.endWith(_lifetime.token());
    return loop;
}

eng::Task<> OfflineModeController::ConnectionCheckLoop(eng::CancelToken cancellationToken) {
    // Tested here as well as in ManualStart, because ConnectionCheckLoopAsync is public and can be
    // called directly.
    if (_isLoopRunning) co_return;
    _isLoopRunning = true;
    do {
        co_await eng::delay(CHECK_FREQUENCY, eng::DelayType::Scaled, cancellationToken);
        _platformServer->CheckConnectionStatus();
    } while (_isLoopRunning);
}

}  // namespace VerrinGamePlatform::Managers
