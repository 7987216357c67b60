#include "engine/Scene/RoutineRunner.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/Logging/Log.h"
#include "engine/Runtime/Clock.h"

namespace eng {

using Kind = Routine::promise_type::Kind;

// One cache line in the shared pool (SlabPool), so a frame's step of a routine reads one line beside its
// frame.
struct RoutineRunner::Running : PoolAllocated {
    std::uint64_t id = 0;
    const Component* owner = nullptr;
    // The nested routines it yielded, the last one stepping, over the routine started, held in place:
    // most never nest, so a frame's step reaches the routine without another block (the list is made at
    // the first nesting). Declared after the nested ones, the started routine is destroyed first, as the
    // bottom of a stack of them was.
    std::unique_ptr<std::vector<Routine>> nested;
    Routine root;
    std::int64_t frameRegistered = 0;
    double due = 0;
    std::uint64_t wait = 0;  // counts the waits, so a queue entry of an earlier one is known stale
    bool ended = false;
    bool asleep = false;  // its current wait is in a timer queue

    bool nests() const { return nested && !nested->empty(); }
    bool hasStep() const { return nests() || root.valid(); }
    Routine& top() { return nests() ? nested->back() : root; }
    void pop() {
        if (nests())
            nested->pop_back();
        else
            root = Routine();
    }
};

// The routines that began summing frame times at one frame from one sum: the frames after it add the
// same times to the same float in the same order, so one sum serves them all.
struct RoutineRunner::Epoch {
    struct Entry {
        float seconds;
        std::uint64_t id;
        std::uint64_t wait;
    };
    std::int64_t frame;
    float passed;  // the sum it began from
    float sum;
    std::int64_t added;       // the last frame whose time the sum holds
    std::vector<Entry> heap;  // the smallest goal first
};

namespace {
bool byId(const auto& a, const auto& b) {
    return a.id < b.id;
}
bool laterTimer(const auto& a, const auto& b) {
    return a.due != b.due ? a.due > b.due : a.id > b.id;
}
bool laterGoal(const auto& a, const auto& b) {
    return a.seconds != b.seconds ? a.seconds > b.seconds : a.id > b.id;
}
// A template, not `std::vector<auto*>`, which only g++ takes.
template <class T>
void inStartOrder(std::vector<T>& list) {
    if (!std::is_sorted(list.begin(), list.end(), [](const auto& a, const auto& b) { return byId(a, b); }))
        std::sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return byId(a, b); });
}
}  // namespace

RoutineRunner::RoutineRunner(const Clock& clock) : clock_(clock) {}

RoutineRunner::~RoutineRunner() {
    // Out of every list before the frames go, in case a frame's locals start or stop routines.
    auto all = std::move(byId_);
    byId_.clear();
    byOwner_.clear();
    polled_.clear();
    late_.clear();
    endOfFrame_.clear();
    ended_.clear();
    all.clear();
}

RoutineHandle RoutineRunner::start(Routine routine, const Component* owner) {
    static_assert(sizeof(Running) <= 64, "a routine's record fits one pooled line");
    auto made = std::make_unique<Running>();
    Running& r = *made;
    r.id = ++nextId_;
    r.owner = owner;
    r.root = std::move(routine);
    byId_.emplace(r.id, std::move(made));
    byOwner_[owner].push_back(&r);
    runStep(r);
    queue(r, true);
    return RoutineHandle(r.id);
}

void RoutineRunner::end(Running& r) {
    if (r.ended) return;
    r.ended = true;
    if (r.asleep) {
        r.asleep = false;
        --sleepers_;
        ++stale_;
    }
    ended_.push_back(&r);
}

void RoutineRunner::runStep(Running& r) {
    while (!r.ended && r.hasStep()) {
        Routine& top = r.top();
        // An empty or finished routine (moved from, or already run) has no step left to take.
        if (top.done()) {
            r.pop();
            continue;  // the routine that yielded the nested one goes on at once
        }
        top.step();
        auto& p = top.promise();
        if (p.error) {
            auto error = p.error;
            end(r);
            logException(error);
            return;
        }
        if (top.done()) {
            r.pop();
            continue;
        }
        r.frameRegistered = clock_.frameCount;
        if (p.kind == Kind::Seconds) r.due = clock_.time + p.seconds;
        if (p.kind == Kind::Realtime) r.due = clock_.realtime + p.seconds;
        if (p.kind == Kind::Nested) {
            Routine nested = std::move(*p.nested);
            p.nested.reset();
            if (!r.nested) r.nested = std::make_unique<std::vector<Routine>>();
            r.nested->push_back(std::move(nested));
            continue;
        }
        return;
    }
    end(r);
}

void RoutineRunner::queue(Running& r, bool started) {
    if (r.ended) return;
    const auto& p = r.top().promise();
    ++r.wait;
    // A time that is never reached (NaN) parks the routine until it is stopped; no queue could order it.
    if ((p.kind == Kind::Seconds || p.kind == Kind::Realtime) && std::isnan(r.due)) return;
    if (p.kind == Kind::FrameTime && (std::isnan(p.seconds) || std::isnan(p.passed))) return;
    switch (p.kind) {
        case Kind::Seconds:
        case Kind::Realtime: {
            auto& heap = p.kind == Kind::Seconds ? scaled_ : realtime_;
            heap.push_back({r.due, r.id, r.wait});
            std::push_heap(heap.begin(), heap.end(),
                           [](const auto& a, const auto& b) { return laterTimer(a, b); });
            break;
        }
        case Kind::FrameTime: {
            auto it = std::find_if(frameTimes_.rbegin(), frameTimes_.rend(), [&](const Epoch& e) {
                return e.frame != r.frameRegistered || e.passed == p.passed;
            });
            if (it == frameTimes_.rend() || it->frame != r.frameRegistered) {
                frameTimes_.push_back({r.frameRegistered, p.passed, p.passed, r.frameRegistered, {}});
                it = frameTimes_.rbegin();
            }
            it->heap.push_back({static_cast<float>(p.seconds), r.id, r.wait});
            std::push_heap(it->heap.begin(), it->heap.end(),
                           [](const auto& a, const auto& b) { return laterGoal(a, b); });
            break;
        }
        case Kind::EndOfFrame:
            endOfFrame_.push_back({r.id, &r});
            return;
        default:
            // The pass requeues its routines in start order; one started meanwhile has a later id than
            // all of them, so keeping it back until the pass is through keeps the list in order and the
            // next frame need not sort it.
            (started && inPass_ ? late_ : polled_).push_back({r.id, &r});
            return;
    }
    r.asleep = true;
    ++sleepers_;
}

RoutineRunner::Running* RoutineRunner::woken(std::uint64_t id, std::uint64_t wait) {
    auto it = byId_.find(id);
    Running* r = it != byId_.end() ? it->second.get() : nullptr;
    if (r == nullptr || r->ended || r->wait != wait || !r->asleep) {
        if (stale_ > 0) --stale_;
        return nullptr;
    }
    r->asleep = false;
    --sleepers_;
    return r;
}

void RoutineRunner::popDue(std::vector<Timer>& heap, double now) {
    while (!heap.empty() && now >= heap.front().due) {
        std::pop_heap(heap.begin(), heap.end(),
                      [](const auto& a, const auto& b) { return laterTimer(a, b); });
        const Timer timer = heap.back();
        heap.pop_back();
        if (Running* r = woken(timer.id, timer.wait)) due_.push_back({r->id, r});
    }
}

void RoutineRunner::popFrameTimes() {
    for (Epoch& e : frameTimes_) {
        if (e.added >= clock_.frameCount) continue;  // begun this frame: its sum counts from the next
        e.sum += clock_.delta;
        e.added = clock_.frameCount;
        while (!e.heap.empty() && e.sum >= e.heap.front().seconds) {
            std::pop_heap(e.heap.begin(), e.heap.end(),
                          [](const auto& a, const auto& b) { return laterGoal(a, b); });
            const Epoch::Entry entry = e.heap.back();
            e.heap.pop_back();
            if (Running* r = woken(entry.id, entry.wait)) due_.push_back({r->id, r});
        }
    }
    std::erase_if(frameTimes_, [](const Epoch& e) { return e.heap.empty(); });
}

bool RoutineRunner::waitOver(Running& r) {
    if (r.frameRegistered >= clock_.frameCount) return false;
    auto& p = r.top().promise();
    switch (p.kind) {
        case Kind::Until:
            return p.predicate();
        case Kind::Handle:
            return !isRunning(p.handle);
        case Kind::EndOfFrame:
            return false;
        default:
            return true;  // the next frame, or a time whose queue has found it due
    }
}

void RoutineRunner::runBatch(bool endOfFrame) {
    // Only the routines queued before the pass: those started or requeued during it wait for the next.
    inPass_ = !endOfFrame;
    const std::size_t count = batch_.size();
    for (std::size_t at = 0; at < count; ++at) {
        // The records of the routines a few ahead, then their frames: a large garden's routines do not
        // stay in cache from one frame to the next, and asked for early their lines come while others run.
        if (at + 8 < count) __builtin_prefetch(batch_[at + 8].r);
        if (at + 4 < count) {
            Running* ahead = batch_[at + 4].r;
            if (!ahead->ended && ahead->hasStep()) {
                const char* frame = reinterpret_cast<const char*>(&ahead->top().promise());
                __builtin_prefetch(frame);
                __builtin_prefetch(frame + 64);
            }
        }
        Running* r = batch_[at].r;
        if (r->ended) continue;
        bool over = endOfFrame;
        if (!endOfFrame) {
            try {
                over = waitOver(*r);
            } catch (...) {
                // A failing wait condition ends its routine like a failing step, not the frame.
                end(*r);
                logException(std::current_exception());
                continue;
            }
        }
        if (over) runStep(*r);
        queue(*r);
    }
    inPass_ = false;
    polled_.insert(polled_.end(), late_.begin(), late_.end());
    late_.clear();
    batch_.clear();
    release();
}

void RoutineRunner::stepFrame() {
    batch_.swap(polled_);
    polled_.clear();
    inStartOrder(batch_);
    due_.clear();
    popDue(scaled_, clock_.time);
    popDue(realtime_, clock_.realtime);
    popFrameTimes();
    if (!due_.empty()) {
        inStartOrder(due_);
        const std::size_t polled = batch_.size();
        batch_.insert(batch_.end(), due_.begin(), due_.end());
        std::inplace_merge(batch_.begin(), batch_.begin() + static_cast<std::ptrdiff_t>(polled), batch_.end(),
                           [](const Slot& a, const Slot& b) { return byId(a, b); });
        due_.clear();
    }
    runBatch(false);
}

void RoutineRunner::stepEndOfFrame() {
    batch_.swap(endOfFrame_);
    endOfFrame_.clear();
    inStartOrder(batch_);
    runBatch(true);
}

void RoutineRunner::release() {
    if (!ended_.empty()) {
        auto done = std::move(ended_);
        ended_.clear();
        // By the ids the lists hold: asking each listed routine whether it ended would reach into every
        // one of them each time any ended.
        endedIds_.clear();
        for (const Running* r : done) endedIds_.push_back(r->id);
        std::sort(endedIds_.begin(), endedIds_.end());
        auto isEnded = [this](const Slot& slot) {
            return std::binary_search(endedIds_.begin(), endedIds_.end(), slot.id);
        };
        std::erase_if(polled_, isEnded);
        std::erase_if(endOfFrame_, isEnded);
        // Out of the lists before their frames go, in case a frame's locals start or stop routines.
        std::vector<std::unique_ptr<Running>> freed;
        freed.reserve(done.size());
        for (Running* r : done) {
            if (auto it = byOwner_.find(r->owner); it != byOwner_.end()) {  // stopAll may have let go of it
                std::erase(it->second, r);
                if (it->second.empty()) byOwner_.erase(it);
            }
            if (auto it = byId_.find(r->id); it != byId_.end()) {
                freed.push_back(std::move(it->second));
                byId_.erase(it);
            }
        }
    }
    if (stale_ > 64 && stale_ > sleepers_) dropStale();
}

void RoutineRunner::dropStale() {
    auto isStale = [this](std::uint64_t id, std::uint64_t wait) {
        auto it = byId_.find(id);
        return it == byId_.end() || it->second->ended || it->second->wait != wait;
    };
    for (auto* heap : {&scaled_, &realtime_}) {
        std::erase_if(*heap, [&](const Timer& t) { return isStale(t.id, t.wait); });
        std::make_heap(heap->begin(), heap->end(),
                       [](const auto& a, const auto& b) { return laterTimer(a, b); });
    }
    for (Epoch& e : frameTimes_) {
        std::erase_if(e.heap, [&](const Epoch::Entry& t) { return isStale(t.id, t.wait); });
        std::make_heap(e.heap.begin(), e.heap.end(),
                       [](const auto& a, const auto& b) { return laterGoal(a, b); });
    }
    std::erase_if(frameTimes_, [](const Epoch& e) { return e.heap.empty(); });
    stale_ = 0;
}

void RoutineRunner::stop(RoutineHandle handle) {
    if (auto it = byId_.find(handle.id()); it != byId_.end()) end(*it->second);
}

void RoutineRunner::stopAll(const Component* owner) {
    auto it = byOwner_.find(owner);
    if (it == byOwner_.end()) return;
    // The owner may be freed before the pass frees them; its address must not match again.
    auto routines = std::move(it->second);
    byOwner_.erase(it);
    for (Running* r : routines) end(*r);
}

bool RoutineRunner::isRunning(RoutineHandle handle) const {
    auto it = byId_.find(handle.id());
    return it != byId_.end() && !it->second->ended;
}

std::size_t RoutineRunner::runningCount() const {
    return static_cast<std::size_t>(
        std::count_if(byId_.begin(), byId_.end(), [](const auto& entry) { return !entry.second->ended; }));
}

}  // namespace eng
