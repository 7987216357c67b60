#pragma once
// Asks the platform server client whether the device is online, and keeps a periodic connection check
// running on a routine runner. It keeps references to both (given to Initialize); the server client must
// outlive it. Its loop runs until it is started again, the checker goes or the runner is destroyed.
// Main thread only.
#include "Groundwell/Utilities/CoroutineUtility.h"
#include "engine/Core/Ref.h"
#include "engine/Scene/Routine.h"
#include "platform-server/IPlatformServer.h"

namespace Quorrel::Groundwell::DLC {

class ConnectivityChecker {
public:
    ConnectivityChecker() = default;
    ~ConnectivityChecker();
    ConnectivityChecker(const ConnectivityChecker&) = delete;
    ConnectivityChecker& operator=(const ConnectivityChecker&) = delete;

    void Initialize(Stagehold::IPlatformServer& platformServer,
                    Utilities::CoroutineUtility& coroutineUtility);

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
