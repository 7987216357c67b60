#pragma once
#include <string>
#include <vector>

#include "build-settings/CustomCommandLineAction.h"

namespace Quorrel::Forgewright {

// Builds the game under another bundle id and name, copying the listed files.
class CustomCommandLineAlternateBundleID : public CustomCommandLineAction {
public:
    struct FileCopyPair {
        std::string SourcePath;
        std::string DestinationPath;
    };

    explicit CustomCommandLineAlternateBundleID(std::string name)
        : CustomCommandLineAction(std::move(name)) {}

    std::string alternateBundleID = "com.pellumbra.gamename.b";
    std::string alternateName = "Game Name B";
    std::vector<FileCopyPair> FilesToCopy;
};

}  // namespace Quorrel::Forgewright
