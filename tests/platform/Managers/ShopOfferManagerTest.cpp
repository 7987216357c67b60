/*
 * Exercises the timed pop-up offers of ShopOfferManager from queueing to their end, and at the
 * close the discounted hire panel that CreatureManager opens over the same shop. ShopOfferWorld
 * holds the fake tables, save data, clock and managers, and the fixtures combine it with a bare
 * engine or with an interface root. Rows are added first, Build then starts the reference data and
 * the shop, and only after that is the offer manager started. From there a test moves the clock
 * and ticks by hand, and reads the result back from the player's inventory, the signals or the
 * log. An offer passes from queued to active to ended, and the time of its end holds back the next
 * one.
 */
#include "platform/Managers/ShopOfferManager.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Gatewise/Core/Services/CoroutineManager.h"
#include "Groundwell/Analytics/AnalyticsManager.h"
#include "engine/Injection/Container.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Signals/Connection.h"
#include "engine/UI/Button.h"
#include "engine/UI/RichLabel.h"
#include "platform/Data/MiscDictionaries.h"
#include "platform/Data/ShopBucket.h"
#include "platform/Data/ShopListItem.h"
#include "platform/Data/ShopOfferData.h"
#include "platform/Managers/CreatureManager.h"
#include "platform/Managers/EntityManager.h"
#include "platform/Managers/MiscManager.h"
#include "platform/Managers/ShopManager.h"
#include "platform/Managers/ShopPurchaseManager.h"
#include "platform/Managers/ShopViewItemDetail.h"
#include "platform/UI/Shop/MenuHCEntityView.h"
#include "platform/UI/Shop/MenuShopOfferView.h"
#include "platform/UI/Shop/ShopOfferBlock.h"
#include "tests/support/PlayerInventoryRecordsFixture.h"
#include "tests/support/StaticInterfaceLayerFixture.h"

namespace {
namespace shop_offer_test {

using VerrinGamePlatform::Data::ShopOfferData;
using VerrinGamePlatform::Data::ShopOfferItem;
using VerrinGamePlatform::Data::ShopPackItem;
using VerrinGamePlatform::Managers::ShopManager;
using VerrinGamePlatform::Managers::ShopOfferManager;

// The clock, the durations and the cooldowns in these tests are all in whole seconds.
constexpr std::int64_t kT0 = 1'800'000'000;
constexpr std::int64_t kHour = 3600;
constexpr std::int64_t kDay = 86400;

// A catalogue over pop-up packs that no shop list sells, the offers the test adds and a player whose
// score is 100; the clock is data the test sets. Made inside a test's engine.
struct ShopOfferWorld {
    ShopOfferWorld()
        : tables([]<class T>(const char*) { return std::make_unique<test::FakeDatabaseTable<T>>(); }) {
        // The inventory is wired to the reference, clock and save members themselves, so a later
        // change to the save, such as a new score, is seen without wiring again.
        inventory.Wire(reference, timeManager, save);
        misc.miscDict = std::make_shared<VerrinGamePlatform::Data::MiscDictionaries>();
        save.playerBucket.Inventory.score = 100;
        AddPack("O_LTO_001", 4.99f, 10.0f, {"HC:500"});
        AddPack("O_LTO_002", 9.99f, 25.0f, {"HC:1200"});
        AddPack("O_LTO_003", 2.99f, 6.0f, {"SC:5000"});
    }

    // The cast holds because the factory given to the tables in the constructor makes a
    // FakeDatabaseTable for whatever row type is asked for.
    template <class T>
    test::FakeDatabaseTable<T>& fake() {
        return static_cast<test::FakeDatabaseTable<T>&>(*tables.get<T>());
    }
    // The id also serves as the short SKU and as the stem of the title key. With the default
    // maxBuys of 1, a single purchase sells the pack out. The returned row is the same object the
    // table holds.
    std::shared_ptr<ShopPackItem> AddPack(const std::string& id, float price, float worth,
                                          std::vector<std::string> contents, int maxBuys = 1) {
        auto row = std::make_shared<ShopPackItem>();
        row->id = id;
        row->title = id + "_TITLE";
        row->priceUSD = price;
        row->valueUSD = worth;
        row->shortSku = id;
        row->contents = std::move(contents);
        row->active = true;
        row->maxBuys = maxBuys;
        // No deserializer runs on a row made by hand, so its after-load step is called here, once
        // the fields are filled in.
        row->OnAfterDeserialize();
        fake<ShopPackItem>().items.push_back(row);
        return row;
    }
    // By default an offer runs for an hour, its pack may be offered again 7 days after it was
    // first shown, and the next pack of the offer follows a day after a purchase.
    void AddOffer(const std::string& id, int score, std::vector<std::string> packs,
                  std::int64_t duration = kHour, int daysCooldown = 7, std::int64_t purchaseCooldown = kDay) {
        auto row = std::make_shared<ShopOfferItem>();
        row->id = id;
        row->score = score;
        row->packs = std::move(packs);
        row->duration = duration;
        row->daysCooldown = daysCooldown;
        row->purchaseCooldown = purchaseCooldown;
        row->OnAfterDeserialize();
        fake<ShopOfferItem>().items.push_back(row);
    }
    // Both scores lie below the player's 100, so both offers are open to the player and A, with
    // the lower score, is tried first.
    void AddTheTwoOffers() {
        AddOffer("A", 50, {"O_LTO_001", "O_LTO_002"});
        AddOffer("B", 80, {"O_LTO_003"});
    }

    // The database, the catalogue (its start awaited) and the offers, not yet started.
    void Build(eng::Engine& engine) {
        // The order matters: the tables go into the reference before it starts, and the shop
        // builds its catalogue from the started reference. Packs and shop list rows therefore have
        // to be added before this call.
        tables.init(reference);
        reference.ManualStart();
        shop.Init(inventory, &reference, nullptr, &timeManager, {}, &misc);
        auto started = shop.ManualStart();
        // The shop's start completes over engine steps, so the engine is run until it has.
        // ASSERT_TRUE may be used in this helper because it returns void.
        ASSERT_TRUE(engine.runUntil([&] { return started.isCompleted(); }, 100, 1.0));
        Wire(offers);
    }
    // Without a runner nothing ticks on its own, which lets a test choose the exact second of each
    // update. Without a layer and a purchase manager the offers run with no interface.
    void Wire(ShopOfferManager& manager, Gatewise::CoroutineManager* runner = nullptr,
              VerrinGamePlatform::UI::StaticInterfaceLayer* layer = nullptr,
              VerrinGamePlatform::Managers::ShopPurchaseManager* purchases = nullptr) {
        manager.Init(reference, inventory, timeManager, runner, shop, purchases, layer, &analytics);
    }
    void At(std::int64_t time) { timeManager.SetEpoch(time); }
    // The clock moves first, so the update already sees the new time.
    void Tick(std::int64_t time) {
        At(time);
        offers.UpdateShopOffers();
    }

    std::shared_ptr<VerrinGamePlatform::Managers::ShopViewItemDetail> Record(const std::string& pack) {
        return shop.TryGetPackItem(pack);
    }
    // Gives "id/pack", or an empty string when nothing is queued. An absent field reads as "?", so
    // an offer without a pack shows as "A/?" and can't be mistaken for an empty queue.
    std::string Queued() const {
        const auto queued = inventory.GetQueuedShopOffer();
        return queued ? queued->id.value_or("?") + "/" + queued->packID.value_or("?") : "";
    }
    std::string Active() const {
        const auto active = inventory.GetActiveShopOffer();
        return active ? active->id.value_or("?") + "/" + active->packID.value_or("?") : "";
    }
    // No start time is given. The offer counts from the clock's present time, as the full duration
    // left right after this call shows, so the clock must be set beforehand.
    void SetActive(const std::string& id, const std::string& pack, std::int64_t duration) {
        ShopOfferData offer;
        offer.id = id;
        offer.packID = pack;
        offer.duration = duration;
        inventory.SetActiveShopOffer(offer);
    }
    // The analytics events logged with that name and the pack as their one parameter.
    static int Events(const std::string& name, const std::string& pack) {
        int count = 0;
        // The full stop after the name keeps a longer event name with the same beginning from
        // being counted. Each comparison adds 0 or 1.
        for (const std::string& line : eng::logger().lines(eng::LogType::Log))
            count += line.find("Logging event: " + name + ".") != std::string::npos &&
                     line.find(pack) != std::string::npos;
        return count;
    }

    // Members are destroyed in reverse order, so the offers, declared last, go before the shop,
    // analytics, inventory and clock they were given references or pointers to.
    VerrinGamePlatform::Data::VerrinGameSaveData save{true};
    Quorrel::Groundwell::Managers::TimeManager timeManager;
    test::ReferenceTables tables;
    VerrinGamePlatform::Data::Reference reference;
    test::WiredPlayerInventory inventory;
    VerrinGamePlatform::Managers::MiscManager misc;
    Quorrel::Groundwell::Managers::Analytics::AnalyticsManager analytics;
    ShopManager shop;
    ShopOfferManager offers;
};

// The engine's base class comes first in the list, so it is constructed before the world and
// outlives it.
class ShopOfferManagerTest : public test::EngineTest, public ShopOfferWorld {
protected:
    void Start() {
        Build(engine);
        // False means that the save was not just migrated; a start with true runs no offers.
        offers.ManualStart(false);
    }
};

TEST_F(ShopOfferManagerTest, AnOfferIsQueuedThenRunsItsDurationThenEndsAndThePauseHoldsTheNextBack) {
    AddTheTwoOffers();
    At(kT0);
    int started = 0, ended = 0;
    eng::Connection onStart = offers.OnShopOfferStarted.connect([&] { ++started; });
    eng::Connection onEnd = offers.OnShopOfferEnded.connect([&] { ++ended; });
    Start();
    EXPECT_EQ(offers.MilestoneOffers().size(), 2u);
    // The start's own tick queues the first offer's first pack.
    EXPECT_EQ(Queued(), "A/O_LTO_001");
    const auto queued = inventory.GetQueuedShopOffer();
    // A queued offer has no start yet, which -1 marks. The real time is written when it becomes
    // active.
    EXPECT_EQ(queued->startTime, -1);
    EXPECT_EQ(queued->displayKey, "DISPLAY_O_LTO_001");
    EXPECT_EQ(queued->duration, kHour);
    EXPECT_FALSE(offers.AnyShopOfferActive());

    // One tick queues and a later one starts: the offer queued at kT0 becomes active here, leaves
    // the queue and is stamped with this tick's time.
    Tick(kT0 + 2);
    EXPECT_EQ(Queued(), "");
    EXPECT_EQ(Active(), "A/O_LTO_001");
    EXPECT_EQ(inventory.GetActiveShopOffer()->startTime, kT0 + 2);
    EXPECT_EQ(Record("O_LTO_001")->FirstShownTimestamp(), kT0 + 2) << "the pack's lapse starts now";
    EXPECT_EQ(started, 1);
    EXPECT_EQ(offers.GetTimeLeftOnActiveShopOfferLong(), kHour);

    // The end is exclusive: at start + 3600 there are 0 seconds left and the offer still runs, and
    // the first tick after that ends it.
    Tick(kT0 + 2 + kHour);
    EXPECT_EQ(Active(), "A/O_LTO_001") << "its last second still runs";
    EXPECT_EQ(offers.GetTimeLeftOnActiveShopOfferLong(), 0);
    Tick(kT0 + 3 + kHour);
    EXPECT_EQ(Active(), "");
    EXPECT_EQ(ended, 1);
    // The recorded end is the time of the tick that noticed it, kT0 + 3603, not the start plus the
    // duration, kT0 + 3602. The pause is counted from this later value.
    EXPECT_EQ(offers.LastShopOfferEndTime(), kT0 + 3 + kHour);

    // The pause: nothing at end + 7200, the next offer (A's pack lapses for 7 days, so B) at end + 7201.
    const std::int64_t end = kT0 + 3 + kHour;
    Tick(end + 7200);
    EXPECT_EQ(Queued(), "");
    Tick(end + 7201);
    EXPECT_EQ(Queued(), "B/O_LTO_003");
    // Queueing B did not start it; that again takes a further tick.
    Tick(end + 7203);
    EXPECT_EQ(Active(), "B/O_LTO_003");
    EXPECT_EQ(started, 2);
}

TEST_F(ShopOfferManagerTest, TheQueuedOfferWaitsForThePauseAgainBeforeItStarts) {
    AddTheTwoOffers();
    Start();
    // A queued offer of an earlier run, with the pause still running now.
    inventory.ResetQueuedShopOffer();
    offers.QueueShopOffer("A", "O_LTO_001", kHour);
    // The pause is tested when an offer starts as well as when it is queued. Set after the
    // queueing, it still blocks at exactly 7200 seconds and lets the offer start at 7201.
    inventory.SetLastShopOfferEndTime(kT0);
    Tick(kT0 + 7200);
    EXPECT_EQ(Queued(), "A/O_LTO_001");
    EXPECT_EQ(Active(), "");
    Tick(kT0 + 7201);
    EXPECT_EQ(Active(), "A/O_LTO_001");
}

TEST_F(ShopOfferManagerTest, WhichPackAnOfferGivesFollowsItsCooldowns) {
    // Each row sets the saved state of A's first pack and names what should be queued. Both limits
    // are inclusive: a purchase exactly a day old lets the second pack follow, and a showing
    // exactly 7 days old lets the first be offered again. With a score of 79 and A passed over,
    // B's 80 is out of reach, so nothing is queued.
    struct Case {
        const char* what;
        // The saved state of P1 (O_LTO_001), relative to now: bought and sold out (0: not), first shown.
        std::int64_t boughtAgo;
        std::int64_t shownAgo;
        int score;
        const char* queued;
    };
    const std::vector<Case> cases = {
        {"nothing bought or shown: P1", 0, 0, 100, "A/O_LTO_001"},
        {"P1 bought 3 h ago, within its 1-day pause: A passed over, B tried", 3 * kHour, 3 * kHour, 100,
         "B/O_LTO_003"},
        {"P1 bought a day ago: P2 follows", kDay, kDay, 100, "A/O_LTO_002"},
        {"P1 offered 2 days ago, 7-day lapse: the whole of A passed over", 0, 2 * kDay, 100, "B/O_LTO_003"},
        {"P1 offered 7 days ago: offered again", 0, 7 * kDay, 100, "A/O_LTO_001"},
        {"score below B's: nothing after A", 3 * kHour, 3 * kHour, 79, ""},
        {"score below both", 0, 0, 49, ""},
    };
    AddTheTwoOffers();
    Build(engine);
    // Loads the offers without ManualStart, whose own tick would already queue one before the case
    // has set its state.
    offers.FetchMilestoneOffers();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::int64_t now = kT0 + 30 * kDay;
        At(now);
        save.playerBucket.Inventory.score = c.score;
        auto p1 = Record("O_LTO_001");
        // A reference into the saved record, so the assignments below change what the manager
        // reads.
        auto& saved = p1->BucketData();
        // One purchase equals the pack's maxBuys of 1, so the pack counts as sold out and the next
        // in the offer comes into question once the pause is over.
        saved.numPurchased = c.boughtAgo != 0 ? 1 : 0;
        saved.lastPurchasedTimestamp = c.boughtAgo != 0 ? now - c.boughtAgo : 0;
        saved.firstShownTimestamp = c.shownAgo != 0 ? now - c.shownAgo : 0;
        // The cases share one world, so the offer queued by the last case is removed first.
        // Nothing is started here, so no pack gets a first-shown time except from the table.
        inventory.ResetQueuedShopOffer();
        offers.TryQueueShopOffer();
        EXPECT_EQ(Queued(), c.queued);
    }
}

TEST_F(ShopOfferManagerTest, AnOfferRowNamingAPackTheShopLacksIsLoggedAndNeverOffered) {
    // One unknown pack rules out the whole row, even though its first pack exists. Its score of 10
    // would otherwise put it ahead of "fine".
    AddOffer("broken", 10, {"O_LTO_001", "O_LTO_404"});
    AddOffer("fine", 20, {"O_LTO_003"});
    Start();
    EXPECT_TRUE(log.contains("Offer broken names the pack O_LTO_404")) << log.tail();
    ASSERT_EQ(offers.MilestoneOffers().size(), 1u);
    EXPECT_EQ(Queued(), "fine/O_LTO_003");
}

TEST_F(ShopOfferManagerTest, ABrokenSavedQueuedOfferIsDroppedAloneAndTheNextOneQueues) {
    // Each row breaks one link: the pack is unknown to the shop, the offer is unknown to the
    // table, the two don't belong together (O_LTO_003 is B's), or a field is absent.
    struct Case {
        const char* what;
        std::optional<std::string> id, pack;
        const char* logged;
    };
    const std::vector<Case> cases = {
        {"a pack the shop lacks", "A", "O_LTO_404", "names the pack O_LTO_404"},
        {"an offer the table lacks", "gone", "O_LTO_001", "names an offer the offer table lacks"},
        {"a pack of another offer", "A", "O_LTO_003", "which its offer does not offer"},
        {"no pack", "A", std::nullopt, "has no pack"},
        {"no id", std::nullopt, "O_LTO_001", "has no offer id"},
    };
    AddTheTwoOffers();
    Build(engine);
    offers.FetchMilestoneOffers();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Cleared per case, so a message from an earlier row can't satisfy the check.
        log.clear();
        auto queued = std::make_shared<ShopOfferData>();
        queued->id = c.id;
        queued->packID = c.pack;
        queued->startTime = -1;
        queued->duration = kHour;
        inventory.SetQueuedShopOffer(queued);
        // A day back, so the pause is long over and can't be what keeps the queue empty. The value
        // also serves as a marker: dropping the queued offer must not rewrite it.
        inventory.SetLastShopOfferEndTime(kT0 - kDay);
        // This tick only drops the broken offer. The queue stays empty until the next tick, which
        // picks A as if nothing had been saved.
        Tick(kT0);
        EXPECT_TRUE(log.contains(c.logged)) << log.tail();
        EXPECT_EQ(Queued(), "");
        EXPECT_EQ(offers.LastShopOfferEndTime(), kT0 - kDay) << "the rest of the bucket stays";
        Tick(kT0 + 2);
        EXPECT_EQ(Queued(), "A/O_LTO_001") << "no longer held back";
        inventory.ResetQueuedShopOffer();
    }
}

TEST_F(ShopOfferManagerTest, AQueuedOfferNoLongerValidStaysQueuedAndHoldsTheOthersBack) {
    AddTheTwoOffers();
    Build(engine);
    At(kT0);
    // Queued before the start, as an offer left over from an earlier run would be, so the start
    // finds the queue taken.
    offers.QueueShopOffer("A", "O_LTO_001", kHour);
    Record("O_LTO_001")->BucketData().firstShownTimestamp = kT0 - kDay;  // within its 7-day lapse
    offers.ManualStart(false);
    EXPECT_EQ(Queued(), "A/O_LTO_001");
    // First shown at kT0 - 1 day with a 7-day lapse, the pack is free again at kT0 + 6 days. One
    // second earlier the offer still waits, and B, though valid, does not take its place.
    Tick(kT0 + 6 * kDay - 1);
    EXPECT_EQ(Queued(), "A/O_LTO_001");
    EXPECT_EQ(Active(), "");
    Tick(kT0 + 6 * kDay);
    EXPECT_EQ(Active(), "A/O_LTO_001");
}

TEST_F(ShopOfferManagerTest, TimeLeftCountsDownInTheInvariantSpanFormAndNeverBelowZero) {
    AddTheTwoOffers();
    Build(engine);
    At(kT0);
    // With no active offer the getters return 0 and an empty text, so callers need no check of
    // their own.
    EXPECT_EQ(offers.GetTimeLeftOnActiveShopOfferLong(), 0);
    EXPECT_EQ(offers.GetTimeLeftSplitString(), "");
    EXPECT_EQ(offers.GetPercentOff(), 0.0f);
    struct Case {
        std::int64_t left;
        const char* text;
    };
    // The day part appears only when there is one: 86400 + 7200 + 180 + 4 seconds gives
    // "1.02:03:04", and the same without the day gives "02:03:04". Hours, minutes and seconds keep
    // two digits.
    for (const Case& c : std::vector<Case>{{kDay + 2 * kHour + 3 * 60 + 4, "1.02:03:04"},
                                           {2 * kHour + 3 * 60 + 4, "02:03:04"},
                                           {0, "00:00:00"}}) {
        ShopOfferData offer;
        offer.id = "A";
        offer.packID = "O_LTO_001";
        offer.duration = c.left;
        inventory.SetActiveShopOffer(offer);
        EXPECT_EQ(offers.GetTimeLeftOnActiveShopOfferLong(), c.left);
        EXPECT_EQ(offers.GetTimeLeftSplitString(), c.text);
    }
    // A broken saved offer's sums saturate instead of overflowing.
    auto broken = inventory.GetActiveShopOffer();
    broken->startTime = std::numeric_limits<std::int64_t>::max();
    broken->duration = std::numeric_limits<std::int64_t>::max();
    EXPECT_GT(offers.GetTimeLeftOnActiveShopOfferLong(), 0);
    EXPECT_FALSE(offers.GetTimeLeftSplitString().empty());
    // The lowest value plus the highest is -1, far before the present time, so the time left is
    // held at 0 rather than going negative.
    broken->startTime = std::numeric_limits<std::int64_t>::min();
    EXPECT_EQ(offers.GetTimeLeftOnActiveShopOfferLong(), 0) << offers.GetTimeLeftOnActiveShopOfferLong();
    // The clock already stands at kT0, so a plain update is enough to end the offer.
    offers.UpdateShopOffers();
    EXPECT_EQ(Active(), "") << "it ran out long ago";
}

TEST_F(ShopOfferManagerTest, PercentOffIsTheShareOfTheWorthRoundedHalfToEven) {
    struct Case {
        float price, worth;
        float off;
    };
    // The result is the share saved, in whole percent: 4.99 of 10 leaves 50.1, which gives 50.
    // Halves go to the even neighbour.
    const std::vector<Case> cases = {
        {4.99f, 10.0f, 50.0f}, {7.0f, 8.0f, 12.0f},  // 12.5 halves to 12
        {5.0f, 8.0f, 38.0f},                         // 37.5 halves to 38
        {10.0f, 10.0f, 0.0f},  {4.99f, 0.0f, 0.0f},  // no worth: nothing off, not an endless share
        {0.0f, 0.0f, 0.0f},
    };
    AddTheTwoOffers();
    Build(engine);
    auto record = Record("O_LTO_001");
    for (const Case& c : cases) {
        // The prices are set on the live record, which stands for what the store and the table
        // would supply.
        record->RealUSD = c.price;
        record->ValueUSD = c.worth;
        EXPECT_EQ(offers.GetPercentOff(record), c.off) << c.price << " of " << c.worth;
    }
    EXPECT_EQ(offers.GetPercentOff(nullptr), 0.0f);
}

TEST_F(ShopOfferManagerTest, AGlowbugOfferIsMeasuredAgainstTheShopsFullPriceGlowbugInTheStoresCurrency) {
    // By its own figures this pack would be 20 percent off, 4 of 5, so an answer of 75 can only
    // come from the comparison with the shop's glowbug.
    AddPack("O_LTO_004", 4.0f, 5.0f, {"glowbug:3"});
    // Two glowbug rows: the dearer is the full-price one.
    AddPack("O_HCCHAR_01", 4.99f, 4.99f, {"glowbug:3"});
    AddPack("O_HCCHAR_02", 9.99f, 9.99f, {"glowbug:3"});
    // The list rows are what put these two packs on sale in the shop. The pop-up pack has no such
    // row.
    for (int id : {1, 2}) {
        auto row = std::make_shared<VerrinGamePlatform::Data::ShopListItem>();
        row->id = id;
        row->packs = {"O_HCCHAR_0" + std::to_string(id)};
        row->sortStyle = "ordered";
        row->OnAfterDeserialize();
        fake<VerrinGamePlatform::Data::ShopListItem>().items.push_back(row);
    }
    Build(engine);
    auto offered = Record("O_LTO_004");
    ASSERT_NE(Record("O_HCCHAR_02"), nullptr);
    // The full-price glowbug is chosen by its price of 9.99 against 4.99, while the percentage
    // uses the store's currency: 1 - 2.5 / 10 is 75 percent.
    Record("O_HCCHAR_02")->RealLocalCurrency = 10.0f;
    offered->RealLocalCurrency = 2.5f;
    EXPECT_EQ(offers.GetPercentOff(offered), 75.0f) << "2.5 of the full price's 10, not 4 of a worth of 5";
    // A full price of 0 would be a division by zero, so it counts as no discount.
    Record("O_HCCHAR_02")->RealLocalCurrency = 0.0f;
    EXPECT_EQ(offers.GetPercentOff(offered), 0.0f) << "no store price yet: nothing off";
}

TEST_F(ShopOfferManagerTest, ThePackBoughtWhileTheOfferRunsEndsItEvenWhenTheStoreAnswersInALaterRun) {
    AddTheTwoOffers();
    Build(engine);
    At(kT0);
    ShopOfferData offer;
    offer.id = "A";
    offer.packID = "O_LTO_001";
    offer.duration = kDay;
    inventory.SetActiveShopOffer(offer);
    inventory.SetLastShopOfferEndTime(kT0 - kDay);
    offers.ManualStart(false);
    EXPECT_EQ(Active(), "A/O_LTO_001");
    // A purchase of an earlier offer of the same pack does not end this one.
    Record("O_LTO_001")->BucketData().lastPurchasedTimestamp = kT0 - 10 * kDay;
    Tick(kT0 + 2);
    EXPECT_EQ(Active(), "A/O_LTO_001");
    // The store delivers the purchase started from the pop-up before the restart: no pop-up handler
    // listens in this run.
    Record("O_LTO_001")->OnPurchased(kT0 + 3);
    // The purchase at kT0 + 3 is later than the offer's start at kT0, so the tick ends the offer.
    // The recorded end is the tick's own time, kT0 + 4.
    Tick(kT0 + 4);
    EXPECT_EQ(Active(), "");
    EXPECT_EQ(offers.LastShopOfferEndTime(), kT0 + 4);
}

TEST_F(ShopOfferManagerTest, AMigratedStartRunsNoOfferAndTheNextStartDoes) {
    AddTheTwoOffers();
    Build(engine);
    At(kT0);
    offers.ManualStart(true);
    EXPECT_FALSE(offers.IsUpdating());
    EXPECT_EQ(Queued(), "");
    offers.CleanupManager();
    EXPECT_TRUE(offers.MilestoneOffers().empty());

    // A second manager over the same inventory and shop plays the part of the next run, in which
    // the save no longer counts as migrated.
    ShopOfferManager next;
    Wire(next);
    next.ManualStart(false);
    EXPECT_EQ(Queued(), "A/O_LTO_001");
}

TEST_F(ShopOfferManagerTest, TheTickRunsEveryTwoSecondsOnTheSharedRunnerUntilCleanedUp) {
    AddTheTwoOffers();
    auto& runner = engine.createObject("CoroutineManager").addComponent<Gatewise::CoroutineManager>();
    At(kT0);
    Build(engine);
    // Build wired the offers without a runner, so they are initialised again with one before the
    // start.
    offers.Init(reference, inventory, timeManager, &runner, shop, nullptr, nullptr, &analytics);
    offers.ManualStart(false);
    EXPECT_TRUE(offers.IsUpdating());
    EXPECT_EQ(Queued(), "A/O_LTO_001");
    engine.tickSeconds(1.5, 0.1);
    EXPECT_EQ(Active(), "") << "not before 2 s";
    // Together with the 1.5 seconds before, this makes 2.1, just past the first two-second tick.
    engine.tickSeconds(0.6, 0.1);
    EXPECT_EQ(Active(), "A/O_LTO_001");
    offers.CleanupManager();
    EXPECT_FALSE(offers.IsUpdating());
    // Removed so that a running offer can't be the reason why the queue stays empty below.
    inventory.ResetActiveShopOffer();
    engine.tickSeconds(3.0, 0.1);
    EXPECT_EQ(Queued(), "") << "stopped";

    // A manager that goes without its clean-up leaves nothing ticking on the runner.
    {
        // Its destructor has to take the tick off the runner. A callback left behind would reach a
        // destroyed object in the steps that follow the block.
        ShopOfferManager gone;
        Wire(gone, &runner);
        gone.ManualStart(false);
        inventory.ResetQueuedShopOffer();
    }
    engine.tickSeconds(3.0, 0.1);
    EXPECT_EQ(Queued(), "");
}

// The offers over an interface root that shows the pop-up's menu scene.
class ShopOfferPopUpTest : public test::StaticInterfaceLayerFixture, public ShopOfferWorld {
protected:
    // The offers are wired a second time because Build gives them no interface. The clock is set
    // before the active offer, which counts from it, and the manager starts last so that it takes
    // up that offer instead of queueing one.
    ShopOfferPopUpTest() {
        engine.sceneDirector().registerScene("MenuShopOffer",
                                             BuildMenu<VerrinGamePlatform::UI::MenuShopOfferView>);
        AddTheTwoOffers();
        Build(engine);
        purchases.Init(inventory, timeManager, nullptr, texts, shop, dialogs, nullptr, reference, nullptr,
                       analytics, misc, nullptr);
        Wire(offers, nullptr, root, &purchases);
        At(kT0);
        inventory.SetLastShopOfferEndTime(kT0 - kDay);
        SetActive("A", "O_LTO_001", kDay);
        offers.ManualStart(false);
    }
    // Returns null while the menu isn't showing, so it can be polled frame by frame until the
    // scene has loaded.
    VerrinGamePlatform::UI::MenuShopOfferView* PopUp() {
        Quorrel::Groundwell::UI::UIViewBase* view = nullptr;
        return menus.IsMenuShowing("SHOP_OFFER", &view)
                   ? dynamic_cast<VerrinGamePlatform::UI::MenuShopOfferView*>(view)
                   : nullptr;
    }

    VerrinGamePlatform::Managers::ShopPurchaseManager purchases;
};

TEST_F(ShopOfferPopUpTest, ThePopUpShowsTheOffersPackAndCountsOneImpression) {
    EXPECT_FALSE(offers.HasCurrentOfferBeenViewed());
    offers.OpenShopOfferMenu();
    ASSERT_TRUE(FramesUntil([&] { return PopUp() != nullptr; })) << log.tail();
    // Identity matters here, not equal contents: a purchase counted on the record is heard by
    // whoever holds that same object.
    EXPECT_EQ(PopUp()->shopItem, Record("O_LTO_001")) << "the catalogue's own record";
    EXPECT_EQ(PopUp()->displayTextKey, "DISPLAY_O_LTO_001");
    EXPECT_TRUE(offers.HasCurrentOfferBeenViewed());
    EXPECT_TRUE(inventory.GetActiveShopOffer()->viewed) << "saved";
    // Opening again logs no second impression, because the offer is already marked as viewed.
    offers.OpenShopOfferMenu();
    EXPECT_EQ(Events("PackImpression", "O_LTO_001"), 1) << "once per offer";
    // This event is separate from the impression. Opening the menu twice has not logged it; this
    // one call has.
    offers.SendPopUpPackShownEvent();
    EXPECT_EQ(Events("PopUpPackShown", "O_LTO_001"), 1);
}

TEST_F(ShopOfferPopUpTest, AnActiveOfferWhosePackTheShopLacksOpensNothingAndStillEnds) {
    // Replaces the active offer set by the fixture, so its time runs from kT0 for one hour.
    SetActive("A", "O_LTO_404", kHour);
    offers.OpenShopOfferMenu();
    // Frames are run so that a menu opened by mistake would have time to appear.
    Frame(30);
    EXPECT_EQ(PopUp(), nullptr);
    EXPECT_FALSE(offers.HasCurrentOfferBeenViewed());
    EXPECT_EQ(offers.GetPercentOff(), 0.0f);
    Tick(kT0 + 2);
    Tick(kT0 + 4);
    // The opening, the percentage and the two ticks all meet the same unknown pack, yet the error
    // is logged once, not on each tick.
    int logged = 0;
    for (const std::string& line : log.lines(eng::LogType::Error))
        logged += line.find("names no pack") != std::string::npos;
    EXPECT_EQ(logged, 1) << log.tail();
    Tick(kT0 + kHour + 1);
    EXPECT_EQ(Active(), "");
}

TEST_F(ShopOfferPopUpTest, BuyingThroughThePopUpEndsTheOfferAtOnceAndRemovesOnlyItsOwnHandler) {
    offers.OpenShopOfferMenu();
    ASSERT_TRUE(FramesUntil([&] { return PopUp() != nullptr; })) << log.tail();
    const auto record = Record("O_LTO_001");
    int heard = 0, ended = 0;
    // A subscriber from elsewhere on the same signal, there to show that the manager disconnects
    // only its own handler.
    eng::Connection other = record->OnPurchase.connect([&] { ++heard; });
    eng::Connection onEnd = offers.OnShopOfferEnded.connect([&] { ++ended; });
    PopUp()->onBuyClick();
    PopUp()->onBuyClick();  // pressed again: the handler is replaced, not added twice
    ASSERT_EQ(dialogs.opened.size(), 2u) << "each press asks the purchase flow, which confirms first";
    // The flow counts the confirmed purchase on the record.
    At(kT0 + 60);
    // Fires the record's purchase signal, and the handler ends the offer within this call; no tick
    // is needed. With two handlers left from the two presses, the count of ends would be at risk.
    record->OnPurchased(kT0 + 60);
    EXPECT_EQ(Active(), "");
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(offers.LastShopOfferEndTime(), kT0 + 60) << "the pause starts at the purchase";
    EXPECT_EQ(heard, 1);

    // The handler left with the offer: a later purchase of the pack does not end the next offer at once.
    SetActive("A", "O_LTO_001", kDay);
    // No tick follows, so only a handler still connected could end the new offer here.
    record->OnPurchased(kT0 + 70);
    EXPECT_EQ(Active(), "A/O_LTO_001");
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(heard, 2) << "the other subscriber stays";
}

// The pop-up follows its offer: the count-down each frame, and the offer's end, by time or by a purchase,
// closes it back to the bottom buttons with the blocker's listeners gone and a dialog over it closed.
TEST_F(ShopOfferPopUpTest, AnOfferThatEndsWhileItsPopUpIsOpenClosesItBackToTheBottomButtons) {
    enum class End { TimeRunsOut, PackBought };
    struct Case {
        const char* name;
        End end;
        bool dialogOver;
    };
    for (const Case c :
         {Case{"time", End::TimeRunsOut, false}, Case{"time under a dialog", End::TimeRunsOut, true},
          Case{"bought", End::PackBought, false}}) {
        SCOPED_TRACE(c.name);
        At(kT0);
        SetActive("A", "O_LTO_001", kDay);
        offers.OpenShopOfferMenu();
        ASSERT_TRUE(FramesUntil([&] {
            return PopUp() != nullptr && Settled() && root->CurrentLayer() != bar;
        })) << log.tail();
        VerrinGamePlatform::UI::MenuShopOfferView& view = *PopUp();
        // The scene made by BuildMenu may hold no timer label, so one is added before the view is
        // initialised.
        if (!view.Timer) view.Timer = view.sceneObject().createChild("Timer").addComponent<eng::RichLabel>();
        view.Init(&offers, root, nullptr, &texts, nullptr);
        // 86400 - 60 leaves 86340 seconds, which reads "23:59:00". A single frame is enough to
        // bring the label up to date.
        At(kT0 + 60);
        Frame();
        EXPECT_EQ(view.Timer->text, "23:59:00") << "the count-down follows the clock";
        if (c.dialogOver) {
            root->OpenDialog("BASIC_DIALOG", nullptr);
            ASSERT_TRUE(FramesUntil([&] { return root->DialogCount() == 1; }));
        }
        int pressed = 0;
        // Registered while the pop-up is open. Closing it should clear the blocker's listeners, so
        // the press further down must not reach this one.
        eng::Connection listener = Root::OnBlockerPressed().connect([&] { ++pressed; });

        // The two ways to the same end: the first tick past the full day, or the call that ends
        // the active offer directly, which here takes the place of a purchase.
        if (c.end == End::TimeRunsOut)
            Tick(kT0 + kDay + 1);
        else
            offers.DestroyActiveShopOffer();
        EXPECT_EQ(Active(), "");
        ASSERT_TRUE(FramesUntil([&] { return Settled() && root->CurrentLayer() == bar; })) << log.tail();
        EXPECT_EQ(PopUp(), nullptr);
        EXPECT_EQ(root->DialogCount(), 0u);
        root->BlockerPressed();
        EXPECT_EQ(pressed, 0) << "the listeners were cleared";
        // Hidden, it hears no later end.
        offers.DestroyActiveShopOffer();
        Frame(5);
        EXPECT_EQ(root->CurrentLayer(), bar);
    }
}

// The pop-up's own scene, its view and pack block injected from the game scene's container.
TEST_F(ShopOfferPopUpTest, TheBuiltPopUpShowsTheOffersTextsAndPackWithItsPercentageAndBuysThroughItsBlock) {
    using VerrinGamePlatform::UI::MenuShopOfferView;
    eng::Container container;
    // The view and its pack block receive these objects by injection, so they have to be bound
    // before the menu is opened.
    container.bindInstance<ShopOfferManager>(offers);
    container.bindInstance<Root>(*root);
    container.bindInstance<Quorrel::Groundwell::Localisation::ILocalisationProvider>(texts);
    container.bindInstance<VerrinGamePlatform::Managers::ShopPurchaseManager>(purchases);
    menus.SetSceneContainer(&container);
    // Uses the view's own scene builder in place of the BuildMenu helper, so the labels and the
    // block exist as the game lays them out.
    engine.sceneDirector().registerScene(MenuShopOfferView::SceneName,
                                         [](eng::Scene& scene) { MenuShopOfferView::BuildScene(scene); });
    texts.texts = {{"O_LTO_001_TITLE", "Gem chest"}, {"DISPLAY_O_LTO_001", "-"}, {"PERCENT_OFF", "{0}% off"}};
    offers.OpenShopOfferMenu();
    ASSERT_TRUE(FramesUntil([&] { return PopUp() != nullptr && Settled(); })) << log.tail();
    MenuShopOfferView& view = *PopUp();
    const auto record = Record("O_LTO_001");
    EXPECT_EQ(view.Title->text, "Gem chest");
    EXPECT_FALSE(view.DescriptionContainer->activeSelf()) << "a text of \"-\" is hidden";
    EXPECT_EQ(view.Timer->text, offers.GetTimeLeftSplitString());
    ASSERT_TRUE(view.ShopOfferBlock);
    EXPECT_EQ(view.ShopOfferBlock->ItemData(), record);
    // The cast to int makes 50.0 print as "50", as the "{0}% off" text shows it; std::to_string on
    // the float would add decimals.
    EXPECT_EQ(view.ShopOfferBlock->PercentLabel->text,
              std::to_string(static_cast<int>(offers.GetPercentOff(record))) + "% off");
    // Enabled by hand so that the press doesn't depend on whether the store has made the pack
    // buyable.
    view.ShopOfferBlock->BuyButton->interactable = true;
    view.ShopOfferBlock->BuyButton->invoke();
    EXPECT_EQ(dialogs.opened.size(), 1u) << "the offer's buy action asks the purchase flow";
    root->OpenBottomButtons();
    ASSERT_TRUE(FramesUntil([&] { return Settled() && root->CurrentLayer() == bar; }));
    // The container is local to this test, so the menus must let go of it before it is destroyed,
    // and after the pop-up has closed.
    menus.SetSceneContainer(nullptr);
}

// The glowbug's panel as the creature rules open it, over a shop with a cheap and a full-price glowbug.
class GlowbugHireTest : public test::StaticInterfaceLayerFixture, public ShopOfferWorld {
protected:
    // Both glowbugs are on the shop's list, the cheaper to serve as the discounted offer and the
    // dearer as the original price. The offer manager is wired by Build but never started, so no
    // pop-up offer interferes.
    GlowbugHireTest() {
        AddPack("O_HCCHAR_01", 4.99f, 4.99f, {"glowbug:3"});
        AddPack("O_HCCHAR_02", 9.99f, 9.99f, {"glowbug:3"});
        for (int id : {1, 2}) {
            auto row = std::make_shared<VerrinGamePlatform::Data::ShopListItem>();
            row->id = id;
            row->packs = {"O_HCCHAR_0" + std::to_string(id)};
            row->sortStyle = "ordered";
            row->OnAfterDeserialize();
            fake<VerrinGamePlatform::Data::ShopListItem>().items.push_back(row);
        }
        engine.sceneDirector().registerScene("MenuHCEntity", [](eng::Scene& scene) {
            VerrinGamePlatform::UI::MenuHCEntityView::BuildScene(scene);
        });
        Build(engine);
        purchases.Init(inventory, timeManager, nullptr, texts, shop, dialogs, nullptr, reference, nullptr,
                       analytics, misc, nullptr);
        creatures.Init(nullptr, entities, &inventory, misc, reference, nullptr, timeManager, texts, root,
                       nullptr, nullptr, nullptr, &shop, &purchases);
        At(kT0);
    }
    VerrinGamePlatform::UI::MenuHCEntityView* Panel() {
        Quorrel::Groundwell::UI::UIViewBase* view = nullptr;
        return menus.IsMenuShowing("HC_ENTITY", &view)
                   ? dynamic_cast<VerrinGamePlatform::UI::MenuHCEntityView*>(view)
                   : nullptr;
    }

    VerrinGamePlatform::Managers::EntityManager entities;
    VerrinGamePlatform::Managers::ShopPurchaseManager purchases;
    VerrinGamePlatform::Managers::CreatureManager creatures;
};

TEST_F(GlowbugHireTest, TheLastDayOrLeavingOffersTheDiscountedHireAndAnyOtherDayTheInformation) {
    // No end time means that the creature isn't here, and -1 means that it is leaving. The last
    // day is tested with 23 hours left, the ordinary case with three days.
    struct Case {
        const char* name;
        std::optional<std::int64_t> end;
        bool opens, discount;
    };
    // The first: before the panel's scene was ever loaded.
    const std::vector<Case> cases = {{"not here", std::nullopt, false, false},
                                     {"three days left", kT0 + 3 * kDay, true, false},
                                     {"last day", kT0 + kDay - kHour, true, true},
                                     {"leaving", -1, true, true}};
    const auto cheap = Record("O_HCCHAR_01");
    ASSERT_NE(cheap, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The save is shared by the cases, so the end time of the last one is removed first.
        save.creatureBucket.creatureEndTimes.clear();
        if (c.end) save.creatureBucket.creatureEndTimes["glowbug"] = *c.end;
        int closed = 0;
        creatures.OpenCreatureMenu("glowbug", [&] { ++closed; });
        if (!c.opens) {
            Frame(30);
            EXPECT_EQ(menus.CachedCount(), 0u) << "nothing opened";
            continue;
        }
        ASSERT_TRUE(FramesUntil([&] { return Panel() != nullptr && Settled(); })) << log.tail();
        VerrinGamePlatform::UI::MenuHCEntityView& panel = *Panel();
        EXPECT_EQ(panel.DiscountBlock->activeSelf(), c.discount);
        EXPECT_EQ(panel.InfoBlock->activeSelf(), !c.discount);
        if (c.discount) {
            EXPECT_EQ(panel.shopItemDiscount, cheap) << "the cheaper glowbug is the offer";
            EXPECT_EQ(panel.shopItemOriginal, Record("O_HCCHAR_02"));
            // The margin of 5 seconds leaves room for the clock to move while the panel opens.
            EXPECT_NEAR(static_cast<double>(cheap->FirstShownTimestamp()), static_cast<double>(kT0), 5.0)
                << "stamped now";
            dialogs.opened.clear();
            panel.HireButton->interactable = true;
            panel.HireButton->invoke();
            ASSERT_EQ(dialogs.opened.size(), 1u) << "the purchase flow asks for the discounted glowbug";
            // Confirming the dialog carries the hire on: the callback given to OpenCreatureMenu
            // runs, and the panel closes back to the bottom buttons.
            dialogs.opened.front().confirm();
            ASSERT_TRUE(FramesUntil([&] { return closed == 1; }));
            EXPECT_TRUE(FramesUntil([&] { return Settled() && root->CurrentLayer() == bar; }));
        }
        root->OpenBottomButtons();
        ASSERT_TRUE(FramesUntil([&] { return Settled() && root->NoMenuShowing(); }));
        // The callback reports a hire, not a closed panel: leaving the information panel through
        // the bottom buttons doesn't run it, and after a hire it has run just once.
        EXPECT_EQ(closed, c.discount ? 1 : 0);
    }
}

}  // namespace shop_offer_test
}  // namespace
