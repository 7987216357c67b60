#pragma once
// The server client's static front over the injected ServerConstants. Nothing can be read before the
// foundation bootstrap has injected the game's asset; reading earlier throws std::logic_error. The
// injected reference and Force_Error_Code belong to the current engine: a new engine starts with none
// injected and no forced error. The asset is not owned; it must outlive the reads (the container that
// binds it does).
#include <string>

namespace Stagehold {

class ServerConstants;

class Constants {
public:
    static constexpr bool ENCRYPT_CACHE = true;
    static constexpr int MIN_OFFLINE_TIME = 15;
    // A server error code to force on the next calls; -1: none. Needs an engine.
    static int& Force_Error_Code();

    static void InjectServerConstantsOfGame(ServerConstants* serverConstants);
    static ServerConstants* Injected();

    static const std::string& APINAME();
    static const std::string& OAUTH_CLIENT_ID();
    static const std::string& OAUTH_CLIENT_SECRET();
    static const std::string& LOCAL_SAVE_FILE_NAME();
    static const std::string& PRODUCTION_SERVER_URL();
    static const std::string& STAGING_SERVER_URL();
    static const std::string& PRIVACY_POLICY_LINK();
    static bool DEBUG_LOGIN();
    static const std::string& LINKTREE_URL();
    static const std::string& COMMUNITY_URL();
    static const std::string& FB_PAGE_URL();
    static const std::string& TIKTOK_PAGE_URL();
    static const std::string& INSTA_PAGE_URL();
    static bool CREATE_BACKUP_SAVES();
    static bool USE_GLOBAL_NEWS();

private:
    static const ServerConstants& asset();
};

}  // namespace Stagehold
