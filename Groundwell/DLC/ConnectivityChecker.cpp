/*
 * Combines two answers of the platform server client into one online state and repeats its
 * connection check from a routine on the shared runner.
 */
#include "Groundwell/DLC/ConnectivityChecker.h"

#include "Groundwell/Core/CLog.h"

namespace Quorrel::Groundwell::DLC {

// The loop reads _platformServer through this object, so it must be stopped before the object
// goes.
ConnectivityChecker::~ConnectivityChecker() {
    StopLoop();
}

void ConnectivityChecker::Init(Stagehold::IPlatformServer& platformServer,
                               Utilities::CoroutineUtility& coroutineUtility) {
    Log::CLog::Log("Building ConnectivityChecker");
    _platformServer = &platformServer;
    _coroutineUtility = eng::Ref<Utilities::CoroutineUtility>(coroutineUtility);
}

// Before Init the answer is false.
bool ConnectivityChecker::IsOnline() const {
    return _platformServer && _platformServer->IsDeviceConnectedToANetwork() && _platformServer->IsOnline();
}

void ConnectivityChecker::StartConnectionCheckingLoop() {
    if (!_platformServer || !_coroutineUtility) {
        Log::CLog::LogError("[ConnectivityChecker] Not initialised: no connection check started");
        return;
    }
    _waiter = eng::WaitForSeconds{_checkFrequency};
    _platformServer->CheckConnectionStatus();
    // Ending the earlier loop first keeps a restart from leaving two running.
    StopLoop();
    _connectivityCheck = _coroutineUtility->RunCoroutine(CheckLoop(_waiter));
}

eng::Routine ConnectivityChecker::CheckLoop(eng::WaitForSeconds waiter) {
    for (;;) {
        // Waits first, as the start has just checked: with a period of 5 the checks fall at about
        // 0, 5 and 10 seconds.
        co_yield waiter;
        _platformServer->CheckConnectionStatus();
    }
}

void ConnectivityChecker::StopLoop() {
    if (_connectivityCheck.valid() && _coroutineUtility) _coroutineUtility->stopRoutine(_connectivityCheck);
    _connectivityCheck = {};
}

}  // namespace Quorrel::Groundwell::DLC
