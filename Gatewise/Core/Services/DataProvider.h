#pragma once
// A named list of records, read from and written to JSON as {"Name": ..., "Items": [...]}: the download
// manifest and the game's rig data are read into it.
#include <string>
#include <utility>
#include <vector>

#include "engine/Json/Members.h"

namespace Gatewise {

template <class T>
class DataProvider {
public:
    std::string Name;
    std::vector<T> Items;

    // The list itself, not a copy.
    std::vector<T>& GetAllItems() { return Items; }
    void SetItems(std::vector<T> items) { Items = std::move(items); }

    template <class = void>
    static void describe(eng::json::Members<DataProvider>& m) {
        m.member("Name", &DataProvider::Name).member("Items", &DataProvider::Items);
    }
};

}  // namespace Gatewise
