#pragma once
// Readable full names of C++ types ("eng::TextAsset"), for error messages that name a requested type.
#include <string>
#include <typeinfo>

namespace eng {

std::string demangledTypeName(const std::type_info& type);
// The same from a mangled name (typeid(T).name()); the name itself when it does not demangle.
std::string demangledName(const char* mangled);

template <class T>
const std::string& typeFullName() {
    static const std::string name = demangledTypeName(typeid(T));
    return name;
}

}  // namespace eng
