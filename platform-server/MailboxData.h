#pragma once
// The mailbox answer: the server's error codes and the received mails, in whichever of the three mail
// forms each came; a mail that reads in none is skipped, logged.
#include <functional>
#include <string>
#include <vector>

#include "platform-server/InMailItem.h"
#include "platform-server/ReturnedData.h"

namespace Stagehold {

class MailboxData : public ReturnedData {
public:
    using ProcessMailboxDelegate = std::function<void(MailboxData&)>;

    std::vector<InMailItem> mailItems;

    explicit MailboxData(ProcessMailboxDelegate callback);
    // The request layer's callback (text body); calls the callback once.
    void ProcessResponse(const eng::HttpResponse& response);
    // One mail from its JSON text; raises eng::FormatException when no form reads.
    static InMailItem DeserializeInMailItem(const std::string& json);

private:
    ProcessMailboxDelegate _callback;
};

}  // namespace Stagehold
