#pragma once
// The platforms a local image may be shared to.
#include <string>

namespace Quorrel::Extensions::Social {

enum class SharePlatform { Facebook = 0, Twitter = 1, Instagram = 2, Native = 3 };

// The member's name ("Native"); the number for a value outside the list.
std::string SharePlatformName(SharePlatform platform);

}  // namespace Quorrel::Extensions::Social
