#pragma once
// The account part of the local account record and of the server's account lists (account_type:
// a value of the account kinds).
#include <cstdint>
#include <string>

#include "engine/Json/Fwd.h"

namespace Stagehold {

class UserAccountStruct {
public:
    std::string user_id;
    std::int32_t account_type = 0;
    std::string account_id;
    std::string username;
    std::string email;
    std::string display_picture;
    std::string token_type;
    std::string access_token;
    std::string refresh_token;
    std::int64_t token_expire_time = 0;

    static void describe(eng::json::Members<UserAccountStruct>& m);
};

}  // namespace Stagehold
