/*
 * Demangles C++ type names through the ABI library, falling back to the mangled text.
 */
#include "engine/Runtime/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace eng {

std::string demangledName(const char* mangled) {
    int status = 0;
    // The demangler returns a malloc'd buffer, so free must release it, not delete.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(mangled);
}

std::string demangledTypeName(const std::type_info& type) {
    return demangledName(type.name());
}

}  // namespace eng
