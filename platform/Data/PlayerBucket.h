#pragma once
// "Player": player values, news, gifts, inventory and currencies; nulls omitted. "hcOutbox" holds the
// hard-currency changes the server's ledger has not yet confirmed, absent while there are none.
// "iapDelivered" holds the store transactions whose purchase was given (the latest ones), absent while
// none was. "paidMailIDs" holds the server mails already paid whose read tag the server may not yet
// have taken, absent while there are none. "pendingGifts" holds the friend gifts whose mail the server
// has not yet confirmed, absent while there are none.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Groundwell/Data/DataBucketBase.h"
#include "engine/Json/Binder.h"
#include "engine/Json/Members.h"
#include "platform/Data/BucketAttributes.h"
#include "platform/Data/HCLedgerRecord.h"
#include "platform/Data/InventoryClass.h"
#include "platform/Data/NewsData.h"
#include "platform/Data/PendingGiftItemData.h"
#include "platform/Data/ReceivedGiftItemData.h"
#include "platform/Data/SendGiftItemData.h"

namespace VerrinGamePlatform::Data {

class PlayerBucket : public Quorrel::Groundwell::Data::DataBucketBase {
public:
    NewsData newsData;
    BucketAttributes attributes;
    std::vector<SendGiftItemData> sentGiftList;
    std::vector<ReceivedGiftItemData> storedGifts;
    std::int64_t currentDay = 0;
    InventoryClass Inventory;
    std::optional<std::vector<HCLedgerRecord>> hcOutbox;
    std::optional<std::vector<std::string>> iapDelivered;
    std::optional<std::vector<std::int32_t>> paidMailIDs;
    std::optional<std::vector<PendingGiftItemData>> pendingGifts;

    // "currentDay" is kept.
    void Clear() override {
        newsData = NewsData{};
        sentGiftList.clear();
        storedGifts.clear();
        attributes.Clear();
        Inventory = InventoryClass{};
        hcOutbox.reset();
        iapDelivered.reset();
        paidMailIDs.reset();
        pendingGifts.reset();
    }

    template <class = void>
    static void describe(eng::json::Members<PlayerBucket>& m) {
        using R = PlayerBucket;
        const auto replace = eng::json::MemberFlags::ReplaceOnRead;
        m.options(eng::json::RecordOptions::OmitNulls)
            .member("newsData", &R::newsData)
            .member("attributes", &R::attributes)
            .member("sentGiftList", &R::sentGiftList, replace)
            .member("storedGifts", &R::storedGifts, replace)
            .member("currentDay", &R::currentDay)
            .member("Inventory", &R::Inventory)
            .member("hcOutbox", &R::hcOutbox, replace)
            .member("iapDelivered", &R::iapDelivered, replace)
            .member("paidMailIDs", &R::paidMailIDs, replace)
            .member("pendingGifts", &R::pendingGifts, replace);
    }
};

}  // namespace VerrinGamePlatform::Data
