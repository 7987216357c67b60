// The mailbox answer's body, read as the mailbox call reads it: mails in any of their three forms, a
// mail that reads in none skipped. The callback runs exactly once, and each mail
// kept is written as text that the mail reader reads back to the same mail. The whole body is also read
// as one mail, which reads or is refused with a format error, nothing else.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/Json/Json.h"
#include "engine/Text/FormatException.h"
#include "fuzz/FuzzCheck.h"
#include "fuzz/ServerAnswer.h"
#include "platform-server/InMailItem.h"
#include "platform-server/MailboxData.h"

using Stagehold::InMailItem;
using Stagehold::MailboxData;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::serverEngine();
    const std::string text(fuzz::textOf(data, size));

    int calls = 0;
    MailboxData box([&calls](MailboxData&) { ++calls; });
    box.ProcessResponse(fuzz::answer(200, text));
    FUZZ_CHECK(calls == 1);
    for (const InMailItem& item : box.mailItems) {
        const std::string written = eng::json::toJson(item);
        const InMailItem again = MailboxData::DeserializeInMailItem(written);
        FUZZ_CHECK(eng::json::toJson(again) == written);
        (void)item.ToString();
    }

    try {
        const InMailItem item = MailboxData::DeserializeInMailItem(text);
        const std::string written = eng::json::toJson(item);
        FUZZ_CHECK(eng::json::toJson(MailboxData::DeserializeInMailItem(written)) == written);
    } catch (const eng::FormatException&) {
    }
    return 0;
}
