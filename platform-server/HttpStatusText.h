#pragma once
// The names the log lines and the error text give HTTP outcomes: a status code by its name
// ("OK", "InternalServerError"; the number when it has none) and a transport failure by its name
// (empty when the exchange completed).
#include <string>

namespace eng {
enum class HttpTransportStatus;
}

namespace Stagehold {

class HttpStatusText {
public:
    static std::string StatusName(int status);
    static std::string TransportName(eng::HttpTransportStatus transport);
};

}  // namespace Stagehold
