#include "Gatewise/Nodes/ServerCommandNode.h"

#include "Gatewise/ServerCommandSystem/IServerCommandFactory.h"

namespace Gatewise::Nodes {

void ServerCommandNode::OnExecute() {
    BaseNode::OnExecute();
    if (_command) return;
    std::shared_ptr<ServerCommand> made = CreateCommand();
    if (!made) {
        EndActionWithMessage(false, "No command could be made");
        return;
    }
    _command = made;
    made->NSilentRetries = NSilentRetries.Value(blackboard());
    made->NNoisyRetries = NNoisyRetries.Value(blackboard());
    made->Execute();
}

void ServerCommandNode::OnStop(bool interrupted) {
    if (_command) {
        _command->Interrupt();
        _command.reset();
    }
    BaseNode::OnStop(interrupted);
}

Stagehold::ServerCommands::IServerCommandFactory* ServerCommandNode::Factory() const {
    return Service<Stagehold::ServerCommands::IServerCommandFactory>("IServerCommandFactory");
}

ServerCommandNode::CommandCallback ServerCommandNode::Guard(std::function<void(ServerCommand&)> callback) {
    return [this, life = lifetimeToken(), callback = std::move(callback)](ServerCommand& command) {
        if (life.isCancellationRequested() || !IsRunning() || _command.get() != &command) return;
        callback(command);
    };
}

ServerCommandNode::SaveUserSuccess ServerCommandNode::GuardSave(SaveUserSuccess callback) {
    return [this, life = lifetimeToken(), callback = std::move(callback)](ServerCommand& command,
                                                                          std::uint32_t userGameId) {
        if (life.isCancellationRequested() || !IsRunning() || _command.get() != &command) return;
        callback(command, userGameId);
    };
}

}  // namespace Gatewise::Nodes
