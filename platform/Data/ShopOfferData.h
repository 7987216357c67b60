/*
 * Describes a single offer by its ids, timing, display key and viewed flag, and binds them to
 * JSON.
 */
#pragma once
// A pop-up shop offer; nulls written.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Json/Binder.h"
#include "engine/Json/Members.h"

namespace VerrinGamePlatform::Data {

class ShopOfferData {
public:
    std::optional<std::string> id;
    std::optional<std::string> packID;
    std::int64_t startTime = 0;
    std::int64_t duration = 0;
    std::optional<std::string> displayKey;
    bool viewed = false;

    // Assigns a default value in place, so the object keeps its address. ShopOfferBucket::Clear
    // depends on this to blank an offer that others may still hold through a shared_ptr.
    void Clear() { *this = ShopOfferData{}; }

    template <class = void>
    static void describe(eng::json::Members<ShopOfferData>& m) {
        using R = ShopOfferData;
        m.member("id", &R::id)
            .member("packID", &R::packID)
            .member("startTime", &R::startTime)
            .member("duration", &R::duration)
            .member("displayKey", &R::displayKey)
            .member("viewed", &R::viewed);
    }
};

}  // namespace VerrinGamePlatform::Data
