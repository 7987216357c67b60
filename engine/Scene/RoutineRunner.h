#pragma once
// Steps the engine's routines once per frame (end-of-frame waits at the end of the frame), those that
// resume in a pass in start order. A routine waiting for a time sleeps in a timer queue keyed by its
// due time (one per clock, and one per run of summed frame times) and is visited only once it is due;
// the routines a pass polls are only those waiting for the next frame, a condition or another routine.
// Routines are also kept per owner and by id, so stopping one component's routines or asking about one
// routine looks at no other. Owned by the Engine; main thread only.
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/Scene/Routine.h"

namespace eng {

struct Clock;
class Component;

class RoutineRunner {
public:
    explicit RoutineRunner(const Clock& clock);
    ~RoutineRunner();
    RoutineRunner(const RoutineRunner&) = delete;
    RoutineRunner& operator=(const RoutineRunner&) = delete;

    // Runs the first step now; returns the handle (done at once if the routine ended in that step).
    RoutineHandle start(Routine routine, const Component* owner);
    void stop(RoutineHandle handle);
    void stopAll(const Component* owner);
    bool isRunning(RoutineHandle handle) const;

    void stepFrame();
    void stepEndOfFrame();
    std::size_t runningCount() const;
    // The routines asleep in a timer queue, which a frame does not visit until they are due.
    std::size_t sleepingCount() const { return sleepers_; }

private:
    struct Running;
    // A routine in a frame's lists, with its id beside it: the lists are kept and merged in start order
    // without reaching into the routines themselves.
    struct Slot {
        std::uint64_t id;
        Running* r;
    };
    struct Timer {
        double due;
        std::uint64_t id;
        std::uint64_t wait;  // the routine's wait it was queued for; an older one is stale
    };
    struct Epoch;

    void runStep(Running& r);
    void end(Running& r);
    // Puts the routine where its current wait is kept; one started by a routine of the frame's pass
    // waits in `late_` until the pass is through.
    void queue(Running& r, bool started = false);
    bool waitOver(Running& r);
    // The routine an entry of a timer queue stands for, or null when the entry is stale.
    Running* woken(std::uint64_t id, std::uint64_t wait);
    void popDue(std::vector<Timer>& heap, double now);
    void popFrameTimes();
    void runBatch(bool endOfFrame);
    void release();
    void dropStale();

    const Clock& clock_;
    std::uint64_t nextId_ = 0;
    std::unordered_map<std::uint64_t, std::unique_ptr<Running>> byId_;
    std::unordered_map<const Component*, std::vector<Running*>> byOwner_;
    std::vector<Slot> polled_;  // next frame, conditions and other routines; in start order
    std::vector<Slot> late_;    // started during the frame's pass: after every routine requeued
    bool inPass_ = false;
    std::vector<Slot> endOfFrame_;      // end-of-frame waits
    std::vector<Timer> scaled_;         // heaps, earliest due first
    std::vector<Timer> realtime_;
    std::vector<Epoch> frameTimes_;  // in the order they began
    std::vector<Running*> ended_;    // freed at the end of the pass
    std::vector<std::uint64_t> endedIds_;  // theirs, sorted, while they are taken out of the lists
    std::vector<Slot> batch_;              // this pass's routines, in start order
    std::vector<Slot> due_;
    std::size_t sleepers_ = 0;
    std::size_t stale_ = 0;  // queue entries left by routines that ended asleep
};

}  // namespace eng
