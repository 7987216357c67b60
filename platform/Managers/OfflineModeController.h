#pragma once
// Asks the platform server client to re-check the connection every 5 seconds of scaled game time (paused
// while the time scale is 0) between ManualStart and CleanupManager. A clean-up lets the current wait
// end with one more check; a canceled token ends the loop at its wait, without a check, and leaves the
// loop marked running until CleanupManager.
//
// A plain object, bound as a single of the game scene's container; the server client is the container's
// and outlives it. The loop is bound to its lifetime token, so it ends where it waits when the
// controller goes. Main thread only.
#include "engine/Injection/Deps.h"
#include "engine/Tasks/CancelToken.h"
#include "engine/Tasks/Task.h"
#include "platform-server/Fwd.h"

namespace VerrinGamePlatform::Managers {

class OfflineModeController {
public:
    static constexpr double CHECK_FREQUENCY = 5.0;

    using Inject = eng::Deps<Stagehold::IPlatformServer&>;

    OfflineModeController() = default;
    ~OfflineModeController() { _lifetime.cancel(); }
    OfflineModeController(const OfflineModeController&) = delete;
    OfflineModeController& operator=(const OfflineModeController&) = delete;

    void Init(Stagehold::IPlatformServer& platformServer) { _platformServer = &platformServer; }

    void ManualStart(eng::CancelToken cancellationToken);
    void CleanupManager() { _isLoopRunning = false; }
    eng::Task<> ConnectionCheckLoopAsync(eng::CancelToken cancellationToken);

    bool IsLoopRunning() const { return _isLoopRunning; }

private:
    eng::Task<> ConnectionCheckLoop(eng::CancelToken cancellationToken);

    bool _isLoopRunning = false;
    Stagehold::IPlatformServer* _platformServer = nullptr;
    eng::CancelSource _lifetime;
};

}  // namespace VerrinGamePlatform::Managers
