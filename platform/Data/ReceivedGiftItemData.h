/*
 * Keeps one mailed gift with its sender, type and attachments, as an entry of PlayerBucket's
 * "storedGifts". The mail id doubles as the gift's identity, through ID().
 */
#pragma once
// A gift received by mail and kept; nulls omitted. "ID" is written from "RelatedMailID" and never read.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Json/Binder.h"
#include "engine/Json/Members.h"
#include "platform-server/MailAttachment.h"

namespace VerrinGamePlatform::Data {

class ReceivedGiftItemData {
public:
    // Not optional, so the null-omitting option does not drop it: it is written even at 0, as is
    // Timestamp.
    std::int32_t RelatedMailID = 0;
    std::optional<std::string> SenderName;
    std::optional<std::string> SenderPicUrl;
    std::int64_t Timestamp = 0;
    std::optional<std::string> GiftType;
    std::optional<std::vector<Stagehold::MailAttachment>> Attachments;

    std::int32_t ID() const { return RelatedMailID; }

    template <class = void>
    static void describe(eng::json::Members<ReceivedGiftItemData>& m) {
        using R = ReceivedGiftItemData;
        // "ID" is bound as a property over the getter, which has nothing to store into; on
        // reading, the identity comes back through "RelatedMailID".
        m.options(eng::json::RecordOptions::OmitNulls)
            .member("RelatedMailID", &R::RelatedMailID)
            .member("SenderName", &R::SenderName)
            .member("SenderPicUrl", &R::SenderPicUrl)
            .member("Timestamp", &R::Timestamp)
            .member("GiftType", &R::GiftType)
            .member("Attachments", &R::Attachments)
            .property("ID", &R::ID);
    }
};

}  // namespace VerrinGamePlatform::Data
