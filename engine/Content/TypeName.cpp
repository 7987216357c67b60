/*
 * Turns a compiler's type name into readable form through the C++ ABI's demangler.
 */
#include "engine/Content/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace eng {

std::string demangledTypeName(const std::type_info& type) {
    int status = 0;
    // The demangler allocates its result with malloc, hence std::free as the deleter.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

}  // namespace eng
