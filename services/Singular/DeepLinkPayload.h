#pragma once
// A deep link the attribution service resolved, as the controller hands it to the game's callback: the
// link, its passthrough text, whether it was deferred (it came with the install) and its URL parameters.
#include <map>
#include <string>

namespace Quorrel::Singular {

struct DeepLinkPayload {
    std::string Deeplink;
    std::string Passthrough;
    bool IsDeferred = false;
    std::map<std::string, std::string> UrlParameters;
};

}  // namespace Quorrel::Singular
