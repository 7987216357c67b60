/*
 * Keeps the details of a share and returns false without calling the callback.
 */
#include "services/Extensions/Social/ShareProviderTwitter.h"

#include <utility>

namespace Quorrel::Extensions::Social {

bool ShareProviderTwitter::ShareLocalImage(const std::string& filePath, const std::string&,
                                           const std::string& message, const std::string& hashTag,
                                           ResultCallback result) {
    // The callback runs only through TriggerResultCallback. Another share on the same object
    // overwrites all four members, and the display name is not kept.
    _resultCallback = std::move(result);
    _shareImagePath = filePath;
    _message = message;
    _hashTag = hashTag;
    return false;
}

void ShareProviderTwitter::TriggerResultCallback(ShareResult result, const std::string& message) const {
    if (_resultCallback) _resultCallback(result, message);
}

}  // namespace Quorrel::Extensions::Social
