/*
 * Looks status codes up in one constant table holding two texts per code, and names transport
 * statuses through a switch. Both code lookups go through find() and differ in what an unlisted
 * code gives: its number as text, or an empty phrase. The functions that return const char* hand
 * out string literals, so the pointers are never null and stay valid for the whole run.
 */
#include "engine/Http/HttpStatusName.h"

namespace eng {

namespace {
// The name cannot be derived from the phrase: 413 is "RequestEntityTooLarge" by name but "Content
// Too Large" by phrase.
struct StatusEntry {
    int code;
    const char* name;
    const char* phrase;
};

// A new row serves both lookups. Codes must stay unique, since the first match wins; order does
// not matter to the scan.
constexpr StatusEntry statuses[] = {
    {100, "Continue", "Continue"},
    {101, "SwitchingProtocols", "Switching Protocols"},
    {200, "OK", "OK"},
    {201, "Created", "Created"},
    {202, "Accepted", "Accepted"},
    {203, "NonAuthoritativeInformation", "Non-Authoritative Information"},
    {204, "NoContent", "No Content"},
    {205, "ResetContent", "Reset Content"},
    {206, "PartialContent", "Partial Content"},
    {300, "MultipleChoices", "Multiple Choices"},
    {301, "MovedPermanently", "Moved Permanently"},
    {302, "Found", "Found"},
    {303, "SeeOther", "See Other"},
    {304, "NotModified", "Not Modified"},
    {305, "UseProxy", "Use Proxy"},
    {307, "TemporaryRedirect", "Temporary Redirect"},
    {308, "PermanentRedirect", "Permanent Redirect"},
    {400, "BadRequest", "Bad Request"},
    {401, "Unauthorized", "Unauthorized"},
    {402, "PaymentRequired", "Payment Required"},
    {403, "Forbidden", "Forbidden"},
    {404, "NotFound", "Not Found"},
    {405, "MethodNotAllowed", "Method Not Allowed"},
    {406, "NotAcceptable", "Not Acceptable"},
    {407, "ProxyAuthenticationRequired", "Proxy Authentication Required"},
    {408, "RequestTimeout", "Request Timeout"},
    {409, "Conflict", "Conflict"},
    {410, "Gone", "Gone"},
    {411, "LengthRequired", "Length Required"},
    {412, "PreconditionFailed", "Precondition Failed"},
    {413, "RequestEntityTooLarge", "Content Too Large"},
    {414, "RequestUriTooLong", "URI Too Long"},
    {415, "UnsupportedMediaType", "Unsupported Media Type"},
    {416, "RequestedRangeNotSatisfiable", "Range Not Satisfiable"},
    {417, "ExpectationFailed", "Expectation Failed"},
    {422, "UnprocessableEntity", "Unprocessable Content"},
    {426, "UpgradeRequired", "Upgrade Required"},
    {429, "TooManyRequests", "Too Many Requests"},
    {500, "InternalServerError", "Internal Server Error"},
    {501, "NotImplemented", "Not Implemented"},
    {502, "BadGateway", "Bad Gateway"},
    {503, "ServiceUnavailable", "Service Unavailable"},
    {504, "GatewayTimeout", "Gateway Timeout"},
    {505, "HttpVersionNotSupported", "HTTP Version Not Supported"},
};

// Gives a pointer into the static table, or null for an unlisted code, which both callers test
// for.
const StatusEntry* find(int status) {
    for (const auto& entry : statuses) {
        if (entry.code == status) return &entry;
    }
    return nullptr;
}
}  // namespace

// 404 gives "NotFound"; 418 has no row and gives "418".
std::string httpStatusName(int status) {
    if (const auto* entry = find(status)) return entry->name;
    return std::to_string(status);
}

const char* httpReasonPhrase(int status) {
    if (const auto* entry = find(status)) return entry->phrase;
    return "";
}

const char* httpTransportStatusName(HttpTransportStatus transport) {
    switch (transport) {
        case HttpTransportStatus::None:
            return "";
        case HttpTransportStatus::ConnectFailure:
            return "ConnectFailure";
        case HttpTransportStatus::NameResolutionFailure:
            return "NameResolutionFailure";
        case HttpTransportStatus::SecureChannelFailure:
            return "SecureChannelFailure";
        case HttpTransportStatus::Timeout:
            return "Timeout";
        case HttpTransportStatus::ConnectionClosed:
            return "ConnectionClosed";
        case HttpTransportStatus::ReceiveFailure:
            return "ReceiveFailure";
        case HttpTransportStatus::SendFailure:
            return "SendFailure";
        case HttpTransportStatus::Aborted:
            // Unlike the other failures, this text is not the enumerator's own name, so comparing
            // the result with "Aborted" never matches.
            return "RequestCanceled";
        case HttpTransportStatus::UnknownError:
            return "UnknownError";
    }
    // Reached only by a value outside the enumeration. The switch has no default, which lets
    // compilers warn when a new enumerator lacks a case.
    return "UnknownError";
}

}  // namespace eng
