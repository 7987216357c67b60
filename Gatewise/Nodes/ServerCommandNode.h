#pragma once
// Base of the login steps that run one server command: on start it builds the command (CreateCommand),
// gives it the node's silent and noisy retry counts and executes it; the command's callbacks end the
// step. A step started again while it still holds its command starts no second one. When the step stops
// the held command is interrupted and forgotten. The callbacks reach the step only while it lives and
// only for the command it holds.
#include <cstdint>
#include <functional>
#include <memory>

#include "Gatewise/Nodes/BaseNode.h"
#include "Gatewise/ServerCommandSystem/ServerCommand.h"

namespace Stagehold::ServerCommands {
class IServerCommandFactory;
}

namespace Gatewise::Nodes {

class ServerCommandNode : public BaseNode {
public:
    FlowGraph::GraphParameter<int> NSilentRetries{5};
    FlowGraph::GraphParameter<int> NNoisyRetries{3};

    const std::shared_ptr<Stagehold::ServerCommands::ServerCommand>& command() const { return _command; }

protected:
    using ServerCommand = Stagehold::ServerCommands::ServerCommand;
    using CommandCallback = ServerCommand::CommandCallback;
    // A save's success callback, which also takes the user game's id.
    using SaveUserSuccess = std::function<void(ServerCommand&, std::uint32_t)>;

    void OnExecute() override;
    void OnStop(bool interrupted) override;
    virtual std::shared_ptr<ServerCommand> CreateCommand() = 0;

    Stagehold::ServerCommands::IServerCommandFactory* Factory() const;
    // Wraps a callback of the held command so it runs only while this step lives and holds that command.
    CommandCallback Guard(std::function<void(ServerCommand&)> callback);
    SaveUserSuccess GuardSave(SaveUserSuccess callback);
    // Replaces the held command (a step that runs a second command in a row).
    void Hold(std::shared_ptr<ServerCommand> command) { _command = std::move(command); }

private:
    std::shared_ptr<ServerCommand> _command;
};

}  // namespace Gatewise::Nodes
