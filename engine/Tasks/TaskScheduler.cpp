#include "engine/Tasks/TaskScheduler.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/Runtime/Clock.h"

namespace eng {

namespace {
using Kind = detail::Wait::Kind;

bool laterTimer(const auto& a, const auto& b) {
    return a.due != b.due ? a.due > b.due : a.order > b.order;
}
bool suspendedBefore(const std::shared_ptr<detail::Wait>& a, const std::shared_ptr<detail::Wait>& b) {
    return a->order < b->order;
}
bool suspendedAfter(const std::shared_ptr<detail::Wait>& a, const std::shared_ptr<detail::Wait>& b) {
    return a->order > b->order;
}
}  // namespace

TaskScheduler::TaskScheduler(const Clock& clock) : clock_(clock) {}

TaskScheduler::~TaskScheduler() {
    // Destroying a frame can register or finish other waits; take them out first.
    for (;;) {
        std::vector<WaitPtr> waits;
        for (auto* list : {&polled_, &endOfFrame_, &canceled_, &batch_}) {
            waits.insert(waits.end(), list->begin(), list->end());
            list->clear();
        }
        for (auto* heap : {&scaled_, &unscaled_}) {
            for (auto& timer : *heap) waits.push_back(std::move(timer.wait));
            heap->clear();
        }
        if (waits.empty()) break;
        std::sort(waits.begin(), waits.end(), suspendedBefore);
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
    wait->order = ++nextOrder_;
    const bool handedOver = wait->canceled;  // a canceled waiter, resumed by the frame loop
    if (token.canBeCanceled()) {
        std::weak_ptr<detail::Wait> weak = wait;
        // Every registration is disposed when its wait finishes or the scheduler goes.
        wait->cancelRegistration = token.registerCallback([this, weak] {
            auto w = weak.lock();
            if (!w || w->canceled || w->finished) return;
            w->canceled = true;
            canceled_.push_back(std::move(w));
        });
    }
    if (handedOver)
        canceled_.push_back(wait);
    else if (!wait->canceled)
        queue(wait);
}

void TaskScheduler::queue(const WaitPtr& wait) {
    switch (wait->kind) {
        case Kind::Delay: {
            if (std::isnan(wait->due)) {  // never due: polled, since no heap could order it
                polled_.push_back(wait);
                break;
            }
            auto& heap = wait->delayType == DelayType::Scaled ? scaled_ : unscaled_;
            heap.push_back({wait->due, wait->order, wait});
            std::push_heap(heap.begin(), heap.end(),
                           [](const auto& a, const auto& b) { return laterTimer(a, b); });
            break;
        }
        case Kind::EndOfFrame:
            endOfFrame_.push_back(wait);
            break;
        default:
            polled_.push_back(wait);
            break;
    }
}

bool TaskScheduler::isDue(detail::Wait& w) const {
    if (w.canceled) return true;
    if (w.frameRegistered >= clock_.frameCount) return false;  // never in the tick that suspended it
    switch (w.kind) {
        case Kind::NextFrame:
            return true;
        case Kind::Delay: {
            double now = w.delayType == DelayType::Scaled ? clock_.time : clock_.realtime;
            return now >= w.due;
        }
        case Kind::Until:
            try {
                return w.predicate();
            } catch (...) {
                // The waiting task fails with it; the frame goes on.
                w.error = std::current_exception();
                return true;
            }
        case Kind::EndOfFrame:
            return false;
    }
    return false;
}

void TaskScheduler::popDue(std::vector<Timer>& heap, double now) {
    std::vector<WaitPtr> later;  // due already, but suspended in this tick
    while (!heap.empty() && now >= heap.front().due) {
        std::pop_heap(heap.begin(), heap.end(),
                      [](const auto& a, const auto& b) { return laterTimer(a, b); });
        WaitPtr w = std::move(heap.back().wait);
        heap.pop_back();
        if (w->finished) continue;
        if (w->frameRegistered >= clock_.frameCount)
            later.push_back(std::move(w));
        else
            batch_.push_back(std::move(w));
    }
    for (const auto& w : later) queue(w);
}

void TaskScheduler::run(bool endOfFrame) {
    // This step's waits: those that suspended before it began; the others wait for a later step.
    std::vector<WaitPtr> batch;
    batch.swap(batch_);
    if (endOfFrame) {
        batch.insert(batch.end(), endOfFrame_.begin(), endOfFrame_.end());
        endOfFrame_.clear();
    }
    // A canceled end-of-frame wait resumes only at the end of the frame.
    auto joins = [endOfFrame](const detail::Wait& w) { return endOfFrame || w.kind != Kind::EndOfFrame; };
    std::vector<WaitPtr> kept;
    for (auto& w : canceled_) (joins(*w) ? batch : kept).push_back(std::move(w));
    canceled_ = std::move(kept);
    std::sort(batch.begin(), batch.end(), suspendedBefore);
    // The polled waits, most of a step, stay in their list, which is in the order they suspended (a wait
    // is only ever appended): the step walks it beside the batch, and the finished leave it afterwards.
    const std::size_t polledCount = endOfFrame ? 0 : polled_.size();
    std::size_t nextPolled = 0;
    bool polledFinished = false;
    const std::uint64_t limit = nextOrder_;
    std::vector<WaitPtr> joined;  // a heap, the earliest first
    std::size_t next = 0;
    for (;;) {
        const std::uint64_t never = std::numeric_limits<std::uint64_t>::max();
        const std::uint64_t fromJoined = joined.empty() ? never : joined.front()->order;
        const std::uint64_t fromBatch = next < batch.size() ? batch[next]->order : never;
        const std::uint64_t fromPolled = nextPolled < polledCount ? polled_[nextPolled]->order : never;
        const std::uint64_t earliest = std::min({fromJoined, fromBatch, fromPolled});
        if (earliest == never) break;
        WaitPtr w;
        bool asked = false;  // a condition is asked once a step: it may throw, or change its answer
        if (earliest == fromPolled) {
            detail::Wait& polled = *polled_[nextPolled++];
            // Copied only to be resumed: what it resumes may add to the list.
            if (polled.finished || !isDue(polled)) continue;
            w = polled_[nextPolled - 1];
            asked = polledFinished = true;
        } else if (earliest == fromJoined) {
            std::pop_heap(joined.begin(), joined.end(), suspendedAfter);
            w = std::move(joined.back());
            joined.pop_back();
        } else {
            w = std::move(batch[next++]);
        }
        if (w->finished) continue;
        const bool ready = endOfFrame ? (w->kind == Kind::EndOfFrame || w->canceled)
                                      : asked || (w->kind != Kind::EndOfFrame && isDue(*w));
        if (!ready) {
            if (!w->canceled) queue(w);  // a canceled one is in canceled_ already
            continue;
        }
        w->finished = true;
        w->cancelRegistration.dispose();
        const std::size_t before = canceled_.size();
        const std::uint64_t at = w->order;
        w->handle.resume();
        // Canceled by what just ran: still to come in this step when it suspended after this one.
        for (std::size_t i = before; i < canceled_.size();) {
            const auto& c = canceled_[i];
            if (c->order > at && c->order <= limit && joins(*c)) {
                joined.push_back(std::move(canceled_[i]));
                std::push_heap(joined.begin(), joined.end(), suspendedAfter);
                canceled_.erase(canceled_.begin() + static_cast<std::ptrdiff_t>(i));
            } else {
                ++i;
            }
        }
    }
    // Canceled polled waits resumed from the batch are finished too; the list sheds them at the next
    // step that resumes one of its own.
    if (polledFinished) std::erase_if(polled_, [](const WaitPtr& w) { return w->finished; });
    dropFinishedTimers();
}

void TaskScheduler::runDue() {
    popDue(scaled_, clock_.time);
    popDue(unscaled_, clock_.realtime);
    run(false);
}

void TaskScheduler::runEndOfFrame() {
    run(true);
}

void TaskScheduler::dropFinishedTimers() {
    // Delays whose task went or was canceled stay in their heap until due; sweep them now and then.
    const std::size_t timers = scaled_.size() + unscaled_.size();
    if (timers <= 2 * timersAtSweep_ + 64) return;
    for (auto* heap : {&scaled_, &unscaled_}) {
        std::erase_if(*heap, [](const Timer& t) { return t.wait->finished; });
        std::make_heap(heap->begin(), heap->end(),
                       [](const auto& a, const auto& b) { return laterTimer(a, b); });
    }
    timersAtSweep_ = scaled_.size() + unscaled_.size();
}

std::size_t TaskScheduler::pendingCount() const {
    std::vector<const detail::Wait*> waits;
    for (const auto* list : {&polled_, &endOfFrame_, &canceled_, &batch_})
        for (const auto& w : *list) waits.push_back(w.get());
    for (const auto* heap : {&scaled_, &unscaled_})
        for (const auto& t : *heap) waits.push_back(t.wait.get());
    std::sort(waits.begin(), waits.end());
    waits.erase(std::unique(waits.begin(), waits.end()), waits.end());
    return static_cast<std::size_t>(
        std::count_if(waits.begin(), waits.end(), [](const detail::Wait* w) { return !w->finished; }));
}

}  // namespace eng
