// The game manager's privacy side in the headless game's own game scene: a change of the data-sharing
// consent against the age gate, app tracking and the consent-management state (what is stored, the
// analytics event, attribution, ads and rewarded videos, the save), the clean-up's withdrawal of
// tracking, and the rating prompt's two triggers with the rating manager's own rules.
#include "game/Managers/GameManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Gatewise/Core/Privacy/PrivacyStartupState.h"
#include "Gatewise/Persistence/IPersistenceManager.h"
#include "Groundwell/Core/EventBus.h"
#include "Groundwell/Core/GlobalEventType.h"
#include "Groundwell/Core/TimeManager.h"
#include "engine/Ads/FakeAdService.h"
#include "engine/Analytics/FakeAnalyticsService.h"
#include "engine/Attribution/FakeAttributionService.h"
#include "engine/Http/CurlHttpClient.h"
#include "engine/Http/HttpClient.h"
#include "engine/Injection/Container.h"
#include "engine/Runtime/Engine.h"
#include "engine/Scene/SceneDirector.h"
#include "engine/Social/FakeSocialSdk.h"
#include "engine/Tasks/Task.h"
#include "game/Data/Server/GlissomAccountProvider.h"
#include "game/Data/Server/GlissomGameData.h"
#include "game/Data/Server/GlissomPublicData.h"
#include "game/Injection/GameInstaller.h"
#include "game/Injection/GameSceneContext.h"
#include "game/Injection/HeadlessGame.h"
#include "platform/Managers/AppRatingManager.h"
#include "platform/Managers/MessageIDs.h"
#include "platform/Managers/MessagePost.h"
#include "platform/Managers/PlayerInventory.h"
#include "platform/Managers/RewardVideoManager.h"
#include "platform/SceneManagement/VerrinGameCore.h"
#include "tests/support/EngineTest.h"
#include "tests/support/HeadlessGameOptions.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

namespace {
namespace privacy_test {

using Gatewise::Managers::PrivacyStartupState;
using Glissom::Data::Server::GlissomAccountProvider;
using Glissom::Data::Server::GlissomGameData;
using Glissom::Data::Server::GlissomPublicData;
using Glissom::Managers::GameManager;
using Quorrel::Groundwell::Core::Events::EventBus;
using Quorrel::Groundwell::Core::Events::GlobalEventType;
using VerrinGamePlatform::Managers::AppRatingManager;
using VerrinGamePlatform::Managers::PlayerInventory;
using VerrinGamePlatform::SceneManagement::VerrinGameCore;

// The headless game, started by the test up to a started game scene; the steps the manager reports
// are kept, each also handed to the test's own reaction.
class GameManagerPrivacyFixture : public ::testing::Test {
protected:
    // The body only sets the HTTP client and leaves the start to the test, so a test can install
    // its onStep reaction before the first step is reported. The game is built in Start, after the
    // client is in place.
    GameManagerPrivacyFixture() { eng::setHttpClient(std::make_unique<eng::CurlHttpClient>()); }

    // Builds the game and runs it to the started game scene, with the log's tail in the failure
    // message. The save counter is hooked only afterwards, so saves made on the way to the scene
    // are not in the count.
    void Start() {
        EXPECT_TRUE(game.Build());
        EXPECT_TRUE(game.RunToGameScene(60.0)) << LogTail();
        // Every save runs its pre-save hooks first.
        persistence().OnPreSave.add([this] { ++saves; });
    }

    // Static because it runs in the engine's member initialiser, before the fixture is fully
    // constructed; it may use nothing but the folder passed in.
    static eng::Engine::Options Options(const test::TempFolder& folder) {
        return test::headlessGameOptions(folder);
    }

    std::string LogTail() const {
        return log.tail(30);
    }

    // Matches part of an entry's text, so a test can quote a message without whatever surrounds
    // it. Saw compares whole steps instead.
    bool Logged(const std::string& text) const {
        const auto entries = log.entries();
        return std::any_of(entries.begin(), entries.end(),
                           [&](const auto& entry) { return entry.text.find(text) != std::string::npos; });
    }

    // The step has to match in full: a reported line with anything after the quoted text does not
    // count.
    bool Saw(const std::string& step) const { return std::find(steps.begin(), steps.end(), step) != steps.end(); }

    // Needs a started game scene. The manager is looked up again on each call rather than kept, so
    // the fixture holds no pointer to a scene object.
    GameManager& Manager() {
        auto* manager = dynamic_cast<GameManager*>(VerrinGameCore::FetchGameManager());
        EXPECT_NE(manager, nullptr);
        return *manager;
    }
    // Objects that live with the game scene, such as the inventory and the rating manager, are
    // resolved here; the account, the save, the event bus and persistence come from the project
    // container.
    eng::Container& Scene() {
        auto* context = engine.sceneDirector().findFirstActiveComponent<Glissom::Injection::GameSceneContext>();
        EXPECT_NE(context, nullptr);
        return *context->SceneContainer();
    }
    Gatewise::IPersistenceManager& persistence() { return game.Project().resolve<Gatewise::IPersistenceManager>(); }
    GlissomAccountProvider& Account() { return game.Project().resolve<GlissomAccountProvider>(); }
    PlayerInventory& Inventory() { return Scene().resolve<PlayerInventory>(); }
    AppRatingManager& Rating() { return Scene().resolve<AppRatingManager>(); }
    EventBus& Bus() { return game.Project().resolve<EventBus>(); }
    GlissomGameData& Save() { return game.Project().resolve<GlissomGameData>(); }

    std::vector<std::string> EventNames() const {
        std::vector<std::string> names;
        for (const auto& event : eng::FakeAnalyticsService::current().events()) names.push_back(event.name);
        return names;
    }
    // Counts over everything the analytics fake has recorded, start-up included, so a test of one
    // change has to compare against a count taken before it.
    std::size_t Count(const std::string& name) const {
        const auto names = EventNames();
        return static_cast<std::size_t>(std::count(names.begin(), names.end(), name));
    }

    // Lets the frames run long enough for a started save to reach its pre-save hooks.
    void Settle() { engine.tickSeconds(2.0, 0.1); }

    // The member order matters: the engine's options read the folder, and the game comes last
    // because its callback writes to the steps and calls onStep. Destruction runs in reverse, so
    // the game goes while those members still exist.
    test::TempFolder data;
    eng::Engine engine{Options(data)};
    test::LogCapture log;
    std::vector<std::string> steps;
    // Raised by the pre-save hook added in Start. It counts saves that reached their hooks, not
    // uploads that finished.
    int saves = 0;
    // Empty unless a test sets it. It runs inside the manager's own report of a step, so what it
    // changes is in place before the start sequence goes on to the next step.
    std::function<void(const std::string&)> onStep;
    Glissom::Injection::HeadlessGame game{{{},
                                           [this](const std::string& line) {
                                               // The line is stored before the reaction runs, so a
                                               // reaction that searches the steps finds its own
                                               // line already there.
                                               steps.push_back(line);
                                               if (onStep) onStep(line);
                                           },
                                           nullptr,
                                           false}};
};

// For tests that begin with the start-up behind them. Tests that must change the privacy state
// during the start-up use the fixture directly and call Start themselves.
class GameManagerPrivacyTest : public GameManagerPrivacyFixture {
protected:
    GameManagerPrivacyTest() {
        Start();
        // Past the start-up's deferred save, so the saves counted are the test's.
        engine.runUntil([&] { return Manager().HasStartedDeferredSave(); }, 60 * 8, 30.0);
        // Seeing the deferred save started is not enough: without these two seconds its pre-save
        // hook could still fire inside a test and be taken for a save the test caused.
        Settle();
    }
};

using GameManagerPrivacyStartTest = GameManagerPrivacyFixture;

// Sets the privacy answers in the middle of the start sequence, then checks both the order of the
// steps that depend on them and what each service was given.
TEST_F(GameManagerPrivacyStartTest, TheStoredConsentIsAppliedAtStartUpWithoutAnEventAndStartsWhatItAllows) {
    // The login flow has passed its privacy steps by the time the save loop runs.
    onStep = [&](const std::string& line) {
        // The reaction is called for every step, so all others are passed over and the answers are
        // given once, ahead of the data-sharing and ads steps checked below.
        if (line != "Save loop started") return;
        PrivacyStartupState::CompleteAgeGate(true);
        PrivacyStartupState::CompleteATT(true);
        PrivacyStartupState::CompleteCMP(true, false, std::nullopt, true);
        Account().SetDataSharingConsent(true);
    };
    Start();
    // A step that was not reported yields the size of the list, which is larger than any real
    // position. A missing step therefore fails whenever it stands on the left of a comparison.
    const auto at = [&](const std::string& step) { return std::find(steps.begin(), steps.end(), step) - steps.begin(); };
    EXPECT_LT(at("Attribution started"), at("Data sharing applied: effective on"));
    EXPECT_LT(at("Data sharing applied: effective on"), at("Game scene loaded: score 0"));
    EXPECT_LT(at("Environmental effects started"), at("Ads initialised with the user id"));
    EXPECT_LT(at("Ads initialised with the user id"), at("Rewarded videos started"));
    // Bounds the last step of the chain: without it, a missing rewarded videos step would yield
    // the list's size and still pass the comparison before.
    EXPECT_LT(at("Rewarded videos started"), static_cast<long>(steps.size()));

    // Attribution gets the account id, while the ads get the game user's numeric id as text. The
    // two must not be swapped.
    EXPECT_EQ(eng::FakeAttributionService::current().customUserId(),
              Account().GetLocalUserData().userAccount.account_id);
    EXPECT_EQ(eng::FakeAdService::current().userId(), std::to_string(Account().GetLocalUserData().userGame.id));
    EXPECT_EQ(eng::FakeAdService::current().doNotSell(), false);
    // The social SDK has been asked to start but has not been answered; the fake waits for
    // completeInitialise.
    EXPECT_TRUE(eng::FakeSocialSdk::current().initialiseWaiting());
    // The two counts are added so that one check rules out either event: applying a stored consent
    // is not a change, whichever way it points.
    EXPECT_EQ(Count("DataSharingEnabled") + Count("DataSharingDisabled"), 0u) << "not the player's own change";
    // The analytics policy came before the scene's first event, with the account id attached.
    EXPECT_EQ(eng::FakeAnalyticsService::current().userId(), Account().GetLocalUserData().userAccount.account_id);
}

// A refusal at start-up must not be final. The manager looks at the ads again on a consent event,
// and a revocation serves as well as a grant.
TEST_F(GameManagerPrivacyStartTest, AdsRefusedByTheConsentStateStartOnALaterChangeThatAllowsThem) {
    onStep = [&](const std::string& line) {
        // Clears the consent-management answer after the login has given it and before the ads
        // step reads it, so the start-up meets an unresolved state.
        if (line == "Save loop started") PrivacyStartupState::ResetCMP();
    };
    Start();
    EXPECT_FALSE(Manager().AreAdsInitialised());
    EXPECT_FALSE(Manager().IsRewardVideoInitialisationScheduled());
    EXPECT_TRUE(Logged("Skipping ads initialisation because UMP does not currently permit ad requests."));
    EXPECT_EQ(eng::FakeAdService::current().initialiseCount(), 0);

    PrivacyStartupState::CompleteCMP(true, false, std::nullopt, true);
    // The stored consent is off after this event, yet the ads still start: permission to request
    // ads comes from the consent-management state, and the data-sharing consent only decides how
    // their data may be used.
    Bus().FireEvent(GlobalEventType::DataSharingConsentRevoked);
    EXPECT_TRUE(Manager().AreAdsInitialised());
    EXPECT_TRUE(Manager().IsRewardVideoInitialisationScheduled());
    EXPECT_EQ(eng::FakeAdService::current().initialiseCount(), 1);
    EXPECT_EQ(eng::FakeAdService::current().doNotSell(), true) << "sharing off: the ad data is not sold";
}

// Each row sets the whole privacy state, fires one consent event and checks the stored consent,
// the analytics event, the effective sharing and the save.
TEST_F(GameManagerPrivacyTest, AConsentChangeStoresWhatTheAgeGateAllowsAndStartsOnlyWhatTheStateAllows) {
    struct Case {
        const char* name;
        bool storedBefore;
        bool requested;
        bool agePassed;        // the age allows personalised systems
        bool trackingResolved;  // app tracking answered, and allowed
        bool adsAllowed;       // the consent update is done and ads may be requested
        bool stored;
        // The event follows what was stored, not what was asked. In the first row the player asks
        // for sharing, the age gate keeps it off, and DataSharingDisabled is sent.
        const char* event;
        // Stored consent alone is not enough: with tracking unresolved the second row stores true
        // but stays ineffective, and the third differs from it only in tracking and is effective.
        bool effective;
        // True exactly where stored differs from storedBefore: false to true in rows two and
        // three, true to false in row five.
        bool saved;
    };
    const std::vector<Case> cases = {
        {"below the personalisation age", false, true, false, true, true, false, "DataSharingDisabled", false, false},
        {"tracking unresolved", false, true, true, false, true, true, "DataSharingEnabled", false, true},
        {"everything allows", false, true, true, true, true, true, "DataSharingEnabled", true, true},
        {"revoked while already off", false, false, true, true, true, false, "DataSharingDisabled", false, false},
        {"revoked while on", true, false, true, true, true, false, "DataSharingDisabled", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The privacy state is static and outlives a row, so all three answers are set again each
        // time; otherwise a row would inherit the previous one's.
        PrivacyStartupState::CompleteAgeGate(c.agePassed);
        // Unresolved is not the same as refused: the answer is taken back, which also removes the
        // one an earlier row or the login left behind.
        if (c.trackingResolved)
            PrivacyStartupState::CompleteATT(true);
        else
            PrivacyStartupState::ResetATT();
        PrivacyStartupState::CompleteCMP(c.adsAllowed, false, std::nullopt, true);
        // Written straight to the account, not through the event, so the row's starting value
        // brings no consent handling with it. The settling that follows lets a save still under
        // way reach its hook before the baseline is read.
        Account().SetDataSharingConsent(c.storedBefore);
        Settle();
        const int savesBefore = saves;
        const std::size_t eventsBefore = Count(c.event);

        Bus().FireEvent(c.requested ? GlobalEventType::DataSharingConsentGiven
                                    : GlobalEventType::DataSharingConsentRevoked);
        engine.tickFrames(2);

        EXPECT_EQ(Account().GetDataSharingConsent(), c.stored);
        // Exactly one event for each request, even when nothing changes: revoking while already
        // off still sends DataSharingDisabled, though it saves nothing.
        EXPECT_EQ(Count(c.event), eventsBefore + 1);
        EXPECT_EQ(GameManager::CalculateEffectiveDataSharing(Account().GetDataSharingConsent()), c.effective);
        // Compares for more saves rather than for one more, so the check says whether the change
        // led to a save and not how many ran.
        EXPECT_EQ(saves > savesBefore, c.saved) << "a save only for a consent that changed";
    }
    // Comes from the first row, the one whose age gate refuses. The log is kept across rows, so it
    // can be checked after the loop.
    EXPECT_TRUE(Logged("Data sharing cannot be enabled for the current restricted age-gate result."));
}

// Separates the two consents the services follow: attribution, the ads' user id and the social SDK
// need effective sharing, while the do-not-sell flag follows the stored consent.
TEST_F(GameManagerPrivacyTest, UnresolvedTrackingKeepsAttributionOffAndStartsAdsWithoutAUserId) {
    auto& attribution = eng::FakeAttributionService::current();
    auto& ads = eng::FakeAdService::current();
    // A baseline, because the start-up may already have started attribution; only starts caused by
    // the events below are judged.
    const int startsBefore = attribution.initialiseCount();
    PrivacyStartupState::CompleteAgeGate(true);
    PrivacyStartupState::ResetATT();
    PrivacyStartupState::CompleteCMP(true, false, std::nullopt, true);

    Bus().FireEvent(GlobalEventType::DataSharingConsentGiven);

    EXPECT_TRUE(Account().GetDataSharingConsent());
    EXPECT_FALSE(Manager().IsSingularInitialised());
    EXPECT_EQ(attribution.initialiseCount(), startsBefore) << "attribution is not started";
    EXPECT_TRUE(Manager().AreAdsInitialised());
    EXPECT_EQ(ads.initialiseCount(), 1);
    EXPECT_FALSE(ads.userId().has_value()) << "no user id without effective sharing";
    EXPECT_EQ(ads.doNotSell(), false) << "the stored consent allows the sale of ad data";
    EXPECT_TRUE(Manager().IsRewardVideoInitialisationScheduled());
    EXPECT_FALSE(eng::FakeSocialSdk::current().initialiseWaiting()) << "the social SDK waits for effective sharing";

    // Tracking allowed later: attribution starts once, with the account id, and tracks.
    PrivacyStartupState::CompleteATT(true);
    // Sent twice on purpose: the second event finds everything running, and the counts below show
    // that it starts nothing again.
    Bus().FireEvent(GlobalEventType::DataSharingConsentGiven);
    Bus().FireEvent(GlobalEventType::DataSharingConsentGiven);
    EXPECT_TRUE(Manager().IsSingularInitialised());
    EXPECT_EQ(attribution.initialiseCount(), startsBefore + 1);
    EXPECT_EQ(attribution.customUserId(), Account().GetLocalUserData().userAccount.account_id);
    EXPECT_FALSE(attribution.trackingStopped());
    EXPECT_EQ(ads.initialiseCount(), 1) << "the ads are started once a scene";
    EXPECT_EQ(eng::FakeSocialSdk::current().initialiseCount(), 1) << "one start while the first is answered";
}

// Scheduling the videos is not the same as initialising them: the first happens with the ads, the
// second waits for the score, and a video is on offer only once an ad has loaded as well.
TEST_F(GameManagerPrivacyTest, RewardedVideosStartedAtAScoreBelowTheUnlockWaitForItThenFollowTheAds) {
    // The headless login allows ads, so the start-up started the rewarded videos.
    ASSERT_TRUE(Manager().IsRewardVideoInitialisationScheduled());
    auto& videos = Scene().resolve<VerrinGamePlatform::Managers::RewardVideoManager>();
    auto& ads = eng::FakeAdService::current();
    const int unlock = videos.VideoUnlockScore();
    // Pins the value the local server supplies, so a changed overlay fails here and not in the
    // score checks that build on it.
    ASSERT_EQ(unlock, 10) << "the local server's overlay lowers the table's 70";
    ASSERT_LT(Inventory().Score(), unlock);
    EXPECT_FALSE(videos.IsManagerInitialised());

    // One below the unlock, 9 of 10, must leave the videos alone, and 10 itself starts them: the
    // limit is inclusive.
    Inventory().SetPlayerScore(unlock - 1);
    EXPECT_FALSE(videos.IsManagerInitialised());
    Inventory().SetPlayerScore(unlock);
    EXPECT_TRUE(videos.IsManagerInitialised());
    EXPECT_TRUE(videos.IsVideosUnlocked());

    int available = 0;
    videos.OnVideoBecomeAvailableAction.add([&] { ++available; });
    EXPECT_FALSE(videos.AreVideosEnabled()) << "no ad loaded yet";
    ads.callbacks().initialised();
    // The unit is marked ready before the loaded callback is fired, so whatever asks during the
    // callback already finds an ad to show.
    ads.setReady(Glissom::Injection::GameInstaller::RewardedAdUnitId, true);
    ads.callbacks().loaded(Glissom::Injection::GameInstaller::RewardedAdUnitId);
    EXPECT_EQ(available, 1);
    EXPECT_TRUE(videos.AreVideosEnabled());
}

// Turns everything on first, so that each check after the clean-up shows a real reversal and not a
// value that was off from the start.
TEST_F(GameManagerPrivacyTest, TheCleanUpWithdrawsTrackingAndLeavesTheConsentEvents) {
    PrivacyStartupState::CompleteAgeGate(true);
    PrivacyStartupState::CompleteATT(true);
    PrivacyStartupState::CompleteCMP(true, false, std::nullopt, true);
    Bus().FireEvent(GlobalEventType::DataSharingConsentGiven);
    // The social SDK has to have answered its start before advertiser id collection can be seen
    // on; until then the start is only waiting.
    eng::FakeSocialSdk::current().completeInitialise(true);
    ASSERT_TRUE(Manager().IsSingularInitialised());
    ASSERT_EQ(eng::FakeSocialSdk::current().advertiserIdCollection(), true);

    GameManager& manager = Manager();
    eng::Task<> cleanUp = manager.CleanUpManagerAsync();
    engine.runUntil([&] { return cleanUp.isCompleted(); }, 10000, 30.0);
    // The run above also ends at its limits, so completion is asserted before any effect of the
    // clean-up is judged.
    ASSERT_TRUE(cleanUp.isCompleted());

    EXPECT_EQ(eng::FakeAdService::current().doNotSell(), true);
    EXPECT_EQ(eng::FakeSocialSdk::current().advertiserIdCollection(), false);
    EXPECT_TRUE(eng::FakeAttributionService::current().trackingStopped());
    // The consent events no longer reach the cleaned manager: nothing is stored.
    Bus().FireEvent(GlobalEventType::DataSharingConsentRevoked);
    // Still true for two reasons: the clean-up withdraws tracking from the services without
    // touching the player's stored choice, and the revocation just fired finds no listener that
    // would store false.
    EXPECT_TRUE(Account().GetDataSharingConsent());
}

// The prompt-shown callback is called directly, as the rating manager would, to arm the score
// trigger; the score is then moved around the limit of 200.
TEST_F(GameManagerPrivacyTest, ALaterPromptComesAtAScoreOf200AndNeverForAMigratedPlayer) {
    PlayerInventory& inventory = Inventory();
    inventory.IncreaseTotalRatingPrompts();
    ASSERT_TRUE(Rating().CooldownExpired()) << "no prompt time stored yet";

    game.Project().resolve<GlissomPublicData>().dataMigrated = true;
    Manager().OnPromptShown();
    // Well past 200, so the migrated flag is the only thing that can hold the prompt back.
    inventory.SetPlayerScore(250);
    EXPECT_FALSE(Saw("Rating prompt launched: later")) << "a migrated player is not asked";

    game.Project().resolve<GlissomPublicData>().dataMigrated = false;
    Manager().OnPromptShown();
    // Brings the score back down from 250 to one below the limit, so that the next line is a fresh
    // arrival at exactly 200.
    inventory.SetPlayerScore(199);
    EXPECT_FALSE(Saw("Rating prompt launched: later"));
    inventory.SetPlayerScore(200);
    EXPECT_TRUE(Saw("Rating prompt launched: later"));
    // A further rise must not launch a second prompt: the trigger is spent after its first launch.
    inventory.SetPlayerScore(300);
    EXPECT_EQ(std::count(steps.begin(), steps.end(), "Rating prompt launched: later"), 1) << "once";

    // The prompt opens 75 s later and counts as shown at once.
    engine.tickSeconds(74.0, 0.5);
    // The launch step came with the score, but the count still holds only the prompt added at the
    // top. After 74 s nothing has opened; the next 2 s pass the 75 s mark and bring the count to
    // 2.
    EXPECT_EQ(inventory.GetTotalRatingPrompts(), 1);
    engine.tickSeconds(2.0, 0.5);
    EXPECT_EQ(inventory.GetTotalRatingPrompts(), 2);
    EXPECT_FALSE(Rating().CooldownExpired()) << "just shown";
}

// Two conditions are taken away one at a time, first the migrated flag and then the open tutorial
// step, with a feeding sent in each state.
TEST_F(GameManagerPrivacyTest, TheFirstPromptFollowsAFeedingOnceTheAttractTutorialIsDone) {
    using VerrinGamePlatform::Managers::MessageIDs;
    using VerrinGamePlatform::Managers::MessagePost;
    auto& fed = MessagePost<std::string>::Instance();

    game.Project().resolve<GlissomPublicData>().dataMigrated = true;
    Manager().OnPromptNotShown();
    fed.Broadcast(MessageIDs::OnEntityFed, "guid");
    EXPECT_FALSE(Saw("Rating prompt launched: first"));

    game.Project().resolve<GlissomPublicData>().dataMigrated = false;
    // The trigger is armed again here, now for a player who is not migrated. It then survives the
    // feeding that comes before the tutorial step is done, since the later feeding still launches
    // the prompt.
    Manager().OnPromptNotShown();
    ASSERT_FALSE(Inventory().IsTutorialStepComplete("atrct4"));
    fed.Broadcast(MessageIDs::OnEntityFed, "guid");
    EXPECT_FALSE(Saw("Rating prompt launched: first")) << "the tutorial step is not complete";

    Inventory().CompleteTutorial("atrct4");
    fed.Broadcast(MessageIDs::OnEntityFed, "guid");
    // The second feeding checks that the trigger fires once, which the count of 1 below confirms.
    fed.Broadcast(MessageIDs::OnEntityFed, "guid");
    EXPECT_EQ(std::count(steps.begin(), steps.end(), "Rating prompt launched: first"), 1);
    engine.tickSeconds(4.5, 0.5);
    EXPECT_EQ(Inventory().GetTotalRatingPrompts(), 1) << "the first prompt opens 4 s later";
}

TEST_F(GameManagerPrivacyTest, TheRatingManagerAsksAtMostThreeTimesAfterATwoDayCooldown) {
    PlayerInventory& inventory = Inventory();
    AppRatingManager& rating = Rating();
    int notShown = 0;
    int shown = 0;
    // The first callback is for a player who has seen no prompt, the second for one who has seen
    // some. Each start calls at most one of them.
    auto start = [&] { rating.ManualStart([&] { ++notShown; }, [&] { ++shown; }); };

    start();
    EXPECT_EQ(notShown, 1);
    EXPECT_EQ(shown, 0);
    // Two prompts on record take the second branch. One more makes three, and from there a start
    // calls neither callback.
    inventory.IncreaseTotalRatingPrompts();
    inventory.IncreaseTotalRatingPrompts();
    start();
    EXPECT_EQ(shown, 1);
    inventory.IncreaseTotalRatingPrompts();
    start();
    EXPECT_EQ(shown, 1) << "three prompts: neither";
    EXPECT_EQ(notShown, 1);

    const std::int64_t now = game.Project().resolve<Quorrel::Groundwell::Managers::TimeManager>().GetCurrentTimestamp();
    auto& attributes = Save().playerBucket.attributes;
    // Two days are 2 * 24 * 3600 = 172800 seconds. One second less is still within the cooldown,
    // and the full span has expired, so the limit is inclusive.
    attributes.lastRatingPromptTimestamp = now - 172799;
    EXPECT_FALSE(rating.CooldownExpired());
    attributes.lastRatingPromptTimestamp = now - 172800;
    EXPECT_TRUE(rating.CooldownExpired());

    // The player's yes marks the game rated and opens its store page; no trigger runs again.
    rating.StoreReview();
    EXPECT_TRUE(inventory.GetAppRated());
    // Asserted rather than expected, because reading the last element of an empty list is
    // undefined.
    ASSERT_FALSE(engine.application().openedUrls.empty());
    EXPECT_EQ(engine.application().openedUrls.back(),
              "https://play.google.com/store/apps/details?id=" + engine.application().identifier);
    // Back to no prompts, the state in which the very first start called notShown. Only the rated
    // flag is left to stop it, so an unchanged count proves that flag is checked.
    attributes.totalRatingPrompts = 0;
    start();
    EXPECT_EQ(notShown, 1) << "a rated game is never asked again";
}

}  // namespace privacy_test
}  // namespace
