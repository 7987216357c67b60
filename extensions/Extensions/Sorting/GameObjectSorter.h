#pragma once
// Places objects among their siblings in ascending SortOrder, equal orders keeping their input order:
// the least item goes to sibling index 0, the next to 1, and so on. Quadratic in the number of items,
// which are few. The items must be there for the call. Stateless; main thread only.
#include <type_traits>
#include <vector>

#include "engine/Scene/SceneObject.h"
#include "extensions/Extensions/Sorting/ISortableGameObject.h"

namespace Quorrel::Extensions::Sorting {

template <class T>
class GameObjectSorter {
    static_assert(std::is_base_of_v<ISortableGameObject, T>, "T is an ISortableGameObject");

public:
    static void Sort(const std::vector<T*>& items) {
        std::vector<T*> working(items);
        int next = 0;
        while (!working.empty()) {
            T* item = GetMinItem(working);
            if (!item) return;
            item->transform().setSiblingIndex(next);
            ++next;
        }
    }

    // Takes the first item of least SortOrder (absent items skipped) out of the list and answers it;
    // null for a list with no item present.
    static T* GetMinItem(std::vector<T*>& items) {
        std::size_t best = items.size();
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (!items[i]) continue;
            if (best == items.size() || items[i]->SortOrder() < items[best]->SortOrder()) best = i;
        }
        if (best == items.size()) {
            items.clear();
            return nullptr;
        }
        T* found = items[best];
        items.erase(items.begin() + static_cast<std::ptrdiff_t>(best));
        return found;
    }
};

}  // namespace Quorrel::Extensions::Sorting
