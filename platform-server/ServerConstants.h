#pragma once
// The server client's per-game settings, packaged with the game. One instance is bound by the foundation
// installer (GroundwellGlobalInstaller); Constants reads it.
#include <map>
#include <string>

#include "engine/Json/Fwd.h"

namespace Stagehold {

class ServerConstants {
public:
    std::string APINAME;
    std::string PRODUCTION_SERVER_URL;
    std::string STAGING_SERVER_URL;
    std::string OAUTH_CLIENT_ID = "corvane-staging";
    // Comes from the packaged settings; never written in code.
    std::string OAUTH_CLIENT_SECRET;
    std::string PRIVACY_POLICY_LINK;
    std::string FB_PAGE_URL;
    std::string TIKTOK_PAGE_URL;
    std::string INSTA_PAGE_URL;
    std::string LINKTREE_URL;
    std::string COMMUNITY_URL;
    bool DEBUG_LOGIN = false;
    bool CREATE_BACKUP_SAVES = false;
    bool USE_GLOBAL_NEWS = false;
    std::string LOCAL_SAVE_FILE_NAME = "localSaveData.json";
    bool SendNonExceptionErrorsToServer = true;
    bool SendErrorsInEditorToServer = true;
    // The 16-character AES-128 key and IV of the response cache files. Settings, so a build can give
    // its own; a change makes the older cache files unreadable (they are deleted on read).
    std::string CACHE_AES_KEY = "Glissom#Cache#K1";
    std::string CACHE_AES_IV = "Glissom#Cache#V1";

    // The library's run-time switches. They belong to the current engine (which must exist), so each
    // engine starts from these defaults. Main thread only.
    // The application's private data folder, prefix of every cache file name; "" until set.
    static std::string& cachedDataPath();
    // Every JSON read error met since start, as keys; empty at start.
    static std::map<std::string, bool>& deserialisationErrors();
    static bool& FORCE_LOAD_LOCAL();    // false at start
    static bool& MULTITHREAD_SAVING();  // false at start

    static void describe(eng::json::Members<ServerConstants>& m);
};

}  // namespace Stagehold
