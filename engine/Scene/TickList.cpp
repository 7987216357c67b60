/*
 * Keeps components sorted by registration order in two parallel vectors, while each component
 * stores its own index for this phase. Entry, mark and stored index must change together, or
 * removal and parking would touch the wrong slot. Removal leaves a hole, which add may reuse and
 * sweep closes.
 */
#include "engine/Scene/TickList.h"

#include <algorithm>
#include <typeindex>
#include <utility>

#include "engine/Scene/Component.h"
#include "engine/Scene/ComponentLists.h"

namespace eng {

namespace {
// A handful of types: looked up by a walk when a component joins the update list.
std::vector<std::pair<std::type_index, TickList::DirectUpdate>>& directUpdates() {
    // Built on the first call, so types can register during static initialization, whatever order
    // that runs in.
    static std::vector<std::pair<std::type_index, TickList::DirectUpdate>> registered;
    return registered;
}
TickList::DirectUpdate* directUpdateOf(const std::type_info& type) {
    for (auto& [known, call] : directUpdates())
        if (known == type) return &call;
    return nullptr;
}
}  // namespace

// Registering a type again replaces its function for later joins; entries already placed keep the
// pointer they copied.
bool TickList::callUpdateDirectly(const std::type_info& type, DirectUpdate update) {
    if (DirectUpdate* known = directUpdateOf(type))
        *known = update;
    else
        directUpdates().emplace_back(type, update);
    return true;
}

void TickList::place(std::size_t index, Component& component) {
    DirectUpdate direct = nullptr;
    if (phase_ == ComponentLists::Update)
        if (const DirectUpdate* known = directUpdateOf(typeid(component))) direct = *known;
    entries_[index] = Entry{component.order_, &component, direct};
    passOver_[index] = component.parked_ ? 1 : 0;
    component.listIndex_[phase_] = static_cast<std::int32_t>(index);
}

void TickList::add(Component& component) {
    if (contains(component)) return;
    // Must come before the search below, since sweeping moves members to other indices.
    if (!inPass_) sweep();  // also for a phase that has no passes for a while (no fixed steps)
    const std::uint64_t order = component.order_;
    if (entries_.empty() || entries_.back().order < order) {
        entries_.push_back({});
        passOver_.push_back(1);
        place(entries_.size() - 1, component);
        return;
    }
    auto at = std::lower_bound(entries_.begin(), entries_.end(), order,
                               [](const Entry& e, std::uint64_t o) { return e.order < o; });
    // A hole keeps its order, so the search still works across it. With orders 10, 20 (a hole) and
    // 40, adding 30 finds index 2 and reuses the hole at 1.
    auto index = static_cast<std::size_t>(at - entries_.begin());
    // A hole on either side keeps the order: the one before is older, the one at `at` is not older.
    if (index > 0 && !entries_[index - 1].component) {
        --holes_;
        place(index - 1, component);
        return;
    }
    if (index < entries_.size() && !entries_[index].component) {
        --holes_;
        place(index, component);
        return;
    }
    entries_.insert(at, Entry{});
    passOver_.insert(passOver_.begin() + static_cast<std::ptrdiff_t>(index), 1);
    for (std::size_t i = index + 1; i < entries_.size(); ++i)
        if (Component* c = entries_[i].component) c->listIndex_[phase_] = static_cast<std::int32_t>(i);
    // With the cursor at 3 and an insertion at 1, the visited member is now at 4; left at 3, the
    // pass would step to 4 and visit it twice.
    if (inPass_ && index <= cursor_) ++cursor_;  // the visited member moved one on
    place(index, component);
}

void TickList::remove(Component& component) {
    if (!contains(component)) return;
    auto& index = component.listIndex_[phase_];
    entries_[static_cast<std::size_t>(index)].component = nullptr;
    passOver_[static_cast<std::size_t>(index)] = 1;
    index = -1;
    ++holes_;
}

void TickList::repark(Component& component) {
    if (contains(component))
        passOver_[static_cast<std::size_t>(component.listIndex_[phase_])] = component.parked_ ? 1 : 0;
}

bool TickList::contains(const Component& component) const {
    auto index = component.listIndex_[phase_];
    return index >= 0 && static_cast<std::size_t>(index) < entries_.size() &&
           entries_[static_cast<std::size_t>(index)].component == &component;
}

void TickList::sweep() {
    // Waits until half the entries are holes, so the cost is spread over many removals: of 10
    // entries, 4 holes stay and 5 are swept.
    if (holes_ == 0 || holes_ * 2 < entries_.size()) return;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (!entries_[i].component) continue;
        // Safe in place, as kept never runs ahead of i.
        entries_[kept] = entries_[i];
        passOver_[kept] = passOver_[i];
        entries_[kept].component->listIndex_[phase_] = static_cast<std::int32_t>(kept);
        ++kept;
    }
    entries_.resize(kept);
    passOver_.resize(kept);
    holes_ = 0;
}

}  // namespace eng
