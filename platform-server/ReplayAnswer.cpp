#include "platform-server/ReplayAnswer.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "engine/Http/HttpResponse.h"
#include "engine/Json/Value.h"
#include "platform-server/Constants.h"
#include "platform-server/ReturnedData.h"

namespace Stagehold {

namespace {

using E = Constants::errors;

// Codes that say the session or the game is not ready (the client restarts on them), not that the
// record is wrong.
constexpr std::array<E, 9> kNotAboutTheRecord{
    E::ERROR_SESSION_REGAINED,
    E::ERROR_GAME_SETTINGS_NOT_FOUND,
    E::ERROR_GAME_IN_MAINTENANCE,
    E::ERROR_USER_MAINTENANCE,
    E::ERROR_RELOAD,
    E::ERROR_USERGAME_MAINTENANCE,
    E::ERROR_SAVING_CERT,
    E::ERROR_LOADING_CERT,
    E::ERROR_FACEBOOK_LOGIN_FAILED,
};

bool notAboutTheRecord(std::int32_t code) {
    return std::any_of(kNotAboutTheRecord.begin(), kNotAboutTheRecord.end(),
                       [code](E e) { return static_cast<std::int32_t>(e) == code; });
}

// Statuses that say nothing against the record: the caller's credentials, a missing route, a slow or
// busy server.
bool kept4xx(int status) {
    return status == 401 || status == 403 || status == 404 || status == 408 || status == 429;
}

ReplayAnswer::Outcome says(ReplayAnswer::Outcome outcome, std::string* outWhy, std::string why) {
    if (outWhy != nullptr) *outWhy = std::move(why);
    return outcome;
}

}  // namespace

ReplayAnswer::Outcome ReplayAnswer::Of(const eng::HttpResponse& answer, std::string* outWhy) {
    const std::string status = "status " + std::to_string(answer.status);
    if (answer.transport != eng::HttpTransportStatus::None) {
        return says(Outcome::Kept, outWhy, "no answer");
    }
    if (answer.status < 200 || answer.status > 599 || (answer.status >= 300 && answer.status < 400) ||
        answer.status >= 500 || kept4xx(answer.status)) {
        return says(Outcome::Kept, outWhy, status);
    }
    const std::string body = ReturnedData::BodyText(answer);
    std::vector<std::int32_t> codes;
    if (body.find_first_not_of(" \t\r\n") != std::string::npos) {
        std::optional<eng::json::Value> tree = eng::json::Value::parse(body);
        if (!tree) {
            // A 4xx refuses the request whatever its body; a 2xx whose body does not read may have
            // been booked or not.
            if (answer.status >= 400) return says(Outcome::Refused, outWhy, status);
            return says(Outcome::Kept, outWhy, status + ", a body that does not read");
        }
        codes = ReturnedData::ErrorCodesIn(*tree);
    }
    std::string list;
    for (std::int32_t code : codes) list += (list.empty() ? "" : ",") + std::to_string(code);
    const std::string why = status + ", errors [" + list + "]";
    if (std::any_of(codes.begin(), codes.end(), notAboutTheRecord)) return says(Outcome::Kept, outWhy, why);
    if (answer.status >= 400 || !codes.empty()) return says(Outcome::Refused, outWhy, why);
    return says(Outcome::Booked, outWhy, why);
}

}  // namespace Stagehold
