#include "platform-server/Constants.h"

#include <stdexcept>

#include "platform-server/ServerConstants.h"

namespace Stagehold {

void Constants::InjectServerConstantsOfGame(ServerConstants* serverConstants) {
    _serverConstants = serverConstants;
}

const ServerConstants& Constants::asset() {
    if (!_serverConstants) throw std::logic_error("Server constants read before they were injected");
    return *_serverConstants;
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
