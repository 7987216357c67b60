#pragma once
// The error codes of the newer REST services (purchase confirmation), beside Constants::errors.
namespace Stagehold {

enum class QuorrelResponseCodes : int {
    ERROR_GAME_IN_MAINTENANCE = 101,
    ERROR_USER_MAINTENANCE = 102,
    ERROR_RELOAD = 103,
    ERROR_USERGAME_MAINTENANCE = 104,
    ERROR_BANK_PARAMS_NOT_FOUND = 800,
    ERROR_BANK_TRANS_NOT_FOUND = 801,
    ERROR_BANK_TRANS_ALREADY_CONSUMED = 802,
    ERROR_BANK_TRANS_CONFIRM_FAILED = 803,
    ERROR_BANK_TRANS_ALREADY_CLAIMED = 804,
};

}  // namespace Stagehold
