#pragma once
// A list of handlers called in the order they were added. The list is an immutable value that add and
// remove replace, so a fire walks the list as it stood when the fire began: a change made by a running
// handler takes effect from the next fire. The first exception stops the fire and reaches the caller.
// Not thread-safe: use it from the main thread.
#include <algorithm>
#include <memory>
#include <vector>

#include "engine/Core/Delegate.h"

namespace eng {

template <class... Args>
class Multicast {
public:
    using Handler = Delegate<Args...>;

    // Adds the handler (a second time, if it is already there). Returns it, so a lambda can be removed.
    Handler add(Handler handler) {
        auto next = std::make_shared<std::vector<Handler>>(list_ ? *list_ : std::vector<Handler>{});
        next->push_back(handler);
        list_ = std::move(next);
        return handler;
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
        auto it = std::find(list_->rbegin(), list_->rend(), handler);
        if (it == list_->rend()) return false;
        auto next = std::make_shared<std::vector<Handler>>(*list_);
        next->erase(next->begin() + (std::distance(it, list_->rend()) - 1));
        list_ = std::move(next);
        return true;
    }
    bool contains(const Handler& handler) const {
        return list_ && std::find(list_->begin(), list_->end(), handler) != list_->end();
    }
    void clear() { list_.reset(); }
    bool empty() const { return !list_ || list_->empty(); }
    std::size_t count() const { return list_ ? list_->size() : 0; }

    void invoke(Args... args) const {
        auto snapshot = list_;
        if (!snapshot) return;
        for (const auto& h : *snapshot) h(args...);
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
    std::shared_ptr<const std::vector<Handler>> list_;
};

}  // namespace eng
