#pragma once
// The live components of an engine by their dynamic type, so that a search for a kind of which none is
// alive ends at once instead of walking every loaded scene: the headless player asks every few frames for
// a pupa or a caterpillar the garden mostly does not hold. A component counts from its attach until it is
// torn down or freed. Owned by the engine's frame lists; main thread only.
#include <cstdint>
#include <memory>
#include <typeinfo>
#include <vector>

namespace eng {

class Component;

class ComponentCensus {
public:
    ComponentCensus();
    ~ComponentCensus();
    ComponentCensus(const ComponentCensus&) = delete;
    ComponentCensus& operator=(const ComponentCensus&) = delete;

    // Its dynamic type must be complete: called once it is attached.
    void add(Component& component);
    // No effect for one not counted here.
    void remove(Component& component);

    // Whether a live component of T or of a type derived from it exists (on any object, active or not).
    // False only when none does.
    template <class T>
    bool any() const {
        for (const std::uint32_t kind : kindsOf<T>())
            if (!kinds_[kind].live.empty()) return true;
        return false;
    }
    // Calls f(component) for each live component of T or of a type derived from it, in no set order;
    // f must not add or remove components.
    template <class T, class F>
    void forEach(F&& f) const {
        for (const std::uint32_t kind : kindsOf<T>())
            for (Component* component : kinds_[kind].live) f(*component);
    }

    // Live components of exactly this dynamic type.
    std::size_t count(const std::type_info& type) const;

private:
    // The kinds that are T, found again only after some kind went from none alive to some: between such
    // changes a question costs a look at a few lists.
    template <class T>
    const std::vector<std::uint32_t>& kindsOf() const {
        struct Found {
            std::uint64_t census = 0;
            std::uint64_t appeared = 0;
            std::vector<std::uint32_t> kinds;
        };
        static thread_local Found found;
        if (found.census != id_ || found.appeared != appeared_) {
            found.kinds.clear();
            for (std::uint32_t kind = 0; kind < kinds_.size(); ++kind)
                if (!kinds_[kind].live.empty() && dynamic_cast<T*>(kinds_[kind].live.front()) != nullptr)
                    found.kinds.push_back(kind);
            found.census = id_;
            found.appeared = appeared_;
        }
        return found.kinds;
    }

    struct Kind {
        const std::type_info* type = nullptr;
        std::vector<Component*> live;
    };
    struct Index;

    std::uint64_t id_;             // unique over the process: a later census never reads an earlier one's
    std::uint64_t appeared_ = 0;   // bumped whenever a kind goes from none alive to some
    std::vector<Kind> kinds_;      // never shrinks: a kind keeps its number
    std::unique_ptr<Index> index_; // type -> kind number
};

}  // namespace eng
