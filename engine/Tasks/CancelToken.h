#pragma once
// Cooperative cancellation. A CancelSource owns the cancel request; CancelTokens observe it. Callbacks
// registered on a token run synchronously inside cancel(), in registration order. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace eng {

namespace detail {
struct CancelState {
    bool canceled = false;
    std::uint64_t nextId = 0;
    std::vector<std::pair<std::uint64_t, std::function<void()>>> callbacks;
    // Registrations this (linked) source holds on its parents, removed when it goes.
    std::vector<std::function<void()>> parentRegistrations;
    ~CancelState();
};
}  // namespace detail

// Ends a callback registration when told to, or when it goes out of scope.
class CancelRegistration {
public:
    CancelRegistration() = default;
    CancelRegistration(std::weak_ptr<detail::CancelState> state, std::uint64_t id)
        : state_(std::move(state)), id_(id) {}
    CancelRegistration(CancelRegistration&& other) noexcept { *this = std::move(other); }
    CancelRegistration& operator=(CancelRegistration&& other) noexcept;
    CancelRegistration(const CancelRegistration&) = delete;
    CancelRegistration& operator=(const CancelRegistration&) = delete;
    ~CancelRegistration() { dispose(); }

    void dispose();
    // Leaves the callback registered for the life of the source.
    void release() { state_.reset(); }

private:
    std::weak_ptr<detail::CancelState> state_;
    std::uint64_t id_ = 0;
};

class CancelToken {
public:
    // The token that never cancels.
    CancelToken() = default;
    static CancelToken none() { return {}; }
    static CancelToken canceled();

    bool canBeCanceled() const { return static_cast<bool>(state_); }
    bool isCancellationRequested() const { return state_ && state_->canceled; }
    void throwIfCancellationRequested() const;

    // Runs the callback at cancel, or at once when already canceled (then the registration is empty).
    [[nodiscard]] CancelRegistration registerCallback(std::function<void()> callback) const;

    bool operator==(const CancelToken& other) const { return state_ == other.state_; }

private:
    friend class CancelSource;
    explicit CancelToken(std::shared_ptr<detail::CancelState> state) : state_(std::move(state)) {}
    std::shared_ptr<detail::CancelState> state_;
};

class CancelSource {
public:
    CancelSource();
    // A source that is canceled when any of the given tokens is, or when cancel() is called on it.
    static CancelSource createLinked(const std::vector<CancelToken>& tokens);
    static CancelSource createLinked(const CancelToken& a, const CancelToken& b) {
        return createLinked({a, b});
    }

    CancelToken token() const { return CancelToken(state_); }
    bool isCancellationRequested() const { return state_->canceled; }
    void cancel();
    // Drops the links to parent tokens; the source can still be canceled directly.
    void dispose();

private:
    static void cancelState(const std::shared_ptr<detail::CancelState>& state);
    std::shared_ptr<detail::CancelState> state_;
};

}  // namespace eng
