#pragma once
// One friend of the player: user id, public profile and display details.
#include <memory>
#include <string>

#include "engine/Json/Members.h"
#include "platform-server/IServerPublicData.h"

namespace Stagehold {

template <class TPublicData>
class FriendData {
public:
    std::string id;
    std::shared_ptr<TPublicData> public_;
    std::string display_name;
    std::string display_picture;

    template <class = void>
    static void describe(eng::json::Members<FriendData>& m) {
        m.member("id", &FriendData::id)
            .member("public", &FriendData::public_)
            .member("display_name", &FriendData::display_name)
            .member("display_picture", &FriendData::display_picture);
    }
};

}  // namespace Stagehold
