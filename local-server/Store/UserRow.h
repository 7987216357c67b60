#pragma once
// A player as the store keeps them: the account, its user game (id = user id) and the saved buckets.
#include <cstdint>
#include <string>

namespace glissom::server {

struct UserRow {
    std::int64_t id = 0;
    std::int64_t createdOn = 0;
    std::int64_t updatedOn = 0;
    std::string email;
    std::string username;
    std::string displayName;
    std::string displayPicture;
    std::int64_t saveSeq = 0;
    std::int64_t attemptTimes = 0;
    bool gdprAcceptance = false;
    bool allowDataSharing = false;
    std::string publicJson;  // the user game's "public" object as JSON text; empty for none
    std::string bucketJson;  // the saved game data as JSON text; empty before the first save
};

}  // namespace glissom::server
