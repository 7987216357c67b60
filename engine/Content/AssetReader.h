#pragma once
// Makes the record of one asset from its file's text, by catalogue type: text assets keep the text; fonts
// and style sheets are read as their records. Used by the asset database and by packaged-resource loads.
#include <memory>
#include <string>

#include "engine/Content/Asset.h"
#include "engine/Content/AssetType.h"

namespace eng {

class AssetReader {
public:
    // Null, with the reason in outError, when the text is not a record of the type or the type cannot be
    // read from a file yet.
    static std::shared_ptr<Asset> read(const std::string& name, AssetType type, std::string text,
                                       std::string& outError);
};

}  // namespace eng
