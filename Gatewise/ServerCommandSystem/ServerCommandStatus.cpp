#include "Gatewise/ServerCommandSystem/ServerCommandStatus.h"

namespace Stagehold::ServerCommands {

const char* ToString(ServerCommandStatus status) {
    switch (status) {
        case ServerCommandStatus::Undetermined:
            return "Undetermined";
        case ServerCommandStatus::Executing:
            return "Executing";
        case ServerCommandStatus::Success:
            return "Success";
        case ServerCommandStatus::RetrySilent:
            return "RetrySilent";
        case ServerCommandStatus::RetryNoisy:
            return "RetryNoisy";
        case ServerCommandStatus::Restart:
            return "Restart";
        case ServerCommandStatus::Fail:
            return "Fail";
        case ServerCommandStatus::Interrupted:
            return "Interrupted";
    }
    return "Undetermined";
}

}  // namespace Stagehold::ServerCommands
