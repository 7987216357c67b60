#pragma once
// Makes the record of one asset from its file's text, by catalogue type: text assets keep the text; fonts,
// style sheets and the kinds whose readers the engine adds (textures, sprites, atlases: their records live in
// engine/Sprites) are read as their records. Used by the asset database and by packaged-resource loads.
#include <memory>
#include <string>
#include <string_view>

#include "engine/Content/Asset.h"
#include "engine/Content/AssetType.h"

namespace eng {

class AssetReader {
public:
    // Makes the record from the text, or gives null with the reason in outError.
    using ReadFunction = std::shared_ptr<Asset> (*)(const std::string& name, std::string_view text,
                                                    std::string& outError);

    // The current engine reads assets of the type with this function from now on.
    static void setReader(AssetType type, ReadFunction reader);

    // Null, with the reason in outError, when the text is not a record of the type or the type cannot be
    // read from a file yet.
    static std::shared_ptr<Asset> read(const std::string& name, AssetType type, std::string text,
                                       std::string& outError);
};

}  // namespace eng
