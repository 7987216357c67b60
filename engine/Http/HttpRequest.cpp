/*
 * Turns a request method into its upper-case HTTP token, falling back to "GET" for a value cast
 * from outside the enumeration.
 */
#include "engine/Http/HttpRequest.h"

namespace eng {

const char* httpMethodName(HttpMethod method) {
    switch (method) {
        case HttpMethod::Get:
            return "GET";
        case HttpMethod::Post:
            return "POST";
        case HttpMethod::Put:
            return "PUT";
        case HttpMethod::Delete:
            return "DELETE";
        case HttpMethod::Head:
            return "HEAD";
        case HttpMethod::Patch:
            return "PATCH";
    }
    return "GET";
}

}  // namespace eng
