#include "engine/Scene/RoutineRunner.h"

#include <algorithm>

#include "engine/Logging/Log.h"
#include "engine/Runtime/Clock.h"

namespace eng {

struct RoutineRunner::Running {
    std::uint64_t id = 0;
    const Component* owner = nullptr;
    std::vector<Routine> stack;  // the routine and the nested ones it yielded; the last one steps
    std::int64_t frameRegistered = 0;
    double due = 0;
    bool ended = false;
};

RoutineRunner::RoutineRunner(const Clock& clock) : clock_(clock) {}
RoutineRunner::~RoutineRunner() = default;

RoutineHandle RoutineRunner::start(Routine routine, const Component* owner) {
    auto r = std::make_unique<Running>();
    r->id = ++nextId_;
    r->owner = owner;
    r->stack.push_back(std::move(routine));
    Running& ref = *r;
    byId_.emplace(ref.id, &ref);
    byOwner_[owner].push_back(&ref);
    running_.push_back(std::move(r));
    runStep(ref);
    return RoutineHandle(ref.id);
}

void RoutineRunner::runStep(Running& r) {
    while (!r.ended && !r.stack.empty()) {
        Routine& top = r.stack.back();
        // An empty or finished routine (moved from, or already run) has no step left to take.
        if (top.done()) {
            r.stack.pop_back();
            continue;  // the routine that yielded the nested one goes on at once
        }
        top.step();
        auto& p = top.promise();
        if (p.error) {
            auto error = p.error;
            r.ended = true;
            logException(error);
            return;
        }
        if (top.done()) {
            r.stack.pop_back();
            continue;
        }
        r.frameRegistered = clock_.frameCount;
        using Kind = Routine::promise_type::Kind;
        if (p.kind == Kind::Seconds) r.due = clock_.time + p.seconds;
        if (p.kind == Kind::Realtime) r.due = clock_.realtime + p.seconds;
        if (p.kind == Kind::Nested) {
            Routine nested = std::move(*p.nested);
            p.nested.reset();
            r.stack.push_back(std::move(nested));
            continue;
        }
        return;
    }
    r.ended = true;
}

bool RoutineRunner::waitOver(Running& r, bool endOfFrame) {
    using Kind = Routine::promise_type::Kind;
    auto& p = r.stack.back().promise();
    if (p.kind == Kind::EndOfFrame) return endOfFrame;
    if (endOfFrame) return false;
    if (r.frameRegistered >= clock_.frameCount) return false;
    switch (p.kind) {
        case Kind::NextFrame:
            return true;
        case Kind::Seconds:
            return clock_.time >= r.due;
        case Kind::Realtime:
            return clock_.realtime >= r.due;
        case Kind::Until:
            return p.predicate();
        case Kind::Handle:
            return !isRunning(p.handle);
        default:
            return true;
    }
}

bool RoutineRunner::advance(Running& r, bool endOfFrame) {
    if (r.ended || r.stack.empty()) return true;
    bool over = false;
    try {
        over = waitOver(r, endOfFrame);
    } catch (...) {
        // A failing wait condition ends its routine like a failing step, not the frame.
        r.ended = true;
        logException(std::current_exception());
        return true;
    }
    if (over) runStep(r);
    return r.ended;
}

void RoutineRunner::stepPass(bool endOfFrame) {
    // Only this pass's routines: those started during it took their first step in start() and wait for
    // the next one. Nothing leaves running_ during the pass, so the indexes hold.
    const std::size_t count = running_.size();
    for (std::size_t i = 0; i < count; ++i) advance(*running_[i], endOfFrame);
    // Out of the list before their frames go, in case a frame's locals start or stop routines.
    std::vector<std::unique_ptr<Running>> ended;
    for (auto& r : running_)
        if (r->ended) {
            unlist(*r);
            ended.push_back(std::move(r));
        }
    std::erase(running_, nullptr);
}

void RoutineRunner::unlist(const Running& r) {
    byId_.erase(r.id);
    auto it = byOwner_.find(r.owner);
    if (it == byOwner_.end()) return;  // stopAll already let go of the owner
    std::erase(it->second, &r);
    if (it->second.empty()) byOwner_.erase(it);
}

void RoutineRunner::stepFrame() {
    stepPass(false);
}

void RoutineRunner::stepEndOfFrame() {
    stepPass(true);
}

void RoutineRunner::stop(RoutineHandle handle) {
    if (auto it = byId_.find(handle.id()); it != byId_.end()) it->second->ended = true;
}

void RoutineRunner::stopAll(const Component* owner) {
    auto it = byOwner_.find(owner);
    if (it == byOwner_.end()) return;
    for (Running* r : it->second) r->ended = true;
    // The owner may be freed before the next pass takes them out; its address must not match again.
    byOwner_.erase(it);
}

bool RoutineRunner::isRunning(RoutineHandle handle) const {
    auto it = byId_.find(handle.id());
    return it != byId_.end() && !it->second->ended;
}

std::size_t RoutineRunner::runningCount() const {
    return static_cast<std::size_t>(
        std::count_if(running_.begin(), running_.end(), [](const auto& r) { return !r->ended; }));
}

}  // namespace eng
