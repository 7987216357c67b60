#pragma once
// The named list the authoring documents of rigged sprites are built from: a name and its items, read in
// the field form. Plain data.
#include <string>
#include <vector>

#include "engine/Json/Members.h"

namespace VerrinGamePlatform::Animation {

template <class T>
class DataProvider {
public:
    std::string Name;
    std::vector<T> Items;

    template <class = void>
    static void describe(eng::json::Members<DataProvider>& m) {
        m.member("Name", &DataProvider::Name).member("Items", &DataProvider::Items);
    }
};

}  // namespace VerrinGamePlatform::Animation
