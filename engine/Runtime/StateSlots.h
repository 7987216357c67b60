#pragma once
// The state that the layers above the engine keep "process-wide" (the current culture, the device clock,
// the server constants, diagnostics switches), held per engine instead: one object of each type, made on
// first use and freed with the engine (newest first), so every engine starts from the defaults.
//
// Owned by the Engine (Engine::state()). get<T>() may be called from any thread while the engine lives;
// the object it returns does its own locking where it is shared across threads. T must be default
// constructible; its constructor may reach other slots. Reaching a slot while the engine tears its slots down
// throws std::logic_error.
//
//     struct Switches { bool verbose = false; };
//     eng::engine().state().get<Switches>().verbose = true;
#include <array>
#include <atomic>
#include <cstddef>
#include <memory>
#include <mutex>
#include <vector>

namespace eng {

class StateSlots {
public:
    static constexpr std::size_t Capacity = 64;

    StateSlots() = default;
    ~StateSlots();
    StateSlots(const StateSlots&) = delete;
    StateSlots& operator=(const StateSlots&) = delete;

    template <class T>
    T& get() {
        const std::size_t id = idOf<T>();
        if (void* found = slots_[id].load(std::memory_order_acquire)) return *static_cast<T*>(found);
        return *static_cast<T*>(
            make(id, [] { return Owned(new T(), [](void* p) { delete static_cast<T*>(p); }); }));
    }

    // The object when it has been made, else nullptr; never makes one.
    template <class T>
    T* find() const {
        return static_cast<T*>(slots_[idOf<T>()].load(std::memory_order_acquire));
    }

private:
    using Owned = std::unique_ptr<void, void (*)(void*)>;
    using Maker = Owned (*)();

    // Ids are handed out once per type for the whole program; they index every engine's table alike.
    static std::size_t nextId();
    template <class T>
    static std::size_t idOf() {
        static const std::size_t id = nextId();
        return id;
    }

    void* make(std::size_t id, Maker maker);

    std::array<std::atomic<void*>, Capacity> slots_{};
    std::recursive_mutex mutex_;  // a state's constructor may reach another slot
    std::vector<Owned> owned_;    // in creation order
    bool closing_ = false;
};

}  // namespace eng
