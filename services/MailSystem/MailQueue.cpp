/*
 * Sorts the mails of one answer into two queues by whether their consumer supports batching, then
 * drains the batched queue before the individual one. The whole answer is queued before the first
 * consumer is awaited. Consumers have to be registered by then, since a mail's queue is chosen by
 * asking its consumer. Both drains pop a mail before awaiting its consumer, so the mail in hand is
 * no longer held here, whatever the outcome.
 */
#include "services/MailSystem/MailQueue.h"

#include <algorithm>
#include <utility>

#include "engine/Logging/Log.h"
#include "engine/Tasks/OperationCanceledException.h"
#include "platform-server/MailboxData.h"
#include "services/MailSystem/IMailConsumer.h"
#include "services/MailSystem/MailService.h"

namespace Quorrel::Groundwell::MailSystem {

namespace {

void ThrowIfCanceled(const eng::CancelToken& token) {
    if (token.isCancellationRequested()) throw eng::OperationCanceledException();
}

}  // namespace

void MailQueue::Init(MailService& mailService) {
    _mailService = &mailService;
}

void MailQueue::RegisterConsumer(IMailConsumer& mailConsumer) {
    const MailTypes type = mailConsumer.MailType();
    if (_mailConsumers.contains(type))
        eng::logWarning("Replacing MailConsumer for " + MailTypesName(type));
    else
        eng::logInfo("Registering MailConsumer for " + MailTypesName(type));
    _mailConsumers[type] = &mailConsumer;
}

void MailQueue::RegisterConsumers(const std::vector<IMailConsumer*>& mailConsumers) {
    for (IMailConsumer* consumer : mailConsumers)
        if (consumer != nullptr) RegisterConsumer(*consumer);
}

void MailQueue::Cleanup() {
    _batchedQueue.clear();
    _individualQueue.clear();
    _mailConsumers.clear();
}

IMailConsumer* MailQueue::GetConsumer(MailTypes type) const {
    const auto found = _mailConsumers.find(type);
    return found == _mailConsumers.end() ? nullptr : found->second;
}

// Searches the queue by id and keeps the first copy: with id 7 held, a second 7 is dropped. A mail
// already popped is not seen, so the same id can be queued again by a later answer.
void MailQueue::AddToQueueOnce(std::deque<Stagehold::InMailItem>& queue, Stagehold::InMailItem mailItem) {
    const bool queued = std::any_of(queue.begin(), queue.end(), [&](const Stagehold::InMailItem& held) {
        return held.id == mailItem.id;
    });
    if (!queued) queue.push_back(std::move(mailItem));
}

// An oldMailType of -1 counts as absent: old 3 with current 1 ends as 3, while old -1 leaves the
// 1. This is settled before queueing because the drains look up the consumer by mailType alone.
void MailQueue::EnqueueMailItem(Stagehold::InMailItem mailItem) {
    // The older coding's kind wins over the current one.
    if (mailItem.mailBody.oldMailType != -1) mailItem.mailBody.mailType = mailItem.mailBody.oldMailType;
    CheckAndEnqueue(std::move(mailItem));
}

void MailQueue::CheckAndEnqueue(Stagehold::InMailItem mailItem) {
    // A kind without a consumer (or no kind at all) is skipped, so the rest of the answer still arrives.
    const std::int32_t kind = mailItem.mailBody.mailType;
    // The range is tested before the lookup, so -1 or 7 takes the same skip path as a known kind
    // that nobody registered for.
    IMailConsumer* consumer = IsKnownMailType(kind) ? GetConsumer(static_cast<MailTypes>(kind)) : nullptr;
    if (consumer == nullptr) {
        eng::logWarning("No consumer registered for " + MailTypesName(static_cast<MailTypes>(kind)) +
                        "; mail " + std::to_string(mailItem.id) + " is skipped");
        return;
    }
    AddToQueueOnce(consumer->IsBatchingSupported() ? _batchedQueue : _individualQueue, std::move(mailItem));
}

eng::Task<void> MailQueue::ProcessMailItemsAsync(MailQueryResult mailQueryResult, eng::CancelToken token) {
    // An answer without mails returns before the drains, so mails left queued by a canceled run
    // wait for the next answer that has some.
    if (mailQueryResult.MailData == nullptr || mailQueryResult.MailData->mailItems.empty()) co_return;
    for (Stagehold::InMailItem& item : mailQueryResult.MailData->mailItems) EnqueueMailItem(item);
    try {
        co_await ProcessMailQueuesAsync(token);
    } catch (const eng::OperationCanceledException&) {
    }
}

eng::Task<void> MailQueue::ProcessMailQueuesAsync(eng::CancelToken token) {
    co_await ProcessBatchedItems(token);
    co_await ProcessIndividualItems(token);
}

eng::Task<void> MailQueue::ProcessBatchedItems(eng::CancelToken token) {
    std::vector<std::int32_t> handled;
    // Popping from the front, with the queue tested afresh each pass, allows for Cleanup emptying
    // it while a consumer is awaited; an iterator kept across that await would dangle.
    while (!_batchedQueue.empty()) {
        Stagehold::InMailItem mail = std::move(_batchedQueue.front());
        _batchedQueue.pop_front();
        IMailConsumer* consumer = GetConsumer(static_cast<MailTypes>(mail.mailBody.mailType));
        if (consumer == nullptr) continue;  // forgotten by a clean-up meanwhile
        const bool done = co_await consumer->ProcessMailItemAsync(mail, token);
        // A mail its consumer did not finish stays out of the list: 4 and 5 done and 6 not done
        // sends 4 and 5.
        if (done) handled.push_back(mail.id);
        // A consumer may return normally although the token was canceled meanwhile; throwing here
        // stops before the next mail is popped.
        ThrowIfCanceled(token);
    }
    // Covers the ways past the check in the loop: an empty queue, or a last pass that ended in
    // continue.
    ThrowIfCanceled(token);
    if (!handled.empty()) co_await _mailService->TagMailListReadAsync(std::move(handled), token);
}

eng::Task<void> MailQueue::ProcessIndividualItems(eng::CancelToken token) {
    while (!_individualQueue.empty()) {
        Stagehold::InMailItem mail = std::move(_individualQueue.front());
        _individualQueue.pop_front();
        IMailConsumer* consumer = GetConsumer(static_cast<MailTypes>(mail.mailBody.mailType));
        if (consumer == nullptr) continue;
        const bool done = co_await consumer->ProcessMailItemAsync(mail, token);
        // Stands before the tag, so a canceled run sends no further request.
        ThrowIfCanceled(token);
        if (done) co_await _mailService->TagMailItemReadAsync(mail.id, token);
    }
}

}  // namespace Quorrel::Groundwell::MailSystem
