#pragma once
// One social platform's way of posting a local image with a message and a hashtag. The result callback
// hears how the share ended; true from ShareLocalImage means the post was started.
#include <functional>
#include <string>

#include "services/Extensions/Social/ShareResult.h"

namespace Quorrel::Extensions::Social {

class IShareProvider {
public:
    using ResultCallback = std::function<void(ShareResult, const std::string& message)>;
    virtual ~IShareProvider() = default;

    virtual bool ShareLocalImage(const std::string& filePath, const std::string& fileDisplayName,
                                 const std::string& message, const std::string& hashTag,
                                 ResultCallback result) = 0;
    virtual bool IsLoggedInForShare() const = 0;
};

}  // namespace Quorrel::Extensions::Social
