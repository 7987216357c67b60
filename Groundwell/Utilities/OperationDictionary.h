#pragma once
// Load handles by the primary key of the location they loaded, in the order they were added. The
// dictionary only holds them: whoever filled it owns the handles and releases them.
#include <string>
#include <utility>
#include <vector>

#include "engine/Content/AsyncHandle.h"

namespace Quorrel::Groundwell::Utilities {

template <class T>
class OperationDictionary {
public:
    using Entry = std::pair<std::string, eng::AsyncHandle<T>>;

    // Adds the handle under the key; returns false, adding nothing, when the key is taken.
    bool TryAdd(std::string key, eng::AsyncHandle<T> handle) {
        if (ContainsKey(key)) return false;
        entries_.emplace_back(std::move(key), std::move(handle));
        return true;
    }
    bool ContainsKey(const std::string& key) const { return Find(key) != nullptr; }
    const eng::AsyncHandle<T>* Find(const std::string& key) const {
        for (const auto& [k, handle] : entries_)
            if (k == key) return &handle;
        return nullptr;
    }
    std::size_t Count() const { return entries_.size(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

private:
    std::vector<Entry> entries_;
};

}  // namespace Quorrel::Groundwell::Utilities
