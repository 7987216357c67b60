#pragma once
// The Twitter provider of this build: never logged in for sharing. A share through it keeps the image,
// message, hashtag and callback for a post that this build never makes.
#include <string>

#include "services/Extensions/Social/IShareProvider.h"

namespace Quorrel::Extensions::Social {

class ShareProviderTwitter : public IShareProvider {
public:
    bool ShareLocalImage(const std::string& filePath, const std::string& fileDisplayName,
                         const std::string& message, const std::string& hashTag,
                         ResultCallback result) override;
    bool IsLoggedInForShare() const override { return false; }
    // Calls the stored callback, when there is one.
    void TriggerResultCallback(ShareResult result, const std::string& message) const;

private:
    ResultCallback _resultCallback;
    std::string _shareImagePath;
    std::string _message;
    std::string _hashTag;
};

}  // namespace Quorrel::Extensions::Social
