#pragma once
// What a game binds for each kind of mail it takes: the kind, whether its read tags go out as one list
// after the batch, and the handling of one mail (true: handled, to be tagged read; false: left unread on
// the server, so it comes back with a later check).
#include "engine/Tasks/CancelToken.h"
#include "engine/Tasks/Task.h"
#include "services/MailSystem/MailTypes.h"

namespace Stagehold {
class InMailItem;
}

namespace Quorrel::Groundwell::MailSystem {

class IMailConsumer {
public:
    virtual ~IMailConsumer() = default;
    virtual MailTypes MailType() const = 0;
    virtual bool IsBatchingSupported() const = 0;
    virtual eng::Task<bool> ProcessMailItemAsync(const Stagehold::InMailItem& mailItem,
                                                 eng::CancelToken token) = 0;
};

}  // namespace Quorrel::Groundwell::MailSystem
