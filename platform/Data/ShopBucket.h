/*
 * Maps pack ids to their purchase records and keeps a shop version beside them, both saved as
 * JSON.
 */
#pragma once
// "ShopData": shop purchases by pack id; opt-in.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Groundwell/Data/DataBucketBase.h"
#include "engine/Collections/FlatMap.h"
#include "engine/Json/Binder.h"
#include "engine/Json/Members.h"
#include "platform/Data/ShopBucketItemDatum.h"

namespace VerrinGamePlatform::Data {

class ShopBucket : public Quorrel::Groundwell::Data::DataBucketBase {
public:
    // Holds the records by value, so clearing the map destroys them.
    eng::FlatMap<std::string, ShopBucketItemDatum> itemDataDict;
    std::int32_t shopVersion = 0;

    // "shopVersion" is kept.
    void Clear() override { itemDataDict.clear(); }

    template <class = void>
    static void describe(eng::json::Members<ShopBucket>& m) {
        // An opt-in record binds just the members that carry this flag; a new member listed
        // without it would stay out of the saved data.
        const auto in = eng::json::MemberFlags::Include;
        m.options(eng::json::RecordOptions::OptIn)
            .member("itemDataDict", &ShopBucket::itemDataDict, in)
            .member("shopVersion", &ShopBucket::shopVersion, in);
    }
};

}  // namespace VerrinGamePlatform::Data
