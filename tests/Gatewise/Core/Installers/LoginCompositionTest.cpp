// The login library composed by its installers, with the foundation's and the age gate's, over the
// test save types, against the local platform server on loopback: the bindings themselves, then the
// whole headless start-up through the login flow graph, with a driver answering the screens' events
// (consent, download error, retries confirmed by the player, the restart dialog) as the screens would;
// and the login scene's own screens' controller, whose consent screen gives the consent when accepted.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Gatewise/Core/Downloads/DLCManager.h"
#include "Gatewise/Core/ErrorLogging/ErrorLoggingManager.h"
#include "Gatewise/Core/Host/LoginCore.h"
#include "Gatewise/Core/Installers/ConcreteGameDataInstallerUtility.h"
#include "Gatewise/Core/Installers/GatewiseGlobalInstaller.h"
#include "Gatewise/Core/Installers/LoginCoreInstaller.h"
#include "Gatewise/Core/Privacy/IGDPRConsentSession.h"
#include "Gatewise/Core/Privacy/PrivacyStartupState.h"
#include "Gatewise/Core/Services/CoroutineManager.h"
#include "Gatewise/Core/Services/IMasterCancellation.h"
#include "Gatewise/Core/Services/MasterCancellation.h"
#include "Gatewise/Persistence/ILoginCoreStatus.h"
#include "Gatewise/ServerCommandSystem/Constants.h"
#include "Gatewise/ServerCommandSystem/ServerCommandListener.h"
#include "Gatewise/ServerData/GDPRConsentManager.h"
#include "Gatewise/ServerData/ServerVersionChecker.h"
#include "Gatewise/UI/LoginGDPRView.h"
#include "Gatewise/UI/LoginUIController.h"
#include "Groundwell/Analytics/AnalyticsManager.h"
#include "Groundwell/Core/EventBus.h"
#include "Groundwell/Core/TimeManager.h"
#include "Groundwell/Injection/GroundwellGlobalInstaller.h"
#include "engine/Analytics/FakeAnalyticsService.h"
#include "engine/Http/CurlHttpClient.h"
#include "engine/Http/HttpClient.h"
#include "engine/Runtime/Engine.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneDirector.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Button.h"
#include "local-server/Http/FaultSwitches.h"
#include "local-server/Http/RequestLog.h"
#include "local-server/LocalServer.h"
#include "local-server/LocalServerSettings.h"
#include "platform-server/Constants.h"
#include "platform-server/IIAPService.h"
#include "services/AgeGating/AgeGateInstaller.h"
#include "services/AgeGating/FakeAgeSignalsBridge.h"
#include "services/CMP/FakeConsentSdk.h"
#include "services/CMP/QuorrelCMPProvider.h"
#include "tests/support/AccountTestData.h"
#include "tests/support/AccountTestTemplates.h"
#include "tests/support/DlcFolder.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TempFolder.h"

namespace {

using namespace Gatewise;
using GameData = test::AccountGameData;
using PublicData = test::AccountPublicData;
using Utility = ConcreteGameDataInstallerUtility<GameData, PublicData>;
using glissom::server::RouteFault;
using Quorrel::Groundwell::Core::Events::GlobalEventType;

class TestDataInstaller : public eng::Installer {
public:
    std::string serverUrl;
    void InstallBindings(eng::Container& container) override {
        Utility::BuildAccountProvider(container);
        Utility::BuildPlatformServer(container, serverUrl, false);
    }
};

// Asks for a text: the container must not hand it the server address.
class AsksForText {
public:
    using Inject = eng::Deps<eng::Optional<std::string>>;
    void Init(std::string* text) { received = text; }
    std::string* received = nullptr;
};

const test::DlcFolder::Entry Birds{"1", "Birds", "json", R"({"species":["Morpho"]})"};

class LoginCompositionTest : public test::ContentEngineTest {
protected:
    LoginCompositionTest() {
        const std::filesystem::path version = downloads.path() / "v1";
        dlc.write(version / "_manifest.json", dlc.encipher(dlc.manifest({Birds})));
        dlc.write(version / "Birds.json", dlc.encipher(Birds.plain));
        serverSettings.downloadDir = downloads.path().string();
        serverSettings.dlcVersionsJson = R"([{"maxBuild":1,"dlcVersion":"v1"}])";
        server.emplace(serverSettings);
        EXPECT_TRUE(server->start());
        eng::setHttpClient(std::make_unique<eng::CurlHttpClient>());
        Stagehold::Constants::_uniqueIdentifierOverride() = "device-startup";

        engine.sceneDirector().registerScene("SplashScene",
                                             [](eng::Scene& scene) { scene.createObject("Splash"); });
        groundwell.ServerConstantsInstance.APINAME = "glissom";
        groundwell.ServerConstantsInstance.PRODUCTION_SERVER_URL = server->platformBase();
        groundwell.ServerConstantsInstance.OAUTH_CLIENT_SECRET = serverSettings.oauthClientSecret;
        gatewise.BuildConfigurationInstance.DownloadedDataKey = test::TestKey;
        gatewise.BuildConfigurationInstance.androidVersionCode = 12;
        ageGate._policy.emplace();
        data.serverUrl = server->platformBase();

        // The store's age-signal bridge answers as for an adult.
        Quorrel::AgeGating::setAgeSignalsBridge(Quorrel::AgeGating::FakeAgeSignalsBridge::AnsweringAsAdult());
        // The consent SDK answers at once; no form is needed.
        Quorrel::CMP::setConsentSdk(Quorrel::CMP::FakeConsentSdk::ConsentedWithoutForm());
        engine.createObject("CMP").addComponent<Quorrel::CMP::QuorrelCMPProvider>();

        root.addInstaller(groundwell);
        root.addInstaller(gatewise);
        root.addInstaller(ageGate);
        root.addInstaller(data);
        root.addInstaller(loginCore);
    }
    ~LoginCompositionTest() override { Stagehold::Constants::InjectServerConstantsOfGame(nullptr); }

    // Builds the container and wires the driver that answers the login screens' events; the consent is
    // left to the consent screen unless answerConsent.
    void Compose(bool answerConsent = true) {
        root.build();
        root.resolve<Quorrel::Groundwell::Managers::Analytics::AnalyticsManager>().SetPrintAnalytics(true);
        connections.push_back(
            root.resolve<GDPRConsentManager>().OnGDPRConsentRequired.connect([this, answerConsent] {
                ++consentAsked;
                if (answerConsent) root.resolve<GDPRConsentManager>().GiveConsent(true);
            }));
        connections.push_back(root.resolve<DLCManager>().OnDLCError.connect([this] {
            ++downloadErrors;
            root.resolve<DLCManager>().MarkDLCErrorResolved();
        }));
        connections.push_back(
            root.resolve<Stagehold::ServerCommands::ServerCommandListener>().OnRequiresNoisyRetry.connect(
                [this](Stagehold::ServerCommands::ServerCommand& c) {
                    ++noisyRetries;
                    pendingRetries.push_back(c.shared_from_this());
                }));
        // The restart dialog's answer, as the platform's scene core gives it: a fresh login run.
        connections.push_back(root.resolve<LoginCore>().OnRestartWithoutLogoutRequired.connect(
            [this](Stagehold::ServerCommands::ServerCommand&) { ++restartRequests; }));
    }

    // Starts the server again on its port with changed settings, before anything is stored on it.
    void ServeWith(const std::function<void(glissom::server::LocalServerSettings&)>& change) {
        glissom::server::LocalServerSettings changed = serverSettings;
        changed.port = server->port();
        change(changed);
        server.reset();
        server.emplace(changed);
        ASSERT_TRUE(server->start());
    }

    // Starts up and runs until `stop` holds or the start-up task ends, answering nothing.
    bool StartUntil(const std::function<bool()>& stop) {
        start.emplace(root.resolve<LoginCore>().StartEngine(root.resolve<MasterCancellation>().Token()));
        return engine.runUntil([&] { return stop() || start->isCompleted(); }, 1000000, 60.0);
    }

    // Starts a start-up unless one is running, and runs until it ends, confirming retries and restarting
    // as the player would.
    bool RunStartup() {
        LoginCore& core = root.resolve<LoginCore>();
        MasterCancellation& master = root.resolve<MasterCancellation>();
        if (!start || start->isCompleted()) start.emplace(core.StartEngine(master.Token()));
        std::optional<eng::Task<>> cleanup;
        const bool ended = engine.runUntil(
            [&] {
                for (auto& command : pendingRetries) command->Execute();
                pendingRetries.clear();
                if (restartRequests > restartsDone && !cleanup) {
                    ++restartsDone;
                    master.Cancel();
                    cleanup.emplace(core.SimpleCleanup(false));
                }
                if (cleanup && cleanup->isCompleted()) {
                    cleanup.reset();
                    master.Regenerate();
                    start.emplace(core.StartEngine(master.Token()));
                }
                return !cleanup && start->isCompleted() && !start->isCanceled();
            },
            1000000, 60.0);
        const bool success = ended && start->isCompletedSuccessfully() && start->result();
        if (!success) {
            // The log's tail tells which step stopped the start-up.
            const auto& entries = log.entries();
            std::string tail;
            for (std::size_t i = entries.size() > 40 ? entries.size() - 40 : 0; i < entries.size(); ++i)
                tail += entries[i].text + "\n";
            ADD_FAILURE() << "start-up did not succeed; the log ends:\n" << tail;
        }
        return success;
    }

    int requests(const std::string& method, const std::string& path) {
        int n = 0;
        for (const auto& r : server->requestLog().entries())
            if (r.method == method && r.path == path) ++n;
        return n;
    }
    int logged(const std::string& fragment) const {
        int n = 0;
        for (const auto& entry : log.entries())
            if (entry.text.find(fragment) != std::string::npos) ++n;
        return n;
    }

    test::TempFolder downloads;
    test::DlcFolder dlc;
    glissom::server::LocalServerSettings serverSettings;
    std::optional<glissom::server::LocalServer> server;
    Quorrel::Groundwell::Injection::GroundwellGlobalInstaller groundwell;
    GatewiseGlobalInstaller gatewise;
    Quorrel::AgeGating::AgeGateInstaller ageGate;
    TestDataInstaller data;
    LoginCoreInstaller loginCore;
    eng::Container root;
    std::vector<eng::Connection> connections;
    std::vector<std::shared_ptr<Stagehold::ServerCommands::ServerCommand>> pendingRetries;
    std::optional<eng::Task<bool>> start;
    int consentAsked = 0;
    int downloadErrors = 0;
    int noisyRetries = 0;
    int restartRequests = 0;
    int restartsDone = 0;
};

TEST_F(LoginCompositionTest, AliasesAnswerWithTheObjectTheirTargetResolvesTo) {
    Compose();
    EXPECT_EQ(&root.resolve<IMasterCancellation>(),
              static_cast<IMasterCancellation*>(&root.resolve<MasterCancellation>()));
    EXPECT_EQ(&root.resolve<Stagehold::IPlatformServer>(),
              static_cast<Stagehold::IPlatformServer*>(&root.resolve<Utility::Client>()));
    EXPECT_EQ(&root.resolve<IPersistenceManager>(),
              static_cast<IPersistenceManager*>(&root.resolve<Utility::SaveLoop>()));
    EXPECT_EQ(&root.resolve<ILoginCoreStatus>(), static_cast<ILoginCoreStatus*>(&root.resolve<LoginCore>()));
    EXPECT_EQ(&root.resolve<IGDPRConsentSession>(),
              static_cast<IGDPRConsentSession*>(&root.resolve<GDPRConsentManager>()));
    EXPECT_EQ(&root.resolve<IAccountGDPRProvider>(),
              static_cast<IAccountGDPRProvider*>(&root.resolve<Utility::Provider>()));
    EXPECT_EQ(&root.resolve<Stagehold::IServerGameData>(),
              static_cast<Stagehold::IServerGameData*>(&root.resolve<GameData>()));
    // The purchase service answers only for its interfaces, on the production address.
    EXPECT_FALSE(root.isBound<Stagehold::IAPService>());
    EXPECT_EQ(root.resolve<Stagehold::IIAPService>().ServiceUrlBase(), server->platformBase());
}

TEST_F(LoginCompositionTest, TheServerAddressReachesNoOtherClassAndTheRunnerHasItsObject) {
    Compose();
    AsksForText asker;
    root.inject(asker);
    EXPECT_EQ(asker.received, nullptr);
    EXPECT_EQ(root.resolve<Utility::Client>().UrlBase(), server->platformBase());
    CoroutineManager& manager = root.resolve<CoroutineManager>();
    eng::SceneObject* runner = engine.sceneDirector().findActiveObject(CoroutineManager::ObjectName);
    ASSERT_NE(runner, nullptr);
    EXPECT_EQ(runner->getComponent<CoroutineManager>(), &manager);
}

TEST_F(LoginCompositionTest, AFreshInstallStartsUpThroughTheLoginGraphAndTheSaveLoopThenRuns) {
    Compose();
    ASSERT_TRUE(RunStartup());
    auto& provider = root.resolve<Utility::Provider>();
    EXPECT_TRUE(provider.IsAccountSelected());
    EXPECT_EQ(provider.GetAccountType(), 6);  // a new guest account
    EXPECT_TRUE(root.resolve<LoginCore>().IsLoggedIn());
    ASSERT_TRUE(root.resolve<Utility::Client>().AccessToken().has_value());
    EXPECT_TRUE(root.resolve<Quorrel::Groundwell::Managers::TimeManager>().EpochSet());
    EXPECT_EQ(consentAsked, 1);
    EXPECT_TRUE(provider.GetGDPRConsent());
    // The downloads are verified on disk.
    EXPECT_TRUE(dlc.exists("Birds.json"));
    EXPECT_EQ(root.resolve<DLCManager>().GetDataAsStringFromFilepath("Birds.json"), Birds.plain);
    EXPECT_EQ(downloadErrors, 0);
    // Privacy start-up completed, so error reports may now go.
    EXPECT_TRUE(ErrorLoggingManager::HasCompletedPrivacyStartup());
    EXPECT_TRUE(Managers::PrivacyStartupState::AgeAllowsPersonalizedSystems());
    EXPECT_EQ(logged("Logging event: LoginCore_Started."), 1);
    EXPECT_EQ(logged("Logging event: LoginCore_Success."), 1);
    // The login holds analytics until the game applies the player's privacy choices: the front took
    // the events, and none of them reached the analytics service.
    const eng::FakeAnalyticsService& analytics = eng::FakeAnalyticsService::current();
    EXPECT_TRUE(analytics.events().empty());
    EXPECT_FALSE(analytics.analyticsCollection());
    engine.tickFrames(2);
    EXPECT_EQ(engine.sceneDirector().findActiveObject(LoginCore::SceneName), nullptr);

    // The save loop: a queued save reaches the server after its 5 s.
    root.resolve<GameData>().SetDataCleared(false);  // the user's data stands loaded
    IPersistenceManager& saves = root.resolve<IPersistenceManager>();
    saves.StartSaveLoop();
    const int before = requests("POST", "/platform/glissom/api/user");
    saves.QueueSave();
    engine.runUntil([&] { return requests("POST", "/platform/glissom/api/user") > before; }, 100000, 30.0,
                    0.1);
    EXPECT_GT(requests("POST", "/platform/glissom/api/user"), before);
}

TEST_F(LoginCompositionTest, ASecondStartUpLogsInWithTheAccountRecordedOnTheDevice) {
    Compose();
    ASSERT_TRUE(RunStartup());
    auto& provider = root.resolve<Utility::Provider>();
    const std::optional<std::string> first = provider.GetLocalSaveUserID();
    ASSERT_TRUE(first.has_value());
    const int logins = requests("POST", "/platform/glissom/api/loginNative");
    const int recoveries = logged("GetRemoteAccounts");

    // The game closes; the next start-up runs the whole graph again on the same device.
    std::optional<eng::Task<>> cleanup(root.resolve<LoginCore>().SimpleCleanup(false));
    ASSERT_TRUE(engine.runUntil([&] { return cleanup->isCompleted(); }, 100000, 10.0));
    cleanup.reset();
    root.resolve<MasterCancellation>().Regenerate();
    ASSERT_TRUE(RunStartup());
    EXPECT_EQ(provider.GetLocalSaveUserID(), first);
    EXPECT_GE(logged("Found a local UserID! " + *first), 1);
    // No account search and no new guest account the second time.
    EXPECT_EQ(logged("GetRemoteAccounts"), recoveries);
    EXPECT_EQ(logged("Creating a new guest account."), 1);
    EXPECT_GT(requests("POST", "/platform/glissom/api/loginNative"), logins);
    EXPECT_EQ(consentAsked, 1);
}

TEST_F(LoginCompositionTest, AServerErrorAsksThePlayerAndTheConfirmedRetryRunsTheCommandAgain) {
    Compose();
    // More failures than the silent retries: the player is asked, and the retry then succeeds.
    server->faults().set("GET", "/platform/glissom/api/settings",
                         RouteFault{RouteFault::Kind::Status, 500, 7});
    ASSERT_TRUE(RunStartup());
    EXPECT_GE(noisyRetries, 1);
    EXPECT_GE(requests("GET", "/platform/glissom/api/settings"), 8);
    EXPECT_GE(logged("GetSettings noisy retry."), 1);
}

TEST_F(LoginCompositionTest, TheLoginScenesControllerOpensTheConsentScreenWhoseAcceptGivesTheConsent) {
    Compose(false);
    start.emplace(root.resolve<LoginCore>().StartEngine(root.resolve<MasterCancellation>().Token()));
    UI::LoginGDPRView* screen = nullptr;
    ASSERT_TRUE(engine.runUntil(
        [&] {
            screen = engine.sceneDirector().findFirstActiveComponent<UI::LoginGDPRView>();
            return screen != nullptr;
        },
        1000000, 60.0));
    // The controller of the flow's scene opened it, through the container's injector.
    auto* controller = engine.sceneDirector().findFirstActiveComponent<UI::LoginUIController>();
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(controller->sceneObject().scene(), engine.sceneDirector().findScene(LoginCore::SceneName));
    EXPECT_EQ(controller->GDPRView().get(), screen);
    EXPECT_EQ(consentAsked, 1);
    EXPECT_FALSE(root.resolve<Utility::Provider>().GetGDPRConsent());

    screen->AcceptPrivacyPolicy->invoke();
    ASSERT_TRUE(RunStartup());
    EXPECT_TRUE(root.resolve<Utility::Provider>().GetGDPRConsent());
    EXPECT_EQ(consentAsked, 1);
    engine.tickFrames(2);
    EXPECT_EQ(engine.sceneDirector().findFirstActiveComponent<UI::LoginGDPRView>(), nullptr);
    EXPECT_EQ(engine.sceneDirector().findFirstActiveComponent<UI::LoginUIController>(), nullptr);
}

TEST_F(LoginCompositionTest, ARestartCodeLeadsToAFreshLoginRun) {
    Compose();
    // The login's answer carries the code (the settings answer is kept as text, its codes unread).
    server->faults().set("POST", "/platform/glissom/api/loginNative",
                         RouteFault{RouteFault::Kind::ErrorCode,
                                    Stagehold::ServerCommands::Constants::ERRORS_REQUIRING_RESTART[0], 1});
    ASSERT_TRUE(RunStartup());
    EXPECT_EQ(restartRequests, 1);
    EXPECT_GE(logged("Logging event: LoginCore_Started."), 2);
    EXPECT_EQ(logged("Logging event: LoginCore_Success."), 1);
}

TEST_F(LoginCompositionTest, ADownloadErrorIsShownAndTheDownloadRunsAgain) {
    Compose();
    server->faults().set("GET", "/platform/download/v1/_manifest.json",
                         RouteFault{RouteFault::Kind::Status, 404, 1});
    ASSERT_TRUE(RunStartup());
    EXPECT_EQ(downloadErrors, 1);
    EXPECT_EQ(requests("GET", "/platform/download/v1/_manifest.json"), 2);
    EXPECT_TRUE(dlc.exists("Birds.json"));
}

TEST_F(LoginCompositionTest, MaintenanceStopsStartUpAtTheSettingsWithARestartRequest) {
    ServeWith([](glissom::server::LocalServerSettings& s) { s.maintenance = true; });
    Compose();
    ASSERT_TRUE(StartUntil([&] { return restartRequests > 0; }));
    EXPECT_EQ(restartRequests, 1);
    EXPECT_EQ(requests("GET", "/platform/glissom/api/settings"), 1);
    EXPECT_EQ(requests("POST", "/platform/glissom/api/loginNative"), 0);
    EXPECT_EQ(logged("Logging event: LoginCore_Success."), 0);
    EXPECT_FALSE(root.resolve<LoginCore>().IsLoggedIn());
}

// The build is 12; the settings ask for 13 as the minimum or as the recommended version. The notice
// comes once. A required update's screen offers only the store, so start-up stays at the version check;
// a recommended one goes on to the login once the player dismisses the notice.
class UpdateNoticeTest : public LoginCompositionTest, public ::testing::WithParamInterface<bool> {};

TEST_P(UpdateNoticeTest, StopsStartUpOnlyWhenTheUpdateIsRequired) {
    const bool required = GetParam();
    ServeWith([&](glissom::server::LocalServerSettings& s) {
        (required ? s.minVersion : s.recommendedVersion) = 13.0f;
    });
    Compose();
    ServerVersionChecker& checker = root.resolve<ServerVersionChecker>();
    int requiredNotices = 0;
    int recommendedNotices = 0;
    connections.push_back(checker.OnUpdateRequired.connect([&] { ++requiredNotices; }));
    connections.push_back(checker.OnUpdateRecommended.connect([&] { ++recommendedNotices; }));
    ASSERT_TRUE(StartUntil([&] { return requiredNotices + recommendedNotices > 0; }));
    EXPECT_EQ(requiredNotices, required ? 1 : 0);
    EXPECT_EQ(recommendedNotices, required ? 0 : 1);

    if (required) {
        engine.tickFrames(600);
        EXPECT_FALSE(start->isCompleted());
        EXPECT_EQ(requests("POST", "/platform/glissom/api/loginNative"), 0);
        EXPECT_EQ(logged("Logging event: LoginCore_Success."), 0);
        EXPECT_FALSE(root.resolve<LoginCore>().IsLoggedIn());
    } else {
        checker.UpdateNotificationGiven();
        ASSERT_TRUE(engine.runUntil([&] { return start->isCompleted(); }, 1000000, 60.0));
        EXPECT_TRUE(start->isCompletedSuccessfully() && start->result());
        EXPECT_TRUE(root.resolve<LoginCore>().IsLoggedIn());
    }
    EXPECT_EQ(requiredNotices + recommendedNotices, 1);
}

INSTANTIATE_TEST_SUITE_P(RequiredOrRecommended, UpdateNoticeTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? std::string("Required") : std::string("Recommended");
                         });

}  // namespace
