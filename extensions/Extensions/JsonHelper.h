#pragma once
// A JSON array wrapped in an object, {"Items": [...]}, in the engine's field form (which cannot hold a
// bare array at the top).
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Json/Json.h"

namespace Quorrel::Extensions {

class JsonHelper {
public:
    template <class T>
    struct Wrapper {
        std::optional<std::vector<T>> Items;
        template <class = void>
        static void describe(eng::json::Members<Wrapper>& m) { m.member("Items", &Wrapper::Items); }
    };

    template <class T>
    static std::string ToJson(const std::vector<T>& array) {
        Wrapper<T> wrapper;
        wrapper.Items = array;
        return eng::json::toJsonField(wrapper);
    }

    // The items, or nothing when the text holds no wrapper or the wrapper no "Items".
    template <class T>
    static std::optional<std::vector<T>> FromJson(std::string_view json) {
        auto wrapper = eng::json::fromJsonField<Wrapper<T>>(json);
        if (!wrapper || !wrapper->Items) return std::nullopt;
        return std::move(*wrapper->Items);
    }
};

}  // namespace Quorrel::Extensions
