#pragma once
// The Facebook provider of this build: never logged in for sharing and not supported, so a share through
// it ends at once with a result and posts nothing.
#include <memory>
#include <string>

#include "services/Extensions/Social/IShareProvider.h"

namespace Quorrel::Extensions::Social {

class ShareProviderFacebook : public IShareProvider {
public:
    // What injection makes it with.
    struct Factory {
        std::unique_ptr<ShareProviderFacebook> Create() const {
            return std::make_unique<ShareProviderFacebook>();
        }
    };

    bool ShareLocalImage(const std::string& filePath, const std::string& fileDisplayName,
                         const std::string& message, const std::string& hashTag,
                         ResultCallback result) override;
    bool IsLoggedInForShare() const override { return false; }
    bool IsSupported() const { return false; }
    // Calls the stored callback, when there is one.
    void TriggerResultCallback(ShareResult result, const std::string& message) const;

private:
    ResultCallback _resultCallback;
};

}  // namespace Quorrel::Extensions::Social
