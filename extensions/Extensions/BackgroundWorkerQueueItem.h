#pragma once
#include <any>
#include <functional>

namespace Quorrel::Extensions {

// One unit of work: the argument, the work (run off the main thread) and the completion (run on it).
// An empty std::any stands for a null object.
class BackgroundWorkerQueueItem {
public:
    using Work = std::function<std::any(std::any)>;
    using Completion = std::function<void(std::any)>;

    BackgroundWorkerQueueItem(std::any doWorkArgument, Work doWork, Completion onComplete)
        : DoWorkArgument(std::move(doWorkArgument)),
          DoWork(std::move(doWork)),
          OnComplete(std::move(onComplete)) {}

    std::any DoWorkArgument;
    Work DoWork;
    Completion OnComplete;
};

}  // namespace Quorrel::Extensions
