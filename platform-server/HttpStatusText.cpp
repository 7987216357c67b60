#include "platform-server/HttpStatusText.h"

#include "engine/Http/HttpResponse.h"
#include "engine/Http/HttpStatusName.h"

namespace Stagehold {

std::string HttpStatusText::StatusName(int status) {
    return eng::httpStatusName(status);
}

std::string HttpStatusText::TransportName(eng::HttpTransportStatus transport) {
    // The log names a completed exchange "Success"; the engine's name for it is empty.
    if (transport == eng::HttpTransportStatus::None) return "Success";
    return eng::httpTransportStatusName(transport);
}

}  // namespace Stagehold
