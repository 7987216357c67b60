/*
 * Registers handlers on an event bus, fires events and checks which handlers ran, how often and in
 * what order. Together the tests fix the rules for duplicates, for changes made during a fire and
 * for exceptions.
 */
#include "Groundwell/Core/EventBus.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

using Quorrel::Groundwell::Core::Events::EventBus;
using Quorrel::Groundwell::Core::Events::GlobalEventType;

struct Listener {
    int calls = 0;
    void OnEvent() { ++calls; }
};

TEST(EventBus, DuplicatesRunTwiceAndRemovalTakesOneOccurrence) {
    EventBus bus;
    Listener l;
    bus.AddListener(GlobalEventType::ButtonClicked, eng::bind(&l, &Listener::OnEvent));
    bus.AddListener(GlobalEventType::ButtonClicked, eng::bind(&l, &Listener::OnEvent));
    bus.FireEvent(GlobalEventType::ButtonClicked);
    EXPECT_EQ(l.calls, 2);
    // Binding again yields a handler equal to the one added, which is how removal finds it. One of
    // the two entries goes, so the next fire adds one call: 2 + 1 = 3.
    bus.RemoveListener(GlobalEventType::ButtonClicked, eng::bind(&l, &Listener::OnEvent));
    bus.FireEvent(GlobalEventType::ButtonClicked);
    EXPECT_EQ(l.calls, 3);
    bus.RemoveListener(GlobalEventType::ButtonClicked, eng::bind(&l, &Listener::OnEvent));
    bus.FireEvent(GlobalEventType::ButtonClicked);  // entry left empty: nothing happens
    bus.FireEvent(GlobalEventType::Generic);        // no entry at all
    bus.RemoveListener(GlobalEventType::UIOpen, eng::bind(&l, &Listener::OnEvent));
    EXPECT_EQ(l.calls, 3);
}

TEST(EventBus, ChangesDuringAFireTakeEffectNextFire) {
    EventBus bus;
    std::string trace;
    // Kept in named variables because removal needs the same handler that was added.
    EventBus::Handler second = [&] { trace += 'b'; };
    EventBus::Handler added = [&] { trace += 'n'; };
    bus.AddListener(GlobalEventType::IncrementLoadingProgress, [&] {
        trace += 'a';
        bus.RemoveListener(GlobalEventType::IncrementLoadingProgress, second);
        bus.AddListener(GlobalEventType::IncrementLoadingProgress, added);
        bus.AddListener(GlobalEventType::LoginUIActive, added);  // a new entry mid-fire
    });
    bus.AddListener(GlobalEventType::IncrementLoadingProgress, second);
    bus.FireEvent(GlobalEventType::IncrementLoadingProgress);
    // The removed handler still runs and the added one does not yet: a fire works through the list
    // as it stood at the start.
    EXPECT_EQ(trace, "ab");
    trace.clear();
    bus.FireEvent(GlobalEventType::IncrementLoadingProgress);
    EXPECT_EQ(trace, "an");
}

TEST(EventBus, AThrowingHandlerStopsTheFireAndReachesTheCaller) {
    EventBus bus;
    int after = 0;
    bus.AddListener(GlobalEventType::ResetSaveData, [] { throw std::runtime_error("x"); });
    bus.AddListener(GlobalEventType::ResetSaveData, [&] { ++after; });
    // The exception is not swallowed by the bus, so later handlers are skipped and the code that
    // fired must cope with it.
    EXPECT_THROW(bus.FireEvent(GlobalEventType::ResetSaveData), std::runtime_error);
    EXPECT_EQ(after, 0);
}

TEST(GlobalEventType, IsNumberedInDeclarationOrder) {
    // A value inserted earlier in the enum would shift these numbers.
    EXPECT_EQ(static_cast<int>(GlobalEventType::ButtonClicked), 11);
    EXPECT_EQ(static_cast<int>(GlobalEventType::DataSharingConsentRevoked), 18);
}

}  // namespace
