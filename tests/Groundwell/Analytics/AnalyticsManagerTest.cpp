/*
 * Drives the analytics manager against a fake service and checks what reaches that service, in
 * which order and under which consent. A granted policy starts a dependency check, which the fake
 * answers on the next engine tick unless it is told to hold it. Until then events, the user id and
 * user properties wait in the manager; afterwards they are passed on and later events go straight
 * through. Without consent events are printed and dropped. Most tests therefore grant consent
 * first, tick once, and then read the fake's records and the log.
 */
#include "Groundwell/Analytics/AnalyticsManager.h"

#include <gtest/gtest.h>

#include <memory>

#include "Groundwell/Analytics/AnalyticsConstants.h"
#include "Groundwell/Analytics/AnalyticsExtensions.h"
#include "engine/Analytics/FakeAnalyticsService.h"
#include "engine/Text/Culture.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace Quorrel::Groundwell::Managers::Analytics;
using P = eng::AnalyticsParameter;

// The manager is a member of the derived fixture, so it is destroyed before the inherited engine,
// whose quit notification it listens to. It starts without consent; each test grants what it
// needs.
class AnalyticsManagerTest : public test::EngineTest {
protected:
    // Gives the names in the order the service received them, so a comparison checks order as well
    // as content.
    std::vector<std::string> sentNames() const {
        std::vector<std::string> names;
        for (const auto& event : service.events()) names.push_back(event.name);
        return names;
    }
    // Grants all five flags. The first governs analytics and the second crash reports; the other
    // three concern advertising and have an effect only while analytics is allowed.
    void allowAll() { manager.ApplyCollectionPolicy(true, true, true, true, true); }

    eng::FakeAnalyticsService& service = eng::FakeAnalyticsService::current();
    AnalyticsManager manager;
};

TEST_F(AnalyticsManagerTest, WithoutConsentEventsArePrintedAndDropped) {
    manager.LogEvent("GameEnteredBackground");
    EXPECT_TRUE(log.contains("[AnalyticsManager] Logging event: GameEnteredBackground."));
    EXPECT_TRUE(manager.PendingEvents().empty());
    // Logging alone never starts the service; the dependency check is asked for only once consent
    // is given.
    EXPECT_EQ(service.dependencyChecks(), 0);

    allowAll();
    engine.tick(1.0 / 60);
    ASSERT_TRUE(manager.IsBackendCollectionReady());
    // Consent does not reach back: the event logged before it was dropped, not kept for later.
    EXPECT_TRUE(service.events().empty());
    EXPECT_TRUE(service.violations().empty());
}

TEST_F(AnalyticsManagerTest, WithConsentEventsQueueInOrderUntilTheServiceIsReady) {
    allowAll();
    // The service is not ready yet, so the id and the property are held and handed over once the
    // check has answered.
    manager.SetUserID("account-1");
    manager.SetBackendUserProperty("tier", "gold");
    std::vector<EventParameter> reused{EventParameter("Purpose", "LayEgg")};
    manager.LogEvent("First");
    manager.LogEvent("Second", reused);
    reused[0] = EventParameter("Purpose", "Changed");  // the queued event keeps what it was logged with
    EXPECT_EQ(manager.PendingEvents().size(), 2u);
    EXPECT_TRUE(service.events().empty());

    engine.tick(1.0 / 60);  // the dependency check answers
    ASSERT_TRUE(manager.IsBackendCollectionReady());
    EXPECT_TRUE(manager.IsCrashReportCollectionReady());
    manager.LogEvent("Third");
    // The two waiting events go out before the one logged after the service became ready, so the
    // order of logging is kept across the change.
    EXPECT_EQ(sentNames(), (std::vector<std::string>{"First", "Second", "Third"}));
    EXPECT_EQ(service.events()[1].parameters, std::vector<P>{P::text("Purpose", "LayEgg")});
    EXPECT_EQ(service.userId(), "account-1");
    EXPECT_EQ(service.userProperties().at("tier"), "gold");
    EXPECT_EQ(service.userProperties().at("allow_personalized_ads"), "YES");
    EXPECT_EQ(service.consent(), (eng::AnalyticsConsent{true, true, true, true}));
    EXPECT_TRUE(service.analyticsCollection());
    EXPECT_TRUE(service.crashCollection());
    EXPECT_EQ(service.dependencyChecks(), 1);
    EXPECT_TRUE(service.violations().empty());
    EXPECT_TRUE(log.contains("Logging analytic event: Second (Purpose=LayEgg)"));
}

TEST_F(AnalyticsManagerTest, NoUserIdClearsTheOneSetAndThePendingOne) {
    allowAll();
    manager.SetUserID("account-1");
    // Clearing before the service is ready has to drop the waiting id as well; otherwise
    // "account-1" would be handed over at the tick.
    manager.SetUserID(std::nullopt);
    engine.tick(1.0 / 60);
    ASSERT_TRUE(manager.IsBackendCollectionReady());
    EXPECT_FALSE(service.userId().has_value()) << "the pending id was dropped";
    manager.SetUserID("account-2");
    EXPECT_EQ(service.userId(), "account-2");
    manager.SetUserID(std::nullopt);
    EXPECT_FALSE(service.userId().has_value());
    EXPECT_TRUE(service.violations().empty());
}

TEST_F(AnalyticsManagerTest, WithdrawnConsentEmptiesTheQueueAndSwitchesCollectionOff) {
    // Holds the answer back so that consent can be withdrawn and given again while the one check
    // is still open.
    service.holdDependencyCheck();
    allowAll();
    manager.SetUserID("account-1");
    manager.LogEvent("Held");
    manager.SuspendForPrivacyEvaluation();
    EXPECT_TRUE(manager.PendingEvents().empty());
    manager.LogEvent("Dropped");
    manager.SetUserID("ignored");
    allowAll();  // initialisation is already under way: not asked again
    EXPECT_EQ(service.dependencyChecks(), 1);
    service.completeDependencyCheck();
    EXPECT_TRUE(service.events().empty());
    // Neither id arrives: "account-1" was discarded by the suspension and "ignored" was set while
    // there was no consent. Giving consent again restores neither.
    EXPECT_FALSE(service.userId().has_value());

    manager.LogEvent("Sent");
    // Only the analytics flag is withdrawn. All four consent values still become false, because
    // the advertising ones depend on it, while crash reports go on under their own flag.
    manager.ApplyCollectionPolicy(false, true, true, true, true);
    EXPECT_FALSE(manager.IsBackendCollectionReady());
    EXPECT_TRUE(manager.IsCrashReportCollectionReady());
    EXPECT_FALSE(service.analyticsCollection());
    EXPECT_EQ(service.consent(), (eng::AnalyticsConsent{false, false, false, false}));
    // Switching collection off is the last call the service gets, after the consent values have
    // been changed.
    EXPECT_EQ(service.calls().back(), "setAnalyticsCollectionEnabled false");
    manager.LogEvent("AfterWithdrawal");
    EXPECT_EQ(sentNames(), std::vector<std::string>{"Sent"});

    engine.application().fireQuit();  // the manager heard the notification from its creation
    EXPECT_FALSE(manager.IsCrashReportCollectionReady());
    EXPECT_FALSE(service.crashCollection());
}

TEST_F(AnalyticsManagerTest, AQuitAfterTheManagerIsGoneReachesNothing) {
    {
        // The inner block destroys this manager while the engine lives on. Its destructor must
        // take it off the quit notification, which leaves one subscriber.
        AnalyticsManager gone;
        gone.ApplyCollectionPolicy(true, true, true, true, true);
        engine.tick(1.0 / 60);
    }
    engine.application().fireQuit();  // under ASan, a call into the freed manager would show here
    EXPECT_EQ(engine.application().quitting.count(), 1u);  // only the fixture's manager
}

TEST_F(AnalyticsManagerTest, AdConsentsNeedAnalyticsAndPersonalisationNeedsAdUserData) {
    manager.ApplyCollectionPolicy(true, false, true, false, true);
    engine.tick(1.0 / 60);
    // Personalisation was asked for with the fifth flag, but the fourth, for advertising user
    // data, is false, so both end up false.
    EXPECT_EQ(service.consent(), (eng::AnalyticsConsent{true, true, false, false}));
    EXPECT_EQ(service.userProperties().at("allow_personalized_ads"), "NO");
    // Asking for personalisation on its own does not get round the missing user data consent. Once
    // the next policy grants that, the same call takes effect, although the policy itself passed
    // false for personalisation.
    manager.ApplyAllowAdPersonalizationSignals(true);
    EXPECT_EQ(service.userProperties().at("allow_personalized_ads"), "NO");
    manager.ApplyCollectionPolicy(true, false, true, true, false);
    manager.ApplyAllowAdPersonalizationSignals(true);
    EXPECT_EQ(service.consent(), (eng::AnalyticsConsent{true, true, true, true}));
    EXPECT_EQ(service.userProperties().at("allow_personalized_ads"), "YES");
}

TEST_F(AnalyticsManagerTest, AFailedInitialisationClearsConsentAndANewPolicyRetries) {
    struct Case {
        eng::DependencyCheck check;
        std::string error;
    };
    // Three ways to fail: dependencies that are missing, an error text despite an available
    // status, and a cancelled check. The last has no error text of its own, so the message says
    // that the operation was canceled.
    const Case cases[] = {
        {{false, std::nullopt, eng::DependencyCheck::Status::Missing},
         "Could not resolve all Hosted Analytics dependencies: Missing"},
        {{false, std::string("no network"), eng::DependencyCheck::Status::Available},
         "Unable to initialize Hosted Analytics dependencies after privacy approval.\nno network"},
        {{true, std::nullopt, eng::DependencyCheck::Status::Available},
         "Unable to initialize Hosted Analytics dependencies after privacy approval.\nThe operation was "
         "canceled."},
    };
    int checks = 0;
    for (const Case& c : cases) {
        log.clear();
        // The result must be set before consent is given, because giving consent is what starts
        // the check.
        service.setDependencyResult(c.check);
        allowAll();
        manager.LogEvent("Queued");
        engine.tick(1.0 / 60);
        // The count rises by one in each round, to 1, 2 and 3: a failure leaves the manager able
        // to ask again when a new policy arrives.
        EXPECT_EQ(service.dependencyChecks(), ++checks);
        EXPECT_EQ(log.lines(eng::LogType::Error), std::vector<std::string>{c.error});
        EXPECT_TRUE(manager.PendingEvents().empty());
        EXPECT_FALSE(manager.IsBackendCollectionReady());
        manager.LogEvent("Dropped");  // consent was cleared with the failure
        EXPECT_TRUE(manager.PendingEvents().empty());
    }
    service.setDependencyResult({});
    allowAll();
    engine.tick(1.0 / 60);
    EXPECT_TRUE(manager.IsBackendCollectionReady());
    // The service is ready now, yet none of the "Queued" events from the failed rounds turns up,
    // since each failure emptied the queue.
    EXPECT_TRUE(service.events().empty());
}

TEST_F(AnalyticsManagerTest, AServiceErrorAfterTheCheckFailsAndSwitchesTheServiceOff) {
    // The check itself succeeds here; the error comes afterwards, while consent is being applied.
    // The manager must catch it, log it, empty its queue and turn off what may already have been
    // switched on.
    service.throwOn("setConsent", "consent store broken");
    allowAll();
    manager.LogEvent("Queued");
    engine.tick(1.0 / 60);
    EXPECT_EQ(
        log.lines(eng::LogType::Error),
        std::vector<std::string>{
            "Initialization of Hosted Analytics failed after dependency resolution.\nconsent store broken"});
    EXPECT_FALSE(manager.IsBackendCollectionReady());
    EXPECT_FALSE(service.crashCollection());
    EXPECT_EQ(service.calls().back(), "setAnalyticsCollectionEnabled false");
    EXPECT_TRUE(manager.PendingEvents().empty());
}

TEST_F(AnalyticsManagerTest, AnAnswerAfterTheManagerIsGoneReachesNothing) {
    auto shortLived = std::make_unique<AnalyticsManager>();
    shortLived->SetDataSharingEnabled(true);
    // The manager goes while its check is still open, so the tick delivers the answer to nobody.
    // The fixture's own manager has no consent, so an opened app could only come from the
    // destroyed one.
    shortLived.reset();
    engine.tick(1.0 / 60);
    EXPECT_FALSE(service.appOpen());
}

TEST_F(AnalyticsManagerTest, PrintedAndSentLinesShowTheParameters) {
    // Under this culture 0.5 would be written as "0,5", and a comma also separates the parameters
    // in the sent line.
    eng::Culture::setCurrent("de-DE");  // the decimal comma must not reach the texts
    allowAll();
    engine.tick(1.0 / 60);
    manager.LogEvent("Mixed",
                     {EventParameter("Amount", 5), EventParameter("Rate", 0.5), EventParameter("Who", "me")});
    EXPECT_TRUE(
        log.contains("[AnalyticsManager] Logging event: Mixed. - with params: (Amount=5)(Rate=0.5)(Who=me)"));
    EXPECT_TRUE(log.contains("Logging analytic event: Mixed (Amount=5,Rate=0.5,Who=me)"));
    manager.LogEvent("Empty", std::span<const EventParameter>());
    EXPECT_TRUE(log.contains("Logging analytic event: Empty ()"));
    // Parameters keep their kind on the way to the service: 5 arrives as a whole number, 0.5 as a
    // floating one and "me" as text.
    EXPECT_EQ(service.events()[0].parameters,
              (std::vector<P>{P::whole("Amount", 5), P::floating("Rate", 0.5), P::text("Who", "me")}));

    log.clear();
    // Turns off only the manager's own line; the event is still sent, and the line about sending
    // it is still logged.
    manager.SetPrintAnalytics(false);
    manager.LogEvent("Quiet");
    EXPECT_FALSE(log.contains("[AnalyticsManager]"));
    EXPECT_TRUE(log.contains("Logging analytic event: Quiet"));
}

TEST_F(AnalyticsManagerTest, NewUsersEventsArePrefixedOnlyWhenBothSwitchesAreOn) {
    allowAll();
    engine.tick(1.0 / 60);
    AnalyticsConstants::IsNewUser() = true;
    manager.LogEvent("Login");
    AnalyticsConstants::ENABLE_NEW_USER_ANALYTICS() = true;
    manager.LogEvent("Login");
    // The first event went out unprefixed because only one of the two switches was on. The prefix
    // is added on the way to the service, so the manager's printed line keeps the plain name.
    EXPECT_EQ(sentNames(), (std::vector<std::string>{"Login", "FTU_Login"}));
    EXPECT_TRUE(log.contains("[AnalyticsManager] Logging event: Login."));
    EXPECT_FALSE(log.contains("Logging event: FTU_Login"));
}

TEST_F(AnalyticsManagerTest, TheStandardEventsCarryTheirNamesAndParameters) {
    allowAll();
    engine.tick(1.0 / 60);
    // Extra parameters are appended after the standard ones, so Level comes last wherever it is
    // passed.
    const EventParameter extra[] = {EventParameter("Level", 3)};
    using X = AnalyticsExtensions;
    X::LogEventHCSink(manager, 25, "HurryMission", extra);
    X::LogEventHCSource(manager, 10, "ShelfReward", {});
    X::LogEventSCSink(manager, 300, "BuyStorageSlot", {});
    X::LogEventTutorialBegin(manager, "T1", {});
    X::LogEventTutorialComplete(manager, "T1", extra);
    X::LogTutorialEvent(manager, "TutorialStep", "T2", "Shown", {});
    X::LogMiniEventEvent(manager, "MiniEventJoined", "ME7", "Bloom");
    X::LogExpansionChopEvent(manager, "Room4", extra);
    X::LogEvent(manager, "ShopOpened", "FromHud", {});
    // The type of the third argument decides the shape: the number 4 becomes an Amount beside the
    // Purpose, while the text "2" in the next call becomes an EventNumber beside an EventState.
    X::LogEvent(manager, "GemsSpent", 4, "Speedup", {});
    X::LogEvent(manager, "Chapter", "2", "Begin", {});
    // The ad source is absent here, but its parameter is still sent, so the event has the same six
    // parameters in a fixed order.
    manager.LogAdRevenue("applovin", std::nullopt, "rewarded_main", "REWARDED", "", 0.0125);

    struct Expected {
        std::string name;
        std::vector<P> parameters;
    };
    const std::vector<Expected> expected = {
        {"HCSink", {P::whole("Amount", 25), P::text("Purpose", "HurryMission"), P::whole("Level", 3)}},
        {"HCSource", {P::whole("Amount", 10), P::text("Purpose", "ShelfReward")}},
        {"SCSink", {P::whole("Amount", 300), P::text("Purpose", "BuyStorageSlot")}},
        {"ProgressionEventTutorial", {P::text("TutorialID", "T1"), P::text("TutorialState", "Begin")}},
        {"ProgressionEventTutorial",
         {P::text("TutorialID", "T1"), P::text("TutorialState", "Complete"), P::whole("Level", 3)}},
        {"TutorialStep", {P::text("TutorialID", "T2"), P::text("TutorialState", "Shown")}},
        {"MiniEventJoined", {P::text("eventID", "ME7"), P::text("eventType", "Bloom")}},
        {"ExpansionChop", {P::text("RoomID", "Room4"), P::whole("Level", 3)}},
        {"ShopOpened", {P::text("Purpose", "FromHud")}},
        {"GemsSpent", {P::whole("Amount", 4), P::text("Purpose", "Speedup")}},
        {"Chapter", {P::text("EventNumber", "2"), P::text("EventState", "Begin")}},
        {"ad_impression",
         {P::text("ad_platform", "applovin"), P::text("ad_source", ""),
          P::text("ad_unit_name", "rewarded_main"), P::text("ad_format", "REWARDED"),
          P::text("currency", "USD"), P::floating("value", 0.0125)}},
    };
    // Must stop the test on a mismatch, because the loop below indexes the received events by the
    // length of the expected list.
    ASSERT_EQ(service.events().size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(service.events()[i].name, expected[i].name) << i;
        EXPECT_EQ(service.events()[i].parameters, expected[i].parameters) << expected[i].name;
    }
}

}  // namespace
