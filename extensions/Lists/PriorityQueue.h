#pragma once
// A queue whose elements leave in ascending order of the priority each reports (smaller first). The
// queue owns its elements: T is a value type derived from IPrioritizable, or a pointer (raw, shared or
// unique) to one; a raw pointer's target is owned by the caller and must outlive its stay in the queue.
// Every Enqueue sorts the whole queue again (it is meant for short queues); the order among equal
// priorities is not promised. Main thread only.
#include <algorithm>
#include <concepts>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>
#include "engine/Runtime/InvalidOperationException.h"

#include "extensions/Lists/IPrioritizable.h"
#include "extensions/Lists/TextForm.h"

namespace Quorrel::Lists {

template <class T>
concept Prioritizable = std::derived_from<T, IPrioritizable> || requires(const T& element) {
    requires std::derived_from<std::remove_cvref_t<decltype(*element)>, IPrioritizable>;
    { element == nullptr } -> std::convertible_to<bool>;
};

template <Prioritizable T>
class PriorityQueue {
public:
    PriorityQueue() = default;

    int Count() const { return static_cast<int>(_contents.size()); }
    bool IsEmpty() const { return _contents.empty(); }

    // An absent (null) element has no priority to sort by: it is refused with std::invalid_argument and
    // the queue is left as it was.
    void Enqueue(T element) {
        if constexpr (!std::derived_from<T, IPrioritizable>) {
            if (element == nullptr) throw std::invalid_argument("Cannot enqueue an absent element.");
        }
        _contents.push_back(std::move(element));
        std::sort(_contents.begin(), _contents.end(),
                  [](const T& a, const T& b) { return PriorityOf(a) < PriorityOf(b); });
    }

    // Removes and returns the element of lowest priority; eng::InvalidOperationException on an empty queue.
    T Dequeue() {
        if (_contents.empty())
            throw eng::InvalidOperationException("Attempted to dequeue from an empty queue.");
        T first = std::move(_contents.front());
        _contents.erase(_contents.begin());
        return first;
    }

    // The element the next Dequeue would return, left in place; eng::InvalidOperationException on an empty
    // queue.
    const T& Peek() const {
        if (_contents.empty()) throw eng::InvalidOperationException("Attempted to peek at an empty queue.");
        return _contents.front();
    }

    void Clear() { _contents.clear(); }

    // Each element's text form followed by a space, in queue order, then "count = " and the count.
    std::string ToString() const {
        std::string text;
        for (const T& element : _contents) {
            text += TextForm(element);
            text += ' ';
        }
        text += "count = ";
        text += std::to_string(_contents.size());
        return text;
    }

private:
    static std::int32_t PriorityOf(const T& element) {
        if constexpr (std::derived_from<T, IPrioritizable>) {
            return element.Priority();
        } else {
            return (*element).Priority();
        }
    }

    std::vector<T> _contents;
};

}  // namespace Quorrel::Lists
