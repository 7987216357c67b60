/*
 * Polls the mailbox from a detached coroutine: each round asks the service for the mail and hands
 * a successful answer to the queue, which passes it to the consumers. Init has to run before
 * ManualStart or Cleanup, because both pointers are null until then. One cancel source ties the
 * loop to this object; starting again, cleaning up and destruction all cancel it.
 */
#include "services/MailSystem/MailController.h"

#include <utility>

#include "Groundwell/Configuration/FoundationConfiguration.h"
#include "engine/Logging/Log.h"
#include "engine/Tasks/Awaiters.h"
#include "extensions/Awaiting/TaskExtensions.h"
#include "services/MailSystem/MailQueue.h"
#include "services/MailSystem/MailService.h"

namespace Quorrel::Groundwell::MailSystem {

void MailController::Init(MailService& mailService, MailQueue& mailQueue,
                          const Configuration::FoundationConfiguration& foundationConfiguration) {
    _mailService = &mailService;
    _mailQueue = &mailQueue;
    _mailCheckInitialDelaySeconds = static_cast<std::int32_t>(foundationConfiguration.CheckMailInitialDelay);
    _mailCheckFrequencySeconds = static_cast<std::int32_t>(foundationConfiguration.CheckMailFrequency);
}

MailController::~MailController() {
    if (_tokenSource) _tokenSource->cancel();
}

void MailController::ManualStart() {
    // A second start cancels the running loop first, so two loops do not poll side by side; the
    // new one begins again with the initial delay.
    if (_tokenSource) _tokenSource->cancel();
    _tokenSource.emplace();
    const eng::CancelToken token = _tokenSource->token();
    // Ended where it waits by the cancel, so the loop never resumes on a controller that has gone.
    Quorrel::Awaiting::Forget(MailCheckLoop(token).endWith(token));
}

eng::Task<void> MailController::MailCheckLoop(eng::CancelToken token) {
    co_await eng::delay(_mailCheckInitialDelaySeconds, token);
    while (!token.isCancellationRequested()) {
        if (_mailQueue->IsReady()) {
            MailQueryResult result = co_await _mailService->CheckMailBoxAsync(token);
            if (result.Busy)
                eng::logInfo("Mailbox check skipped: another is in flight");
            else if (result.Success)
                co_await _mailQueue->ProcessMailItemsAsync(std::move(result), token);
        }
        co_await eng::delay(_mailCheckFrequencySeconds, token);
    }
}

void MailController::Cleanup() {
    if (_tokenSource) {
        _tokenSource->cancel();
        _tokenSource.reset();
    }
    // Comes after the cancel, so the loop is told to stop before its consumers are forgotten. A
    // later ManualStart needs them registered again, or it only waits.
    _mailQueue->Cleanup();
}

}  // namespace Quorrel::Groundwell::MailSystem
