#pragma once
// A list of handlers called in the order they were added. The list is an immutable value that add and
// remove replace, so a fire walks the list as it stood when the fire began: a change made by a running
// handler takes effect from the next fire. Two things take effect at once instead, since what they
// guard may be gone: a handler whose Connection has ended, and a method bound on an engine object that
// has been freed, are skipped. The first exception stops the fire and reaches the caller.
// Not thread-safe: use it from the main thread.
#include <algorithm>
#include <memory>
#include <vector>

#include "engine/Signals/Connection.h"
#include "engine/Signals/Delegate.h"

namespace eng {

template <class... Args>
class Multicast {
public:
    using Handler = Delegate<Args...>;

    Multicast() = default;
    // A copy has the same handlers; the connections stay with the original, but ending one also
    // silences its handler in the copy.
    Multicast(const Multicast& other) : list_(other.list_) {}
    Multicast& operator=(const Multicast& other) {
        if (this != &other) replace(other.list_);
        return *this;
    }
    Multicast(Multicast&& other) noexcept : list_(std::move(other.list_)), link_(std::move(other.link_)) {
        if (link_) link_->owner = this;
    }
    Multicast& operator=(Multicast&& other) noexcept {
        if (this == &other) return *this;
        auto next = std::move(other.list_);
        auto theirs = std::move(other.link_);
        if (!link_) {
            link_ = std::move(theirs);
            if (link_) link_->owner = this;
        } else if (theirs && next) {
            // Their connections now reach this event.
            for (const auto& e : *next)
                if (e.connection && e.connection->signal.lock() == theirs) e.connection->signal = link_;
        }
        replace(std::move(next));
        return *this;
    }
    ~Multicast() = default;

    // Adds the handler (a second time, if it is already there). Returns it, so a lambda can be removed.
    Handler add(Handler handler) {
        append(Entry{handler, nullptr});
        return handler;
    }
    // Adds the handler for as long as the returned connection lives.
    [[nodiscard]] Connection connect(Handler handler) {
        if (!link_) link_ = std::make_shared<Link>(this);
        auto state = std::make_shared<detail::ConnectionState>();
        state->signal = link_;
        append(Entry{std::move(handler), state});
        return Connection(std::move(state));
    }
    // Adds the handler only when no equal one is in the list; returns whether it was added.
    bool addUnique(const Handler& handler) {
        if (contains(handler)) return false;
        add(handler);
        return true;
    }
    // Removes the last-added equal handler; returns whether one was found.
    bool remove(const Handler& handler) {
        if (!list_) return false;
        auto it = std::find_if(list_->rbegin(), list_->rend(),
                               [&](const Entry& e) { return live(e) && e.handler == handler; });
        if (it == list_->rend()) return false;
        eraseAt(static_cast<std::size_t>(std::distance(it, list_->rend()) - 1));
        return true;
    }
    bool contains(const Handler& handler) const {
        return list_ && std::any_of(list_->begin(), list_->end(),
                                    [&](const Entry& e) { return live(e) && e.handler == handler; });
    }
    void clear() { replace(nullptr); }
    bool empty() const { return count() == 0; }
    // The handlers that a fire would call.
    std::size_t count() const {
        return list_ ? static_cast<std::size_t>(std::count_if(list_->begin(), list_->end(), live)) : 0;
    }

    void invoke(Args... args) const {
        auto snapshot = list_;
        if (!snapshot) return;
        for (const auto& e : *snapshot) {
            if (e.connection && !e.connection->connected) continue;
            e.handler(args...);
        }
    }
    void operator()(Args... args) const { invoke(args...); }

    Multicast& operator+=(Handler handler) {
        add(std::move(handler));
        return *this;
    }
    Multicast& operator-=(const Handler& handler) {
        remove(handler);
        return *this;
    }

private:
    struct Entry {
        Handler handler;
        std::shared_ptr<detail::ConnectionState> connection;  // when added by connect()
    };
    using List = std::vector<Entry>;

    struct Link final : detail::SignalLink {
        explicit Link(Multicast* o) : owner(o) {}
        void disconnect(const detail::ConnectionState& state) override { owner->eraseConnection(state); }
        Multicast* owner;
    };

    static bool live(const Entry& e) {
        return !(e.connection && !e.connection->connected) && !e.handler.expired();
    }
    // The list without entries that can never be called again, so dead subscribers do not pile up.
    List liveCopy() const {
        List next;
        if (!list_) return next;
        next.reserve(list_->size() + 1);
        for (const auto& e : *list_)
            if (live(e)) next.push_back(e);
        return next;
    }
    void append(Entry entry) {
        auto next = std::make_shared<List>(liveCopy());
        next->push_back(std::move(entry));
        list_ = std::move(next);
    }
    void eraseAt(std::size_t index) {
        auto next = std::make_shared<List>(*list_);
        if (auto& c = (*next)[index].connection) c->connected = false;
        next->erase(next->begin() + static_cast<std::ptrdiff_t>(index));
        list_ = std::move(next);
    }
    void eraseConnection(const detail::ConnectionState& state) {
        if (!list_) return;
        auto it = std::find_if(list_->begin(), list_->end(),
                               [&](const Entry& e) { return e.connection.get() == &state; });
        if (it != list_->end()) eraseAt(static_cast<std::size_t>(it - list_->begin()));
    }
    // A list of ours that is replaced ends the connections it held that the new list does not hold.
    void replace(std::shared_ptr<const List> next) {
        if (list_ && link_) {
            auto kept = [&](const Entry& e) {
                return next && std::any_of(next->begin(), next->end(),
                                           [&](const Entry& n) { return n.connection == e.connection; });
            };
            for (const auto& e : *list_)
                if (e.connection && e.connection->signal.lock() == link_ && !kept(e))
                    e.connection->connected = false;
        }
        list_ = std::move(next);
    }

    std::shared_ptr<const List> list_;
    std::shared_ptr<Link> link_;  // what this list's connections reach it through
};

}  // namespace eng
