#pragma once
// The outcome of one mailbox check: whether it succeeded and the parsed answer (null without one).
// Busy: the check was refused because another was in flight; it is no success.
#include <memory>

namespace Stagehold {
class MailboxData;
}

namespace Quorrel::Groundwell::MailSystem {

class MailQueryResult {
public:
    bool Success = true;
    bool Busy = false;
    std::shared_ptr<Stagehold::MailboxData> MailData;
};

}  // namespace Quorrel::Groundwell::MailSystem
