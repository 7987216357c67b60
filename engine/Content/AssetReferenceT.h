#pragma once
// An asset reference to an asset of type T.
#include <memory>
#include <string>

#include "engine/Content/AssetReference.h"

namespace eng {

template <class T>
class AssetReferenceT : public AssetReference {
public:
    AssetReferenceT() = default;
    explicit AssetReferenceT(std::string key) : AssetReference(std::move(key)) {}

    AsyncHandle<T> loadAssetAsync() { return AssetReference::loadAssetAsync<T>(); }
    std::shared_ptr<T> asset() const { return std::dynamic_pointer_cast<T>(AssetReference::asset()); }
};

}  // namespace eng
