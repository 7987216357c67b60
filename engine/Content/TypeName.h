#pragma once
// Readable full names of C++ types ("eng::TextAsset"), for error messages that name a requested type.
#include <string>
#include <typeinfo>

namespace eng {

std::string demangledTypeName(const std::type_info& type);

template <class T>
const std::string& typeFullName() {
    static const std::string name = demangledTypeName(typeid(T));
    return name;
}

}  // namespace eng
