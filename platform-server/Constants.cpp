/*
 * Keeps the server client's settings and lookup tables in the current engine's state and reads the
 * game's constants through one injected pointer. Injection has to come first: the getters go
 * through asset(), which throws without it, and the endpoint table needs the API name. The
 * endpoint and cache file tables are filled on first use and then kept, so later changes to the
 * asset or the device identifier do not reach them.
 */
#include "platform-server/Constants.h"

#include <stdexcept>
#include <utility>

#include "engine/Crypto/Guid.h"
#include "engine/Crypto/Md5.h"
#include "engine/Files/Prefs.h"
#include "engine/Runtime/Engine.h"
#include "engine/Runtime/StateSlots.h"
#include "platform-server/ServerConstants.h"

namespace Stagehold {

namespace {

// What the design keeps in the front's static fields, per engine.
struct ConstantsState {
    // Borrowed from the caller of InjectServerConstantsOfGame; null until then.
    ServerConstants* serverConstants = nullptr;
    int forceErrorCode = -1;
    // Takes the place of the stored identifier while it is not empty; it is not written to the
    // preferences.
    std::string uniqueIdentifierOverride;
    std::map<std::string, std::string> urlEndpoints;
    bool urlEndpointsBuilt = false;
    std::map<std::string, std::string> cacheFileNames;
    bool cacheFileNamesBuilt = false;
};

ConstantsState& mutableState() {
    return eng::engine().state().get<ConstantsState>();
}

// The installation's identifier is kept with the preferences, so it lasts across sessions like a
// device's own identifier.
constexpr const char* DeviceIdentifierKey = "Stagehold.DeviceUniqueIdentifier";

// UrlEndpoints replaces the first {0} of each path with the API name and does not check that one
// is there, so a new entry must contain it. Some keys share a path, such as GETUSER and SAVEUSER.
const std::pair<const char*, const char*> PlatformPaths[] = {
    {"SETTINGS", "/{0}/api/settings"},
    {"LOGIN", "/{0}/api/loginNative"},
    {"GETUSER", "/{0}/api/user"},
    {"SAVEUSER", "/{0}/api/user"},
    {"CONFIRM_IAP_APPLE", "/{0}/api/v2/iap/confirm/apple"},
    {"CONFIRM_IAP_ANDROID", "/{0}/api/v2/iap/confirm/android"},
    {"CONFIRM_IAP_AMAZON", "/{0}/api/v2/iap/confirm/amazon"},
    {"CLOSE_IAP", "/{0}/api/v2/iap/close"},
    {"LOG", "/{0}/api/v2/logs/log"},
    {"ADD_ACCOUNT", "/{0}/api/account/add"},
    {"SPEND_HC", "/{0}/api/hc/spend"},
    {"ADD_HC", "/{0}/api/hc/earn"},
    {"INIT_HC", "/{0}/api/hc/initialise"},
    {"CHECK_MAILBOX", "/{0}/api/mailbox"},
    {"GLOBAL_NEWS", "/{0}/api/v2/game-info/global-news"},
    {"CHECK_TRANSACTION", "/{0}/api/v2/iap/check-transaction"},
    {"READ_MAIL", "/{0}/api/mailbox/read"},
    {"CREATE_MAIL", "/{0}/api/mailbox/create"},
    {"SUBSCRIBE", "/{0}/api/subscribe"},
    {"SESSION", "/{0}/api/session"},
    {"RECOVER_USER", "/{0}/api/user/findByDeviceId"},
    {"NEWS", "/{0}/api/news"},
    {"COUNTER_CHECK", "/{0}/api/counter/value"},
    {"COUNTER_INCREMENT", "/{0}/api/counter/increment"},
    {"COUPON_REDEEM", "/{0}/api/coupon/redeem"},
    {"ERASE_DATA", "/{0}/api/account/delete-personal-data"},
    {"GET_ACCOUNTS", "/{0}/api/social"},
    {"SET_DISPLAY_DETAILS", "/{0}/api/social/set-display-details"},
    {"FRIENDS_GET", "/{0}/api/social/friends"},
    {"FRIENDS_POST", "/{0}/api/social/friends"},
    {"FRIENDS_LINK", "/{0}/api/social/friends/link"},
    {"FRIEND_CODE", "/{0}/api/social/code"},
    {"FRIEND_REMOVE", "/{0}/api/social/remove-friend"},
};

// These paths carry no API name and are copied as they are. The two that end in "player_id="
// expect the value to be appended directly.
const std::pair<const char*, const char*> OAuthPaths[] = {
    {"QUORREL_LOGIN", "/oauth/login?player_id="},      {"QUORREL_LOGIN_GET_CODE", "/get-code?player_id="},
    {"QUORREL_LOGIN_GET_OAUTH_TOKEN", "/oauth/token"}, {"QUORREL_LOGIN_BIND", "/profile"},
    {"QUORREL_LOGIN_LOGOUT", "/oauth/revoke"},
};

// Unlike mutableState(), this gives null when no engine is current, which lets Injected() answer
// null and asset() throw its own error.
ConstantsState* state() {
    eng::Engine* e = eng::Engine::current();
    return e != nullptr ? &e->state().get<ConstantsState>() : nullptr;
}

}  // namespace

void Constants::InjectServerConstantsOfGame(ServerConstants* serverConstants) {
    eng::engine().state().get<ConstantsState>().serverConstants = serverConstants;
}

ServerConstants* Constants::Injected() {
    ConstantsState* s = state();
    return s != nullptr ? s->serverConstants : nullptr;
}

std::string& Constants::_uniqueIdentifierOverride() {
    return mutableState().uniqueIdentifierOverride;
}

// The identifier is part of the hashed cache file names, so it has to stay the same between
// sessions. A new one is therefore saved as soon as it is made; with a different one, the earlier
// files would no longer be found.
std::string Constants::GetDeviceUniqueIdentifier() {
    const std::string& overridden = _uniqueIdentifierOverride();
    if (!overridden.empty()) return overridden;
    eng::Prefs& prefs = eng::engine().prefs();
    std::string id = prefs.getString(DeviceIdentifierKey);
    if (id.empty()) {
        id = eng::Guid::newGuid().toString("N");
        prefs.setString(DeviceIdentifierKey, id);
        prefs.save();
    }
    return id;
}

std::string Constants::AccountTypeName(int accountType) {
    static const char* const names[] = {"MOBAGE", "FACEBOOK", "GOOGLE_PLAY", "GAME_CENTER", "LCD",
                                        "GUEST",  "AMAZON",   "TWITTER",     "APPLE",       "QUORREL_LOGIN"};
    // Account types count from 1 and the array from 0, so 6 reads names[5], "GUEST", while 0 and
    // 11 come back as "0" and "11". The array must keep the order of AccountTypes.
    if (accountType >= 1 && accountType <= 10) return names[accountType - 1];
    return std::to_string(accountType);
}

std::string Constants::HashedFileName(const std::string& type) {
    return "/" + eng::Md5::hex(GetDeviceUniqueIdentifier() + type) + ".save";
}

const std::map<std::string, std::string>& Constants::UrlEndpoints() {
    ConstantsState& s = mutableState();
    if (!s.urlEndpointsBuilt) {
        // Read before the table is touched: if nothing has been injected this throws, the built
        // flag stays false and a later call can still build the table.
        const std::string& apiName = APINAME();
        for (const auto& [key, path] : PlatformPaths) {
            std::string full = path;
            // With the API name "demo", "/{0}/api/settings" becomes "/demo/api/settings"; 3 is the
            // length of the placeholder.
            full.replace(full.find("{0}"), 3, apiName);
            s.urlEndpoints[key] = std::move(full);
        }
        for (const auto& [key, path] : OAuthPaths) s.urlEndpoints[key] = path;
        s.urlEndpointsBuilt = true;
    }
    return s.urlEndpoints;
}

const std::map<std::string, std::string>& Constants::CacheFileNames() {
    ConstantsState& s = mutableState();
    if (!s.cacheFileNamesBuilt) {
        // The second text of each pair goes into the hash, so changing it changes the file name
        // and leaves existing files behind.
        const std::pair<const char*, const char*> hashed[] = {
            {"JSON_DATA", "jsonData"}, {"SETTINGS", "settings"},  {"LOGIN_DATA", "loginData"},
            {"USER_DATA", "userData"}, {"SPEND_HC", "spendHC"},   {"ADD_HC", "addHC"},
            {"INIT_HC", "initHC"},     {"MARK_READ", "markRead"}, {"MARK_LIST_READ", "markListRead"},
            {"ERROR_LOG", "errorLog"}, {"HC_BOOKED", "hcBooked"},
        };
        for (const auto& [key, type] : hashed) s.cacheFileNames[key] = HashedFileName(type);
        std::string backup = s.cacheFileNames["USER_DATA"];
        // Cuts the five characters of ".save" and puts the longer ending in their place: "/" +
        // hash + ".save" becomes "/" + hash + "_backup.save". The backup thus shares the hash of
        // the user data file, which must be in the map by now.
        backup.replace(backup.size() - 5, 5, "_backup.save");
        s.cacheFileNames["BACKUP_SAVE"] = backup;
        // This name and the offline one are fixed and do not depend on the device identifier.
        s.cacheFileNames["PRIOR_SAVE"] = "/save.performed";
        s.cacheFileNames["OFFLINE"] = "/offline.save";
        s.cacheFileNamesBuilt = true;
    }
    return s.cacheFileNames;
}

// Returns a reference into the engine's state, so callers set the code by assigning to the result.
int& Constants::Force_Error_Code() {
    return eng::engine().state().get<ConstantsState>().forceErrorCode;
}

// The single point through which the getters below reach the asset, so reading too early ends in
// an exception and not in a null dereference.
const ServerConstants& Constants::asset() {
    ServerConstants* injected = Injected();
    if (!injected) throw std::logic_error("Server constants read before they were injected");
    return *injected;
}

const std::string& Constants::APINAME() {
    return asset().APINAME;
}
const std::string& Constants::OAUTH_CLIENT_ID() {
    return asset().OAUTH_CLIENT_ID;
}
const std::string& Constants::OAUTH_CLIENT_SECRET() {
    return asset().OAUTH_CLIENT_SECRET;
}
const std::string& Constants::LOCAL_SAVE_FILE_NAME() {
    return asset().LOCAL_SAVE_FILE_NAME;
}
const std::string& Constants::PRODUCTION_SERVER_URL() {
    return asset().PRODUCTION_SERVER_URL;
}
const std::string& Constants::STAGING_SERVER_URL() {
    return asset().STAGING_SERVER_URL;
}
const std::string& Constants::PRIVACY_POLICY_LINK() {
    return asset().PRIVACY_POLICY_LINK;
}
bool Constants::DEBUG_LOGIN() {
    return asset().DEBUG_LOGIN;
}
const std::string& Constants::LINKTREE_URL() {
    return asset().LINKTREE_URL;
}
const std::string& Constants::COMMUNITY_URL() {
    return asset().COMMUNITY_URL;
}
const std::string& Constants::FB_PAGE_URL() {
    return asset().FB_PAGE_URL;
}
const std::string& Constants::TIKTOK_PAGE_URL() {
    return asset().TIKTOK_PAGE_URL;
}
const std::string& Constants::INSTA_PAGE_URL() {
    return asset().INSTA_PAGE_URL;
}
bool Constants::CREATE_BACKUP_SAVES() {
    return asset().CREATE_BACKUP_SAVES;
}
bool Constants::USE_GLOBAL_NEWS() {
    return asset().USE_GLOBAL_NEWS;
}

}  // namespace Stagehold
