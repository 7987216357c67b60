#pragma once
// How a share ended.
#include <string>

namespace Quorrel::Extensions::Social {

enum class ShareResult {
    Success = 0,
    Cancelled = 1,
    SourceFileError = 2,
    ServerPostError = 3,
    ServerResponseError = 4,
    InvalidProvider = 5,
    LogInError = 6
};

// The member's name ("Cancelled"); the number for a value outside the list.
std::string ShareResultName(ShareResult result);

}  // namespace Quorrel::Extensions::Social
