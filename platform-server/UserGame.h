#pragma once
// The server's record of the player's game with its save sequence number. Typed by the game's public
// data; AsGeneric() gives the same record over the generic view, sharing the public-data object.
// "public" is a C++ keyword, so the member is public_ (JSON key "public"). Written as JSON, the fields
// come in declaration order, then the read-only Level and Name; reading ignores those two.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/Json/Members.h"
#include "platform-server/IServerPublicData.h"

namespace Stagehold {

template <class TPublicData>
class UserGame {
public:
    std::uint32_t created_on = 0;
    // The user-game id; 0 is not a valid id for saving.
    std::uint32_t id = 0;
    bool maintenance = false;
    std::shared_ptr<TPublicData> public_;
    bool reset = false;
    std::string sponsor_parent_id;
    std::uint32_t updated_on = 0;
    bool gdpr_acceptance = false;
    std::uint32_t save_seq = 0;
    // The attempt number of the current upload (set by the save command).
    std::int32_t attempt_times = 0;
    bool allow_data_sharing = false;

    std::uint32_t Level() const {
        return public_ ? static_cast<const IServerPublicData&>(*public_).GetLevel() : 0;
    }
    std::string Name() const {
        return public_ ? static_cast<const IServerPublicData&>(*public_).GetName() : std::string();
    }

    UserGame<IServerPublicData> AsGeneric() const {
        UserGame<IServerPublicData> generic;
        generic.created_on = created_on;
        generic.id = id;
        generic.maintenance = maintenance;
        generic.public_ = public_;
        generic.reset = reset;
        generic.sponsor_parent_id = sponsor_parent_id;
        generic.updated_on = updated_on;
        generic.gdpr_acceptance = gdpr_acceptance;
        generic.save_seq = save_seq;
        generic.attempt_times = attempt_times;
        generic.allow_data_sharing = allow_data_sharing;
        return generic;
    }

    // Only the typed record is read and written; the generic view has no JSON form.
    template <class = void>
    static void describe(eng::json::Members<UserGame>& m) {
        m.member("created_on", &UserGame::created_on)
            .member("id", &UserGame::id)
            .member("maintenance", &UserGame::maintenance)
            .member("public", &UserGame::public_)
            .member("reset", &UserGame::reset)
            .member("sponsor_parent_id", &UserGame::sponsor_parent_id)
            .member("updated_on", &UserGame::updated_on)
            .member("gdpr_acceptance", &UserGame::gdpr_acceptance)
            .member("save_seq", &UserGame::save_seq)
            .member("attempt_times", &UserGame::attempt_times)
            .member("allow_data_sharing", &UserGame::allow_data_sharing)
            .property("Level", [](const UserGame& g) { return g.Level(); })
            .property("Name", [](const UserGame& g) { return g.Name(); });
    }
};

}  // namespace Stagehold
