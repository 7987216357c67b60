/*
 * Runs queued work one item at a time. An item stays at the front of the deque from its start
 * until its completion callback has returned, and that completion then starts the next one. The
 * mutex guards the deque and the busy flag, and is released before any callback runs.
 */
#include "extensions/Extensions/BackgroundWorkerQueue.h"

#include "engine/Logging/Log.h"
#include "engine/Runtime/Engine.h"
#include "engine/Runtime/InvalidOperationException.h"

namespace Quorrel::Extensions {

BackgroundWorkerQueue::BackgroundWorkerQueue() = default;

BackgroundWorkerQueue::~BackgroundWorkerQueue() {
    *_alive = false;
}

void BackgroundWorkerQueue::Enqueue(std::any doWorkArgument, BackgroundWorkerQueueItem::Work doWork,
                                    BackgroundWorkerQueueItem::Completion onComplete) {
    bool first;
    {
        std::lock_guard lock(_lock);
        _items.push_back(std::make_shared<BackgroundWorkerQueueItem>(
            std::move(doWorkArgument), std::move(doWork), std::move(onComplete)));
        // Finished items are removed, so a size of 1 means that nothing is running and this call
        // must start the work. An Enqueue made inside a completion callback sees the old head
        // still there and leaves the start to RunWorkerCompleted.
        first = _items.size() == 1;
    }
    if (first) DoNextTask();
}

void BackgroundWorkerQueue::DoNextTask() {
    std::shared_ptr<BackgroundWorkerQueueItem> head;
    {
        std::lock_guard lock(_lock);
        if (_items.empty()) return;
        // A second start of the running head would complete it twice, and the second completion would
        // remove the item behind it unrun.
        if (_busy) throw eng::InvalidOperationException("The background worker is busy");
        _busy = true;
        head = _items.front();
    }
    // Shared by both lambdas: the work fills it and the completion takes it. It stays an empty
    // std::any when the work is missing or fails.
    auto result = std::make_shared<std::any>();
    std::weak_ptr<bool> alive = _alive;
    eng::engine().runOffThread(
        [head, result] {
            // A failing item must not stall the queue: it completes with a null result.
            try {
                if (head->DoWork) *result = head->DoWork(head->DoWorkArgument);
            } catch (const std::exception& e) {
                eng::logError(std::string("Background work failed: ") + e.what());
            }
        },
        [this, alive, result] {
            auto a = alive.lock();
            if (a && *a) RunWorkerCompleted(std::move(*result));
        });
}

void BackgroundWorkerQueue::RunWorkerCompleted(std::any result) {
    std::shared_ptr<BackgroundWorkerQueueItem> head;
    {
        std::lock_guard lock(_lock);
        if (_items.empty()) return;
        head = _items.front();
    }
    try {
        if (head->OnComplete) head->OnComplete(std::move(result));
    } catch (...) {
        eng::logException(std::current_exception());
    }
    {
        std::lock_guard lock(_lock);
        // Removed only after the callback, and also when the callback threw, so the next item gets
        // its turn either way.
        if (!_items.empty()) _items.pop_front();
        _busy = false;
    }
    DoNextTask();
}

std::size_t BackgroundWorkerQueue::Count() const {
    std::lock_guard lock(_lock);
    return _items.size();
}

}  // namespace Quorrel::Extensions
