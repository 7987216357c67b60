#pragma once
// A configuration asset naming pictures by key: the entries in the order the designer listed them. Keys
// compare exactly (case counts); a key listed twice answers its first entry. The entries are set when
// the lookup is made (by the scene that holds it, or a test) and do not change while it is in use.
// Main thread only.
#include <string>
#include <string_view>
#include <utility>
#include <vector>


namespace VerrinGamePlatform::Sprites {

template <class T>
class AssetLookup {
public:
    // One entry as the designer listed it.
    struct Entry {
        std::string K;
        T V{};
    };

    virtual ~AssetLookup() = default;

    std::vector<Entry> _assets;

    void Add(std::string key, T value) { _assets.push_back(Entry{std::move(key), std::move(value)}); }

    // The first entry's value for the key; the type's default when there is none.
    T Item(std::string_view key) const {
        T value{};
        TryGetAsset(key, value);
        return value;
    }

    // True and the first entry's value for the key; false and the default when there is none.
    bool TryGetAsset(std::string_view key, T& outValue) const {
        for (const Entry& entry : _assets) {
            if (entry.K == key) {
                outValue = entry.V;
                return true;
            }
        }
        outValue = T{};
        return false;
    }
};

}  // namespace VerrinGamePlatform::Sprites
