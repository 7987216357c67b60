/*
 * Carries a cancel request from a source to its tokens and callbacks through one shared
 * CancelState. Sources and tokens keep that state alive, while registrations refer to it weakly. A
 * linked source registers a callback on each parent that can still cancel; the callback holds the
 * child weakly, so a parent does not prolong its child's life.
 */
#include "engine/Tasks/CancelToken.h"

#include <algorithm>
#include <exception>

#include "engine/Tasks/OperationCanceledException.h"

namespace eng {

namespace detail {
// Takes this state's callbacks off its parents; otherwise a long-lived parent would collect one
// dead entry per linked source.
CancelState::~CancelState() {
    for (auto& unregister : parentRegistrations) unregister();
}
}  // namespace detail

CancelRegistration& CancelRegistration::operator=(CancelRegistration&& other) noexcept {
    if (this != &other) {
        // The registration held so far ends before the new one is taken over.
        dispose();
        state_ = std::move(other.state_);
        id_ = other.id_;
        other.state_.reset();
    }
    return *this;
}

void CancelRegistration::dispose() {
    // If the state is already gone, its callbacks went with it and nothing is left to erase.
    if (auto s = state_.lock()) {
        std::erase_if(s->callbacks, [this](const auto& p) { return p.first == id_; });
    }
    state_.reset();
}

CancelToken CancelToken::canceled() {
    auto s = std::make_shared<detail::CancelState>();
    s->canceled = true;
    return CancelToken(std::move(s));
}

void CancelToken::throwIfCancellationRequested() const {
    if (isCancellationRequested()) throw OperationCanceledException();
}

CancelRegistration CancelToken::registerCallback(std::function<void()> callback) const {
    // A token that can never cancel drops the callback and returns an empty registration.
    if (!state_) return {};
    if (state_->canceled) {
        callback();
        return {};
    }
    auto id = ++state_->nextId;
    state_->callbacks.emplace_back(id, std::move(callback));
    return CancelRegistration(state_, id);
}

CancelSource::CancelSource() : state_(std::make_shared<detail::CancelState>()) {}

CancelSource CancelSource::createLinked(const std::vector<CancelToken>& tokens) {
    CancelSource source;
    std::weak_ptr<detail::CancelState> weak = source.state_;
    for (const auto& t : tokens) {
        if (!t.canBeCanceled()) continue;
        if (t.isCancellationRequested()) {
            source.cancel();
            continue;
        }
        // std::function needs a copyable callable and CancelRegistration only moves, hence the
        // shared_ptr around it.
        auto reg = std::make_shared<CancelRegistration>(t.registerCallback([weak] {
            if (auto s = weak.lock()) CancelSource::cancelState(s);
        }));
        source.state_->parentRegistrations.push_back([reg] { reg->dispose(); });
    }
    return source;
}

void CancelSource::cancelState(const std::shared_ptr<detail::CancelState>& state) {
    if (state->canceled) return;
    // Set before the callbacks run, so a nested cancel returns at once and a callback registered
    // meanwhile runs immediately.
    state->canceled = true;
    // Iterating over a local list keeps callbacks that register or dispose from changing the
    // vector under the loop.
    auto callbacks = std::move(state->callbacks);
    state->callbacks.clear();
    // Every callback runs; the first error reaches the caller afterwards.
    std::exception_ptr first;
    for (auto& [id, cb] : callbacks) {
        try {
            cb();
        } catch (...) {
            if (!first) first = std::current_exception();
        }
    }
    if (first) std::rethrow_exception(first);
}

void CancelSource::cancel() {
    cancelState(state_);
}

void CancelSource::dispose() {
    auto regs = std::move(state_->parentRegistrations);
    state_->parentRegistrations.clear();
    for (auto& unregister : regs) unregister();
}

}  // namespace eng
