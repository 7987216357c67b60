#pragma once
// The one entry of the sharing extension: posts a local image with a message and a hashtag to a social
// platform and tells the outcome through the callback. Facebook and Twitter each get a provider made for
// the call; neither is logged in for sharing in this build, so every share ends at once with
// LogInError and nothing is posted. The other platforms are not implemented (InvalidProvider). No
// screen of the game calls it. Main thread only.
#include <string>

#include "services/Extensions/Social/IShareProvider.h"
#include "services/Extensions/Social/SharePlatform.h"

namespace Quorrel::Extensions::Social {

class ShareProvider {
public:
    // True when a post was started.
    static bool ShareLocalImage(SharePlatform targetPlatform, const std::string& filePath,
                                const std::string& fileDisplayName, const std::string& message,
                                const std::string& hashTag,
                                const IShareProvider::ResultCallback& resultCallback);
    // Calls the callback, when there is one.
    static void TriggerCallback(ShareResult shareResult, const std::string& message,
                                const IShareProvider::ResultCallback& resultCallback);
};

}  // namespace Quorrel::Extensions::Social
