#pragma once
// The one watcher of every server command the factory makes: it keeps the commands that are still
// undecided and turns a retry the player must confirm, and a restart of the game, into events for the
// login screens, the login core and the game. One instance for the application, bound by the login
// library's installer.
//
// The listened commands are held (shared) until their decision or InterruptAll. The handler it adds
// to each command's OnAfterExecution reaches the listener through a shared cell that the listener
// empties when it goes, so a command that outlives it calls nothing. Main thread only.
#include <memory>
#include <vector>

#include "Gatewise/ServerCommandSystem/ServerCommand.h"
#include "engine/Signals/Multicast.h"

namespace Stagehold::ServerCommands {

class ServerCommandListener {
public:
    // Raised with a command that waits in RetryNoisy; a subscriber executes it again when the player
    // confirms (hold it through shared_from_this()).
    eng::Multicast<ServerCommand&> OnRequiresNoisyRetry;
    // Raised with a command that ended in Restart.
    eng::Multicast<ServerCommand&> OnRequiresGameRestart;

    ServerCommandListener();
    ~ServerCommandListener();
    ServerCommandListener(const ServerCommandListener&) = delete;
    ServerCommandListener& operator=(const ServerCommandListener&) = delete;

    // Listens to the command (once) until its decision.
    void ListenTo(const std::shared_ptr<ServerCommand>& command);
    // Marks every listened command Interrupted and forgets them; their subscriptions stay.
    void InterruptAll();

    template <class T>
    std::shared_ptr<T> Get() const {
        for (const auto& command : _commands)
            if (auto typed = std::dynamic_pointer_cast<T>(command)) return typed;
        return nullptr;
    }
    template <class T>
    bool HasAny() const {
        return Get<T>() != nullptr;
    }
    bool IsListening(const ServerCommand& command) const;

private:
    void HandleAfterExecution(ServerCommand& command);
    void Forget(const ServerCommand& command);

    std::vector<std::shared_ptr<ServerCommand>> _commands;  // in listening order, each once
    std::shared_ptr<ServerCommandListener*> _self;
};

}  // namespace Stagehold::ServerCommands
