#pragma once
// A pool of reusable objects bound in a container. Items are made (and given their Inject dependencies)
// up front or when the pool runs dry, handed out by spawn and taken back by despawn; they are destroyed
// only with the pool, newest first, after their dispose hook.
//
// The reset hooks come from the binding's PoolOptions, or from a subclass overriding onSpawned and
// onDespawned:
//     container.bindPool<eng::Pool<GridMenuButton>>({.initialSize = 110, .expand = eng::PoolExpand::Double});
#include <cstddef>
#include <exception>
#include <functional>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/Injection/Disposal.h"
#include "engine/Injection/InjectionException.h"
#include "engine/Injection/Made.h"
#include "engine/Injection/PoolOptions.h"
#include "engine/Injection/TypeName.h"
#include "engine/Logging/Log.h"

namespace eng {

template <class T, class... Args>
class Pool {
public:
    using Item = T;
    using Options = PoolOptions<T, Args...>;

    Pool() = default;
    Pool(const Pool&) = delete;
    Pool& operator=(const Pool&) = delete;
    virtual ~Pool() { destroyItems(); }

    T& spawn(Args... args) {
        if (free_.empty()) grow();
        T* item = free_.back();
        free_.pop_back();
        active_.insert(item);
        try {
            onSpawned(*item, std::forward<Args>(args)...);
        } catch (...) {
            // The caller never received it, so it goes back.
            active_.erase(item);
            free_.push_back(item);
            throw;
        }
        return *item;
    }

    void despawn(T& item) {
        // A second despawn would list the item twice and hand it to two callers.
        if (active_.erase(&item) == 0) {
            throw InjectionException("Cannot despawn a " + typeName<T>() +
                                     " that is not in use from this pool");
        }
        free_.push_back(&item);
        onDespawned(item);
    }

    std::size_t size() const { return items_.size(); }
    std::size_t activeCount() const { return active_.size(); }
    std::size_t inactiveCount() const { return free_.size(); }

protected:
    virtual void onSpawned(T& item, Args... args) {
        if (options_.onSpawned) options_.onSpawned(item, std::forward<Args>(args)...);
    }
    virtual void onDespawned(T& item) {
        if (options_.onDespawned) options_.onDespawned(item);
    }

private:
    friend class Container;

    void grow() {
        std::size_t count = 1;
        switch (options_.expand) {
            case PoolExpand::Double:
                count = items_.empty() ? 1 : items_.size();
                break;
            case PoolExpand::OneAtATime:
                break;
            case PoolExpand::Fixed:
                throw InjectionException("The pool of " + typeName<T>() +
                                         " is exhausted and does not grow (" + std::to_string(items_.size()) +
                                         " items)");
        }
        add(count);
    }

    void add(std::size_t count) {
        if (!make_) throw InjectionException("The pool of " + typeName<T>() + " was not made by a container");
        std::vector<T*> made;
        made.reserve(count);
        try {
            for (std::size_t i = 0; i < count; ++i) {
                items_.push_back(make_());
                made.push_back(items_.back().object);
            }
        } catch (...) {
            free_.insert(free_.end(), made.rbegin(), made.rend());
            throw;
        }
        // The first made is the first handed out.
        free_.insert(free_.end(), made.rbegin(), made.rend());
    }

    void destroyItems() noexcept {
        while (!items_.empty()) {
            Made<T> item = std::move(items_.back());
            items_.pop_back();
            try {
                disposeIfPresent(*item.object);
            } catch (const std::exception& error) {
                logError("Exception while disposing a pooled " + typeName<T>() + ": " + error.what());
            } catch (...) {
                logError("Exception while disposing a pooled " + typeName<T>());
            }
            try {
                if (item.disposer) item.disposer();
            } catch (const std::exception& error) {
                logError("Exception while destroying a pooled " + typeName<T>() + ": " + error.what());
            } catch (...) {
                logError("Exception while destroying a pooled " + typeName<T>());
            }
        }
        free_.clear();
        active_.clear();
    }

    std::function<Made<T>()> make_;
    Options options_;
    std::vector<Made<T>> items_;
    std::vector<T*> free_;
    std::unordered_set<T*> active_;
};

}  // namespace eng
