/*
 * Keeps two independent signs of failure for an answer, the HTTP status and the list of error
 * codes, and answers questions about them. CacheResult fills the first; the codes come from the
 * parsed body or from MarkUnreadable. HasErrors joins both, so a 200 with a code in its body is a
 * failure too. An object that never went through CacheResult also counts as failed, because its
 * success flag starts false.
 */
#include "platform-server/ReturnedData.h"

#include <algorithm>

#include "engine/Http/HttpResponse.h"
#include "engine/Json/Json.h"
#include "engine/Json/Value.h"
#include "engine/Logging/Log.h"
#include "platform-server/HttpStatusText.h"

namespace Stagehold {

// Leaves the error codes alone: they belong to the body, which is read separately.
void ReturnedData::CacheResult(const eng::HttpResponse& response) {
    StatusCode = response.status;
    IsSuccessStatusCode = response.isSuccess();
    if (response.transport == eng::HttpTransportStatus::None) {
        WebException.reset();
    } else {
        WebException = response.transport;
    }
    Exception = response.exceptionText;
    ReasonPhrase = response.reasonPhrase;
}

// The target's codes are replaced, not added to. Fields of a derived answer are not carried over.
void ReturnedData::CopyOutcomeTo(ReturnedData& other) const {
    other.errors = errors;
    other.StatusCode = StatusCode;
    other.IsSuccessStatusCode = IsSuccessStatusCode;
    other.cacheFileName = cacheFileName;
    other.WebException = WebException;
    other.Exception = Exception;
    other.ReasonPhrase = ReasonPhrase;
}

// A missing "errors" member, or one that is no array, gives an empty list. Order and duplicates
// are kept: [41, "x", 41] gives 41, 41.
std::vector<std::int32_t> ReturnedData::ErrorCodesIn(const eng::json::Value& body) {
    std::vector<std::int32_t> codes;
    if (const eng::json::Value* errors = body.find("errors"); errors != nullptr && errors->isArray()) {
        for (const eng::json::Value& code : *errors->asArray()) {
            if (std::optional<std::int64_t> n = code.asInt64())
                codes.push_back(static_cast<std::int32_t>(*n));
        }
    }
    return codes;
}

// Appends, so codes already read stay, and HasErrors turns true even under a successful status.
void ReturnedData::MarkUnreadable(const std::string& answerName, const std::string& why) {
    eng::logWarning(answerName + ": the answer does not read: " + why);
    errors.push_back(40);
}

bool ReturnedData::HasErrors() const {
    return !IsSuccessStatusCode || !errors.empty();
}

// Works on a copy, so the recorded codes survive the test. Codes 41, 41 with 41 ignored leave one
// 41 and the result is true. A failed status keeps it true even when no code is left.
bool ReturnedData::HasErrors(const std::vector<std::int32_t>& ignoredErrors) const {
    if (!HasErrors()) return false;
    std::vector<std::int32_t> left = errors;
    for (std::int32_t ignored : ignoredErrors) {
        auto found = std::find(left.begin(), left.end(), ignored);
        if (found != left.end()) left.erase(found);
    }
    return !left.empty() || !IsSuccessStatusCode;
}

// Offline, a successful answer with just code 41 has no errors, while 41 beside 42 still has.
bool ReturnedData::HasErrors(bool inOfflineMode) const {
    if (!inOfflineMode || !HasErrors()) return HasErrors();
    return HasErrors(std::vector<std::int32_t>{41, 43});
}

std::string ReturnedData::DebugErrorInformation() const {
    std::string codes;
    for (std::int32_t code : errors) {
        if (!codes.empty()) codes += '|';
        codes += std::to_string(code);
    }
    if (codes.empty()) codes = "NONE";
    return "ReturnedData StatusCode=" + HttpStatusText::StatusName(StatusCode) + " has errors:(" + codes +
           ")";
}

bool ReturnedData::HasError(std::int32_t code) const {
    return std::find(errors.begin(), errors.end(), code) != errors.end();
}

// Either of the two codes is enough, here and in the three tests below.
bool ReturnedData::GameInMaintenance() const {
    return HasError(23) || HasError(101);
}
bool ReturnedData::UserMaintenance() const {
    return HasError(24) || HasError(102);
}
bool ReturnedData::UserGameMaintenance() const {
    return HasError(30) || HasError(104);
}
bool ReturnedData::Reload() const {
    return HasError(25) || HasError(103);
}
bool ReturnedData::OfflineOk() const {
    return HasError(41);
}
bool ReturnedData::OfflineError() const {
    return HasError(42);
}
bool ReturnedData::OfflineNope() const {
    return HasError(43);
}

// Only the codes are read from JSON; the status and transport fields come from the exchange.
// Derived answers take this in through base<ReturnedData>().
void ReturnedData::describe(eng::json::Members<ReturnedData>& m) {
    m.member("errors", &ReturnedData::errors);
}

// Chosen by which form holds data, not by the read mode. The explicit size keeps zero bytes inside
// the body, and an answer empty in both forms gives an empty string.
std::string ReturnedData::BodyText(const eng::HttpResponse& response) {
    if (!response.bytes.empty()) {
        return std::string(reinterpret_cast<const char*>(response.bytes.data()), response.bytes.size());
    }
    return response.text;
}

}  // namespace Stagehold
