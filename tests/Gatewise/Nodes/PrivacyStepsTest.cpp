// The privacy steps and conditions of the login flow, each run by a graph owner beside a flow host that
// publishes the consent manager, the age gate and the event bus; the consent SDK is the headless one.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Gatewise/Core/Host/LoginCoreView.h"
#include "Gatewise/Core/Privacy/PrivacyStartupState.h"
#include "Gatewise/FlowGraph/ActionNode.h"
#include "Gatewise/FlowGraph/BehaviourTreeOwner.h"
#include "Gatewise/FlowGraph/Blackboard.h"
#include "Gatewise/FlowGraph/ConditionNode.h"
#include "Gatewise/Nodes/Conditions/RequiresCmpConsent.h"
#include "Gatewise/Nodes/Conditions/RequiresGdprConsent.h"
#include "Gatewise/Nodes/GetCMPConsent.h"
#include "Gatewise/Nodes/GetGDPRConsent.h"
#include "Gatewise/Nodes/RequestATT.h"
#include "Gatewise/ServerData/AccountProvider.h"
#include "Gatewise/ServerData/GDPRConsentManager.h"
#include "Groundwell/Analytics/AnalyticsManager.h"
#include "Groundwell/Core/EventBus.h"
#include "engine/Runtime/Engine.h"
#include "engine/Scene/SceneObject.h"
#include "platform-server/Constants.h"
#include "platform-server/KeyChainManager.h"
#include "platform-server/ServerConstants.h"
#include "services/AgeGating/AgeGatePolicy.h"
#include "services/AgeGating/AgeGateService.h"
#include "services/AgeGating/AgeSignalSnapshot.h"
#include "services/AgeGating/ScriptedAgeSignalProvider.h"
#include "services/CMP/FakeConsentSdk.h"
#include "services/CMP/QuorrelCMPProvider.h"
#include "tests/support/AccountTestData.h"
#include "tests/support/AccountTestTemplates.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace Gatewise;
using Managers::PrivacyStartupState;
using Quorrel::CMP::ConsentStatus;
using Quorrel::CMP::FakeConsentSdk;
using Quorrel::CMP::QuorrelCMPProvider;
using Quorrel::Groundwell::Core::Events::GlobalEventType;
namespace Conditions = Quorrel::Gatewise::Scripts::Nodes::Conditions;
using Provider = AccountProvider<test::AccountGameData, test::AccountPublicData>;

class PrivacyStepsTest : public test::EngineTest {
protected:
    PrivacyStepsTest() {
        Stagehold::Constants::InjectServerConstantsOfGame(&constants);
        // The provider is set up and given a guest account before the consent manager is
        // initialised with it, since consent is stored on the account.
        provider.Init(gameData, publicData, eventBus, keyChain);
        provider.CreateNewGuestAccount();
        consent.Init(provider);
        eng::SceneObject& object = engine.createObject("LoginCoreView");
        host = &object.addComponent<LoginCoreView>();
        owner = &object.createChild("Graph").addComponent<FlowGraph::BehaviourTreeOwner>();
        host->_behaviourTreeOwner = eng::Ref<FlowGraph::BehaviourTreeOwner>(owner);
        // The host gets the account provider, the event bus, the age gate and analytics. The
        // consent manager is handed over by its own setter below.
        host->Initialise(nullptr, nullptr, nullptr, &provider, nullptr, nullptr, nullptr, &eventBus, &ageGate,
                         &analytics);
        host->SetGDPRConsentManager(&consent);
        // Both events are counted from the bus, so a test can tell how often the loading bar moved
        // and how often consent was announced, whichever object raised them.
        eventBus.AddListener(GlobalEventType::IncrementLoadingProgress,
                             eng::Delegate<>([this] { ++progress; }));
        eventBus.AddListener(GlobalEventType::GDPRConsentGiven, eng::Delegate<>([this] { ++consentGiven; }));
    }

    ~PrivacyStepsTest() override { Stagehold::Constants::InjectServerConstantsOfGame(nullptr); }

    // The headless consent SDK and the provider over it.
    FakeConsentSdk& UseConsentSdk() {
        auto fake = std::make_unique<FakeConsentSdk>();
        // Taken before ownership moves to the CMP module. Tests steer the SDK through this
        // reference, which holds for as long as that SDK stays installed.
        FakeConsentSdk& sdk = *fake;
        Quorrel::CMP::setConsentSdk(std::move(fake));
        // The provider component is created after the SDK is in place, so it has the headless one
        // to work with from its start.
        engine.createObject("CMP").addComponent<QuorrelCMPProvider>();
        return sdk;
    }

    template <class T>
    T& Run(std::unique_ptr<T> step) {
        T& ref = *step;
        // Cleared on every run, so a loop over cases sees the finish of its own graph alone.
        finished.clear();
        owner->SetGraph(std::make_unique<FlowGraph::BehaviourTree>(
            std::make_unique<FlowGraph::ActionNode>(std::move(step))));
        owner->Graph()->OnFinish +=
            eng::Delegate<bool>([this](bool success) { finished.push_back(success); });
        host->LoadBlackboardVariables();
        owner->StartBehaviour();
        return ref;
    }

    bool Check(Quorrel::Gatewise::Scripts::Nodes::Conditions::RequiresCmpConsent& condition) {
        // The variables are published again before each check, so the condition reads the host's
        // present state and not that of an earlier check.
        host->LoadBlackboardVariables();
        condition.Bind(&owner->GetBlackboard());
        return condition.Check();
    }

    bool logged(const std::string& fragment) const {
        // Searches everything logged since the test began. The case tables rely on their messages
        // being different, because the log is not emptied between cases.
        for (const auto& entry : log.entries())
            if (entry.text.find(fragment) != std::string::npos) return true;
        return false;
    }

    Stagehold::ServerConstants constants;
    test::AccountGameData gameData;
    test::AccountPublicData publicData;
    Quorrel::Groundwell::Core::Events::EventBus eventBus;
    Stagehold::KeyChainManager keyChain;
    // Declared after the data, bus and key chain it is initialised with. Members are destroyed in
    // reverse order, so the consent manager goes first, then the provider, then what they refer
    // to.
    Provider provider;
    GDPRConsentManager consent;
    Quorrel::AgeGating::ScriptedAgeSignalProvider signals;
    Quorrel::AgeGating::AgeGatePolicy policy;
    // Holds the addresses of the two members above, so they must be declared before it to be
    // constructed earlier and destroyed later.
    Quorrel::AgeGating::AgeGateService ageGate{&signals, &policy};
    Quorrel::Groundwell::Managers::Analytics::AnalyticsManager analytics;
    LoginCoreView* host = nullptr;
    FlowGraph::BehaviourTreeOwner* owner = nullptr;
    std::vector<bool> finished;
    int progress = 0;
    int consentGiven = 0;
};

TEST_F(PrivacyStepsTest, TheCmpStepAlwaysSucceedsAndRecordsWhatTheProviderAnswered) {
    struct Case {
        bool hasProvider;
        bool sdkFails;
        bool canRequestAds;
        const char* message;
    };
    // All three rows end the step with success. What differs is the recorded right to request ads,
    // which is true only when a provider exists and its update went through.
    const Case cases[] = {
        {false, false, false, "CMP provider is unavailable; ads remain disabled."},
        {true, false, true, "CMP updated. CanRequestAds=True"},
        {true, true, false, "CMP update failed; CanRequestAds=False. "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        FakeConsentSdk* sdk = c.hasProvider ? &UseConsentSdk() : nullptr;
        // Reset before the run because the step moves the loading bar as it starts. The check
        // straight after Run expects that one move even while the SDK has yet to answer.
        progress = 0;
        Run(std::make_unique<Nodes::GetCMPConsent>());
        EXPECT_EQ(progress, 1);
        if (sdk) {
            EXPECT_TRUE(finished.empty());  // waits for the SDK
            // The first case left this flag true, so false here means it was cleared again before
            // the SDK answered.
            EXPECT_FALSE(PrivacyStartupState::HasCompletedCMPUpdate());
            // The answers are set before the update is completed, because that is when they are
            // read. With no form required, the update alone is enough to end the step.
            sdk->CanRequestAdsAnswer = c.canRequestAds;
            sdk->FormRequired = false;
            if (c.sdkFails)
                sdk->CompleteUpdate(Quorrel::CMP::FormError{1, "no network"});
            else
                sdk->CompleteUpdate();
        }
        engine.tickFrames(2);
        EXPECT_EQ(finished, std::vector<bool>{true});
        // A missing provider and a failed update also count as a completed update, so later parts
        // of the flow are not held up. Ads stay off in both cases.
        EXPECT_TRUE(PrivacyStartupState::HasCompletedCMPUpdate());
        EXPECT_EQ(PrivacyStartupState::CanRequestAds(), c.canRequestAds);
        EXPECT_TRUE(logged(c.message));
        if (sdk && c.sdkFails) {
            EXPECT_TRUE(logged("no network"));
        }
        owner->SetGraph(nullptr);
        // Only the later two cases have an instance. It is destroyed so that the next case can
        // create its own provider over a new SDK, and the tick below gives the destruction a frame
        // to take effect.
        if (QuorrelCMPProvider* instance = QuorrelCMPProvider::Instance()) instance->sceneObject().destroy();
        engine.tickFrames(1);
    }
}

TEST_F(PrivacyStepsTest, AnSdkAnswerAfterTheStepWentTouchesNothing) {
    FakeConsentSdk& sdk = UseConsentSdk();
    Run(std::make_unique<Nodes::GetCMPConsent>());
    owner->SetGraph(nullptr);  // the step is freed
    sdk.FormRequired = false;
    sdk.CanRequestAdsAnswer = true;
    // The provider still exists and receives the answer, but the step that asked is gone. The
    // answer must neither reach the freed step nor mark the update as completed.
    sdk.CompleteUpdate();
    engine.tickFrames(1);
    EXPECT_FALSE(PrivacyStartupState::HasCompletedCMPUpdate());
    // Dropping the graph reports no finish either, so the list stays as Run left it.
    EXPECT_TRUE(finished.empty());
}

TEST_F(PrivacyStepsTest, TheCmpConditionAsksUntilConsentIsObtained) {
    Conditions::RequiresCmpConsent condition;
    EXPECT_TRUE(Check(condition));  // no provider: the consent step still runs
    FakeConsentSdk& sdk = UseConsentSdk();
    // Obtained is the one status that ends the asking. NotRequired still answers true, so the
    // consent step runs for it as well.
    const std::pair<ConsentStatus, bool> cases[] = {{ConsentStatus::Unknown, true},
                                                    {ConsentStatus::Required, true},
                                                    {ConsentStatus::NotRequired, true},
                                                    {ConsentStatus::Obtained, false}};
    for (const auto& [status, expected] : cases) {
        // The status is changed under the same condition object, so a condition that kept its
        // first answer would fail on the last row.
        sdk.Status = status;
        EXPECT_EQ(Check(condition), expected) << int(status);
    }
    EXPECT_TRUE(logged("RequiresCmpConsent requiresConsent: False"));
}

TEST_F(PrivacyStepsTest, TheGdprConditionMovesTheBarAndFollowsTheAccountsAcceptance) {
    Conditions::RequiresGdprConsent condition;
    host->LoadBlackboardVariables();
    // Bound once for both checks. The second must notice the new acceptance without being bound
    // again.
    condition.Bind(&owner->GetBlackboard());
    EXPECT_TRUE(condition.Check());
    consent.GiveConsent(true);
    EXPECT_FALSE(condition.Check());
    // Each of the two checks moves the bar by one, and giving consent between them adds nothing.
    EXPECT_EQ(progress, 2);
}

TEST_F(PrivacyStepsTest, AnAccountThatAcceptedBeforeEndsAtOnceAndConfirmsTheSession) {
    consent.GiveConsent(true);
    // GiveConsent also touches the session, so its flag is cleared to leave an account that
    // accepted earlier in a session that has not confirmed it yet.
    consent.SetConsentConfirmedThisSession(false);
    // The setup above may already have raised the event, so counting starts again here and covers
    // the step alone.
    consentGiven = 0;
    int asked = 0;
    consent.OnGDPRConsentRequired += eng::Delegate<>([&] { ++asked; });
    Run(std::make_unique<Nodes::GetGDPRConsent>());
    engine.tickFrames(1);
    EXPECT_EQ(finished, std::vector<bool>{true});
    EXPECT_EQ(asked, 0);
    // The step confirms the session without announcing consent again: the player is not asked and
    // listeners hear no new event, but the session flag ends up true.
    EXPECT_EQ(consentGiven, 0);
    EXPECT_TRUE(consent.ConsentConfirmedThisSession());
    EXPECT_TRUE(logged("Consent already provided for this account"));
}

TEST_F(PrivacyStepsTest, TheGdprStepEnteredTwiceEndsOnceWhenThePlayerAccepts) {
    int asked = 0;
    consent.OnGDPRConsentRequired += eng::Delegate<>([&] { ++asked; });
    auto& step = Run(std::make_unique<Nodes::GetGDPRConsent>());
    // The same step started again before the answer (its branch run anew).
    step.Reset();
    // Run has already started the step once, so this second start asks again and the count reaches
    // two. A subscription left over from the first start would make the single answer below end
    // the step twice.
    step.Execute();
    EXPECT_EQ(asked, 2);
    EXPECT_TRUE(finished.empty());
    consent.GiveConsent(true);
    engine.tickFrames(2);
    // One acceptance gives one finish, one announcement and one success line, although the step
    // was started twice.
    EXPECT_EQ(finished, std::vector<bool>{true});
    EXPECT_EQ(consentGiven, 1);
    // Copied once, so that begin and end below come from the same container.
    const auto entries = log.entries();
    // A position of zero means that the entry starts with this prefix, so lines that merely
    // mention it are not counted.
    EXPECT_EQ(std::count_if(entries.begin(), entries.end(),
                            [](const auto& e) { return e.text.find("[GetGDPRConsent - Success]") == 0; }),
              1);
    // The acceptance must also have reached the account itself, not just the step waiting for it.
    EXPECT_TRUE(provider.GetGDPRConsent());
}

TEST_F(PrivacyStepsTest, TrackingFollowsTheAgeGatesLastResult) {
    using namespace Quorrel::AgeGating;
    enum class Last { None, Adult, Restricted };
    struct Case {
        Last last;
        bool success;
        bool resolved;
        bool allowsTracking;
        const char* message;
    };
    // Without a result the step fails and resolves nothing. An adult result resolves with tracking
    // allowed. A restricted one also succeeds and counts as resolved, but tracking stays off.
    const Case cases[] = {
        {Last::None, false, false, false, "ATT reached without an allowed age-gate result."},
        {Last::Adult, true, true, true, "ATT resolved or not required. AllowsTracking=True."},
        {Last::Restricted, true, true, false, "ATT skipped for a restricted age-gate result."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        // Without this the service could still answer with the previous case's result, and the
        // case that needs none would not be tested.
        ageGate.InvalidateSessionCache();
        auto snapshot = std::make_shared<AgeSignalSnapshot>();
        snapshot->Platform = AgeGatePlatform::Mock;
        if (c.last == Last::Adult) {
            snapshot->AccessStatus = AgeSignalAccessStatus::Shared;
            snapshot->HasLowerBound = true;
            snapshot->LowerBound = 21;
        } else {
            snapshot->AccessStatus = AgeSignalAccessStatus::Error;
            snapshot->IsRetryableError = false;
            snapshot->PlatformErrorCode = "API_NOT_AVAILABLE";
        }
        // A snapshot is built for every case, but the one without a result leaves it unqueued and
        // does not evaluate, so the step finds no last result.
        if (c.last != Last::None) {
            signals.EnqueueResult(snapshot);
            eng::Task<AgeGateResult> evaluated = ageGate.EvaluateAsync();
            ASSERT_TRUE(engine.runUntil([&] { return evaluated.isCompleted(); }));
            // The error by itself is not yet an allowed result. This call turns it into the
            // restricted one that the step accepts.
            if (c.last == Last::Restricted) ageGate.RestrictErrorAccess();
        }
        Run(std::make_unique<Nodes::RequestATT>());
        engine.tickFrames(2);
        EXPECT_EQ(finished, std::vector<bool>{c.success});
        EXPECT_EQ(PrivacyStartupState::HasResolvedATT(), c.resolved);
        // The adult case runs before the restricted one, so the false expected there also shows
        // that tracking allowed by an earlier run does not linger.
        EXPECT_EQ(PrivacyStartupState::ATTAllowsTracking(), c.allowsTracking);
        EXPECT_TRUE(logged(c.message));
        owner->SetGraph(nullptr);
    }
}

}  // namespace
