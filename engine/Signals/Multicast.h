#pragma once
// A list of handlers called in the order they were added. A fire walks the list as it stood when the
// fire began: a change made by a running handler takes effect from the next fire. Two things take
// effect at once instead, since what they guard may be gone: a handler whose Connection has ended, and
// a method bound on an engine object that has been freed, are skipped. The first exception stops the
// fire and reaches the caller.
// The list is shared by the fires running over it and by copies of the event; a change copies it only
// while it is shared, and otherwise adds at the end or leaves a hole, so connecting and ending a
// connection cost constant time. Holes and handlers that can never be called again are swept out as
// the list grows.
// Not thread-safe: use it from the main thread.
#include <algorithm>
#include <cstddef>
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
            for (const auto& e : next->entries)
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
        if (!list_ || lastEqual(*list_, handler) < 0) return false;
        List& list = writable();
        eraseAt(list, static_cast<std::size_t>(lastEqual(list, handler)));
        return true;
    }
    bool contains(const Handler& handler) const {
        return list_ && std::any_of(list_->entries.begin(), list_->entries.end(),
                                    [&](const Entry& e) { return live(e) && e.handler == handler; });
    }
    void clear() { replace(nullptr); }
    bool empty() const { return count() == 0; }
    // The handlers that a fire would call.
    std::size_t count() const {
        return list_ ? static_cast<std::size_t>(
                           std::count_if(list_->entries.begin(), list_->entries.end(), live))
                     : 0;
    }

    void invoke(Args... args) const {
        // Held for the fire, so a change made meanwhile copies the list instead of moving this one.
        auto snapshot = list_;
        if (!snapshot) return;
        const std::size_t size = snapshot->entries.size();
        for (std::size_t i = 0; i < size; ++i) {
            const Entry& e = snapshot->entries[i];
            if (e.removed || (e.connection && !e.connection->connected)) continue;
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
        bool removed = false;                                 // a hole, swept out later
    };
    struct List {
        std::vector<Entry> entries;
        std::size_t holes = 0;
        std::size_t sweepAt = kSweepFloor;  // the size at which an addition sweeps the list
    };
    static constexpr std::size_t kSweepFloor = 16;

    struct Link final : detail::SignalLink {
        explicit Link(Multicast* o) : owner(o) {}
        void disconnect(const detail::ConnectionState& state) override { owner->eraseConnection(state); }
        Multicast* owner;
    };

    static bool live(const Entry& e) {
        return !e.removed && !(e.connection && !e.connection->connected) && !e.handler.expired();
    }
    static std::ptrdiff_t lastEqual(const List& list, const Handler& handler) {
        for (std::size_t i = list.entries.size(); i-- > 0;)
            if (live(list.entries[i]) && list.entries[i].handler == handler)
                return static_cast<std::ptrdiff_t>(i);
        return -1;
    }
    bool ours(const detail::ConnectionState& state) const {
        return link_ && !state.signal.owner_before(link_) && !link_.owner_before(state.signal);
    }
    // Drops what can never be called again and tells this event's connections where they now are.
    void sweep(std::vector<Entry>& out, const std::vector<Entry>& in) const {
        std::size_t kept = 0;
        for (const Entry& e : in) {
            if (!live(e)) continue;
            if (&out != &in) {
                out.push_back(e);
            } else if (kept != static_cast<std::size_t>(&e - in.data())) {
                out[kept] = std::move(out[static_cast<std::size_t>(&e - in.data())]);
            }
            if (out[kept].connection && ours(*out[kept].connection)) out[kept].connection->slot = kept;
            ++kept;
        }
        out.resize(kept);
    }
    // The list, made this event's own first when a fire or a copy shares it.
    List& writable() {
        if (!list_) {
            list_ = std::make_shared<List>();
        } else if (list_.use_count() > 1) {
            auto next = std::make_shared<List>();
            next->entries.reserve(list_->entries.size() - list_->holes + 1);
            sweep(next->entries, list_->entries);
            next->sweepAt = std::max(kSweepFloor, 2 * next->entries.size());
            list_ = std::move(next);
        }
        return *list_;
    }
    void sweepInPlace(List& list) {
        sweep(list.entries, list.entries);
        list.holes = 0;
        list.sweepAt = std::max(kSweepFloor, 2 * list.entries.size());
    }
    void append(Entry entry) {
        List& list = writable();
        if (list.entries.size() >= list.sweepAt) sweepInPlace(list);
        if (entry.connection) entry.connection->slot = list.entries.size();
        list.entries.push_back(std::move(entry));
    }
    void eraseAt(List& list, std::size_t index) {
        Entry& e = list.entries[index];
        if (e.connection) e.connection->connected = false;
        e = Entry{Handler{}, nullptr, true};
        if (++list.holes > kSweepFloor && list.holes * 2 > list.entries.size()) sweepInPlace(list);
    }
    void eraseConnection(const detail::ConnectionState& state) {
        if (!list_) return;
        auto at = [&state](const List& list) {
            if (state.slot < list.entries.size() && list.entries[state.slot].connection.get() == &state)
                return static_cast<std::ptrdiff_t>(state.slot);
            return static_cast<std::ptrdiff_t>(-1);
        };
        if (at(*list_) < 0) return;
        List& list = writable();  // a copy has renumbered this event's connections
        if (const auto index = at(list); index >= 0) eraseAt(list, static_cast<std::size_t>(index));
    }
    // A list of ours that is replaced ends the connections it held that the new list does not hold.
    void replace(std::shared_ptr<List> next) {
        if (list_ && link_) {
            auto kept = [&](const Entry& e) {
                return next && std::any_of(next->entries.begin(), next->entries.end(),
                                           [&](const Entry& n) { return n.connection == e.connection; });
            };
            for (const auto& e : list_->entries)
                if (e.connection && e.connection->signal.lock() == link_ && !kept(e))
                    e.connection->connected = false;
        }
        list_ = std::move(next);
    }

    std::shared_ptr<List> list_;
    std::shared_ptr<Link> link_;  // what this list's connections reach it through
};

}  // namespace eng
