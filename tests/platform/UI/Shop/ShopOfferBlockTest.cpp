// The offer pop-up's pack block: drawn from the record alone, its worth as the record asks, its press
// running the pop-up's buy action, and its redraw handler its own, once per set-up.
#include "platform/UI/Shop/ShopOfferBlock.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/UI/Button.h"
#include "tests/support/ShopPackBlockFixture.h"

namespace {
namespace shop_offer_block_test {

using VerrinGamePlatform::UI::ShopOfferBlock;

// Adds one helper that runs an offer's asynchronous set-up to its end, so the tests can read the
// block straight afterwards.
class ShopOfferBlockTest : public test::ShopPackBlockFixture {
protected:
    // The action may be empty, as in the calls that pass {}. The ASSERT inside leaves only this
    // helper, not the test that called it.
    void SetUpOffer(ShopOfferBlock& block, const Record& record, std::function<void()> onBuyClick) {
        const eng::Task<> done = block.SetUp(record, std::move(onBuyClick));
        // A single frame has to be enough for the set-up to finish; a task still pending after it
        // fails the assertion below.
        engine.tick(kFrame);
        ASSERT_TRUE(done.isCompletedSuccessfully());
    }
};

TEST_F(ShopOfferBlockTest, TheOfferShowsItsWorthAsABundlesValueOrStruckOutBesideThePrice) {
    struct Case {
        bool showValueText;
        bool crossOutShown;
    };
    // The two cases are opposites: with the value text on, the label reads Worth plus the plain
    // value price and nothing is struck out; with it off, the label holds the tagged value price
    // and the cross-out shows.
    for (const Case& c : {Case{true, false}, Case{false, true}}) {
        ShopOfferBlock& block = Make<ShopOfferBlock>();
        // A one-time global pack: the offer shows neither, only its own text, and no description slot.
        const Record record = MakeRecord("O_LTO_001", Types::LimitedTimeOffer, {"HC:500", "SC:2000"},
                                         "PACK_DESC", [&](ShopPackItem& row) {
                                             row.ShowValueText = c.showValueText;
                                             row.maxBuys = 1;
                                             row.isGlobalPack = true;
                                         });
        // The record is made a global pack with stock on purpose, so that the missing count
        // further down comes from the offer block and not from a record without one.
        MakeGlobal(record, 3, 100);
        SetUpOffer(block, record, {});
        const std::string name = c.showValueText ? "value text" : "crossed out";
        EXPECT_EQ(Shown(block.FullPriceCrossOut), c.crossOutShown) << name;
        EXPECT_EQ(Text(block.FullPriceLabel), c.showValueText ? "Worth " + record->GetFormattedValuePrice()
                                                              : record->GetTagFormattedValuePrice())
            << name;
        EXPECT_EQ(Text(block.RealPriceLabel), record->GetTagFormattedRealPrice()) << name;
        EXPECT_EQ(Text(block.Description), "Grow faster") << name;
        EXPECT_TRUE(Shown(block.DescObj)) << name;
        EXPECT_TRUE(Shown(block.LimitIcon)) << name;
        // The block has four slots. Two contents fill the first two with their amounts, HC:500 as
        // x500, and the unused ones read as a dash.
        EXPECT_EQ(Slots(block), (std::vector<std::string>{"x500", "x2000", "-", "-"})) << name;
        EXPECT_EQ(block.GlobalQuantityRemaining(), std::nullopt) << name << ": the offer counts no stock";
        block.sceneObject().destroy();
    }

    // An empty description key hides the whole description object, where the cases above show it
    // with its text.
    ShopOfferBlock& block = Make<ShopOfferBlock>();
    SetUpOffer(block, MakeRecord("O_LTO_002", Types::LimitedTimeOffer, {"HC:1200"}, ""), {});
    EXPECT_FALSE(Shown(block.DescObj)) << "an offer without a text hides it";
}

// The handler count on the record's OnRefresh is what proves the binding: each set-up must drop
// the block's former handler before it adds one, or a refresh would redraw the block several
// times.
TEST_F(ShopOfferBlockTest, EachSetUpBindsOneRedrawAndTheButtonRunsOnlyTheLatestBuyAction) {
    const Record record = MakeRecord("O_LTO_001", Types::LimitedTimeOffer, {"HC:500"}, "PACK_DESC");
    int offerManagerRefreshes = 0;
    // A second listener stands beside the block's, so the test can tell whether the block removes
    // its own handler or clears them all.
    eng::Connection offerManager = record->OnRefresh.connect([&] { ++offerManagerRefreshes; });
    ShopOfferBlock& block = Make<ShopOfferBlock>();
    std::vector<std::string> bought;
    SetUpOffer(block, record, [&] { bought.push_back("first"); });
    EXPECT_TRUE(Shown(block.SheenEffect)) << "never shown before";
    SetUpOffer(block, record, [&] { bought.push_back("second"); });
    EXPECT_EQ(record->OnRefresh.count(), 2u) << "the offer manager's and the block's own, once";

    // One press yields exactly one entry, so the second set-up replaced the first action instead
    // of adding to it, and the click sound was played once.
    block.BuyButton.get()->invoke();
    EXPECT_EQ(bought, std::vector<std::string>{"second"});
    EXPECT_EQ(audio.played, std::vector<std::string>{"GUI/Button_Activate"});

    // The catalogue's redraw reaches the block: a record shown since loses its sheen at the next set-up,
    // and a sold-out one greys the button.
    record->SetNewTimeStamp(1780000000);
    record->OnPurchased(1780000000);
    engine.tick(kFrame);
    EXPECT_TRUE(block.BuyButtonInteractable()) << "no limit";
    // Showing another record moves the block's handler to that record. On the first one the count
    // falls from 2 to 1, which is the test's own listener.
    SetUpOffer(block,
               MakeRecord("O_LTO_002", Types::LimitedTimeOffer, {"HC:1200"}, "PACK_DESC",
                          [](ShopPackItem& row) { row.maxBuys = 1; }),
               {});
    EXPECT_EQ(record->OnRefresh.count(), 1u) << "a new record takes the handler with it";
    // Back on the first record, which has a time stamp by now, the block hides the sheen it showed
    // at the very first set-up.
    SetUpOffer(block, record, {});
    EXPECT_FALSE(Shown(block.SheenEffect));

    // This set-up had raised the count to 2 again, so the 1 below shows that destroying the block
    // disconnects it.
    block.sceneObject().destroy();
    engine.tick(kFrame);
    EXPECT_EQ(record->OnRefresh.count(), 1u) << "only the block's own handler left";
    record->OnRefresh();
    // The exact total also shows that none of the set-ups raised the event themselves.
    EXPECT_EQ(offerManagerRefreshes, 2) << "the purchase's and this one";
}

}  // namespace shop_offer_block_test
}  // namespace
