#pragma once
// Asks the platform server client whether the device is online, and keeps a periodic connection check
// running on a routine runner. The container gives it both (Init); it keeps a reference to the server
// client, which must outlive it, and a handle to the runner. Its loop runs until it is started again, the
// checker goes or the runner is destroyed. Main thread only.
#include "Groundwell/Utilities/CoroutineUtility.h"
#include "engine/Injection/Deps.h"
#include "engine/Objects/Ref.h"
#include "engine/Scene/Routine.h"
#include "platform-server/IPlatformServer.h"

namespace Quorrel::Groundwell::DLC {

class ConnectivityChecker {
public:
    ConnectivityChecker() = default;
    ~ConnectivityChecker();
    ConnectivityChecker(const ConnectivityChecker&) = delete;
    ConnectivityChecker& operator=(const ConnectivityChecker&) = delete;

    using Inject = eng::Deps<Stagehold::IPlatformServer&, Utilities::CoroutineUtility&>;
    void Init(Stagehold::IPlatformServer& platformServer, Utilities::CoroutineUtility& coroutineUtility);

    // The device reports a network and the server client counts as online.
    bool IsOnline() const;

    // Checks now, then every CheckFrequency seconds (the period in force when the loop starts).
    void StartConnectionCheckingLoop();

    float CheckFrequency() const { return _checkFrequency; }
    void SetCheckFrequency(float seconds) { _checkFrequency = seconds; }

private:
    eng::Routine CheckLoop(eng::WaitForSeconds waiter);
    void StopLoop();

    float _checkFrequency = 5.0f;
    Stagehold::IPlatformServer* _platformServer = nullptr;
    eng::Ref<Utilities::CoroutineUtility> _coroutineUtility;
    eng::RoutineHandle _connectivityCheck;
    eng::WaitForSeconds _waiter{5.0f};
};

}  // namespace Quorrel::Groundwell::DLC
