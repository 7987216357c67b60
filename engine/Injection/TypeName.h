#pragma once
// Readable type names for the container's messages.
#include <string>
#include <typeinfo>

namespace eng {

// The demangled form of a typeid name, with std::string spelled as such.
std::string demangle(const char* mangled);

// One cached name per type; the reference stays valid for the whole run.
template <class T>
const std::string& typeName() {
    static const std::string name = demangle(typeid(T).name());
    return name;
}

}  // namespace eng
