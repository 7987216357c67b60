#pragma once
// The server client's static front over the injected ServerConstants. Nothing can be read before the
// foundation bootstrap has injected the game's asset; reading earlier throws std::logic_error. The
// injected reference and Force_Error_Code belong to the current engine: a new engine starts with none
// injected and no forced error. The asset is not owned; it must outlive the reads (the container that
// binds it does).
#include <map>
#include <string>

namespace Stagehold {

class ServerConstants;

class Constants {
public:
    // The server's error codes, in the server's numbering (names as the server spells them).
    enum class errors : int {
        ERROR_UNKNOWN,
        ERROR_SESSION_REGAINED,
        ERROR_OAUTH_TOKEN_CLIENT_ERROR,
        ERROR_GAME_SETTINGS_NOT_FOUND,
        ERROR_MAILIBOX_NOT_FOUND,
        ERROR_MAILITEM_NOT_FOUND,
        ERROR_USER_NOT_FOUND_IN_OUATH,
        ERROR_SOCIAL_ACCOUNT_COULD_NOT_BE_REMOVED,
        ERROR_MAILITEM_RECEPIENT_NOT_FOUND,
        ERROR_SOCIAL_ACCOUNT_EXISTS,
        ERROR_ACCOUNT_TYPE_NOT_SPECIFIED,
        ERROR_OAUTH_CLIENT_NOT_FOUND,
        ERROR_ACCOUNT_NOT_FOUND_TO_CLAIM,
        ERROR_BANK_PARAMS_NOT_FOUND,
        ERROR_BANK_TRANS_NOT_FOUND,
        ERROR_CREATING_NEW_USER_ACCOUNT,
        ERROR_PARAMS_INCORRECT,
        ERROR_UPDATING_SESSION,
        ERROR_UPDATING_USER,
        ERROR_CREATING_LOG,
        ERROR_CREATING_MAILITEM,
        ERROR_UPDATING_FRIENDS,
        ERROR_CURRENCY_NOT_FOUND,
        ERROR_GAME_IN_MAINTENANCE,
        ERROR_USER_MAINTENANCE,
        ERROR_RELOAD,
        ERROR_SAVING_CERT,
        ERROR_LOADING_CERT,
        ERROR_BANK_TRANS_NOT_SAVED,
        ERROR_INCORRECT_SEQUENCE,
        ERROR_USERGAME_MAINTENANCE,
        ERROR_LOGGING_API_CALL,
        ERROR_SAVE_DATA_EMPTY,
        ERROR_FACEBOOK_LOGIN_FAILED,
        ERROR_MIGRATION_FAILED,
        ERROR_BANK_TRANS_CONFIRM_FAILED,
        ERROR_SOCIAL_ACCOUNT_EXISTS_UNMOVABLE,
        ERROR_INVALID_COUPON,
        ERROR_AUTH_DATA_UPDATE_REQUIRED,
        ERROR_BANK_TRANS_ALREADY_CONSUMED,
        ERROR_DESERIALISING_ON_RESUME,
        OFFLINE_OK,
        OFFLINE_ERROR,
        OFFLINE_NOPE,
        ERROR_EXTERNAL_LOGIN_FAILED,
        ERROR_FRIEND_LIMIT_EXCEEDED,
        ERROR_DUPLICATED_FRIEND,
        ERROR_INVALID_FRIEND_CODE,
        ERROR_FRIEND_CODE_EXHAUSTED,
        ERROR_COUPON_INVALID,
        ERROR_COUPON_EXPIRED,
        ERROR_COUPON_EXHAUSTED,
        ERROR_INVALID_LOGIN_PARAMS,
        ERROR_QUORREL_LOGIN_FAILED,
        ERROR_DUPLICATE_SOCIAL_ACCOUNT_TYPE,
        ERROR_EMAIL_SUBSCRIPTION_FAILED,
    };

    // The account kinds of the server's records ("account_type").
    enum class AccountTypes : int {
        MOBAGE = 1,
        FACEBOOK = 2,
        GOOGLE_PLAY = 3,
        GAME_CENTER = 4,
        LCD = 5,
        GUEST = 6,
        AMAZON = 7,
        TWITTER = 8,
        APPLE = 9,
        QUORREL_LOGIN = 10,
    };
    // The kind's name ("GUEST"), or its number as text for a value outside the list.
    static std::string AccountTypeName(int accountType);

    static constexpr bool ENCRYPT_CACHE = true;
    static constexpr int MIN_OFFLINE_TIME = 15;
    // A server error code to force on the next calls; -1: none. Needs an engine.
    static int& Force_Error_Code();

    static void InjectServerConstantsOfGame(ServerConstants* serverConstants);
    // The endpoint table (key to path, platform paths formatted with APINAME when first built in this
    // engine; not rebuilt later). A key outside it throws std::out_of_range at the caller's at().
    static const std::map<std::string, std::string>& UrlEndpoints();
    // The cache file names by key, built on first use in this engine for the device identifier of that
    // moment; every name is appended to ServerConstants::cachedDataPath().
    static const std::map<std::string, std::string>& CacheFileNames();
    // "/" + MD5 hex of (device identifier + type) + ".save".
    static std::string HashedFileName(const std::string& type);
    // The override when not empty, else this installation's identifier (made once, kept in the
    // player preferences).
    static std::string GetDeviceUniqueIdentifier();
    static std::string& _uniqueIdentifierOverride();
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
