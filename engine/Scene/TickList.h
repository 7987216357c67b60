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
#include <typeinfo>
#include <vector>

namespace eng {

class Component;

class TickList {
public:
    // A type's own update, called with the component: the update pass calls it for a component of
    // exactly that type instead of the virtual hook, so a visit reads only what the update reads (the
    // virtual table's line is the first line of the component, which many updates never read otherwise).
    using DirectUpdate = void (*)(Component&);
    // Registers `update` for the components whose dynamic type is `type`, before they join the update
    // list; it must do what the type's onUpdate does. A type derived from it keeps the virtual call.
    static bool callUpdateDirectly(const std::type_info& type, DirectUpdate update);

    explicit TickList(int phase) : phase_(phase) {}
    TickList(const TickList&) = delete;
    TickList& operator=(const TickList&) = delete;

    void add(Component& component);
    void remove(Component& component);
    // A member's entry follows its parked mark: a parked member keeps its place but is passed over.
    void repark(Component& component);
    bool contains(const Component& component) const;
    std::size_t size() const { return entries_.size() - holes_; }

    // Calls visit(Component*, order, direct) for each member registered before `limit`, in order, with
    // its registration order as the list holds it (a visit need not reach into the component for it) and,
    // in the update list, its type's direct update or null.
    template <class F>
    void pass(std::uint64_t limit, F&& visit) {
        inPass_ = true;
        for (cursor_ = 0;; ++cursor_) {
            // Over the parked members and holes up to the next one to visit in a loop of its own, on their
            // marks alone: nothing is called on the way, so the scan runs on locals through one byte a
            // member, where an idle garden's list is mostly parked members. The members registered during
            // the pass lie at the end, so only a member to visit needs its order checked. A visit may
            // add, park or wake members, so the list is read again after each.
            const std::uint8_t* passOver = passOver_.data();
            const std::size_t size = passOver_.size();
            std::size_t i = cursor_;
            while (i < size && passOver[i] != 0) ++i;
            cursor_ = i;
            if (i == size || entries_[i].order >= limit) break;
            visit(entries_[i].component, entries_[i].order, entries_[i].direct);
        }
        inPass_ = false;
        sweep();
    }

private:
    struct Entry {
        std::uint64_t order;
        Component* component;  // null: a hole
        DirectUpdate direct;
    };
    void place(std::size_t index, Component& component);
    void sweep();

    int phase_;
    std::vector<Entry> entries_;
    // Index for index with the entries: non-zero for a hole or a parked member (the component's mark,
    // kept here so that a pass need not reach it), which a pass passes over.
    std::vector<std::uint8_t> passOver_;
    std::size_t holes_ = 0;
    std::size_t cursor_ = 0;
    bool inPass_ = false;
};

}  // namespace eng
