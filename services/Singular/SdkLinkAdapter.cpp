/*
 * Copies a resolved link's fields into a payload and passes it to the callback, if one is set.
 */
#include "services/Singular/SdkLinkAdapter.h"

#include "engine/Attribution/AttributionService.h"

namespace Quorrel::Singular {

void SdkLinkAdapter::OnLinkResolved(const eng::AttributionLink& link) const {
    if (!_cb) return;
    _cb(DeepLinkPayload{link.link, link.passthrough, link.deferred, link.urlParameters});
}

}  // namespace Quorrel::Singular
