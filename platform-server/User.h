/*
 * Holds the user record as plain fields that start at zero, false or empty until filled.
 */
#pragma once
// The server's user record.
#include <cstdint>
#include <string>

#include "engine/Json/Fwd.h"

namespace Stagehold {

class User {
public:
    std::uint32_t created_on = 0;
    std::string email;
    bool emailVerified = false;
    std::string id;
    bool maintenance = false;
    std::uint32_t updated_on = 0;
    std::string username;
    std::string display_picture;

    static void describe(eng::json::Members<User>& m);
};

}  // namespace Stagehold
