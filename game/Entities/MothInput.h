#pragma once
// One of the few values a perched butterfly's frame step reads (its touch, target, dwell, harvest mark
// and state): held by value, read as the value, and every write wakes its owner, so a butterfly that
// sleeps on its perch hears each change at once, whoever makes it. `Owner::WakeOnInput()` is called
// before the new value is stored, so a value the owner counts down while asleep is taken back first
// and the write lands on it. With `ReadWakes`, a read wakes the owner too (`Owner::WakeOnRead()`): for
// the value a sleeper counts down elsewhere. Main thread only.
#include <utility>

namespace Glissom::Entities {

template <class Owner, class T, bool ReadWakes = false>
class MothInput {
public:
    MothInput(Owner* owner, T value) : value_(std::move(value)), owner_(owner) {}
    MothInput(const MothInput&) = delete;
    MothInput& operator=(const MothInput&) = delete;

    template <class U>
    MothInput& operator=(U&& value) {
        owner_->WakeOnInput();
        value_ = std::forward<U>(value);
        return *this;
    }
    template <class U>
    MothInput& operator-=(const U& by) {
        owner_->WakeOnInput();
        value_ -= by;
        return *this;
    }
    template <class U>
    MothInput& operator+=(const U& by) {
        owner_->WakeOnInput();
        value_ += by;
        return *this;
    }

    operator const T&() const { return get(); }
    const T& get() const {
        if constexpr (ReadWakes) owner_->WakeOnRead();
        return value_;
    }
    // The value itself, for the owner to hand to what counts it down while the owner sleeps.
    T& unwatched() { return value_; }

    template <class U>
    friend bool operator==(const MothInput& held, const U& other) {
        return held.get() == other;
    }

    // The optional's reads and reset, for an optional value.
    explicit operator bool() const requires requires(const T& v) { v.has_value(); }
    { return value_.has_value(); }
    bool has_value() const { return value_.has_value(); }
    const auto* operator->() const { return &*value_; }
    const auto& operator*() const { return *value_; }
    template <class U>
    auto value_or(U&& fallback) const {
        return value_.value_or(std::forward<U>(fallback));
    }
    void reset() {
        owner_->WakeOnInput();
        value_.reset();
    }

private:
    T value_;
    Owner* owner_;
};

}  // namespace Glissom::Entities
