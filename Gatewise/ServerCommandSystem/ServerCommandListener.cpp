#include "Gatewise/ServerCommandSystem/ServerCommandListener.h"

#include <algorithm>

namespace Stagehold::ServerCommands {

ServerCommandListener::ServerCommandListener() : _self(std::make_shared<ServerCommandListener*>(this)) {}

ServerCommandListener::~ServerCommandListener() {
    *_self = nullptr;
}

bool ServerCommandListener::IsListening(const ServerCommand& command) const {
    return std::any_of(_commands.begin(), _commands.end(), [&](const auto& c) { return c.get() == &command; });
}

void ServerCommandListener::ListenTo(const std::shared_ptr<ServerCommand>& command) {
    if (command == nullptr || IsListening(*command)) return;
    _commands.push_back(command);
    std::weak_ptr<ServerCommandListener*> cell = _self;
    command->OnAfterExecution.add([cell](ServerCommand& executed) {
        auto listener = cell.lock();
        if (listener && *listener) (*listener)->HandleAfterExecution(executed);
    });
}

void ServerCommandListener::InterruptAll() {
    for (const auto& command : _commands) command->Interrupt();
    _commands.clear();
}

void ServerCommandListener::Forget(const ServerCommand& command) {
    std::erase_if(_commands, [&](const auto& c) { return c.get() == &command; });
}

void ServerCommandListener::HandleAfterExecution(ServerCommand& command) {
    switch (command.Status()) {
        case ServerCommandStatus::Success:
        case ServerCommandStatus::Fail:
        case ServerCommandStatus::Interrupted:
            Forget(command);
            break;
        case ServerCommandStatus::RetryNoisy:
            OnRequiresNoisyRetry(command);
            break;
        case ServerCommandStatus::Restart:
            Forget(command);
            OnRequiresGameRestart(command);
            break;
        default:
            break;
    }
}

}  // namespace Stagehold::ServerCommands
