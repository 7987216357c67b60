// Currencies: the clamped add and the change it reports to the ledger and the bus, the ledger records'
// signs, the conversions and their ratios, hurry prices by tier and sale prices.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "platform/Data/CustomItemValue.h"
#include "platform/Data/EntityDataItem.h"
#include "platform/Data/HurryTierItem.h"
#include "platform/Data/SetDetailsItem.h"
#include "platform/Data/SpeciesItem.h"
#include "platform/Managers/MessagePost.h"
#include "platform/Managers/PlayerInventory.h"
#include "tests/support/PlayerInventoryFixture.h"

namespace {

using VerrinGamePlatform::Managers::CurrencyType;
using VerrinGamePlatform::Managers::MessageIDs;
using VerrinGamePlatform::Managers::MessagePost;
using VerrinGamePlatform::Managers::PlayerInventory;
using Call = test::RecordingLedgerServer::Call;

// The limit holds on both sides of zero: the cases below expect balances to stop at kMax and at
// -kMax.
constexpr std::int64_t kMax = PlayerInventory::MAX_CURRENCY;

class PlayerInventoryCurrencyTest : public test::PlayerInventoryFixture {
protected:
    PlayerInventoryCurrencyTest() {
        // Changes are kept in order of arrival with their kind, so comparing the whole vector also
        // shows a message that came twice or not at all.
        MessagePost<std::string, int>::Instance().Listen(MessageIDs::OnCurrencyChanged,
                                                         [this](const std::string& kind, const int& change) {
                                                             currencyChanges.emplace_back(kind, change);
                                                         });
        MessagePost<int>::Instance().Listen(MessageIDs::Goal_SpendHD,
                                            [this](const int& v) { goals.emplace_back("spend", v); });
        MessagePost<int>::Instance().Listen(MessageIDs::Goal_SaveHD,
                                            [this](const int& v) { goals.emplace_back("save", v); });
    }

    // Applies ledger records to a total the way the server reads them: a spend's cost is its
    // negation of the change, so it is taken off.
    std::int64_t ledgerTotal() {
        // The sum is 64 bits wide because amounts can exceed 32 bits: an add of 5,000,000,000 and
        // a spend of -4,999,999,993 give 7.
        std::int64_t total = 0;
        for (const Call& call : ledgerCalls()) {
            if (call.kind == "add" || call.kind == "init") total += call.amount;
            if (call.kind == "spend") total += call.amount;  // the change itself, negative
        }
        return total;
    }

    std::vector<std::pair<std::string, int>> currencyChanges;
    std::vector<std::pair<std::string, int>> goals;
};

TEST_F(PlayerInventoryCurrencyTest, ModifyHCClampsReportsTheAppliedChangeAndSendsTheLedgerItsSign) {
    struct Case {
        const char* name;
        std::int64_t start;
        std::int64_t value;
        const char* reason;
        std::int32_t quantity;
        std::int64_t balance;
        std::vector<Call> calls;
        int reported;
        const char* sound;
    };
    // A change is cut to what fits before it is reported: from kMax - 900, adding 1000 leaves room
    // for 900, and the ledger and the bus both get 900. A balance stored above the range is pulled
    // to kMax first and then charged, so -5 is reported as -5 and not as the whole drop. Where
    // nothing is applied the ledger gets no call, yet one message with 0 and the receiving sound
    // are still expected.
    const Case cases[] = {
        {"a zero change", 40, 0, "", 1, 40, {}, 0, "Player/Receive_HC"},
        {"a spend without reason",
         40,
         -30,
         "",
         2,
         10,
         {{"spend", "Generic", -30, 2}},
         -30,
         "Player/Spend_HC"},
        {"an earning",
         5,
         12,
         "quest__ id: 3",
         1,
         17,
         {{"add", "quest__ id: 3", 12, 0}},
         12,
         "Player/Receive_HC"},
        {"the top", kMax - 900, 1000, "gift", 1, kMax, {{"add", "gift", 900, 0}}, 900, "Player/Receive_HC"},
        {"the bottom", -kMax + 10, -100, "x", 1, -kMax, {{"spend", "x", -10, 1}}, -10, "Player/Spend_HC"},
        {"an overflowing add",
         kMax,
         std::numeric_limits<std::int64_t>::max(),
         "y",
         1,
         kMax,
         {},
         0,
         "Player/Receive_HC"},
        {"a balance stored above the range",
         std::numeric_limits<std::int64_t>::max(),
         -5,
         "z",
         1,
         kMax - 5,
         {{"spend", "z", -5, 1}},
         -5,
         "Player/Spend_HC"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // One inventory serves all the cases, so the start value and the recorders are reset each
        // time. Writing the start value into the save bypasses ModifyHC, which allows values
        // outside the range.
        save.playerBucket.Inventory.fb = c.start;
        ledger.calls.clear();
        audio.played.clear();
        currencyChanges.clear();
        inventory->ModifyHC(c.value, c.reason, c.quantity);
        EXPECT_EQ(hc(), c.balance);
        EXPECT_EQ(ledgerCalls(), c.calls);
        EXPECT_EQ(currencyChanges, (std::vector<std::pair<std::string, int>>{{"HC", c.reported}}));
        EXPECT_EQ(audio.played, std::vector<std::string>{c.sound});
    }
}

TEST_F(PlayerInventoryCurrencyTest, AtTheTopASpendStillCosts) {
    save.playerBucket.Inventory.fb = kMax - 900;
    // Of the 1000 only 900 are kept. If the other 100 were remembered, the spend of 5 would come
    // out of them and the balance would stay at kMax.
    inventory->ModifyHC(1000, "gift", 1);
    inventory->ModifyHC(-5, "hurry", 1);
    EXPECT_EQ(hc(), kMax - 5);
}

TEST_F(PlayerInventoryCurrencyTest, AChangeBeyond32BitsReachesTheLedgerWhole) {
    // Beyond the 32-bit maximum of 2,147,483,647, so a narrowing between the balance and the
    // ledger would show in the total.
    const std::int64_t big = 5'000'000'000;
    inventory->ModifyHC(big, "migration", 1);
    inventory->ModifyHC(-big + 7, "spent", 1);
    EXPECT_EQ(hc(), 7);
    EXPECT_EQ(ledgerTotal(), 7);
    for (const Call& call : ledgerCalls()) EXPECT_NE(call.amount, std::numeric_limits<std::int32_t>::min());
}

TEST_F(PlayerInventoryCurrencyTest, ModifySCSendsGoalsSoundsAndReasonedEventsToTheLedgerAtNoCost) {
    save.playerBucket.Inventory.hd = 50;
    // The goal gets the size of the spend, 10, while the bus message keeps the sign, -10. The
    // ledger gets the reason with an amount of 0, so its total does not move.
    inventory->ModifySC(-10, "EntitySold :: speciesID: 001", true);
    EXPECT_EQ(sc(), 40);
    EXPECT_TRUE(audio.played.empty());
    EXPECT_EQ(goals, (std::vector<std::pair<std::string, int>>{{"spend", 10}}));
    EXPECT_EQ(ledgerCalls(), (std::vector<Call>{{"spend", "EntitySold :: speciesID: 001", 0, 1}}));
    EXPECT_EQ(currencyChanges, (std::vector<std::pair<std::string, int>>{{"SC", -10}}));

    // Without a reason no record is sent, which is why the ledger still holds one call at the end.
    inventory->ModifySC(25, "", false);
    EXPECT_EQ(sc(), 65);
    EXPECT_EQ(audio.played, std::vector<std::string>{"Player/Receive_SC"});
    EXPECT_EQ(goals.back(), (std::pair<std::string, int>{"save", 25}));
    EXPECT_EQ(ledgerCalls().size(), 1u);
}

TEST_F(PlayerInventoryCurrencyTest, ExchangeAddsSoftCurrencyAndSpendsHardCurrencyWithTheReason) {
    save.playerBucket.Inventory.fb = 10;
    inventory->ExchangeHC2SC(2, 500, "shopCurrencyExchange__ HC 2 -> SC 500");
    EXPECT_EQ(hc(), 8);
    EXPECT_EQ(sc(), 500);
    EXPECT_EQ(ledgerCalls(), (std::vector<Call>{{"spend", "shopCurrencyExchange__ HC 2 -> SC 500", -2, 1}}));
}

TEST_F(PlayerInventoryCurrencyTest, AnExchangeOfMoreGemsThanHeldChangesNothing) {
    // A dialog opened on 10 gems is confirmed after 4 were spent elsewhere.
    save.playerBucket.Inventory.fb = 6;
    struct Case {
        std::int32_t hc, sc;
    };
    // The first pair asks for 10 with 6 held. The others are refused for their values alone:
    // taking -3 gems would add 3 besides the 300 soft currency, and 2 gems for -5 would cost the
    // player on both sides.
    for (const Case c : {Case{10, 1000}, Case{0, 0}, Case{-3, 300}, Case{2, -5}}) {
        EXPECT_FALSE(inventory->ExchangeHC2SC(c.hc, c.sc, "shopCurrencyExchange__")) << c.hc << " " << c.sc;
    }
    EXPECT_EQ(hc(), 6);
    EXPECT_EQ(sc(), 0);
    EXPECT_TRUE(ledgerCalls().empty());
    EXPECT_TRUE(log.contains("Exchange of 10 HC refused: the balance is 6"));
    EXPECT_TRUE(inventory->ExchangeHC2SC(6, 600, "shopCurrencyExchange__ HC 6 -> SC 600"));
    EXPECT_EQ(hc(), 0);
    EXPECT_EQ(sc(), 600);
}

TEST_F(PlayerInventoryCurrencyTest, TheStartBalanceIsSentOnlyWhenAboveZeroAndAnswersSetTheLastTransaction) {
    save.playerBucket.Inventory.fb = 0;
    inventory->InitialiseHCBalanceWithServer();
    EXPECT_TRUE(ledgerCalls().empty());
    save.playerBucket.Inventory.fb = 40;
    inventory->InitialiseHCBalanceWithServer();
    EXPECT_EQ(ledgerCalls(), (std::vector<Call>{{"init", "GameStart::InitialiseBalance", 40, 0}}));
    EXPECT_EQ(inventory->LastHCTransaction(), 1);
    EXPECT_TRUE(log.contains("Successfully logged HC balance"));
    inventory->ModifyHC(3, "x", 1);
    // The returned list is not used. The call is made so that the ledger's answer to ModifyHC is
    // in before the transaction id is read.
    ledgerCalls();
    EXPECT_EQ(inventory->LastHCTransaction(), 2);
}

TEST_F(PlayerInventoryCurrencyTest, ATransactionIdBeyond32BitsIsKeptWhole) {
    // The next id is 2^33 + 1, or 8,589,934,593; cut to 32 bits it would read as 1.
    ledger.lastId = std::int64_t{1} << 33;
    inventory->ModifyHC(3, "x", 1);
    ledgerCalls();
    EXPECT_EQ(inventory->LastHCTransaction(), (std::int64_t{1} << 33) + 1);
}

TEST_F(PlayerInventoryCurrencyTest, ALedgerAnswerAfterTheInventoryIsGoneIsDropped) {
    ledger.holdAnswers = true;
    inventory->ModifyHC(5, "late", 1);
    // The record has to be on its way before reset destroys the inventory. The held answer then
    // arrives with no inventory left to store the id in, and the log line is what remains to
    // check.
    ledgerCalls();
    inventory.reset();
    ledger.answerHeld();
    EXPECT_TRUE(log.contains("Successfully logged HC addition"));
}

TEST_F(PlayerInventoryCurrencyTest, HurryPricesChargeEachTierItsStartedPeriods) {
    auto tier = [](int numIterations, int seconds) {
        VerrinGamePlatform::Data::HurryTierItem item;
        item.numIterations = numIterations;
        item.seconds = seconds;
        return item;
    };
    // Up to 5 periods of 60 seconds, then up to 3 of 600, at one gem per started period. 301
    // seconds fill the first tier and start one period of the second, 5 + 1 = 6. 3600 seconds
    // leave 3300 for the second, which would start 6 periods but is held to 3, so 8 is the highest
    // price.
    misc.miscDict->hurryTiers = {tier(5, 60), tier(3, 600)};
    const std::pair<int, int> cases[] = {{30, 1},     {300, 5}, {301, 6}, {3600, 8},
                                         {100000, 8}, {0, 0},   {-5, 0}};
    for (const auto& [seconds, price] : cases)
        EXPECT_EQ(inventory->CalcHCForSeconds(seconds), price) << seconds;

    // A tier of no periods is passed over; one of no length charges all its periods and passes the
    // whole time on.
    misc.miscDict->hurryTiers = {tier(0, 60), tier(4, 0), tier(2, 60)};
    // The first tier adds 0, the second its 4 without using up time or dividing by its zero
    // length, and the 90 seconds start both periods of the third.
    EXPECT_EQ(inventory->CalcHCForSeconds(90), 4 + 2);
}

TEST_F(PlayerInventoryCurrencyTest, TheProgressionRatioIsTheChopCostOverTenWithinItsBounds) {
    // The tenth is cut to a whole number and held between 25 and 25000: 2599 gives 259, 100 would
    // give 10 and is raised to 25, 400000 would give 40000 and is lowered to 25000.
    const std::pair<int, int> cases[] = {{100, 25}, {400000, 25000}, {1000, 100}, {259, 25}, {2599, 259}};
    for (const auto& [chop, ratio] : cases) {
        expansion.chopCost = chop;
        EXPECT_EQ(inventory->GetHC2SCRatio(), ratio) << chop;
    }
    // A chop cost of 250 makes the ratio 25. 40 / 25 = 1.6 becomes 1, or 5 when true is passed;
    // 260 / 25 = 10.4 becomes 10 with true.
    expansion.chopCost = 250;
    EXPECT_EQ(inventory->ConvertSCtoHCbyProgression(40), 1);
    EXPECT_EQ(inventory->ConvertSCtoHCbyProgression(40, true), 5);
    EXPECT_EQ(inventory->ConvertSCtoHCbyProgression(260, true), 10);
    EXPECT_EQ(inventory->ConvertHCtoSCbyProgression(3), 75);
    // The initial ratio follows the first expansion's cost, 3000 / 10; the chop cost of 250, still
    // set, would have given 25.
    expansion.firstExpansionCost = 3000;
    EXPECT_EQ(inventory->GetInitialHC2SCRatio(), 300);
}

TEST_F(PlayerInventoryCurrencyTest, AFixedRatioAtOrBelowZeroConvertsNothingAndIsLoggedAsAnError) {
    // A ratio of 0 would divide by zero and a negative one would turn a gain into a loss, so both
    // conversions answer 0.
    for (const char* ratio : {"0", "-4"}) {
        SCOPED_TRACE(ratio);
        setMisc({{"HCSC_RATIO", ratio}});
        EXPECT_EQ(inventory->ConvertSCtoHC(25), 0);
        EXPECT_EQ(inventory->ConvertHCtoSC(3), 0);
        EXPECT_TRUE(log.contains("HCSC_RATIO"));
    }
    setMisc({{"HCSC_RATIO", "10"}});
    EXPECT_EQ(inventory->ConvertSCtoHC(25), 3);
    EXPECT_EQ(inventory->ConvertSCtoHC(30), 3);
    EXPECT_EQ(inventory->ConvertHCtoSC(3), 30);
    // The scaling passes through whole gems: 25 becomes 3 at the fixed ratio of 10, and 3 times
    // the progression ratio of 50 is 150. Scaling 25 by 50 / 10 directly would give 125.
    expansion.chopCost = 500;
    EXPECT_EQ(inventory->ScaleSCByProgression(25), 150);
}

TEST_F(PlayerInventoryCurrencyTest, SalePricesByKindSetAndRarity) {
    using VerrinGamePlatform::Data::EntityDataItem;
    auto species = std::make_shared<VerrinGamePlatform::Data::SpeciesItem>();
    species->id = "021";
    species->region = "S003";
    species->rarity = "Rare";
    auto common = std::make_shared<VerrinGamePlatform::Data::SpeciesItem>();
    common->id = "022";
    common->region = "S003";
    common->rarity = "Common";
    auto set = std::make_shared<VerrinGamePlatform::Data::SetDetailsItem>();
    set->setID = "S003";
    set->layMulti = 3;
    table<VerrinGamePlatform::Data::SpeciesItem>().items = {species, common};
    table<VerrinGamePlatform::Data::SetDetailsItem>().items = {set};
    reference.ManualStart();
    VerrinGamePlatform::Data::CustomItemValue bee;
    bee.key = "TYPE_BUMBLEBEE";
    bee.value = 101;
    misc.miscDict->customItemValues = {bee};

    auto entity = [](const char* type, const char* speciesID, int level, bool remarkable) {
        EntityDataItem item;
        item.entityType = type;
        item.speciesIdentifier = speciesID;
        item.currLevel = level;
        item.remarkable = remarkable;
        return item;
    };
    struct Case {
        EntityDataItem entity;
        CurrencyType currency;
        int price;
    };
    // A remarkable creature brings 0 at the same species and level that otherwise pays 3375 or
    // 750. The egg also answers 0, but as a kind that cannot be sold, which the log check at the
    // end tells apart.
    const Case cases[] = {
        {entity("butterfly", "021", 2, false), CurrencyType::SC, 3375},
        {entity("butterfly", "021", 2, true), CurrencyType::SC, 0},
        {entity("butterfly", "022", 0, false), CurrencyType::SC, 225},
        {entity("caterpillar", "022", 0, false), CurrencyType::SC, 150},
        {entity("pupa", "021", 0, false), CurrencyType::SC, 750},
        {entity("pupa", "021", 0, true), CurrencyType::SC, 0},
        {entity("bumbleBee", "", 0, false), CurrencyType::HC, 40},
        {entity("carpenterBee", "", 0, false), CurrencyType::HC, 0},
        {entity("egg", "021", 0, false), CurrencyType::SC, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(*c.entity.entityType + " " + *c.entity.speciesIdentifier);
        const auto [currency, price] = inventory->GetSellPriceForEntity(c.entity);
        EXPECT_EQ(currency, c.currency);
        EXPECT_EQ(price, c.price);
    }
    EXPECT_TRUE(log.contains("WARNING Entity egg is not allowed to be sold"));
}

TEST_F(PlayerInventoryCurrencyTest, BeetleBankAndPayoutCounters) {
    inventory->ModifyBeetleBankSaving(20);
    // 20 plus the largest 32-bit number does not fit in 32 bits, so the sum has to stop at the
    // maximum instead of overflowing.
    inventory->ModifyBeetleBankSaving(std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(inventory->GetBeetleBankSaving(), std::numeric_limits<std::int32_t>::max());
    inventory->ResetBeetleBankSaving();
    EXPECT_EQ(inventory->GetBeetleBankSaving(), 0);
    EXPECT_EQ(inventory->GetHCPayoutNeeded(), 0);
    inventory->SetHCPayoutNeeded(12);
    EXPECT_EQ(inventory->GetHCPayoutNeeded(), 12);
}

}  // namespace
