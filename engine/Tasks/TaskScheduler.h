#pragma once
// Holds every coroutine that waits on the frame loop (next frame, delays, conditions, end of frame) and
// resumes them at the engine's task step or end-of-frame step. Owned by the Engine; main thread only.
// Waits still pending when the scheduler goes are destroyed, never resumed.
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
    bool isDue(detail::Wait& w) const;
    void resumeWhere(const std::function<bool(detail::Wait&)>& ready);

    const Clock& clock_;
    std::vector<std::shared_ptr<detail::Wait>> waits_;
};

}  // namespace eng
