/*
 * Turns a type_info into a readable name through the C++ ABI's demangler.
 */
#include "engine/Json/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace eng::json::detail {

std::string demangledName(const std::type_info& type) {
    int status = 0;
    // The demangler returns malloc'd memory, hence std::free as the deleter.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

}  // namespace eng::json::detail
