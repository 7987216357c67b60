#pragma once
// A friend gift on its way: kept in the save from before its mail goes out until the server has
// answered, and sent again under the same key by a later start while a loaded save still holds it (the
// server stores a key's mail once). A bought gift (past the day's allowance) is charged when it is sent.
// The sender's name and picture ride along, so a resent mail is the one first sent.
#include <cstdint>
#include <string>

#include "engine/Json/Binder.h"
#include "engine/Json/Members.h"

namespace VerrinGamePlatform::Data {

class PendingGiftItemData {
public:
    std::string recipient;
    std::string key;
    bool bought = false;
    std::int64_t timestamp = 0;
    std::string senderName;
    std::string senderPicUrl;

    template <class = void>
    static void describe(eng::json::Members<PendingGiftItemData>& m) {
        using R = PendingGiftItemData;
        m.member("recipient", &R::recipient)
            .member("key", &R::key)
            .member("bought", &R::bought)
            .member("timestamp", &R::timestamp)
            .member("senderName", &R::senderName)
            .member("senderPicUrl", &R::senderPicUrl);
    }
};

}  // namespace VerrinGamePlatform::Data
