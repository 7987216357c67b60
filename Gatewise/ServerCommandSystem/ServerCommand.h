#pragma once
// The base of every server command: one operation of the platform server with its arguments, the
// caller's success and fail callbacks and the last answer, and the retry policy that judges each answer
// (success, a silent retry after 100 ms of scaled time, a retry the player confirms, a restart of the
// game, or failure).
//
// Lifetime: a command is always held in a std::shared_ptr (the factory makes it so). A request in
// flight keeps its command alive until its one answer has arrived, and so does a waiting silent retry
// and a running ExecuteAsync; nothing holds a raw pointer to it across frames. The client, the build
// configuration and the callbacks' targets are not owned and must outlive the command's attempts.
// Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Gatewise/ServerCommandSystem/ServerCommandStatus.h"
#include "engine/Signals/Multicast.h"
#include "engine/Tasks/CancelToken.h"
#include "engine/Tasks/Task.h"
#include "platform-server/ReturnedData.h"

namespace Quorrel::Forgewright {
class BuildConfiguration;
}

namespace Stagehold {
class IPlatformServer;
}

namespace Stagehold::ServerCommands {

class ServerCommand : public std::enable_shared_from_this<ServerCommand> {
public:
    using CommandCallback = std::function<void(ServerCommand&)>;
    using BuildConfiguration = Quorrel::Forgewright::BuildConfiguration;

    // Raised after every decision on an answer, with the command.
    eng::Multicast<ServerCommand&> OnAfterExecution;
    // Attempts run without the player, and after that the attempts the player may confirm; change them
    // before executing.
    std::int32_t NSilentRetries;
    std::int32_t NNoisyRetries;

    ServerCommand(CommandCallback onSuccess, CommandCallback onFail, IPlatformServer& platformServer,
                  const BuildConfiguration& buildConfiguration);
    virtual ~ServerCommand();
    ServerCommand(const ServerCommand&) = delete;
    ServerCommand& operator=(const ServerCommand&) = delete;

    ServerCommandStatus Status() const { return _status; }
    // The last answer; null before the first.
    const std::shared_ptr<ReturnedData>& Data() const { return _data; }
    // The last answer as its own type; null when there is none or it is of another type.
    template <class T>
    std::shared_ptr<T> DataAs() const {
        return std::dynamic_pointer_cast<T>(_data);
    }
    // How many times Execute has run; never reset.
    std::int32_t Attempts() const { return _attempts; }
    // The last answer carried no offline code.
    bool ExecutedOnline() const { return _executedOnline; }

    void AddPermissibleErrors(const std::vector<std::int32_t>& codes);
    const std::set<std::int32_t>& PermissibleErrors() const { return _permissibleErrors; }

    // One attempt: issues the request and returns without waiting for its answer (an offline answer
    // arrives inside the call). An error raised while issuing it leaves to the caller.
    void Execute();
    // Executes, then waits, checking once per frame, until the command is complete or the token is
    // canceled. A cancel marks a command that is not complete Interrupted and ends the task canceled
    // (also when the command had completed).
    eng::Task<void> ExecuteAsync(eng::CancelToken token);
    bool IsComplete() const;
    // Marks the command Interrupted; the request in flight is not canceled, no event is raised. A
    // waiting silent retry is skipped.
    void Interrupt();

    // The answer callback of every command; null stands for a missing answer.
    void HandleServerResponse(std::shared_ptr<ReturnedData> response);

    bool HasAnyServerErrorCode() const;
    // The last answer's error codes; null without an answer.
    const std::vector<std::int32_t>* ServerErrors() const;
    bool HasError(std::int32_t code) const;

    // The command's class name as log lines write it ("GetSettings").
    std::string ClassName() const;

protected:
    // Issues the command's one request, with ResponseHandler<T>() as its callback.
    virtual void DoExecute() = 0;
    virtual void CacheStatus(const std::shared_ptr<ReturnedData>& response);
    virtual bool ContainsRestartWorthyError(const ReturnedData* response) const;
    virtual bool HasError(const ReturnedData* response) const;
    virtual bool HasOnlineError(const ReturnedData* response) const;
    virtual bool HasOfflineError(const ReturnedData* response) const;
    virtual bool HasOfflineNopeError(const ReturnedData* response) const;
    virtual bool IsOnline(const ReturnedData* response) const;
    virtual bool ContainsOfflineError(const ReturnedData* response) const;
    virtual bool ContainsOfflineNopeError(const ReturnedData* response) const;
    virtual bool ContainsOfflineErrorError(const ReturnedData* response) const;
    virtual void LogCommandReturned(const ReturnedData* response) const;
    virtual bool ShouldRetrySilent(const ReturnedData* response) const;
    virtual bool ShouldRetryNoisy(const ReturnedData* response) const;

    // The answer callback for a response of type T. The request keeps this command alive until its
    // answer and then lets go, so the answer the command keeps never holds the command in turn. The
    // answer is kept as a copy of the response object, which lives only as long as its request.
    template <class T>
    std::function<void(T&)> ResponseHandler() {
        auto pending = std::make_shared<std::shared_ptr<ServerCommand>>(shared_from_this());
        return [pending](T& response) {
            std::shared_ptr<ServerCommand> self = std::move(*pending);
            pending->reset();
            if (!self) return;
            self->HandleServerResponse(std::make_shared<T>(response));
        };
    }

    IPlatformServer& Server() const { return *_platformServer; }
    const BuildConfiguration& Build() const { return *_buildConfiguration; }
    void CallSuccess() {
        if (_onSuccess) _onSuccess(*this);
    }

private:
    static eng::Task<void> RetryAfterDelay(std::shared_ptr<ServerCommand> command);
    void Decide(const std::shared_ptr<ReturnedData>& response);
    bool RetryCancelled() const;

    ServerCommandStatus _status = ServerCommandStatus::Undetermined;
    std::shared_ptr<ReturnedData> _data;
    std::int32_t _attempts = 0;
    bool _executedOnline = false;
    CommandCallback _onSuccess;
    CommandCallback _onFail;
    IPlatformServer* _platformServer;
    const BuildConfiguration* _buildConfiguration;
    std::set<std::int32_t> _permissibleErrors;
    // The token of the running ExecuteAsync; a cancel there also stops a waiting silent retry.
    eng::CancelToken _executeToken;
};

}  // namespace Stagehold::ServerCommands
