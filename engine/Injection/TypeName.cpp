#include "engine/Injection/TypeName.h"

#include <string_view>
#include <typeinfo>

#include "engine/Runtime/TypeName.h"

namespace eng {

std::string demangle(const char* mangled) {
    std::string name = demangledName(mangled);
    // The full spelling of std::string drowns the rest of a message.
    constexpr std::string_view longString =
        "std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >";
    for (auto at = name.find(longString); at != std::string::npos; at = name.find(longString, at)) {
        name.replace(at, longString.size(), "std::string");
    }
    return name;
}

}  // namespace eng
