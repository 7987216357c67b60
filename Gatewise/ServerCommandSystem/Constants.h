#pragma once
// The retry policy of server commands: how many attempts run without the player, how many more after
// the player confirms, the pause before a silent retry, the codes that need a restart of the game and
// the offline codes.
#include <array>
#include <cstdint>

namespace Stagehold::ServerCommands {

class Constants {
public:
    static constexpr std::int32_t N_SILENT_RETRIES = 5;
    static constexpr std::int32_t N_NOISY_RETRIES = 3;
    static constexpr std::int32_t SILENT_RETRY_DELAY_MS = 100;
    // ERROR_SESSION_REGAINED, ERROR_GAME_SETTINGS_NOT_FOUND, ERROR_GAME_IN_MAINTENANCE,
    // ERROR_USER_MAINTENANCE, ERROR_RELOAD, ERROR_USERGAME_MAINTENANCE, ERROR_SAVING_CERT,
    // ERROR_LOADING_CERT, ERROR_FACEBOOK_LOGIN_FAILED.
    static constexpr std::array<std::int32_t, 9> ERRORS_REQUIRING_RESTART{1, 3, 23, 24, 25, 30, 26, 27, 33};
    // OFFLINE_ERROR, OFFLINE_NOPE, OFFLINE_OK.
    static constexpr std::array<std::int32_t, 3> OFFLINE_ERRORS{42, 43, 41};
};

}  // namespace Stagehold::ServerCommands
