/*
 * Turns a share result into text, as the share receiver does when it logs what it parsed.
 */
#include "services/Extensions/Social/ShareResult.h"

namespace Quorrel::Extensions::Social {

std::string ShareResultName(ShareResult result) {
    switch (result) {
        case ShareResult::Success:
            return "Success";
        case ShareResult::Cancelled:
            return "Cancelled";
        case ShareResult::SourceFileError:
            return "SourceFileError";
        case ShareResult::ServerPostError:
            return "ServerPostError";
        case ShareResult::ServerResponseError:
            return "ServerResponseError";
        case ShareResult::InvalidProvider:
            return "InvalidProvider";
        case ShareResult::LogInError:
            return "LogInError";
    }
    // Every listed member has returned by now, so this serves values cast from outside the enum: 9
    // gives "9".
    return std::to_string(static_cast<int>(result));
}

}  // namespace Quorrel::Extensions::Social
