#pragma once
// A first-in, first-out queue of work items run one at a time off the main thread; each item's
// completion runs on the main thread before the next item's work starts. Create and enqueue on the main
// thread; the engine's worker runs the work. Items left when the queue goes are not run.
#include <any>
#include <deque>
#include <memory>
#include <mutex>

#include "extensions/Extensions/BackgroundWorkerQueueItem.h"

namespace Quorrel::Extensions {

class BackgroundWorkerQueue {
public:
    BackgroundWorkerQueue();
    ~BackgroundWorkerQueue();

    void Enqueue(std::any doWorkArgument, BackgroundWorkerQueueItem::Work doWork,
                 BackgroundWorkerQueueItem::Completion onComplete);
    // Starts the head item's work; throws InvalidOperationException while an item is running.
    void DoNextTask();
    std::size_t Count() const;

private:
    void RunWorkerCompleted(std::any result);

    // The work thread reads only the head, which nobody removes while its work runs.
    mutable std::mutex _lock;
    std::deque<std::shared_ptr<BackgroundWorkerQueueItem>> _items;
    bool _busy = false;  // the head's work has started and its completion has not finished
    // Completions posted after the queue is gone must not touch it.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace Quorrel::Extensions
