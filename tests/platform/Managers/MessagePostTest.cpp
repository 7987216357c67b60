// The message bus: subscribers by owner and operation, one-off subscribers, broadcasts that change
// their own subscriber lists, separate buses per payload type, and clearing.
#include "platform/Managers/MessagePost.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "tests/support/EngineTest.h"

namespace {

using VerrinGamePlatform::Managers::MessageIDs;
using VerrinGamePlatform::Managers::MessagePost;
using Bus = MessagePost<>;
using TextBus = MessagePost<std::string>;

// Every call is written to one vector shared by all listeners, so a test can check the order of
// calls across subscribers as well as their number. The pointer is borrowed: the vector must
// outlive the listener.
struct Listener {
    std::vector<std::string>* calls;
    std::string name;
    void Heard() { calls->push_back(name); }
    void HeardText(std::string text) { calls->push_back(name + ":" + text); }
};

class MessagePostTest : public test::EngineTest {
protected:
    std::vector<std::string> calls;
    // Both listeners point at calls above and append to the same list. Bindings in the tests are
    // made from the addresses of a and b, so these must stay in place while subscribed.
    Listener a{&calls, "a"};
    Listener b{&calls, "b"};
};

TEST_F(MessagePostTest, EqualHandlersMadeApartSubscribeOnce) {
    Bus::Instance().Listen(MessageIDs::OnEggLayed, eng::bind(&a, &Listener::Heard));
    // This binding is a separate object with the same target and method. The bus compares handlers
    // by value, so the second Listen adds nothing and the broadcast calls a once.
    Bus::Instance().Listen(MessageIDs::OnEggLayed, eng::bind(&a, &Listener::Heard));
    Bus::Instance().Broadcast(MessageIDs::OnEggLayed);
    EXPECT_EQ(calls, (std::vector<std::string>{"a"}));

    // One unlisten of a binding made apart removes it.
    Bus::Instance().Unlisten(MessageIDs::OnEggLayed, eng::bind(&a, &Listener::Heard));
    Bus::Instance().Broadcast(MessageIDs::OnEggLayed);
    // The size is still 1 from the first broadcast; the second found no subscriber.
    EXPECT_EQ(calls.size(), 1u);
}

TEST_F(MessagePostTest, OneOffHandlersHearOneBroadcastAndPersistentOnesStay) {
    // The last argument, true, marks the handler as one-off. The first broadcast calls a then b
    // and drops a; the second calls b alone, giving a, b, b.
    Bus::Instance().Listen(MessageIDs::OnEggHatched, eng::bind(&a, &Listener::Heard), true);
    Bus::Instance().Listen(MessageIDs::OnEggHatched, eng::bind(&b, &Listener::Heard));
    Bus::Instance().Broadcast(MessageIDs::OnEggHatched);
    Bus::Instance().Broadcast(MessageIDs::OnEggHatched);
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b", "b"}));
    EXPECT_FALSE(Bus::Instance().HasOneOffMarks(MessageIDs::OnEggHatched));
}

TEST_F(MessagePostTest, SubscribingAgainWithListenOnceMakesAHandlerOneOff) {
    Bus::Instance().Listen(MessageIDs::OnEggHatched, eng::bind(&a, &Listener::Heard));
    // Listening again with true adds no second entry but marks the existing one as one-off. A
    // later plain Listen does not take the mark away, so three subscriptions end in a single call.
    Bus::Instance().Listen(MessageIDs::OnEggHatched, eng::bind(&a, &Listener::Heard), true);
    Bus::Instance().Listen(MessageIDs::OnEggHatched, eng::bind(&a, &Listener::Heard));  // stays one-off
    Bus::Instance().Broadcast(MessageIDs::OnEggHatched);
    Bus::Instance().Broadcast(MessageIDs::OnEggHatched);
    EXPECT_EQ(calls, (std::vector<std::string>{"a"}));
}

TEST_F(MessagePostTest, AOneOffHandlerAddedDuringABroadcastIsRemovedByItUncalled) {
    // The adder subscribes b while the broadcast is already running. That broadcast does not call
    // b, yet its removal step afterwards takes out the one-offs of this id, b included.
    eng::Delegate<> adder = [&] {
        calls.push_back("adder");
        Bus::Instance().Listen(MessageIDs::OnRoomOpened, eng::bind(&b, &Listener::Heard), true);
    };
    Bus::Instance().Listen(MessageIDs::OnRoomOpened, adder);
    // A one-off mark of the id must exist for the removal step to run at all.
    Bus::Instance().Listen(MessageIDs::OnRoomOpened, eng::bind(&a, &Listener::Heard), true);
    Bus::Instance().Broadcast(MessageIDs::OnRoomOpened);
    EXPECT_EQ(calls, (std::vector<std::string>{"adder", "a"}));
    EXPECT_EQ(Bus::Instance().ListenerCount(MessageIDs::OnRoomOpened), 1u) << "only the adder is left";

    // Each later broadcast adds b as one-off again and takes it out again, uncalled.
    calls.clear();
    // No one-off is left when this broadcast starts; the mark that the adder sets on the way is
    // enough to make the removal step run.
    Bus::Instance().Broadcast(MessageIDs::OnRoomOpened);
    Bus::Instance().Broadcast(MessageIDs::OnRoomOpened);
    EXPECT_EQ(calls, (std::vector<std::string>{"adder", "adder"}));
}

TEST_F(MessagePostTest, UnlistenDuringABroadcastTakesEffectNextTime) {
    eng::Delegate<> remover = [&] {
        calls.push_back("remover");
        // The remover runs before a, but the running broadcast still calls a. The change shows in
        // the second broadcast, which reaches only the remover.
        Bus::Instance().Unlisten(MessageIDs::OnDecorPlaced, eng::bind(&a, &Listener::Heard));
    };
    Bus::Instance().Listen(MessageIDs::OnDecorPlaced, remover);
    Bus::Instance().Listen(MessageIDs::OnDecorPlaced, eng::bind(&a, &Listener::Heard));
    Bus::Instance().Broadcast(MessageIDs::OnDecorPlaced);
    Bus::Instance().Broadcast(MessageIDs::OnDecorPlaced);
    EXPECT_EQ(calls, (std::vector<std::string>{"remover", "a", "remover"}));
}

TEST_F(MessagePostTest, UnlistenOfEverySubscriberDuringABroadcastEndsNormally) {
    // Declared first and assigned afterwards so that the lambda can refer to its own delegate. It
    // is captured by reference, so Unlisten receives the finished delegate, which must compare
    // equal to the one given to Listen.
    eng::Delegate<> remover;
    remover = [&] {
        calls.push_back("remover");
        Bus::Instance().Unlisten(MessageIDs::OnDecorPlaced, eng::bind(&a, &Listener::Heard));
        Bus::Instance().Unlisten(MessageIDs::OnDecorPlaced, remover);
    };
    Bus::Instance().Listen(MessageIDs::OnDecorPlaced, remover);
    Bus::Instance().Listen(MessageIDs::OnDecorPlaced, eng::bind(&a, &Listener::Heard), true);
    Bus::Instance().Broadcast(MessageIDs::OnDecorPlaced);
    EXPECT_EQ(calls, (std::vector<std::string>{"remover", "a"}));
    // Both entries were already unlistened when the one-off removal came round, so it has to cope
    // with a handler that is gone. Neither a subscriber nor a mark may remain.
    EXPECT_EQ(Bus::Instance().ListenerCount(MessageIDs::OnDecorPlaced), 0u);
    EXPECT_FALSE(Bus::Instance().HasOneOffMarks(MessageIDs::OnDecorPlaced));
}

TEST_F(MessagePostTest, AThrowingSubscriberEndsTheBroadcastAndOneOffsStay) {
    eng::Delegate<> thrower = [] { throw std::runtime_error("boom"); };
    // Subscription order matters here: a is called before the throw, and b comes after it and is
    // never reached.
    Bus::Instance().Listen(MessageIDs::OnEntitySold, eng::bind(&a, &Listener::Heard), true);
    Bus::Instance().Listen(MessageIDs::OnEntitySold, thrower);
    Bus::Instance().Listen(MessageIDs::OnEntitySold, eng::bind(&b, &Listener::Heard));
    EXPECT_THROW(Bus::Instance().Broadcast(MessageIDs::OnEntitySold), std::runtime_error);
    EXPECT_EQ(calls, (std::vector<std::string>{"a"}));
    // The exception leaves Broadcast before one-offs are removed. So a keeps its mark and its
    // place although it has been called, and all three subscribers remain.
    EXPECT_TRUE(Bus::Instance().HasOneOffMarks(MessageIDs::OnEntitySold));
    EXPECT_EQ(Bus::Instance().ListenerCount(MessageIDs::OnEntitySold), 3u);
}

TEST_F(MessagePostTest, PayloadTypesAreSeparateBuses) {
    Bus::Instance().Listen(MessageIDs::OnEntitySold, eng::bind(&a, &Listener::Heard));
    // The same id is used on two buses. Each payload type has its own instance and subscriber
    // list, so a text broadcast reaches b only and a plain one reaches a only.
    TextBus::Instance().Listen(MessageIDs::OnEntitySold, eng::bind(&b, &Listener::HeardText));
    TextBus::Instance().Broadcast(MessageIDs::OnEntitySold, "guid-1");
    EXPECT_EQ(calls, (std::vector<std::string>{"b:guid-1"}));
    Bus::Instance().Broadcast(MessageIDs::OnEntitySold);
    EXPECT_EQ(calls, (std::vector<std::string>{"b:guid-1", "a"}));

    // A pair bus, by the integer overloads' numbers too.
    int heard = 0;
    MessagePost<std::string, int>::Instance().Listen(
        MessageIDs::OnCurrencyChanged, eng::Delegate<std::string, int>([&](std::string key, int change) {
            // Any key other than SC would give -1, so a result of -25 shows that both payload
            // values arrived in order.
            heard = key == "SC" ? change : -1;
        }));
    // The id is passed as the integer 9 while the handler subscribed with OnCurrencyChanged; both
    // must reach the same list.
    MessagePost<std::string, int>::Instance().Broadcast(9, "SC", -25);
    EXPECT_EQ(heard, -25);
}

TEST_F(MessagePostTest, ClearAllListensMakesANewNoPayloadBusAndKeepsPayloadBuses) {
    Bus* before = &Bus::Instance();
    Bus::Instance().Listen(MessageIDs::OnEggLayed, eng::bind(&a, &Listener::Heard), true);
    Bus::Instance().ClearAllListens();
    Bus* after = &Bus::Instance();
    // A bus pointer kept from before the clear no longer names the current bus, so callers have to
    // fetch Instance() again.
    EXPECT_NE(before, after);
    after->Broadcast(MessageIDs::OnEggLayed);
    EXPECT_TRUE(calls.empty());

    TextBus* text = &TextBus::Instance();
    text->Listen(MessageIDs::OnEggLayed, eng::bind(&a, &Listener::HeardText));
    text->ClearAllListens();
    // With a payload the clear empties the same object instead of replacing it, so pointers to it
    // stay current, but its subscribers are gone.
    EXPECT_EQ(text, &TextBus::Instance());
    text->Broadcast(MessageIDs::OnEggLayed, "x");
    EXPECT_TRUE(calls.empty());
}

TEST_F(MessagePostTest, ClearAllListensFromInsideABroadcastIsSafe) {
    // The clear replaces the no-payload bus while the old one is still in the middle of Broadcast.
    // The old bus must stay usable until that call returns: a, which comes after the clearer, is
    // still called.
    eng::Delegate<> clearer = [] { Bus::Instance().ClearAllListens(); };
    Bus::Instance().Listen(MessageIDs::OnEggLayed, clearer);
    Bus::Instance().Listen(MessageIDs::OnEggLayed, eng::bind(&a, &Listener::Heard), true);
    Bus::Instance().Broadcast(MessageIDs::OnEggLayed);
    EXPECT_EQ(calls, (std::vector<std::string>{"a"}));
    // Instance() now gives the new bus, which has no subscribers.
    EXPECT_EQ(Bus::Instance().ListenerCount(MessageIDs::OnEggLayed), 0u);
}

TEST_F(MessagePostTest, ClearListenAndNobodyListeningDoNothingHarmful) {
    Bus::Instance().Broadcast(MessageIDs::Null);
    Bus::Instance().Unlisten(MessageIDs::Null, eng::bind(&a, &Listener::Heard));
    Bus::Instance().Listen(MessageIDs::OnZoomIn, eng::bind(&a, &Listener::Heard), true);
    // Clearing one id must drop its one-off marks along with its subscribers, as the last check
    // confirms.
    Bus::Instance().ClearListen(MessageIDs::OnZoomIn);
    Bus::Instance().Broadcast(MessageIDs::OnZoomIn);
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(Bus::Instance().HasOneOffMarks(MessageIDs::OnZoomIn));
}

TEST_F(MessagePostTest, PrintEverythingCountsListeners) {
    Bus::Instance().Listen(MessageIDs::OnZoomIn, eng::bind(&a, &Listener::Heard));
    Bus::Instance().Listen(MessageIDs::OnZoomIn, eng::bind(&b, &Listener::Heard));
    Bus::Instance().PrintEverything();
    // The log line gives the id as its number, 2 for OnZoomIn, followed by the count of
    // subscribers.
    EXPECT_TRUE(log.contains("Message: 2 has 2 listeners"));
}

TEST(MessageIDsTest, NumbersAreTheSharedOnes) {
    struct Case {
        MessageIDs id;
        int number;
    };
    // Ids can also be passed as plain integers, so their numbers must not move. The samples are
    // spread over the range so that a shift between two of them shows up at the next one.
    const Case cases[] = {{MessageIDs::Null, 0},
                          {MessageIDs::OnSetPerfected, 14},
                          {MessageIDs::OnEntityInteraction, 40},
                          {MessageIDs::OnGlowbuReadyToCollectYield, 61},
                          {MessageIDs::OnPediaClaimed, 121},
                          {MessageIDs::Goal_PerfectSetS009, 171},
                          {MessageIDs::Goal_HowToPlay, 187},
                          {MessageIDs::OnDecorSlotTapped, 199},
                          {MessageIDs::Goal_MothsInSameRoom, 212},
                          {MessageIDs::Leaderboard_ButterflyHarvests7Day, 217},
                          {MessageIDs::OnUniqueSpeciesDiscovered, 231}};
    for (const Case& c : cases) EXPECT_EQ(static_cast<int>(c.id), c.number);
}

}  // namespace
