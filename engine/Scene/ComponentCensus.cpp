#include "engine/Scene/ComponentCensus.h"

#include <atomic>
#include <unordered_map>

#include "engine/Scene/Component.h"

namespace eng {

namespace {
std::atomic<std::uint64_t> nextCensusId{1};
}  // namespace

// By the type's record itself, not its name: hashing the name cost more than the rest of an attach. Two
// records of one type (from two shared objects) would make two kinds, each counted and each found.
struct ComponentCensus::Index {
    std::unordered_map<const std::type_info*, std::uint32_t> kinds;
};

ComponentCensus::ComponentCensus() : id_(nextCensusId++), index_(std::make_unique<Index>()) {}

ComponentCensus::~ComponentCensus() = default;

void ComponentCensus::add(Component& component) {
    if (component.censusKind_ != Component::NotCounted) return;
    const std::type_info& type = typeid(component);
    const auto [at, added] = index_->kinds.try_emplace(&type, static_cast<std::uint32_t>(kinds_.size()));
    if (added) kinds_.push_back(Kind{&type, {}});
    Kind& kind = kinds_[at->second];
    if (kind.live.empty()) ++appeared_;
    component.censusKind_ = at->second;
    component.censusSlot_ = static_cast<std::uint32_t>(kind.live.size());
    kind.live.push_back(&component);
}

void ComponentCensus::remove(Component& component) {
    const std::uint32_t number = component.censusKind_;
    if (number == Component::NotCounted || number >= kinds_.size()) return;
    std::vector<Component*>& live = kinds_[number].live;
    const std::uint32_t slot = component.censusSlot_;
    // Another engine's component (one freed while a later engine is current) is not ours to remove.
    if (slot >= live.size() || live[slot] != &component) return;
    live[slot] = live.back();
    live[slot]->censusSlot_ = slot;
    live.pop_back();
    component.censusKind_ = Component::NotCounted;
}

std::size_t ComponentCensus::count(const std::type_info& type) const {
    std::size_t live = 0;
    for (const Kind& kind : kinds_)
        if (*kind.type == type) live += kind.live.size();
    return live;
}

}  // namespace eng
