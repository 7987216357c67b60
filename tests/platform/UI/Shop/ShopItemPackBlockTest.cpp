// The pack block as the shop menu makes it: contents on the template's slots with the description in
// the next one, the description's rules (one-time, global stock, last chance), and a global pack's stock
// counted down on purchases, with the server's public counter raised once per purchase.
#include "platform/UI/Shop/ShopItemPackBlock.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "platform/UI/Shop/ShopItemBigValuePackBlock.h"
#include "tests/support/LocalServerCommandStack.h"
#include "tests/support/ShopPackBlockFixture.h"

namespace {
namespace shop_pack_block_test {

using VerrinGamePlatform::UI::ShopItemBigValuePackBlock;
using VerrinGamePlatform::UI::ShopItemPackBlock;

using ShopItemPackBlockTest = test::ShopPackBlockFixture;

TEST_F(ShopItemPackBlockTest, ContentsFillTheSlotsInOrderAndTheDescriptionTakesTheNextOne) {
    struct Case {
        std::vector<std::string> contents;
        std::string desc;
        std::vector<std::string> slots;
    };
    // In the slots a dash marks one left unused; as a description, both a dash and an empty string
    // mean that there is none. Contents go first, so five of them leave the description no room in
    // a template of five.
    const std::vector<Case> cases = {
        {{"SC:200", "HC:5", "set_1_020:1"}, "PACK_DESC", {"x200", "x5", "x1", "Grow faster (no icon)", "-"}},
        {{"SC:200", "HC:5", "set_1_020:1"}, "-", {"x200", "x5", "x1", "-", "-"}},
        {{"SC:200", "HC:5", "set_1_020:1"}, "", {"x200", "x5", "x1", "-", "-"}},
        {{"SC:1", "SC:2", "SC:3", "SC:4", "SC:5"}, "PACK_DESC", {"x1", "x2", "x3", "x4", "x5"}},
        {{}, "PACK_DESC", {"Grow faster (no icon)", "-", "-", "-", "-"}},
        // The same block again, shown a record with more contents: the description's slot is a content's.
        {{"SC:1", "SC:2", "SC:3", "SC:4"}, "PACK_DESC", {"x1", "x2", "x3", "x4", "Grow faster (no icon)"}},
    };
    // One block shows all the records in turn, so anything left over from the previous one would
    // be seen. The record without contents follows the one with five, and must clear four slots
    // and put the description in the first.
    ShopItemPackBlock& block = Make<ShopItemPackBlock>();
    ASSERT_EQ(block.ShopItems.size(), 5u);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        // The index makes each record's name unique, so the title checked after the loop can come
        // only from the last record shown.
        Show(block, MakeRecord("O_BASIC_00" + std::to_string(i), Types::Basic, c.contents, c.desc));
        EXPECT_EQ(Slots(block), c.slots) << "case " << i;
    }
    EXPECT_EQ(Text(block.Title), "?O_BASIC_005_TITLE");

    // Five contents and a description need six slots, so the same contents that push the
    // description out of the basic block keep it here.
    ShopItemBigValuePackBlock& big = Make<ShopItemBigValuePackBlock>();
    Show(big, MakeRecord("O_VALUEPACK_001", Types::ValuePack, {"SC:1", "SC:2", "SC:3", "SC:4", "SC:5"},
                         "PACK_DESC"));
    EXPECT_EQ(Slots(big), (std::vector<std::string>{"x1", "x2", "x3", "x4", "x5", "Grow faster (no icon)"}))
        << "the value pack's larger template has a sixth slot";
}

TEST_F(ShopItemPackBlockTest, TheDescriptionSaysOneTimeGlobalStockOrLastChanceBeforeThePacksOwnText) {
    struct Case {
        const char* name;
        int maxBuys;
        bool isGlobalPack;
        bool valid;                        // one of the calendar's running global packs
        // Without a value the pack has no stock count, and the description goes by the time left
        // instead.
        std::optional<std::int32_t> left;  // its stock
        std::int32_t secondsLeft;
        std::string desc;
        bool descShown;
        std::string description;  // "" when not drawn
        bool limitShown;
    };
    // The rows pin down which text wins. A limit of one purchase beats the stock, and the stock
    // beats the time left, as an hour remains in both stock rows. A limit of three shows the icon
    // but keeps the pack's own text. At 120 seconds it is still the last chance; from 121 the
    // remaining time is shown, one second less than was set.
    const std::vector<Case> cases = {
        {"plain", 0, false, false, std::nullopt, 0, "PACK_DESC", true, "Grow faster", false},
        {"no text", 0, false, false, std::nullopt, 0, "", false, "", false},
        {"three a player", 3, false, false, std::nullopt, 0, "PACK_DESC", true, "Grow faster", true},
        {"once", 1, false, false, std::nullopt, 0, "PACK_DESC", true, "One-time offer", true},
        {"once without text", 1, false, false, std::nullopt, 0, "", true, "One-time offer", true},
        {"stock of 7", 0, true, true, 7, 3600, "PACK_DESC", true, "Only 7 left", false},
        {"stock, once", 1, true, true, 7, 3600, "PACK_DESC", true, "One-time offer", true},
        {"100 s left", 0, true, true, std::nullopt, 100, "PACK_DESC", true, "Last chance", false},
        {"120 s left", 0, true, true, std::nullopt, 120, "PACK_DESC", true, "Last chance", false},
        {"121 s left", 0, true, true, std::nullopt, 121, "PACK_DESC", true, "Ends in 120s", false},
        {"an hour left", 0, true, true, std::nullopt, 3600, "PACK_DESC", true, "Ends in 3599s", false},
        {"event over", 0, true, false, std::nullopt, 0, "PACK_DESC", true, "Last chance", false},
    };
    for (const Case& c : cases) {
        ShopItemPackBlock& block = Make<ShopItemPackBlock>();
        const Record record =
            MakeRecord("O_LIMITED_001", Types::Limited, {"SC:200"}, c.desc, [&](ShopPackItem& row) {
                row.maxBuys = c.maxBuys;
                row.isGlobalPack = c.isGlobalPack;
            });
        // Every round uses the same pack name and the shop outlives the round. Without this the
        // row whose event is over would still find the pack listed by the row before it.
        shop.SetValidGlobalPacks({});
        // The pack is listed before the block is shown, so that its stock and time are there for
        // the first drawing.
        if (c.valid) MakeGlobal(record, c.left, c.secondsLeft);
        Show(block, record);
        EXPECT_EQ(Shown(block.DescObj), c.descShown) << c.name;
        // An empty expectation means that the description is hidden, and the hidden label's text
        // is left unchecked.
        if (!c.description.empty()) {
            EXPECT_EQ(Text(block.Description), c.description) << c.name;
        }
        EXPECT_EQ(Shown(block.LimitIcon), c.limitShown) << c.name;
        EXPECT_FALSE(Shown(block.SoldOutIcon)) << c.name;
        // Being marked as a global pack is not enough for a stock: the row whose event is over is
        // marked, yet must report none.
        EXPECT_EQ(block.GlobalQuantityRemaining(), c.valid ? c.left : std::nullopt) << c.name;
        EXPECT_EQ(Text(block.FullPriceLabel), "Worth " + record->GetFormattedValuePrice()) << c.name;
        EXPECT_EQ(Text(block.RealPriceLabel), record->GetTagFormattedRealPrice()) << c.name;
        block.sceneObject().destroy();
    }
}

TEST_F(ShopItemPackBlockTest, AGlobalPackCountsItsStockDownAndSellsOutWithoutWaitingForTheCatalogue) {
    struct Case {
        std::int32_t left;
        int purchases;
        std::string description;
        bool soldOut;
    };
    // Both ways of reaching zero are covered, from a stock of one and by two purchases from a
    // stock of two, along with two rows that stop short of it.
    for (const Case& c : {Case{1, 1, "Only 0 left", true}, Case{3, 1, "Only 2 left", false},
                          Case{3, 2, "Only 1 left", false}, Case{2, 2, "Only 0 left", true}}) {
        // The server's list grows across rounds, and the comparison below expects this round's
        // entries alone.
        server.increments.clear();
        ShopItemPackBlock& block = Make<ShopItemPackBlock>();
        const Record record = MakeRecord("O_LIMITED_001", Types::Limited, {"SC:200"}, "PACK_DESC",
                                         [](ShopPackItem& row) { row.isGlobalPack = true; });
        MakeGlobal(record, c.left, 3600);
        // A reused block is shown its record again: the handler is there once all the same.
        Show(block, record);
        // A second handler would count twice: from a stock of 3, one purchase would leave 1
        // instead of 2 and raise the counter by two.
        Show(block, record);
        ASSERT_TRUE(block.BuyButtonInteractable());
        for (int i = 0; i < c.purchases; ++i) record->OnPurchased(1780000000 + i);
        engine.tick(kFrame);
        const std::string name = std::to_string(c.left) + " less " + std::to_string(c.purchases);
        EXPECT_EQ(block.GlobalQuantityRemaining(), c.left - c.purchases) << name;
        EXPECT_EQ(Shown(block.SoldOutIcon), c.soldOut) << name;
        EXPECT_EQ(block.BuyButtonInteractable(), !c.soldOut) << name;
        // Selling out hides the description's object, while its label still holds the text with 0
        // left, which the next check reads.
        EXPECT_EQ(Shown(block.DescObj), !c.soldOut) << name;
        EXPECT_EQ(Text(block.Description), c.description) << name;
        // Compares the whole list, so an extra, missing or differently named increment fails; two
        // purchases must give two equal entries of +1, not one of +2.
        EXPECT_EQ(server.increments,
                  std::vector<std::string>(static_cast<std::size_t>(c.purchases), "Glissom.O_LIMITED_001+1"))
            << name << ": one increment of the pack's counter per purchase";

        // A later redraw of the record (the catalogue's) keeps what the block counted.
        record->OnRefresh();
        engine.tick(kFrame);
        EXPECT_EQ(Shown(block.SoldOutIcon), c.soldOut) << name;
        EXPECT_EQ(block.BuyButtonInteractable(), !c.soldOut) << name;
        if (!c.soldOut) {
            EXPECT_EQ(Text(block.Description), c.description) << name;
        }
        block.sceneObject().destroy();
        engine.tick(kFrame);
    }
    // The log is searched after all the rounds, so these two checks prove that the messages were
    // written at least once, not how often.
    EXPECT_TRUE(log.contains("[ShopManager] limited pack OnPurchaseHandler"));
    EXPECT_TRUE(log.contains("[ShopManager] increment public counter:Glissom.O_LIMITED_001 success"));
}

TEST_F(ShopItemPackBlockTest, AGoneBlockCountsNothingAndLeavesTheRecordsOtherHandlers) {
    const Record record = MakeRecord("O_LIMITED_001", Types::Limited, {"SC:200"}, "PACK_DESC",
                                     [](ShopPackItem& row) { row.isGlobalPack = true; });
    MakeGlobal(record, 5, 3600);
    int offerManagerHeard = 0;
    // A second listener on the record's own signal. Its count shows that a block which goes, or is
    // shown again, disconnects its own handler and not the others.
    eng::Connection offerManager = record->OnPurchase.connect([&] { ++offerManagerHeard; });
    ShopItemPackBlock& gone = Make<ShopItemPackBlock>();
    ShopItemPackBlock& kept = Make<ShopItemPackBlock>();
    Show(gone, record);
    Show(kept, MakeRecord("O_BASIC_001", Types::Basic, {"SC:200"}, "PACK_DESC"));
    // The block is destroyed and a frame run before the purchase, so a handler left behind would
    // be called for a block that no longer exists.
    gone.sceneObject().destroy();
    engine.tick(kFrame);

    record->OnPurchased(1780000000);
    EXPECT_TRUE(server.increments.empty()) << "the block's handler went with it";
    EXPECT_EQ(offerManagerHeard, 1);

    // A block showing another record counts nothing either; a failed increment only logs.
    server.failIncrements = true;
    ShopItemPackBlock& again = Make<ShopItemPackBlock>();
    Show(again, record);
    record->OnPurchased(1780000001);
    // Gives the failed answer time to come back and be logged before the checks.
    engine.tickSeconds(1.0, kFrame);
    EXPECT_FALSE(server.increments.empty());
    // The stock was 5 and the first purchase had no block to count it, so this one leaves 4. The
    // failed increment does not give the piece back.
    EXPECT_EQ(again.GlobalQuantityRemaining(), 4);
    EXPECT_TRUE(log.contains("[ShopManager] increment public counter:Glissom.O_LIMITED_001 failure"));
    EXPECT_EQ(offerManagerHeard, 2);

    // Shown again once its event is over: the block counts no stock and raises no counter.
    server.increments.clear();
    // The record is still marked as a global pack; what changes is that the shop no longer lists
    // it as running.
    shop.SetValidGlobalPacks({});
    // Showing the same record again must also undo the counting set up before, or this purchase
    // would still raise the counter.
    Show(again, record);
    record->OnPurchased(1780000002);
    engine.tickSeconds(1.0, kFrame);
    EXPECT_TRUE(server.increments.empty());
    EXPECT_EQ(again.GlobalQuantityRemaining(), std::nullopt);
    EXPECT_EQ(Text(again.Description), "Last chance");
    // One call for each of the three purchases, whether a block was counting or not.
    EXPECT_EQ(offerManagerHeard, 3);
}

// The counter through the real client, on the local server: one purchase raises it by one.
class ShopItemPackBlockServerTest : public ShopItemPackBlockTest {
protected:
    // The body runs once the members have been built, so the stack's factory already exists. The
    // fixture gets a plain pointer, and the stack keeps ownership.
    ShopItemPackBlockServerTest() { commandFactory = stack.factory.get(); }
    // The answer comes by callback, so the engine is run until it arrives or the limit is reached.
    // A failed assertion leaves this helper but does not by itself end the test that called it.
    void Login() {
        std::optional<Stagehold::LoginData> answer;
        stack.client->Login("device-145", std::nullopt, std::nullopt, 0, std::nullopt, std::nullopt,
                            std::nullopt, [&](Stagehold::LoginData& d) { answer = d; });
        ASSERT_TRUE(
            engine.runUntil([&] { return answer.has_value(); }, std::numeric_limits<int>::max(), 60.0));
        // The later counter calls go through this same client, so it is given its token first.
        stack.client->SetAccessToken(answer->access_token);
    }
    // Asks the server for a counter and waits for the answer. The result is empty when the request
    // fails or the answer names another key.
    std::optional<std::int32_t> Counter(const std::string& key) {
        std::optional<std::int32_t> value;
        // Kept apart from the value because an answer may carry none; waiting for a value would
        // then run on to the time limit.
        bool answered = false;
        stack.client->PublicCounterCheck(key, [&](Stagehold::PublicCounterData& data) {
            answered = true;
            if (data.IsSuccessStatusCode && data.Counter.counter_key == key)
                value = data.Counter.counter_value;
        });
        EXPECT_TRUE(engine.runUntil([&] { return answered; }, std::numeric_limits<int>::max(), 60.0));
        return value;
    }
    test::LocalServerCommandStack stack;
};

TEST_F(ShopItemPackBlockServerTest, TheLastOfAGlobalPackSoldRaisesTheServersCounterOnce) {
    Login();
    const std::string key = "Glissom.O_LIMITED_001";
    // The check at the end is relative to this reading, so the test does not depend on the counter
    // starting at zero.
    const std::optional<std::int32_t> before = Counter(key);
    ShopItemPackBlock& block = Make<ShopItemPackBlock>();
    const Record record = MakeRecord("O_LIMITED_001", Types::Limited, {"SC:200"}, "PACK_DESC",
                                     [](ShopPackItem& row) { row.isGlobalPack = true; });
    // With a stock of one, a single purchase both sells the pack out and raises the counter.
    MakeGlobal(record, 1, 3600);
    Show(block, record);
    record->OnPurchased(1780000000);
    // Checked before the engine runs again, so the block must show itself sold out without waiting
    // for the server.
    EXPECT_TRUE(Shown(block.SoldOutIcon));
    // Waits for the logged success, since the counter read too early could still hold its old
    // value.
    ASSERT_TRUE(engine.runUntil([&] { return log.contains("increment public counter:" + key + " success"); },
                                std::numeric_limits<int>::max(), 60.0));
    // A counter that had no value before counts as 0 and must now be 1; one that stood at 4 must
    // be 5.
    EXPECT_EQ(Counter(key), before.value_or(0) + 1);
}

}  // namespace shop_pack_block_test
}  // namespace
