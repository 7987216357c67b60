#pragma once
// The lazily drawn sequence of distinct random picks that UniqueRandomItems returns. Each begin() starts
// a new enumeration and draws afresh from the engine's shared generator:
//   - an empty list gives nothing;
//   - a count of at least the list's size gives every element in list order, without drawing;
//   - a count of 0 or less gives nothing;
//   - otherwise count picks of distinct positions, each drawn over [0, size) and drawn again while the
//     position was already given. A pick is drawn when the enumeration reaches it (begin() draws the
//     first, each ++ the next), and its position counts as used from the ++ that moves past it.
// Made from a list, the sequence refers to that list (which must outlive every enumeration) and sees
// changes made to it before or during enumeration; made from a copy, it owns the copy and shares it with
// its iterators. Main thread only.
#include <algorithm>
#include <cstddef>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/Random/Rng.h"

namespace Quorrel::Extensions {

template <class T>
class UniqueRandomItemsSequence {
    struct State {
        std::shared_ptr<const std::vector<T>> owned;
        const std::vector<T>* list = nullptr;
        bool inOrder = false;
        bool done = true;
        int remaining = 0;
        std::size_t position = 0;
        std::vector<std::size_t> used;

        void Draw() {
            const int size = static_cast<int>(list->size());
            for (;;) {
                const int drawn = eng::Rng::shared().range(0, size);
                if (drawn < 0 || drawn >= size) throw std::out_of_range("Random position outside the list");
                const auto candidate = static_cast<std::size_t>(drawn);
                if (std::find(used.begin(), used.end(), candidate) == used.end()) {
                    position = candidate;
                    return;
                }
            }
        }
    };

public:
    class Iterator {
    public:
        using value_type = T;
        using difference_type = std::ptrdiff_t;

        Iterator() = default;
        // The list's element at the current pick; std::out_of_range when the list has since shrunk below it.
        const T& operator*() const { return state_->list->at(state_->position); }
        Iterator& operator++() {
            State& s = *state_;
            if (s.inOrder) {
                ++s.position;
                s.done = s.position >= s.list->size();
            } else {
                s.used.push_back(s.position);
                s.done = --s.remaining <= 0;
                if (!s.done) s.Draw();
            }
            return *this;
        }
        void operator++(int) { ++*this; }
        bool operator==(std::default_sentinel_t) const { return !state_ || state_->done; }

    private:
        friend class UniqueRandomItemsSequence;
        explicit Iterator(std::shared_ptr<State> state) : state_(std::move(state)) {}
        std::shared_ptr<State> state_;
    };

    // Refers to list.
    UniqueRandomItemsSequence(const std::vector<T>& list, int count) : list_(&list), count_(count) {}
    // Owns its elements.
    UniqueRandomItemsSequence(std::vector<T>&& elements, int count)
        : owned_(std::make_shared<const std::vector<T>>(std::move(elements))),
          list_(owned_.get()),
          count_(count) {}

    Iterator begin() const {
        auto state = std::make_shared<State>();
        state->owned = owned_;
        state->list = list_;
        const std::size_t size = list_->size();
        if (size == 0) return Iterator(std::move(state));
        if (count_ >= 0 && static_cast<std::size_t>(count_) >= size) {
            state->inOrder = true;
            state->done = false;
            state->position = 0;
        } else if (count_ > 0) {
            state->remaining = count_;
            state->done = false;
            state->Draw();
        }
        return Iterator(std::move(state));
    }
    std::default_sentinel_t end() const { return {}; }

private:
    std::shared_ptr<const std::vector<T>> owned_;
    const std::vector<T>* list_;
    int count_;
};

}  // namespace Quorrel::Extensions
