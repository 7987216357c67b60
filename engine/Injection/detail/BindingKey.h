#pragma once
// What a binding answers to: a type, and a key for named values (empty for plain bindings).
#include <cstddef>
#include <functional>
#include <string>
#include <typeindex>

namespace eng::detail {

struct BindingKey {
    std::type_index type;
    std::string id;

    bool operator==(const BindingKey& other) const = default;

    struct Hash {
        std::size_t operator()(const BindingKey& key) const {
            return std::hash<std::type_index>()(key.type) * 31 + std::hash<std::string>()(key.id);
        }
    };
};

}  // namespace eng::detail
