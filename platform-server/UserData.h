#pragma once
// The local account record's content and one entry of a recovery answer: the account, the user and
// the user game.
#include "platform-server/User.h"
#include "platform-server/UserAccountStruct.h"
#include "platform-server/UserGame.h"

namespace Stagehold {

template <class TPublicData>
class UserData {
public:
    UserAccountStruct userAccount;
    User user;
    UserGame<TPublicData> userGame;

    UserData<IServerPublicData> AsGeneric() const {
        UserData<IServerPublicData> generic;
        generic.userAccount = userAccount;
        generic.user = user;
        generic.userGame = userGame.AsGeneric();
        return generic;
    }

    template <class = void>
    static void describe(eng::json::Members<UserData>& m) {
        m.member("userAccount", &UserData::userAccount)
            .member("user", &UserData::user)
            .member("userGame", &UserData::userGame);
    }
};

}  // namespace Stagehold
