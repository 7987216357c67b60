#include "engine/Tasks/TaskScheduler.h"

#include <algorithm>

#include "engine/Runtime/Clock.h"

namespace eng {

TaskScheduler::TaskScheduler(const Clock& clock) : clock_(clock) {}

TaskScheduler::~TaskScheduler() {
    // Destroying a frame can register or finish other waits; take them out first.
    while (!waits_.empty()) {
        auto waits = std::move(waits_);
        waits_.clear();
        for (auto& w : waits) {
            if (w->finished) continue;
            w->finished = true;
            w->cancelRegistration.dispose();
            w->handle.destroy();
        }
    }
}

void TaskScheduler::add(const std::shared_ptr<detail::Wait>& wait, const CancelToken& token) {
    wait->frameRegistered = clock_.frameCount;
    if (token.canBeCanceled()) {
        std::weak_ptr<detail::Wait> weak = wait;
        wait->cancelRegistration = token.registerCallback([weak] {
            if (auto w = weak.lock()) w->canceled = true;
        });
    }
    waits_.push_back(wait);
}

bool TaskScheduler::isDue(detail::Wait& w) const {
    if (w.canceled) return true;
    if (w.frameRegistered >= clock_.frameCount) return false;  // never in the tick that suspended it
    switch (w.kind) {
        case detail::Wait::Kind::NextFrame:
            return true;
        case detail::Wait::Kind::Delay: {
            double now = w.delayType == DelayType::Scaled ? clock_.time : clock_.realtime;
            return now >= w.due;
        }
        case detail::Wait::Kind::Until:
            try {
                return w.predicate();
            } catch (...) {
                // The waiting task fails with it; the frame goes on.
                w.error = std::current_exception();
                return true;
            }
        case detail::Wait::Kind::EndOfFrame:
            return false;
    }
    return false;
}

void TaskScheduler::resumeWhere(const std::function<bool(detail::Wait&)>& ready) {
    // Snapshot: waits added while resuming wait for a later pass.
    auto snapshot = waits_;
    for (auto& w : snapshot) {
        if (w->finished || !ready(*w)) continue;
        w->finished = true;
        w->cancelRegistration.dispose();
        w->handle.resume();
    }
    std::erase_if(waits_, [](const auto& w) { return w->finished; });
}

void TaskScheduler::runDue() {
    resumeWhere([this](detail::Wait& w) { return w.kind != detail::Wait::Kind::EndOfFrame && isDue(w); });
}

void TaskScheduler::runEndOfFrame() {
    resumeWhere([](detail::Wait& w) { return w.kind == detail::Wait::Kind::EndOfFrame || w.canceled; });
}

std::size_t TaskScheduler::pendingCount() const {
    return static_cast<std::size_t>(
        std::count_if(waits_.begin(), waits_.end(), [](const auto& w) { return !w->finished; }));
}

}  // namespace eng
