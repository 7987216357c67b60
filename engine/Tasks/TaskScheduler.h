#pragma once
// Holds every coroutine that waits on the frame loop (next frame, delays, conditions, end of frame) and
// resumes them at the engine's task step or end-of-frame step, those of one step in the order they
// suspended. A delay sleeps in a timer queue keyed by its due time and a canceled wait is handed over by
// its token, so a step visits only the waits that are due, canceled, or polled (the next frame and
// conditions). Owned by the Engine; main thread only. Waits still pending when the scheduler goes are
// destroyed, never resumed.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

#include "engine/Tasks/CancelToken.h"

namespace eng {

struct Clock;

enum class DelayType { Scaled, Unscaled };

namespace detail {
struct Wait {
    enum class Kind { NextFrame, Delay, Until, EndOfFrame };
    Kind kind = Kind::NextFrame;
    std::coroutine_handle<> handle;
    std::int64_t frameRegistered = 0;
    std::uint64_t order = 0;  // when it suspended, among all waits
    double due = 0;  // time (scaled or unscaled) at which a delay is over
    DelayType delayType = DelayType::Scaled;
    std::function<bool()> predicate;
    std::exception_ptr error;  // what the predicate threw; the awaiter raises it
    CancelRegistration cancelRegistration;
    bool canceled = false;
    bool finished = false;  // resumed, canceled-and-resumed, or its frame is gone
};
}  // namespace detail

class TaskScheduler {
public:
    explicit TaskScheduler(const Clock& clock);
    ~TaskScheduler();
    TaskScheduler(const TaskScheduler&) = delete;
    TaskScheduler& operator=(const TaskScheduler&) = delete;

    // Registers a suspended coroutine; the returned wait is shared with the awaiter.
    void add(const std::shared_ptr<detail::Wait>& wait, const CancelToken& token);

    // Engine step: resume due waits, in the order they suspended.
    void runDue();
    // Engine step: resume end-of-frame waits.
    void runEndOfFrame();
    std::size_t pendingCount() const;

private:
    using WaitPtr = std::shared_ptr<detail::Wait>;
    struct Timer {
        double due;
        std::uint64_t order;
        WaitPtr wait;
    };

    bool isDue(detail::Wait& w) const;
    void queue(const WaitPtr& wait);
    void popDue(std::vector<Timer>& heap, double now);
    // Resumes the batch's waits that are ready, in the order they suspended; waits canceled meanwhile
    // that suspended before the step began and after the one resumed join the step.
    void run(bool endOfFrame);
    void dropFinishedTimers();

    const Clock& clock_;
    std::uint64_t nextOrder_ = 0;
    std::vector<WaitPtr> polled_;      // next frame and conditions
    std::vector<WaitPtr> endOfFrame_;
    std::vector<Timer> scaled_;        // heaps of delays, earliest first
    std::vector<Timer> unscaled_;
    std::vector<WaitPtr> canceled_;    // handed over by their tokens
    std::vector<WaitPtr> batch_;
    std::size_t timersAtSweep_ = 0;
};

}  // namespace eng
