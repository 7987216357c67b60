/*
 * Binds the account fields to JSON keys of the same names. Both tokens and the expiry time are
 * among them, so they are part of the record's JSON form and come back when it is read.
 */
#include "platform-server/UserAccountStruct.h"

#include "engine/Json/Json.h"

namespace Stagehold {

void UserAccountStruct::describe(eng::json::Members<UserAccountStruct>& m) {
    m.member("user_id", &UserAccountStruct::user_id)
        .member("account_type", &UserAccountStruct::account_type)
        .member("account_id", &UserAccountStruct::account_id)
        .member("username", &UserAccountStruct::username)
        .member("email", &UserAccountStruct::email)
        .member("display_picture", &UserAccountStruct::display_picture)
        .member("token_type", &UserAccountStruct::token_type)
        .member("access_token", &UserAccountStruct::access_token)
        .member("refresh_token", &UserAccountStruct::refresh_token)
        .member("token_expire_time", &UserAccountStruct::token_expire_time);
}

}  // namespace Stagehold
