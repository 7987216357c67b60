/*
 * Ends a subscription by marking the shared state as disconnected, then telling the event if it
 * still exists.
 */
#include "engine/Signals/Connection.h"

#include <utility>

namespace eng {

Connection& Connection::operator=(Connection&& other) noexcept {
    if (this != &other) {
        disconnect();
        state_ = std::move(other.state_);
    }
    return *this;
}

void Connection::disconnect() {
    // Emptied before the event is told, so a repeated call finds no state and returns.
    auto state = std::move(state_);
    state_.reset();
    if (!state || !state->connected) return;
    state->connected = false;
    if (auto signal = state->signal.lock()) signal->disconnect(*state);
}

bool Connection::connected() const {
    return state_ && state_->connected && !state_->signal.expired();
}

}  // namespace eng
