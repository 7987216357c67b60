#include "platform-server/HttpStatusText.h"

#include "engine/Http/HttpResponse.h"

namespace Stagehold {

std::string HttpStatusText::StatusName(int status) {
    switch (status) {
        case 100:
            return "Continue";
        case 200:
            return "OK";
        case 201:
            return "Created";
        case 202:
            return "Accepted";
        case 204:
            return "NoContent";
        case 301:
            return "MovedPermanently";
        case 302:
            return "Found";
        case 304:
            return "NotModified";
        case 400:
            return "BadRequest";
        case 401:
            return "Unauthorized";
        case 402:
            return "PaymentRequired";
        case 403:
            return "Forbidden";
        case 404:
            return "NotFound";
        case 405:
            return "MethodNotAllowed";
        case 408:
            return "RequestTimeout";
        case 409:
            return "Conflict";
        case 410:
            return "Gone";
        case 413:
            return "RequestEntityTooLarge";
        case 415:
            return "UnsupportedMediaType";
        case 422:
            return "UnprocessableEntity";
        case 429:
            return "TooManyRequests";
        case 500:
            return "InternalServerError";
        case 501:
            return "NotImplemented";
        case 502:
            return "BadGateway";
        case 503:
            return "ServiceUnavailable";
        case 504:
            return "GatewayTimeout";
        default:
            return std::to_string(status);
    }
}

std::string HttpStatusText::TransportName(eng::HttpTransportStatus transport) {
    using T = eng::HttpTransportStatus;
    switch (transport) {
        case T::None:
            return "Success";
        case T::ConnectFailure:
            return "ConnectFailure";
        case T::NameResolutionFailure:
            return "NameResolutionFailure";
        case T::SecureChannelFailure:
            return "SecureChannelFailure";
        case T::Timeout:
            return "Timeout";
        case T::ConnectionClosed:
            return "ConnectionClosed";
        case T::ReceiveFailure:
            return "ReceiveFailure";
        case T::SendFailure:
            return "SendFailure";
        case T::Aborted:
            return "RequestCanceled";
    }
    return "UnknownError";
}

}  // namespace Stagehold
