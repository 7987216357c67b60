#pragma once
// Steps every running routine of the engine, in start order, once per frame (end-of-frame waits at the
// end of the frame). Routines are also kept per owner and by id, so stopping one component's routines
// or asking about one routine looks at no other. Owned by the Engine; main thread only.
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

    // Runs the first step now; returns the handle (done at once if the routine ended in that step).
    RoutineHandle start(Routine routine, const Component* owner);
    void stop(RoutineHandle handle);
    void stopAll(const Component* owner);
    bool isRunning(RoutineHandle handle) const;

    void stepFrame();
    void stepEndOfFrame();
    std::size_t runningCount() const;

private:
    struct Running;
    // Steps the routine if its wait is over; returns whether it has ended.
    bool advance(Running& r, bool endOfFrame);
    void stepPass(bool endOfFrame);
    bool waitOver(Running& r, bool endOfFrame);
    void runStep(Running& r);
    void unlist(const Running& r);

    const Clock& clock_;
    std::uint64_t nextId_ = 0;
    std::vector<std::unique_ptr<Running>> running_;  // start order
    std::unordered_map<std::uint64_t, Running*> byId_;
    std::unordered_map<const Component*, std::vector<Running*>> byOwner_;
};

}  // namespace eng
