#pragma once
// A frame-stepped routine: a coroutine that co_yields what it waits for. Yield nullptr for the next
// frame, WaitForSeconds / WaitForSecondsRealtime for time, WaitForFrameTime for a sum of frame times,
// WaitForEndOfFrame, WaitUntil{pred}, the RoutineHandle of another routine to wait until it has ended,
// or a Routine to run it nested. A routine waiting for a time sleeps: nothing visits it until it is due.
// A routine is started by a component (Component::startRoutine), which owns it; its first step runs
// inside the start call.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "engine/Objects/PoolAllocated.h"

namespace eng {

struct WaitForSeconds {
    float seconds;
};
struct WaitForSecondsRealtime {
    float seconds;
};
// Resumes at the first frame at which `passed` plus the scaled frame times of the frames after this
// one, summed one by one as floats, reaches `seconds`: the frame a loop that adds the frame time at
// each step would stop in, to the last rounding.
struct WaitForFrameTime {
    float seconds;
    float passed = 0;
};
struct WaitForEndOfFrame {};
struct WaitUntil {
    std::function<bool()> predicate;
};

class Routine;

// Refers to a started routine; reads as done once it ended or was stopped.
class RoutineHandle {
public:
    RoutineHandle() = default;
    bool valid() const { return id_ != 0; }
    std::uint64_t id() const { return id_; }
    bool operator==(const RoutineHandle&) const = default;

private:
    friend class RoutineRunner;
    explicit RoutineHandle(std::uint64_t id) : id_(id) {}
    std::uint64_t id_ = 0;
};

class Routine {
public:
    // Its frame lies in the shared pool (SlabPool), beside the frames of the same routine.
    struct promise_type : PoolAllocated {
        enum class Kind { NextFrame, Seconds, Realtime, FrameTime, EndOfFrame, Until, Handle, Nested };
        Kind kind = Kind::NextFrame;
        double seconds = 0;
        float passed = 0;  // FrameTime: the sum so far
        std::function<bool()> predicate;
        RoutineHandle handle;
        std::unique_ptr<Routine> nested;
        std::exception_ptr error;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        std::suspend_always yield_value(std::nullptr_t) {
            kind = Kind::NextFrame;
            return {};
        }
        std::suspend_always yield_value(WaitForSeconds w) {
            kind = Kind::Seconds;
            seconds = w.seconds;
            return {};
        }
        std::suspend_always yield_value(WaitForSecondsRealtime w) {
            kind = Kind::Realtime;
            seconds = w.seconds;
            return {};
        }
        std::suspend_always yield_value(WaitForFrameTime w) {
            kind = Kind::FrameTime;
            seconds = w.seconds;
            passed = w.passed;
            return {};
        }
        std::suspend_always yield_value(WaitForEndOfFrame) {
            kind = Kind::EndOfFrame;
            return {};
        }
        std::suspend_always yield_value(WaitUntil w) {
            kind = Kind::Until;
            predicate = std::move(w.predicate);
            return {};
        }
        std::suspend_always yield_value(RoutineHandle h) {
            kind = Kind::Handle;
            handle = h;
            return {};
        }
        std::suspend_always yield_value(Routine r);
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    ~Routine() { reset(); }

    bool valid() const { return static_cast<bool>(handle_); }
    bool done() const { return !handle_ || handle_.done(); }
    promise_type& promise() const { return handle_.promise(); }
    // Runs one step: up to the next yield or the end.
    void step() { handle_.resume(); }

private:
    explicit Routine(std::coroutine_handle<promise_type> h) : handle_(h) {}
    void reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    std::coroutine_handle<promise_type> handle_;
};

inline std::suspend_always Routine::promise_type::yield_value(Routine r) {
    kind = Kind::Nested;
    nested = std::make_unique<Routine>(std::move(r));
    return {};
}

}  // namespace eng
