/*
 * Passes the mail consumers it was built with to the queue in one call.
 */
#include "services/MailSystem/MailConsumerLoader.h"

#include "services/MailSystem/MailQueue.h"

namespace Quorrel::Groundwell::MailSystem {

void MailConsumerLoader::Init(MailQueue& mailQueue) {
    mailQueue.RegisterConsumers(_mailConsumers);
}

}  // namespace Quorrel::Groundwell::MailSystem
