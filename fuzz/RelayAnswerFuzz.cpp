// The support relay's answers as the client reads them: none with a reason, or a conversation whose
// messages each read as one of the three senders and which writes back as text that reads the same.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/FuzzCheck.h"
#include "fuzz/FuzzEngine.h"
#include "services/Zendesk/SupportConversation.h"
#include "services/Zendesk/ZendeskHttp.h"

using Quorrel::Zendesk::SupportConversation;
using Quorrel::Zendesk::ZendeskHttp;
using Quorrel::Zendesk::ZendeskMessageSender;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::quietEngine();
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string error;
    std::string skipped;
    std::optional<SupportConversation> conversation =
        ZendeskHttp::Read<SupportConversation>(text, error, skipped);
    if (!conversation) {
        FUZZ_CHECK(!error.empty());
        return 0;
    }
    for (const auto& message : conversation->messages) {
        const ZendeskMessageSender sender = message.Sender();
        FUZZ_CHECK(sender == ZendeskMessageSender::User || sender == ZendeskMessageSender::Support ||
                   sender == ZendeskMessageSender::Notice);
    }
    const std::string written = eng::json::toJsonField(*conversation);
    std::string again;
    std::optional<SupportConversation> reread = ZendeskHttp::Read<SupportConversation>(written, error, again);
    FUZZ_CHECK(reread && again.empty());
    FUZZ_CHECK(eng::json::toJsonField(*reread) == written);
    return 0;
}
