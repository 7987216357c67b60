/*
 * Turns a share platform into text, as used in the message for a platform that has no provider.
 */
#include "services/Extensions/Social/SharePlatform.h"

namespace Quorrel::Extensions::Social {

std::string SharePlatformName(SharePlatform platform) {
    switch (platform) {
        case SharePlatform::Facebook:
            return "Facebook";
        case SharePlatform::Twitter:
            return "Twitter";
        case SharePlatform::Instagram:
            return "Instagram";
        case SharePlatform::Native:
            return "Native";
    }
    // Reached only by a value outside the enum, so 7 gives "7".
    return std::to_string(static_cast<int>(platform));
}

}  // namespace Quorrel::Extensions::Social
