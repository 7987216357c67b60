/*
 * Runs one server request and turns its answer into a final state or another attempt. Execute
 * counts the attempt and calls the subclass's DoExecute; the answer comes back through
 * HandleServerResponse, which stores it and lets Decide pick the outcome. Decide tests in a fixed
 * order: interruption, success, restart codes, immediate offline failure, silent retry, noisy
 * retry, failure. The predicates it asks are virtual and rest on the attempt count, the
 * permissible codes and the build's offline setting. A noisy retry waits until someone outside
 * calls Execute again.
 */
#include "Gatewise/ServerCommandSystem/ServerCommand.h"

#include <algorithm>
#include <typeinfo>
#include <utility>

#include "Gatewise/ServerCommandSystem/Constants.h"
#include "build-settings/BuildConfiguration.h"
#include "engine/Logging/Log.h"
#include "engine/Runtime/TypeName.h"
#include "engine/Tasks/Awaiters.h"
#include "engine/Tasks/OperationCanceledException.h"
#include "engine/Text/Format.h"
#include "extensions/Awaiting/TaskExtensions.h"
#include "platform-server/HttpStatusText.h"

namespace Stagehold::ServerCommands {

namespace {

bool contains(const ReturnedData& response, std::int32_t code) {
    return std::find(response.errors.begin(), response.errors.end(), code) != response.errors.end();
}

// Gives {1, 3} as "1, 3" and an empty list as an empty string.
std::string joined(const std::vector<std::int32_t>& codes) {
    std::string text;
    for (std::int32_t code : codes) {
        if (!text.empty()) text += ", ";
        text += std::to_string(code);
    }
    return text;
}

}  // namespace

// The offline codes start out in the permissible set, which leaves judging them to HasOfflineError
// and the build's setting.
ServerCommand::ServerCommand(CommandCallback onSuccess, CommandCallback onFail,
                             IPlatformServer& platformServer, const BuildConfiguration& buildConfiguration)
    : NSilentRetries(Constants::N_SILENT_RETRIES),
      NNoisyRetries(Constants::N_NOISY_RETRIES),
      _onSuccess(std::move(onSuccess)),
      _onFail(std::move(onFail)),
      _platformServer(&platformServer),
      _buildConfiguration(&buildConfiguration),
      _permissibleErrors(Constants::OFFLINE_ERRORS.begin(), Constants::OFFLINE_ERRORS.end()) {}

ServerCommand::~ServerCommand() = default;

void ServerCommand::AddPermissibleErrors(const std::vector<std::int32_t>& codes) {
    _permissibleErrors.insert(codes.begin(), codes.end());
}

std::string ServerCommand::ClassName() const {
    // The demangled name without namespaces or template arguments.
    std::string name = eng::demangledTypeName(typeid(*this));
    // Template arguments go first because they can hold "::" themselves: cutting A::SaveUser<B::C>
    // at its last "::" before this would leave "C>" instead of "SaveUser".
    if (auto angle = name.find('<'); angle != std::string::npos) name.erase(angle);
    if (auto colon = name.rfind("::"); colon != std::string::npos) name.erase(0, colon + 2);
    return name;
}

// The status is overwritten without a check, so executing again also leaves a finished or
// interrupted state behind. The count rises before DoExecute because an answer arriving inside
// that call is judged by it.
void ServerCommand::Execute() {
    _status = ServerCommandStatus::Executing;
    ++_attempts;
    eng::logInfo(eng::format("ServerCommand Execute {0}, status:{1}, Attempt:{2}", ClassName(),
                             ToString(_status), _attempts));
    DoExecute();
}

eng::Task<void> ServerCommand::ExecuteAsync(eng::CancelToken token) {
    // The task's frame keeps the command for as long as it waits.
    std::shared_ptr<ServerCommand> self = shared_from_this();
    self->_executeToken = token;
    try {
        self->Execute();
    } catch (...) {
        // When the request could not be issued the wait below is not reached, so the token is
        // cleared here before the error goes on.
        self->_executeToken = {};
        throw;
    }
    while (!self->IsComplete() && !token.isCancellationRequested()) co_await eng::nextFrame();
    // The token governs this wait only; a later attempt started by someone else is not bound to it.
    self->_executeToken = {};
    if (token.isCancellationRequested()) {
        if (!self->IsComplete()) self->_status = ServerCommandStatus::Interrupted;
        throw eng::OperationCanceledException();
    }
}

// Both retry states are left out, so ExecuteAsync waits across retries, including the time the
// player takes to confirm one.
bool ServerCommand::IsComplete() const {
    return _status == ServerCommandStatus::Success || _status == ServerCommandStatus::Restart ||
           _status == ServerCommandStatus::Fail || _status == ServerCommandStatus::Interrupted;
}

void ServerCommand::Interrupt() {
    _status = ServerCommandStatus::Interrupted;
}

bool ServerCommand::HasAnyServerErrorCode() const {
    return _data != nullptr && !_data->errors.empty();
}

const std::vector<std::int32_t>* ServerCommand::ServerErrors() const {
    return _data != nullptr ? &_data->errors : nullptr;
}

bool ServerCommand::HasError(std::int32_t code) const {
    return _data != nullptr && contains(*_data, code);
}

// Goes by the codes alone: an answer without codes, or with another error such as 24, counts as
// online.
bool ServerCommand::IsOnline(const ReturnedData* response) const {
    return std::none_of(Constants::OFFLINE_ERRORS.begin(), Constants::OFFLINE_ERRORS.end(),
                        [&](std::int32_t code) { return contains(*response, code); });
}

bool ServerCommand::ContainsOfflineNopeError(const ReturnedData* response) const {
    return contains(*response, 43);
}

bool ServerCommand::ContainsOfflineErrorError(const ReturnedData* response) const {
    return contains(*response, 42);
}

bool ServerCommand::ContainsOfflineError(const ReturnedData* response) const {
    return ContainsOfflineNopeError(response) || ContainsOfflineErrorError(response);
}

bool ServerCommand::HasOnlineError(const ReturnedData* response) const {
    return response->HasErrors(
        std::vector<std::int32_t>(_permissibleErrors.begin(), _permissibleErrors.end()));
}

// With offline play allowed, 42 or 43 is an error while 41 alone passes; without it, one of the
// three offline codes is enough.
bool ServerCommand::HasOfflineError(const ReturnedData* response) const {
    if (IsOnline(response)) return false;
    return Build().AllowOfflinePlay() ? ContainsOfflineError(response) : true;
}

// With offline play allowed, 43 without 42 makes Decide fail at once. If 42 is present too, this
// is false and the retry rules apply.
bool ServerCommand::HasOfflineNopeError(const ReturnedData* response) const {
    if (IsOnline(response) || !Build().AllowOfflinePlay()) return false;
    return ContainsOfflineNopeError(response) && !ContainsOfflineErrorError(response);
}

// The null test must come first, since the two checks after it dereference the answer.
bool ServerCommand::HasError(const ReturnedData* response) const {
    return response == nullptr || HasOnlineError(response) || HasOfflineError(response);
}

bool ServerCommand::ContainsRestartWorthyError(const ReturnedData* response) const {
    if (response == nullptr) return false;
    return std::any_of(response->errors.begin(), response->errors.end(), [](std::int32_t code) {
        return std::find(Constants::ERRORS_REQUIRING_RESTART.begin(),
                         Constants::ERRORS_REQUIRING_RESTART.end(),
                         code) != Constants::ERRORS_REQUIRING_RESTART.end();
    });
}

// Attempts count from 1, so with the default of 5 the answers to attempts 1 to 4 can lead to a
// silent retry and the fifth does not.
bool ServerCommand::ShouldRetrySilent(const ReturnedData*) const {
    return _attempts < NSilentRetries;
}

// With 5 silent and 3 noisy attempts, failed answers to attempts 5 to 7 ask the player and the
// eighth ends the command. An offline error lifts this limit, so the player can go on confirming
// beyond it.
bool ServerCommand::ShouldRetryNoisy(const ReturnedData* response) const {
    return _attempts < NSilentRetries + NNoisyRetries || HasOfflineError(response);
}

// Runs before Decide so that event handlers and callbacks already find this answer through Data.
void ServerCommand::CacheStatus(const std::shared_ptr<ReturnedData>& response) {
    _data = response;
    LogCommandReturned(response.get());
    if (response != nullptr) _executedOnline = IsOnline(response.get());
}

void ServerCommand::LogCommandReturned(const ReturnedData* response) const {
    if (response == nullptr) {
        eng::logWarning(ClassName() + " returned with null data");
        return;
    }
    const std::string transport =
        response->WebException ? HttpStatusText::TransportName(*response->WebException) : std::string();
    eng::logInfo(eng::format(
        "{0} returned - StatusCode: ({1}), errors: ({2}), WebExceptionStatus: ({3}), ReasonPhrase: ({4}), "
        "Attempts: ({5})",
        ClassName(), response->StatusCode, joined(response->errors), transport, response->ReasonPhrase,
        _attempts));
    if (!response->Exception.empty())
        eng::logInfo(eng::format("{0} returned - Exception: {1}", ClassName(), response->Exception));
}

void ServerCommand::HandleServerResponse(std::shared_ptr<ReturnedData> response) {
    eng::logInfo(eng::format("ServerCommand GotServerResponse {0} => {1}, status:{2}, Attempts:{3}",
                             ClassName(),
                             response != nullptr ? response->DebugErrorInformation() : std::string("null"),
                             ToString(_status), _attempts));
    CacheStatus(response);
    Decide(response);
}

void ServerCommand::Decide(const std::shared_ptr<ReturnedData>& response) {
    const ReturnedData* r = response.get();
    // Checked first, since the branches below would overwrite Interrupted. The event is still
    // raised, so its handlers learn that the request has ended.
    if (_status == ServerCommandStatus::Interrupted) {
        eng::logInfo(ClassName() +
                     " returned but was interrupted - skipping success / failure / retry callbacks.");
        OnAfterExecution(*this);
        return;
    }
    if (!HasError(r)) {
        _status = ServerCommandStatus::Success;
        // The event goes out before the caller's callback; the factory's GetUser uses this to mark
        // a wipe before its caller hears of success.
        OnAfterExecution(*this);
        CallSuccess();
        return;
    }
    if (ContainsRestartWorthyError(r)) {
        eng::logInfo(ClassName() + " contains restart worthy error.");
        _status = ServerCommandStatus::Restart;
        // Neither callback runs for a restart; the event and the status report it.
        OnAfterExecution(*this);
        return;
    }
    if (HasOfflineNopeError(r)) {
        eng::logInfo(ClassName() + " fail.");
    } else if (ShouldRetrySilent(r)) {
        eng::logInfo(ClassName() + " silent retry.");
        _status = ServerCommandStatus::RetrySilent;
        OnAfterExecution(*this);
        // The coroutine takes its own shared pointer, so the command survives the pause even if
        // its caller has dropped it. The pause also keeps an answer that arrives inside Execute
        // from nesting one attempt in another.
        Quorrel::Awaiting::Forget(RetryAfterDelay(shared_from_this()));
        return;
    } else if (ShouldRetryNoisy(r)) {
        eng::logInfo(ClassName() + " noisy retry.");
        _status = ServerCommandStatus::RetryNoisy;
        OnAfterExecution(*this);
        return;
    } else {
        eng::logInfo(ClassName() + " fail.");
    }
    _status = ServerCommandStatus::Fail;
    OnAfterExecution(*this);
    if (_onFail) _onFail(*this);
}

// Tests both because the pause can end before ExecuteAsync has polled the canceled token and set
// Interrupted.
bool ServerCommand::RetryCancelled() const {
    return _status == ServerCommandStatus::Interrupted || _executeToken.isCancellationRequested();
}

eng::Task<void> ServerCommand::RetryAfterDelay(std::shared_ptr<ServerCommand> command) {
    // 100 / 1000.0 gives 0.1 seconds; dividing by the integer 1000 would give 0.
    co_await eng::delay(Constants::SILENT_RETRY_DELAY_MS / 1000.0);
    // A restart or logout interrupts every command; running it again would send a stale request.
    if (command->RetryCancelled()) {
        eng::logInfo(command->ClassName() + " silent retry skipped - the command was interrupted.");
        co_return;
    }
    command->Execute();
}

}  // namespace Stagehold::ServerCommands
