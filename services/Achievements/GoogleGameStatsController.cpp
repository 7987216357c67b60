/*
 * Turns a player event into the games service's own form and hands it over while the player is
 * signed in. Progress updates are built as ordinary events and take the same path. Conversion is
 * all or nothing: one refused property throws, and RecordEvent turns that into a logged warning
 * and false.
 */
#include "services/Achievements/GoogleGameStatsController.h"

#include <exception>
#include <stdexcept>
#include <type_traits>

#include "engine/GamesService/GamesService.h"
#include "engine/Logging/Log.h"
#include "services/Achievements/PlatformSocialInitializer.h"

namespace Quorrel::Achievements {

namespace {

// The cases follow the order of the alternatives in GoogleGameStatsEvent::Value, so a change to
// that variant must be matched here. The names serve only the error text.
const char* KindName(const GoogleGameStatsEvent::Value& value) {
    switch (value.index()) {
        case 0: return "null";
        case 1: return "Int32";
        case 2: return "Int64";
        case 3: return "Single";
        case 4: return "Double";
        case 5: return "String";
        case 6: return "Boolean";
        default: return "List<String>";
    }
}

eng::GamesServiceEvent BuildEvent(const GoogleGameStatsEvent& gameStatsEvent) {
    eng::GamesServiceEvent built{gameStatsEvent.EventName, {}};
    for (const auto& [key, value] : gameStatsEvent.Properties) {
        std::visit(
            [&built, &key, &value](const auto& held) {
                using T = std::decay_t<decltype(held)>;
                // Single reals are widened, so the service gets both real kinds as double.
                if constexpr (std::is_same_v<T, float>) {
                    built.properties.emplace_back(key, static_cast<double>(held));
                } else if constexpr (std::is_same_v<T, std::int32_t> || std::is_same_v<T, std::int64_t> ||
                                     std::is_same_v<T, double> || std::is_same_v<T, std::string> ||
                                     std::is_same_v<T, bool>) {
                    built.properties.emplace_back(key, held);
                } else {
                    // Reached by std::monostate and the list of texts. The throw drops the whole
                    // event, including properties already converted.
                    throw std::invalid_argument("Unsupported Game Stats property type for '" + key +
                                                "': " + KindName(value));
                }
            },
            value);
    }
    return built;
}

}  // namespace

void GoogleGameStatsController::Init(PlatformSocialInitializer& platformSocialInitializer) {
    // Only the address is kept, so the initializer must outlive its use here.
    _platformSocialInitializer = &platformSocialInitializer;
}

bool GoogleGameStatsController::RecordEvent(const GoogleGameStatsEvent& gameStatsEvent, bool requestUpload) {
    if (_platformSocialInitializer == nullptr || !_platformSocialInitializer->IsAuthenticated()) return false;
    try {
        eng::GamesService& service = eng::gamesService();
        // The event is built inside the try, so a refused property is caught below. A refusal by
        // the service itself returns false without a log line, and no upload is requested.
        if (!service.recordEvent(BuildEvent(gameStatsEvent))) return false;
        if (requestUpload) service.uploadEvents();
        return true;
    } catch (const std::exception& error) {
        eng::logWarning(std::string("[AchievementsManager] Game stats event ") + gameStatsEvent.EventName +
                        " not recorded: " + error.what());
        return false;
    }
}

bool GoogleGameStatsController::RecordProgressUpdate(const Value& currentProgress,
                                                     const Properties* additionalProperties, bool requestUpload) {
    GoogleGameStatsEvent event{ProgressUpdateEventName, {}};
    // Works on a copy, so the caller's map is left unchanged. A null pointer means no extra
    // properties.
    if (additionalProperties != nullptr) event.Properties = *additionalProperties;
    // Written after the copy so that it wins: an extra "currentProgress" of 3 with a current value
    // of 7 is sent as 7.
    event.Properties[CurrentProgressPropertyName] = currentProgress;
    return RecordEvent(event, requestUpload);
}

}  // namespace Quorrel::Achievements
