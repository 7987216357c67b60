// Gifts: a received gift announced, a stored gift kept once, and stored gifts brought back oldest first,
// one whose attachments do not read skipped and left in the save.
#include "platform/Managers/GiftManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Data/PlayerBucket.h"
#include "tests/support/PlayerInventoryFixture.h"

namespace {

using VerrinGamePlatform::Data::ReceivedGiftItemData;
using VerrinGamePlatform::Managers::GiftManager;

ReceivedGiftItemData Gift(int mailID, std::string item, int quantity) {
    ReceivedGiftItemData gift;
    gift.RelatedMailID = mailID;
    gift.Timestamp = 1000 + mailID;
    gift.GiftType = "EmailChest";
    gift.Attachments = std::vector<Stagehold::MailAttachment>{{std::move(item), quantity, ""}};
    return gift;
}

class GiftManagerTest : public test::PlayerInventoryFixture {
protected:
    GiftManagerTest() {
        gifts.Init(*inventory);
        gifts.ManualStart();
        gifts.OnReceiveGift.add([this](const ReceivedGiftItemData& gift) { received.push_back(gift.RelatedMailID); });
    }
    std::vector<ReceivedGiftItemData>& Stored() { return save.playerBucket.storedGifts; }

    GiftManager gifts;
    std::vector<int> received;
};

TEST_F(GiftManagerTest, AReceivedGiftIsAnnouncedWithItsFields) {
    ReceivedGiftItemData seen;
    gifts.OnReceiveGift.add([&](const ReceivedGiftItemData& gift) { seen = gift; });
    gifts.ReceiveGift(7, "Ana", "pic", 1234, std::vector<Stagehold::MailAttachment>{{"SC_5", 1, ""}}, "EmailChest");
    EXPECT_EQ(received, (std::vector<int>{7}));
    EXPECT_EQ(seen.SenderName, "Ana");
    EXPECT_EQ(seen.Timestamp, 1234);
    ASSERT_TRUE(seen.Attachments.has_value());
    EXPECT_EQ(seen.Attachments->front().itemName, "SC_5");
}

TEST_F(GiftManagerTest, StoredGiftsAreKeptOnceAndComeBackOldestFirst) {
    gifts.StoreGift(Gift(1, "SC_5", 1));
    gifts.StoreGift(Gift(1, "SC_5", 1));
    gifts.StoreGift(Gift(2, "HC_1", 1));
    EXPECT_EQ(Stored().size(), 2u);
    gifts.UnstoreGift();
    gifts.UnstoreGift();
    gifts.UnstoreGift();
    EXPECT_EQ(received, (std::vector<int>{1, 2}));
    EXPECT_TRUE(Stored().empty());
}

TEST_F(GiftManagerTest, AStoredGiftThatDoesNotReadIsSkippedLoggedAndKept) {
    gifts.StoreGift(Gift(1, "", 1));
    gifts.StoreGift(Gift(2, "SC_5", 0));
    gifts.StoreGift(Gift(3, "SC_5", 2));
    gifts.UnstoreGift();
    EXPECT_EQ(received, (std::vector<int>{3}));
    ASSERT_EQ(Stored().size(), 2u);
    EXPECT_EQ(Stored()[0].RelatedMailID, 1);
    EXPECT_EQ(Stored()[1].RelatedMailID, 2);
    EXPECT_EQ(log.lines(eng::LogType::Error).size(), 2u);
}

}  // namespace
