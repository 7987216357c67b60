#pragma once
// A subscription that ends itself: the handler an event's connect() added stays only while its
// Connection lives. Held by the subscriber (a member), so the subscription cannot outlive it. Ending
// takes effect at once, even for a fire already running. An event that goes first leaves the
// connection empty. Movable, not copyable; main thread only.
#include <cstddef>
#include <memory>

namespace eng {

namespace detail {
struct ConnectionState;

// The event side of a connection: it removes the connection's handler.
class SignalLink {
public:
    virtual ~SignalLink() = default;
    virtual void disconnect(const ConnectionState& state) = 0;
};

struct ConnectionState {
    std::weak_ptr<SignalLink> signal;
    std::size_t slot = 0;  // where the event's list holds the handler, so ending it needs no search
    bool connected = true;
};
}  // namespace detail

class Connection {
public:
    Connection() = default;
    explicit Connection(std::shared_ptr<detail::ConnectionState> state) : state_(std::move(state)) {}
    Connection(Connection&& other) noexcept = default;
    Connection& operator=(Connection&& other) noexcept;
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection() { disconnect(); }

    // Removes the handler; a second call, or a call after the event went, does nothing.
    void disconnect();
    // Whether the handler is still in its event's list.
    bool connected() const;

private:
    std::shared_ptr<detail::ConnectionState> state_;
};

}  // namespace eng
