#pragma once
// A dependency looked up by type and key, for values such as a server address or a staging flag that
// only some classes are meant to receive: Named<std::string, "serverUrl">.
#include <string_view>

#include "engine/Injection/FixedString.h"

namespace eng {

template <class T, FixedString Key>
struct Named {
    using Type = T;
    static constexpr std::string_view key = Key.view();
};

}  // namespace eng
