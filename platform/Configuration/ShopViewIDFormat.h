/*
 * Ties one regular expression to one item type, so that a list of these can map ids to types. The
 * matching itself happens outside this class, which stores the pair and names it for the JSON
 * side.
 */
#pragma once
// One shop pack-id pattern and the kind of entry it classifies.
#include <memory>
#include <string>
#include <vector>

#include "engine/Json/Binder.h"
#include "engine/Json/Members.h"
#include "extensions/Extensions/SerializableRegex.h"
#include "platform/Enumerations/ShopViewItemTypes.h"

namespace VerrinGamePlatform::Configuration {

class ShopViewIDFormat {
public:
    Enumerations::ShopViewItemTypes Type() const { return _type; }
    void SetType(Enumerations::ShopViewItemTypes value) { _type = value; }
    const Extensions::SerializableRegex& Regex() const { return _regex; }
    void SetRegex(Extensions::SerializableRegex value) { _regex = std::move(value); }

    template <class = void>
    static void describe(eng::json::Members<ShopViewIDFormat>& m) {
        m.member("_type", &ShopViewIDFormat::_type).member("_regex", &ShopViewIDFormat::_regex);
    }

private:
    // The braces value-initialise the enum to 0, whichever enumerator that is, instead of leaving
    // it indeterminate.
    Enumerations::ShopViewItemTypes _type{};
    Extensions::SerializableRegex _regex{};
};

}  // namespace VerrinGamePlatform::Configuration
