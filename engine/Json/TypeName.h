#pragma once
// Readable type names for error texts.
#include <string>
#include <typeinfo>

namespace eng::json::detail {

std::string demangledName(const std::type_info& type);

}  // namespace eng::json::detail
