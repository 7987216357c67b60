#pragma once
// What the answer to a replayed queue record means for the record. Every record carries its id in the
// "Idempotency-Key" header, so sending it again is safe and only an answer that refuses the record
// itself lets it go: losing a currency change costs more than a second send.
#include <string>

#include "engine/Fwd.h"

namespace Stagehold {

class ReplayAnswer {
public:
    enum class Outcome {
        Booked,   // the server took the record: it leaves the queue
        Refused,  // the server refused this record itself (a 4xx about the request, or error codes of
                  // its own in the body): it leaves the queue, logged
        Kept,     // nothing is known to be booked or refused (no answer, a time-out, a cut connection,
                  // 5xx, 401/403, 404, 408, 429, a redirect, a status outside 200-599, a body that does
                  // not read, or codes that need a restart): it waits with the rest for the next switch
    };

    // outWhy, when given, says why for the log.
    static Outcome Of(const eng::HttpResponse& answer, std::string* outWhy = nullptr);
};

}  // namespace Stagehold
