#pragma once
// One frame phase's components (start, fixed update, update or late update), in registration order, and
// only those that take part in the phase. Adding a component registered after every member is constant
// time; any other add is a binary search, reusing a hole or shifting the later members. Removal is
// constant time: it leaves a hole, and holes are swept out between passes.
// A parked member keeps its place and is passed over without being reached, so parking and waking
// one cost constant time. A pass visits the members registered before it began. A member added during a pass
// behind the cursor waits for the next pass, one added ahead of it is visited; one removed is not visited
// again. Owned by ComponentLists; holds raw pointers that members take out before they go. Main thread only.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace eng {

class Component;

class TickList {
public:
    explicit TickList(int phase) : phase_(phase) {}
    TickList(const TickList&) = delete;
    TickList& operator=(const TickList&) = delete;

    void add(Component& component);
    void remove(Component& component);
    // A member's entry follows its parked mark: a parked member keeps its place but is passed over.
    void repark(Component& component);
    bool contains(const Component& component) const;
    std::size_t size() const { return entries_.size() - holes_; }

    // Calls visit(Component*) for each member registered before `limit`, in order.
    template <class F>
    void pass(std::uint64_t limit, F&& visit) {
        inPass_ = true;
        for (cursor_ = 0; cursor_ < entries_.size() && entries_[cursor_].order < limit; ++cursor_)
            if (Component* c = entries_[cursor_].component; c != nullptr && !entries_[cursor_].parked)
                visit(c);
        inPass_ = false;
        sweep();
    }

private:
    struct Entry {
        std::uint64_t order;
        Component* component;  // null: a hole
        bool parked = false;   // the component's mark, read here so a pass need not reach it
    };
    void place(std::size_t index, Component& component);
    void sweep();

    int phase_;
    std::vector<Entry> entries_;
    std::size_t holes_ = 0;
    std::size_t cursor_ = 0;
    bool inPass_ = false;
};

}  // namespace eng
