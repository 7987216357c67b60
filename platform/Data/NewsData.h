/*
 * Keeps the player's news state as optional fields that PlayerBucket saves under "newsData". A
 * default-made object has no values, which is also how PlayerBucket::Clear resets it.
 */
#pragma once
// The news the player has read and the news rewards claimed; nulls omitted.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Json/Binder.h"
#include "engine/Json/Members.h"

namespace VerrinGamePlatform::Data {

class NewsData {
public:
    std::optional<std::string> lastNewsItemRead;
    std::optional<std::string> SecondLastNewsItemRead;
    // No value and an empty list are different states: only the first is a null, so check for a
    // value before reading the list.
    std::optional<std::vector<std::string>> claimedRewardIDs;

    template <class = void>
    static void describe(eng::json::Members<NewsData>& m) {
        using R = NewsData;
        m.options(eng::json::RecordOptions::OmitNulls)
            .member("lastNewsItemRead", &R::lastNewsItemRead)
            .member("SecondLastNewsItemRead", &R::SecondLastNewsItemRead)
            .member("claimedRewardIDs", &R::claimedRewardIDs);
    }
};

}  // namespace VerrinGamePlatform::Data
