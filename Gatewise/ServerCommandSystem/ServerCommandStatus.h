#pragma once
// Where a server command stands. Success, Restart, Fail and Interrupted are complete; the two retry
// states wait for another attempt.
namespace Stagehold::ServerCommands {

enum class ServerCommandStatus : int {
    Undetermined = 0,
    Executing = 1,
    Success = 2,
    RetrySilent = 3,
    RetryNoisy = 4,
    Restart = 5,
    Fail = 6,
    Interrupted = 7,
};

// The enumerator's name, as log lines write it.
const char* ToString(ServerCommandStatus status);

}  // namespace Stagehold::ServerCommands
