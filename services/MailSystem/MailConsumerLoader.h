#pragma once
// Hands a game's mail consumers to the queue when the container makes it. A game that takes mail
// through the library binds it with its consumers; this game binds none.
#include <utility>
#include <vector>

#include "engine/Injection/Deps.h"

namespace Quorrel::Groundwell::MailSystem {

class IMailConsumer;
class MailQueue;

class MailConsumerLoader {
public:
    explicit MailConsumerLoader(std::vector<IMailConsumer*> mailConsumers = {})
        : _mailConsumers(std::move(mailConsumers)) {}

    using Inject = eng::Deps<MailQueue&>;
    void Init(MailQueue& mailQueue);

private:
    std::vector<IMailConsumer*> _mailConsumers;
};

}  // namespace Quorrel::Groundwell::MailSystem
