#include "platform-server/Constants.h"

#include <stdexcept>

#include "engine/Core/Engine.h"
#include "engine/Core/StateSlots.h"
#include "platform-server/ServerConstants.h"

namespace Stagehold {

namespace {

// What the design keeps in the front's static fields, per engine.
struct ConstantsState {
    ServerConstants* serverConstants = nullptr;
    int forceErrorCode = -1;
};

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

int& Constants::Force_Error_Code() {
    return eng::engine().state().get<ConstantsState>().forceErrorCode;
}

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
