/*
 * Keeps the player's flags, counters, daily calendar and visitor state in one saved bucket. The
 * opt-in member list decides what is stored, and Clear() brings everything but the debug flag back
 * to a start value. A new member has to be added to both, or it is not saved or outlives a reset.
 */
#pragma once
// "userData": user flags, calendar and counters; opt-in. "EnableDebug" is written only when set.
// "calendarData" maps a month ("MMyyyy") to one character per day, '1' for a claimed daily reward.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Groundwell/Data/DataBucketBase.h"
#include "engine/Collections/FlatMap.h"
#include "engine/Json/Binder.h"
#include "engine/Json/Members.h"
#include "platform/Enumerations/QuorrelGame.h"

namespace VerrinGamePlatform::Data {

class UserBucket : public Quorrel::Groundwell::Data::DataBucketBase {
public:
    eng::FlatMap<std::string, std::string> shelfNotifications;
    // The place in the text is the day: "101" marks the first and third days as claimed. Check the
    // length before reading a day.
    eng::FlatMap<std::string, std::string> calendarData;
    eng::FlatMap<std::string, std::int32_t> spawnWispInfo;
    // Keyed by the enum in memory but by its name in the save, so renaming an enum member changes
    // the stored key.
    eng::FlatMap<Enumerations::QuorrelGame, std::int32_t> shelfRewards;
    eng::FlatMap<std::string, std::int32_t> randomCounters;
    bool hasOpenedShop = false;
    std::optional<std::string> lastSeenSupportMessageID;
    bool hasEverOpenedSocial = false;
    bool hasSpentHC = false;
    std::int32_t beetleBankSavings = 0;
    std::int32_t numSessions = 0;
    std::optional<std::string> userSource;
    std::int64_t visitorArriveTime = 0;
    std::optional<std::string> visitorID;

    bool EnableDebug() const { return _enableDebug; }

    // "EnableDebug" is kept.
    void Clear() override {
        shelfNotifications.clear();
        calendarData.clear();
        spawnWispInfo.clear();
        shelfRewards.clear();
        randomCounters.clear();
        userSource.reset();
        lastSeenSupportMessageID.reset();
        // Left present but empty, unlike the two optionals above, which go back to no value. After
        // Clear() a has_value() test on visitorID is still true, so test for empty text as well.
        visitorID = std::string();
        beetleBankSavings = 0;
        numSessions = 0;
        visitorArriveTime = 0;
        hasOpenedShop = false;
        hasEverOpenedSocial = false;
        hasSpentHC = false;
    }

    template <class = void>
    static void describe(eng::json::Members<UserBucket>& m) {
        using R = UserBucket;
        using eng::json::MemberFlags;
        // Each member passes this flag because the record is opt-in.
        const auto in = MemberFlags::Include;
        m.options(eng::json::RecordOptions::OptIn)
            .member("shelfNotifications", &R::shelfNotifications, in)
            .member("calendarData", &R::calendarData, in)
            .member("spawnWispInfo", &R::spawnWispInfo, in)
            .member("shelfRewards", &R::shelfRewards, in | MemberFlags::EnumName)
            .member("randomCounters", &R::randomCounters, in)
            .member("hasOpenedShop", &R::hasOpenedShop, in)
            .member("lastSeenSupportMessageID", &R::lastSeenSupportMessageID, in)
            .member("hasEverOpenedSocial", &R::hasEverOpenedSocial, in)
            .member("hasSpentHC", &R::hasSpentHC, in)
            .member("beetleBankSavings", &R::beetleBankSavings, in)
            .member("numSessions", &R::numSessions, in)
            .member("userSource", &R::userSource, in)
            .member("visitorArriveTime", &R::visitorArriveTime, in)
            .member("visitorID", &R::visitorID, in)
            .member("EnableDebug", &R::_enableDebug, in | MemberFlags::OmitDefault);
    }

private:
    // Has a getter but no setter; a read through describe(), which as a member can reach it, is
    // what turns it on.
    bool _enableDebug = false;
};

}  // namespace VerrinGamePlatform::Data
