#pragma once
// Whether a name, typically from downloaded data, may be used as a file name in the private folder:
// not empty, only ASCII letters, digits, '_', '-' and '.', no "..", and not "." itself. Such a name
// can neither leave the folder nor name a subfolder.
#include <string_view>

namespace eng {

bool isSafeFileName(std::string_view name);

}  // namespace eng
