#pragma once
// The base of every parsed server answer: the HTTP outcome of the exchange and the server's error codes
// (Constants::errors). A response object is made by the caller with its callback, held in a shared_ptr
// that the request's callback captures, and calls its callback exactly once from ProcessResponse.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/Json/Fwd.h"

namespace eng {
enum class HttpTransportStatus;
struct HttpResponse;
}  // namespace eng

namespace Stagehold {

class ReturnedData {
public:
    std::vector<std::int32_t> errors;
    int StatusCode = 0;
    bool IsSuccessStatusCode = false;
    std::string cacheFileName;
    // Why the exchange failed at transport level; empty when it completed.
    std::optional<eng::HttpTransportStatus> WebException;
    // The text of a failed exchange's exception; empty when none.
    std::string Exception;
    std::string ReasonPhrase;

    virtual ~ReturnedData() = default;

    void CacheResult(const eng::HttpResponse& response);
    // Hands the exchange's outcome and error codes to another view of the same answer (the generic
    // form a typed answer gives its callback).
    void CopyOutcomeTo(ReturnedData& other) const;
    // An answer whose body does not read: logged, and 40 (ERROR_DESERIALISING_ON_RESUME) appended so
    // the command's retry policy sees it.
    void MarkUnreadable(const std::string& answerName, const std::string& why);

    bool HasErrors() const;
    // One occurrence of each ignored code is taken out before the test.
    bool HasErrors(const std::vector<std::int32_t>& ignoredErrors) const;
    // Offline, one 41 (OFFLINE_OK) and one 43 (OFFLINE_NOPE) are taken out before the test.
    bool HasErrors(bool inOfflineMode) const;
    std::string DebugErrorInformation() const;

    bool GameInMaintenance() const;
    bool UserMaintenance() const;
    bool UserGameMaintenance() const;
    bool Reload() const;
    bool OfflineOk() const;
    bool OfflineError() const;
    bool OfflineNope() const;

    bool HasError(std::int32_t code) const;

    static void describe(eng::json::Members<ReturnedData>& m);

    // The codes of an answer's "errors" array (entries that are no integers are skipped).
    static std::vector<std::int32_t> ErrorCodesIn(const eng::json::Value& body);
    // The body of an answer as text, whichever form it was read in.
    static std::string BodyText(const eng::HttpResponse& response);
};

}  // namespace Stagehold
