#include "engine/Scene/CountdownSleep.h"

namespace eng {

void CountdownSleep::add(float& home, std::ptrdiff_t& slot, Gate gate) {
    if (slot >= 0) remove(slot, false);
    slot = static_cast<std::ptrdiff_t>(entries_.size());
    entries_.push_back(Entry{gate, home, home});
    homes_.push_back(Home{&home, &slot});
}

void CountdownSleep::remove(std::ptrdiff_t& slot, bool moved) {
    if (slot < 0 || static_cast<std::size_t>(slot) >= entries_.size()) return;
    const auto index = static_cast<std::size_t>(slot);
    const Entry& entry = entries_[index];
    *homes_[index].home = moved ? entry.time : entry.before;
    forget(index);
}

void CountdownSleep::forget(std::size_t index) {
    *homes_[index].slot = -1;
    if (index + 1 != entries_.size()) {
        entries_[index] = entries_.back();
        homes_[index] = homes_.back();
        *homes_[index].slot = static_cast<std::ptrdiff_t>(index);
    }
    entries_.pop_back();
    homes_.pop_back();
}

void CountdownSleep::step(float delta) {
    // Most entries share one gate: it is asked once for each run of entries that share it.
    Gate asked = nullptr;
    bool open = true;
    bool known = false;
    for (std::size_t i = 0; i < entries_.size();) {
        Entry& e = entries_[i];
        if (!(e.time > 0.0f)) {
            // Over since an earlier frame: nothing moves it any more, whenever it is read.
            *homes_[i].home = e.time;
            forget(i);
            continue;
        }
        if (!known || e.gate != asked) {
            asked = e.gate;
            open = e.gate == nullptr || e.gate();
            known = true;
        }
        e.before = e.time;
        if (open) e.time -= delta;
        ++i;
    }
}

}  // namespace eng
