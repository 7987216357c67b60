#include "engine/Injection/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string_view>

namespace eng {

std::string demangle(const char* mangled) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> plain(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                 std::free);
    std::string name = status == 0 && plain ? std::string(plain.get()) : std::string(mangled);
    // The full spelling of std::string drowns the rest of a message.
    constexpr std::string_view longString =
        "std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >";
    for (auto at = name.find(longString); at != std::string::npos; at = name.find(longString, at)) {
        name.replace(at, longString.size(), "std::string");
    }
    return name;
}

}  // namespace eng
