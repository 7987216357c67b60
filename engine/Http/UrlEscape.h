#pragma once
#include <string>
#include <string_view>

namespace eng {

// Percent-encodes every byte except the unreserved characters (letters, digits, '-', '.', '_', '~'),
// for a value put into a URL path or query.
std::string escapeDataString(std::string_view value);

}  // namespace eng
