#pragma once
// The mail library's timed check: after an initial delay, a mailbox check and its consumers every
// interval, while a consumer is registered (with none it only waits and never calls the server). A check
// that fails or finds another in flight also waits the interval, so a server that fails at once cannot
// make the loop spin. Both times are the configuration's seconds, truncated toward zero, in game time.
//
// One instance. The loop is tied to the controller's cancel source: Cleanup, and the controller's end,
// stop it where it waits. Main thread only.
#include <cstdint>
#include <optional>

#include "engine/Injection/Deps.h"
#include "engine/Tasks/CancelToken.h"
#include "engine/Tasks/Task.h"

namespace Quorrel::Groundwell::Configuration {
class FoundationConfiguration;
}

namespace Quorrel::Groundwell::MailSystem {

class MailQueue;
class MailService;

class MailController {
public:
    using Inject = eng::Deps<MailService&, MailQueue&, Configuration::FoundationConfiguration&>;
    void Init(MailService& mailService, MailQueue& mailQueue,
              const Configuration::FoundationConfiguration& foundationConfiguration);
    ~MailController();

    void ManualStart();
    eng::Task<void> MailCheckLoop(eng::CancelToken token);
    void Cleanup();

    std::int32_t InitialDelaySeconds() const { return _mailCheckInitialDelaySeconds; }
    std::int32_t FrequencySeconds() const { return _mailCheckFrequencySeconds; }

private:
    std::optional<eng::CancelSource> _tokenSource;
    MailService* _mailService = nullptr;
    MailQueue* _mailQueue = nullptr;
    std::int32_t _mailCheckInitialDelaySeconds = 30;
    std::int32_t _mailCheckFrequencySeconds = 30;
};

}  // namespace Quorrel::Groundwell::MailSystem
