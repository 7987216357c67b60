#pragma once
#include <string_view>

namespace Quorrel::Groundwell::DLC {

// Whether a name taken from downloaded data may be used as a file name in the data folder and as part
// of a download address: not empty, not ".", only ASCII letters, digits, '_', '-' and '.', and no "..".
bool IsSafeDataFileName(std::string_view name);

}  // namespace Quorrel::Groundwell::DLC
