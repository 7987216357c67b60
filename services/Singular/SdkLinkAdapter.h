#pragma once
// What the attribution controller registers with the service as its link handler: it turns each link the
// service resolves into a DeepLinkPayload for the game's callback. Main thread only.
#include <functional>
#include <utility>

#include "services/Singular/DeepLinkPayload.h"

namespace eng {
struct AttributionLink;
}

namespace Quorrel::Singular {

class SdkLinkAdapter {
public:
    using Callback = std::function<void(const DeepLinkPayload&)>;

    explicit SdkLinkAdapter(Callback callback) : _cb(std::move(callback)) {}
    void OnLinkResolved(const eng::AttributionLink& link) const;

private:
    Callback _cb;
};

}  // namespace Quorrel::Singular
