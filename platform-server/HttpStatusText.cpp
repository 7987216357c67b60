#include "platform-server/HttpStatusText.h"

#include "engine/Http/HttpResponse.h"
#include "engine/Http/HttpStatusName.h"

namespace Stagehold {

std::string HttpStatusText::StatusName(int status) {
    return eng::httpStatusName(status);
}

std::string HttpStatusText::TransportName(eng::HttpTransportStatus transport) {
    // A completed exchange has no transport status: its name is empty, as in the command's own line.
    return eng::httpTransportStatusName(transport);
}

}  // namespace Stagehold
