#pragma once
// Synchronous loads of packaged resources (content/resources) by path, as records of a kind: a text
// asset, a font or a style sheet. The record is named after the last part of the path. Nothing is cached:
// each load reads the file again and hands the caller its own record.
#include <memory>
#include <string>
#include <string_view>

#include "engine/Content/Asset.h"
#include "engine/Content/AssetType.h"

namespace eng {

class PackagedResources {
public:
    // Null when the resource is missing or is not a record of T (the reason is logged as a warning).
    template <class T>
    static std::shared_ptr<T> load(std::string_view path) {
        static_assert(assetTypeOf<T>().has_value(), "T names its catalogue type");
        return std::dynamic_pointer_cast<T>(load(path, *assetTypeOf<T>()));
    }

    static std::shared_ptr<Asset> load(std::string_view path, AssetType type);
};

}  // namespace eng
