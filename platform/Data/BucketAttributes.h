#pragma once
// Session, rating-prompt and notification-prompt values of the player; nulls omitted.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Json/Binder.h"
#include "engine/Json/Members.h"

namespace VerrinGamePlatform::Data {

class BucketAttributes {
public:
    std::optional<std::int32_t> ssnNum;
    std::optional<bool> appRated;
    std::optional<std::int32_t> ssnTime;
    std::optional<std::int32_t> totalTime;
    std::optional<std::int64_t> lastRatingPromptTimestamp;
    std::optional<std::int32_t> totalRatingPrompts;
    std::optional<bool> notificationDialogShown;
    std::optional<std::int64_t> lastNotificationPromptTimestamp;
    std::optional<std::int32_t> totalNotificationPrompts;
    std::optional<std::int32_t> migrationGlowbugPayout;
    // The decorations a move from the older client owes, kept with the save that owes them until the
    // game start grants them in the same save: the migration's own, and the extra ones of an upgrade.
    std::optional<bool> migrationDecorsPending;
    std::optional<bool> extraDecorsPending;

    void Clear() {
        *this = BucketAttributes{};
        notificationDialogShown = false;
    }

    template <class = void>
    static void describe(eng::json::Members<BucketAttributes>& m) {
        using R = BucketAttributes;
        m.options(eng::json::RecordOptions::OmitNulls)
            .member("ssnNum", &R::ssnNum)
            .member("appRated", &R::appRated)
            .member("ssnTime", &R::ssnTime)
            .member("totalTime", &R::totalTime)
            .member("lastRatingPromptTimestamp", &R::lastRatingPromptTimestamp)
            .member("totalRatingPrompts", &R::totalRatingPrompts)
            .member("notificationDialogShown", &R::notificationDialogShown)
            .member("lastNotificationPromptTimestamp", &R::lastNotificationPromptTimestamp)
            .member("totalNotificationPrompts", &R::totalNotificationPrompts)
            .member("migrationGlowbugPayout", &R::migrationGlowbugPayout)
            .member("migrationDecorsPending", &R::migrationDecorsPending)
            .member("extraDecorsPending", &R::extraDecorsPending);
    }
};

}  // namespace VerrinGamePlatform::Data
