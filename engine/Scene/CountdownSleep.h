#pragma once
// The count-downs of components asleep: a component that sleeps (parks) while one of its floats still
// counts down by the frame time hands the float here, and once a frame, just before the updates, `step`
// counts each one down as the component's own update would have (the same subtraction while the value
// is above zero and the entry's gate is open), in one dense list rather than one visit per component.
// An entry whose value has reached zero is written back home and forgotten at the next step, its owner
// left asleep. Taking a value back gives the one the owner's updates would have left: moved on for this
// frame once the owner's turn in the frame's updates has passed, not yet before. One per engine, in its
// state; main thread only. Each owner takes its entries out before it goes.
#include <cstddef>
#include <vector>

namespace eng {

class CountdownSleep {
public:
    // Whether the count-downs of its entries move this frame (null: always).
    using Gate = bool (*)();

    // Counts `home` down from its value now. `slot` holds the entry's place while it counts, -1 after.
    void add(float& home, std::ptrdiff_t& slot, Gate gate = nullptr);
    // Writes the value back home (this frame's move included when `moved`) and forgets the entry.
    void remove(std::ptrdiff_t& slot, bool moved);
    void step(float delta);
    std::size_t count() const { return entries_.size(); }

private:
    // What the frame's step reads and writes, in a list of its own so that the step streams through half
    // the memory it would with the owners' addresses beside it.
    struct Entry {
        Gate gate = nullptr;
        float before = 0.0f;  // the value before this frame's move
        float time = 0.0f;    // after it, once the frame's step has moved it
    };
    // Where each value goes home: index for index with the entries.
    struct Home {
        float* home = nullptr;
        std::ptrdiff_t* slot = nullptr;
    };

    void forget(std::size_t index);

    std::vector<Entry> entries_;
    std::vector<Home> homes_;
};

}  // namespace eng
