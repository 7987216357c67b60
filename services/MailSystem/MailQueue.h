#pragma once
// One mailbox check's mails, queued and handed to the consumer bound for each kind: the consumers that
// take batches first, their read tags sent as one list at the end, then the others one at a time, each
// tagged read as its consumer handled it. A mail whose kind has no consumer is skipped and logged, and
// stays unread on the server. A mail id is queued once per queue.
//
// One instance. The consumers are the container's and outlive it; Cleanup forgets them. Main thread only.
#include <deque>
#include <map>
#include <vector>

#include "engine/Injection/Deps.h"
#include "engine/Tasks/CancelToken.h"
#include "engine/Tasks/Task.h"
#include "platform-server/InMailItem.h"
#include "services/MailSystem/MailQueryResult.h"
#include "services/MailSystem/MailTypes.h"

namespace Quorrel::Groundwell::MailSystem {

class IMailConsumer;
class MailService;

class MailQueue {
public:
    using Inject = eng::Deps<MailService&>;
    void Init(MailService& mailService);

    // At least one consumer is registered.
    bool IsReady() const { return !_mailConsumers.empty(); }
    // A second consumer of a kind replaces the first (logged).
    void RegisterConsumer(IMailConsumer& mailConsumer);
    void RegisterConsumers(const std::vector<IMailConsumer*>& mailConsumers);

    // Cancellation ends it quietly; a consumer's error passes to the caller.
    eng::Task<void> ProcessMailItemsAsync(MailQueryResult mailQueryResult, eng::CancelToken token);
    void Cleanup();

    std::size_t BatchedCount() const { return _batchedQueue.size(); }
    std::size_t IndividualCount() const { return _individualQueue.size(); }

private:
    void EnqueueMailItem(Stagehold::InMailItem mailItem);
    void CheckAndEnqueue(Stagehold::InMailItem mailItem);
    // Null when none is registered for the kind.
    IMailConsumer* GetConsumer(MailTypes type) const;
    static void AddToQueueOnce(std::deque<Stagehold::InMailItem>& queue, Stagehold::InMailItem mailItem);
    eng::Task<void> ProcessMailQueuesAsync(eng::CancelToken token);
    eng::Task<void> ProcessBatchedItems(eng::CancelToken token);
    eng::Task<void> ProcessIndividualItems(eng::CancelToken token);

    MailService* _mailService = nullptr;
    std::deque<Stagehold::InMailItem> _batchedQueue;
    std::deque<Stagehold::InMailItem> _individualQueue;
    std::map<MailTypes, IMailConsumer*> _mailConsumers;
};

}  // namespace Quorrel::Groundwell::MailSystem
