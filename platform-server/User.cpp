/*
 * Binds the user record's fields to JSON keys spelled like the members, so changing a key string
 * here changes the data format.
 */
#include "platform-server/User.h"

#include "engine/Json/Json.h"

namespace Stagehold {

void User::describe(eng::json::Members<User>& m) {
    m.member("created_on", &User::created_on)
        .member("email", &User::email)
        .member("emailVerified", &User::emailVerified)
        .member("id", &User::id)
        .member("maintenance", &User::maintenance)
        .member("updated_on", &User::updated_on)
        .member("username", &User::username)
        .member("display_picture", &User::display_picture);
}

}  // namespace Stagehold
