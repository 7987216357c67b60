#pragma once
// Names of HTTP and transport statuses as the server client logs and compares them: a status code by its
// .NET HttpStatusCode name ("NotFound", "InternalServerError"; a code without a name reads as its
// number), a transport status by its .NET WebExceptionStatus name ("ConnectFailure", "RequestCanceled"
// for an abort; the empty text when the exchange completed), and the standard reason phrase of a code
// (for answers that carry none, as HTTP/2 ones).
#include <string>

#include "engine/Http/HttpResponse.h"

namespace eng {

std::string httpStatusName(int status);
const char* httpTransportStatusName(HttpTransportStatus transport);
// The phrase of RFC 9110 ("Internal Server Error"); empty for a code without one.
const char* httpReasonPhrase(int status);

}  // namespace eng
