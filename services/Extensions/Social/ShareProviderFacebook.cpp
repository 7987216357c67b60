/*
 * Refuses a share by answering its callback within the call.
 */
#include "services/Extensions/Social/ShareProviderFacebook.h"

#include <utility>

namespace Quorrel::Extensions::Social {

bool ShareProviderFacebook::ShareLocalImage(const std::string&, const std::string&, const std::string&,
                                            const std::string&, ResultCallback result) {
    // Stored first because TriggerResultCallback reads the member. It stays set afterwards, so
    // triggering again would call the same callback again.
    _resultCallback = std::move(result);
    TriggerResultCallback(ShareResult::InvalidProvider, "Facebook not supported");
    return false;
}

void ShareProviderFacebook::TriggerResultCallback(ShareResult result, const std::string& message) const {
    if (_resultCallback) _resultCallback(result, message);
}

}  // namespace Quorrel::Extensions::Social
