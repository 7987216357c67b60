/*
 * Serves two kinds of settings. The run-time switches sit in one struct in the current engine's
 * state, and the static accessors hand out references into it, so assigning through an accessor
 * changes what later callers read. The per-game settings are instance fields, which describe()
 * ties to their JSON keys.
 */
#include "platform-server/ServerConstants.h"

#include "engine/Json/Json.h"
#include "engine/Runtime/Engine.h"
#include "engine/Runtime/StateSlots.h"

namespace Stagehold {

namespace {

struct ServerSwitches {
    std::string cachedDataPath;
    std::map<std::string, bool> deserialisationErrors;
    bool forceLoadLocal = false;
    bool multithreadSaving = false;
};

// The state is looked up by type on each call instead of being kept in a static variable, so after
// a change of engine the accessors follow the new one. A reference kept from an earlier call would
// still point into the old engine's state.
ServerSwitches& switches() {
    return eng::engine().state().get<ServerSwitches>();
}

}  // namespace

std::string& ServerConstants::cachedDataPath() {
    return switches().cachedDataPath;
}
std::map<std::string, bool>& ServerConstants::deserialisationErrors() {
    return switches().deserialisationErrors;
}
bool& ServerConstants::FORCE_LOAD_LOCAL() {
    return switches().forceLoadLocal;
}
bool& ServerConstants::MULTITHREAD_SAVING() {
    return switches().multithreadSaving;
}

void ServerConstants::describe(eng::json::Members<ServerConstants>& m) {
    using S = ServerConstants;
    // The static switches are not listed here, so packaged settings cannot set them.
    m.member("APINAME", &S::APINAME)
        .member("PRODUCTION_SERVER_URL", &S::PRODUCTION_SERVER_URL)
        .member("STAGING_SERVER_URL", &S::STAGING_SERVER_URL)
        .member("OAUTH_CLIENT_ID", &S::OAUTH_CLIENT_ID)
        .member("OAUTH_CLIENT_SECRET", &S::OAUTH_CLIENT_SECRET)
        .member("PRIVACY_POLICY_LINK", &S::PRIVACY_POLICY_LINK)
        .member("FB_PAGE_URL", &S::FB_PAGE_URL)
        .member("TIKTOK_PAGE_URL", &S::TIKTOK_PAGE_URL)
        .member("INSTA_PAGE_URL", &S::INSTA_PAGE_URL)
        .member("LINKTREE_URL", &S::LINKTREE_URL)
        .member("COMMUNITY_URL", &S::COMMUNITY_URL)
        .member("DEBUG_LOGIN", &S::DEBUG_LOGIN)
        .member("CREATE_BACKUP_SAVES", &S::CREATE_BACKUP_SAVES)
        .member("USE_GLOBAL_NEWS", &S::USE_GLOBAL_NEWS)
        .member("LOCAL_SAVE_FILE_NAME", &S::LOCAL_SAVE_FILE_NAME)
        .member("SendNonExceptionErrorsToServer", &S::SendNonExceptionErrorsToServer)
        .member("SendErrorsInEditorToServer", &S::SendErrorsInEditorToServer)
        .member("CACHE_AES_KEY", &S::CACHE_AES_KEY)
        .member("CACHE_AES_IV", &S::CACHE_AES_IV);
}

}  // namespace Stagehold
