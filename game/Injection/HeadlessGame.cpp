#include "game/Injection/HeadlessGame.h"

#include <cerrno>
#include <exception>
#include <fstream>
#include <optional>
#include <sstream>
#include <system_error>
#include <utility>

#include "Gatewise/Core/Downloads/DLCManager.h"
#include "Gatewise/Core/Host/LoginCore.h"
#include "Gatewise/Core/Installers/GatewiseGlobalInstaller.h"
#include "Gatewise/Core/Installers/LoginCoreInstaller.h"
#include "Gatewise/Persistence/IPersistenceManager.h"
#include "Gatewise/ServerCommandSystem/ServerCommandListener.h"
#include "Gatewise/ServerData/GDPRConsentManager.h"
#include "Gatewise/ServerData/IAccountProvider.h"
#include "Groundwell/Configuration/ConfigurationAssets.h"
#include "Groundwell/Core/EventBus.h"
#include "Groundwell/DLC/DLCRetriever.h"
#include "Groundwell/DLC/EncryptionProvider.h"
#include "Groundwell/Injection/GroundwellGlobalInstaller.h"
#include "Groundwell/Localisation/ILocalisationProvider.h"
#include "audio/AudioControllerMiddleware.h"
#include "audio/AudioInstallerMiddleware.h"
#include "audio/AudioStarter.h"
#include "engine/Audio/FakeAudioSystem.h"
#include "engine/Camera/Camera.h"
#include "engine/Files/ResourceFolder.h"
#include "engine/Files/Storage.h"
#include "engine/Http/HttpClient.h"
#include "engine/Injection/Container.h"
#include "engine/Logging/Log.h"
#include "engine/Objects/Ref.h"
#include "engine/Runtime/Engine.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneDirector.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Signals/Connection.h"
#include "engine/Tasks/Task.h"
#include "engine/UI/Button.h"
#include "engine/UI/EventSystem/EventSystem.h"
#include "engine/UI/EventSystem/GraphicRaycaster.h"
#include "engine/UI/Image.h"
#include "engine/UI/RichLabel.h"
#include "engine/UI/Slider.h"
#include "engine/UI/UiRect.h"
#include "game/Data/Server/GlissomGameData.h"
#include "game/Injection/GameSceneContext.h"
#include "game/Injection/GlissomDLCInstaller.h"
#include "game/Injection/HeadlessScenes.h"
#include "game/Injection/StageholdConcreteInstaller.h"
#include "game/Managers/GameManager.h"
#include "game/Managers/LoadingCurtainOpener.h"
#include "game/Managers/ScriptedPlayer.h"
#include "local-server/LocalServer.h"
#include "local-server/LocalServerSettings.h"
#include "platform/Constants/VerrinConstants.h"
#include "platform/Data/RecordTypes.h"
#include "platform/Entities/GameEntity.h"
#include "platform/Installers/VerrinGlobalInstaller.h"
#include "platform/Managers/MiniEventManager.h"
#include "platform/SceneManagement/VerrinGameCore.h"
#include "platform/Sprites/AssetLoader.h"
#include "platform/Sprites/ContentSpriteLookups.h"
#include "platform/UI/EntityStatusLayerTemplate.h"
#include "platform/UI/InterfaceButton.h"
#include "platform/UI/MiniEventWispCaptureBonusPanel.h"
#include "platform/UI/StaticInterfaceLayer.h"
#include "platform/UI/TopLeftButtonsLayerTemplate.h"
#include "services/AgeGating/AgeGateInstaller.h"
#include "services/MailSystem/MailSystemInstaller.h"
#include "services/AgeGating/FakeAgeSignalsBridge.h"
#include "services/CMP/FakeConsentSdk.h"
#include "services/CMP/QuorrelCMPProvider.h"

namespace Glissom::Injection {

using Quorrel::Groundwell::Configuration::ConfigurationAssets;
using VerrinGamePlatform::SceneManagement::VerrinGameCore;

namespace {

namespace fs = std::filesystem;

// The version of the downloadable data the shipped content carries, served to every build.
constexpr const char* DataVersion = "v1";
// Frames the loading curtain gets to open in: its flights take two seconds of 60 frames each.
constexpr int CurtainFrames = 600;
// How often the orderly stop asks for its save again after a step under way refused it: a summon holds
// saves back for a few seconds, and another may not start while the player is stopped.
constexpr int StopSaveAttempts = 3;

std::optional<std::string> readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Why the file could not be written, naming it; empty when it was.
std::string writeFile(const fs::path& path, const std::string& text) {
    std::error_code ec;
    fs::create_directories(path.parent_path(), ec);
    if (ec) return "cannot make the folder " + path.parent_path().string() + ": " + ec.message();
    errno = 0;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    out.close();
    if (out) return {};
    return "cannot write " + path.string() + ": " +
           (errno != 0 ? std::generic_category().message(errno) : std::string("write failed"));
}

struct Published {
    int count = 0;
    // Why the data could not be published; empty when it was.
    std::string error;
};

// Publishes the shipped downloadable data (content/downloads/<version>/, plain files) as the server
// serves it: each file enciphered with the build's key, and the enciphered manifest of their sums.
Published publishDownloads(const fs::path& from, const fs::path& to, const std::string& key) {
    const Quorrel::Groundwell::DLC::EncryptionProvider encryption(key);
    using Quorrel::Groundwell::DLC::DLCRetriever;
    // The vector from the file's own sum: the same file always reads the same when published again.
    auto encipher = [&](const std::string& plain) {
        return encryption.Encrypt(plain, DLCRetriever::CalculateMD5(std::string_view(plain)).substr(0, 16));
    };
    std::string items;
    Published published;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(from, ec)) {
        if (!entry.is_regular_file()) continue;
        const std::optional<std::string> plain = readFile(entry.path());
        if (!plain) continue;
        const std::string enciphered = encipher(*plain);
        published.error = writeFile(to / entry.path().filename(), enciphered);
        if (!published.error.empty()) return published;
        const std::string file = entry.path().stem().string();
        std::string type = entry.path().extension().string();
        if (!type.empty()) type.erase(0, 1);
        if (!items.empty()) items += ",";
        items += R"({"id":")" + std::to_string(++published.count) + R"(","file":")" + file + R"(","type":")" +
                 type + R"(","md5":")" + DLCRetriever::CalculateMD5(std::string_view(*plain)) +
                 R"(","md5enc":")" + DLCRetriever::CalculateMD5(std::string_view(enciphered)) + R"("})";
    }
    published.error = writeFile(to / "_manifest.json", encipher(R"({"Items":[)" + items + "]}"));
    return published;
}

// The status panels the life cycle's entities, the mission bird and a wisp event's mother and wisps open
// on the interface layer: each a layer at the screen's foot with its six buttons in a row, its title,
// description and progress bar, hidden until opened. The wisp's layer also has the rows of its capture
// (chance, points, the goal's wisp and reward) and, over the whole screen, its capture-bonus panel, given
// its services from the game scene's container when there is one. A layer the scene already has is kept.
void AddLifeCyclePanels(VerrinGamePlatform::UI::StaticInterfaceLayer& root, eng::Container* scene) {
    using VerrinGamePlatform::UI::EntityStatusLayerTemplate;
    auto panelLayer = [&root](eng::Ref<eng::SceneObject>& field,
                              const char* name) -> EntityStatusLayerTemplate* {
        if (field) return nullptr;
        eng::SceneObject& layer = root.sceneObject().createChild(name);
        auto& rect = layer.addComponent<eng::UiRect>();
        rect.setAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
        rect.setPivot({0.5f, 0.0f});
        rect.setSizeDelta({0.0f, 400.0f});
        auto& panel = layer.addComponent<EntityStatusLayerTemplate>();
        eng::SceneObject& row = layer.createChild("Buttons");
        row.addComponent<eng::UiRect>().setAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
        row.getComponent<eng::UiRect>()->setSizeDelta({0.0f, 0.0f});
        panel.buttonContainer = row;
        for (int i = 0; i < 6; ++i) {
            eng::SceneObject& button = row.createChild("Button" + std::to_string(i));
            auto& place = button.addComponent<eng::UiRect>();
            place.setSizeDelta({150.0f, 150.0f});
            place.setAnchoredPosition({(static_cast<float>(i) - 2.5f) * 170.0f, -60.0f});
            button.addComponent<eng::Image>();
            button.addComponent<eng::Button>();
            panel.interfaceButtons.push_back(button.addComponent<VerrinGamePlatform::UI::InterfaceButton>());
        }
        panel.title = layer.createChild("Title").addComponent<eng::RichLabel>();
        panel.description = layer.createChild("Description").addComponent<eng::RichLabel>();
        panel.progressLabel = layer.createChild("Progress").addComponent<eng::RichLabel>();
        panel.progressbar = layer.createChild("Bar").addComponent<eng::Slider>();
        panel.backingContainer = layer.createChild("Backing");
        layer.setActive(false);
        field = layer;
        return &panel;
    };
    // The panels' buttons are pressed through the event system, which reaches a canvas by its raycaster.
    if (root.sceneObject().getComponent<eng::GraphicRaycaster>() == nullptr)
        root.sceneObject().addComponent<eng::GraphicRaycaster>();
    panelLayer(root._entityStatusIncubator, "EntityStatusIncubator");
    panelLayer(root._entityStatusEgg, "EntityStatusEgg");
    panelLayer(root._entityStatusCaterpillarPupa, "EntityStatusCaterpillarPupa");
    panelLayer(root._entityStatusMission, "EntityStatusMission");
    panelLayer(root._entityStatusFrog, "EntityStatusFrog");
    panelLayer(root._entityStatusMiniEventWisp, "EntityStatusMiniEventWisp");
    if (EntityStatusLayerTemplate* wisp = panelLayer(root._entityStatusWispBaby, "EntityStatusWispBaby")) {
        eng::SceneObject& layer = wisp->sceneObject();
        const auto label = [&layer](const char* name) {
            return eng::Ref<eng::RichLabel>(layer.createChild(name).addComponent<eng::RichLabel>());
        };
        const auto image = [](eng::SceneObject& in, const char* name) {
            return eng::Ref<eng::Image>(in.createChild(name).addComponent<eng::Image>());
        };
        wisp->catchChanceLabel = label("CatchChance");
        wisp->xpGainAmountLabel = label("Points");
        wisp->rewardIcon = image(layer, "PointsIcon");
        eng::SceneObject& goalWisp = layer.createChild("GoalWisp");
        wisp->currencyContainer = goalWisp;
        wisp->currencyIcon = image(goalWisp, "Icon");
        eng::SceneObject& goalReward = layer.createChild("GoalReward");
        wisp->expansionContainer = goalReward;
        wisp->expansionIcon = image(goalReward, "Icon");
        wisp->expansionLabel =
            eng::Ref<eng::RichLabel>(goalReward.createChild("Count").addComponent<eng::RichLabel>());
        auto& bonus = VerrinGamePlatform::UI::MiniEventWispCaptureBonusPanel::Build(root.sceneObject());
        if (scene != nullptr)
            bonus.Init(scene->tryResolve<VerrinGamePlatform::Sprites::AssetLoader>(),
                       scene->tryResolve<Quorrel::Groundwell::Localisation::ILocalisationProvider>(),
                       scene->tryResolve<VerrinGamePlatform::Managers::MiniEventManager>(),
                       scene->tryResolve<VerrinGamePlatform::UI::TopLeftButtonsLayerTemplate>());
        wisp->miniEventWispCaptureBonusPanel = eng::Ref<eng::Component>(&bonus);
    }
}

}  // namespace

struct HeadlessGame::Parts {
    std::optional<glissom::server::LocalServer> server;
    Quorrel::Groundwell::Injection::GroundwellGlobalInstaller foundation;
    Gatewise::GatewiseGlobalInstaller gatewise;
    Quorrel::AgeGating::AgeGateInstaller ageGate;
    // The mail library, bound and never started: the game mail talks to the server itself.
    Quorrel::Groundwell::MailSystem::MailSystemInstaller mailSystem;
    StageholdConcreteInstaller data;
    Gatewise::LoginCoreInstaller loginCore;
    VerrinGamePlatform::Installers::VerrinGlobalInstaller platform;
    // The login's asset step: the game's loader of its downloaded values.
    GlissomDLCInstaller dlc;
    Quorrel::Audio::AudioInstallerMiddleware audio;
    eng::Ref<Managers::ScriptedPlayer> player;
    // The game scene's sprite lookups, read from the shipped catalogue at start-up.
    VerrinGamePlatform::Sprites::ContentSpriteLookups sprites;
    // Last, so it goes before the installers and the server it was built over.
    std::optional<eng::Container> project;
    // Whether the save loop runs, as the project's persistence manager tells it.
    bool saveLoopRunning = false;
    eng::Connection saveLoopStarted;
    eng::Connection saveLoopStopped;
    // How the game scene's builder reaches the project container; emptied before the container goes.
    std::shared_ptr<eng::Container*> projectCell = std::make_shared<eng::Container*>(nullptr);
    // The scene core's start-up, once started; it goes first.
    std::optional<eng::Task<>> start;
};

HeadlessGame::HeadlessGame(Options options)
    : _options(std::move(options)), _parts(std::make_unique<Parts>()) {}

HeadlessGame::~HeadlessGame() {
    _parts->start.reset();
    // The scenes' objects reach the project's services until their last hook (a panel closing as it goes
    // tells a tutorial step, which asks the localisation), so they go first, as at a program's end.
    eng::engine().tearDownScenes();
    *_parts->projectCell = nullptr;
    _parts->project.reset();
    // The server's workers hold kept-alive connections open until their idle time-out.
    eng::httpClient().closeIdleConnections();
    if (_parts->server) _parts->server->stop();
}

void HeadlessGame::report(const std::string& line) const {
    if (_options.report) _options.report(line);
}

bool HeadlessGame::Build() {
    Parts& p = *_parts;
    Quorrel::Forgewright::BuildConfiguration build;
    const bool configured =
        ConfigurationAssets::Load("BuildConfiguration", build) &&
        ConfigurationAssets::Load("FoundationConfiguration", p.foundation.FoundationConfiguration) &&
        ConfigurationAssets::Load("ServerConstants", p.foundation.ServerConstantsInstance) &&
        ConfigurationAssets::Load("LocalisationConfiguration", p.foundation.LocalisationConfiguration) &&
        ConfigurationAssets::Load("DatabaseConfiguration", p.foundation.DatabaseConfiguration);
    if (!configured) {
        report("Configuration could not be read");
        return false;
    }
    VerrinGamePlatform::Data::RecordTypes::Register(p.foundation);
    report("Configuration loaded: " + build.ApplicationName + " build " +
           std::to_string(build.BuildNumber()));

    // The local platform server takes the game's own client and name, on a free loopback port.
    auto& constants = p.foundation.ServerConstantsInstance;
    glissom::server::LocalServerSettings settings;
    settings.apiName = constants.APINAME;
    settings.oauthClientId = constants.OAUTH_CLIENT_ID;
    settings.oauthClientSecret = constants.OAUTH_CLIENT_SECRET;
    settings.dataDir = _options.serverDataDir.string();
    // A garden mini event runs around today, with calendar items of the other types.
    settings.gardenMiniEventAroundToday = true;
    // A later run on the same server database sees the event that the first run played ended early, so
    // its end screens show, and the next one running.
    settings.gardenMiniEventEndsEarly =
        !settings.dataDir.empty() && fs::exists(fs::path(settings.dataDir) / "glissom-server.sqlite");
    // The event after that is a wisp capture event, unless a garden event is asked for.
    settings.captureMiniEventAfterEarlyEnd = _options.playsWispEvent;
    settings.customerMiniEventAfterEarlyEnd = _options.playsCustomerEvent;
    settings.customerMiniEventAfterCaptureEarlyEnd = _options.playsWispEvent && _options.playsCustomerEventAfterCapture;
    settings.calendarItemsAroundToday = true;
    // The server's own mail can be sent to the player, as an operator would.
    settings.adminRoutes = true;
    // Its news has the two sample items, with their pictures.
    settings.seedNews = true;
    const fs::path serverFiles = _options.serverDataDir.empty()
                                     ? eng::engine().storage().root() / "local-server"
                                     : _options.serverDataDir;
    const Published published =
        publishDownloads(eng::engine().resources().root().parent_path() / "downloads" / DataVersion,
                         serverFiles / "downloads" / DataVersion, build.DownloadedDataKey);
    if (!published.error.empty()) {
        report("The downloadable data could not be published: " + published.error);
        return false;
    }
    settings.downloadDir = (serverFiles / "downloads").string();
    settings.dlcVersionsJson = std::string(R"([{"maxBuild":0,"dlcVersion":")") + DataVersion + R"("}])";
    try {
        p.server.emplace(settings);
    } catch (const std::exception& error) {
        // Its data folder held by another server, or a database that does not open.
        report(std::string("The local platform server could not start: ") + error.what());
        return false;
    }
    if (!p.server->start()) {
        report("The local platform server could not start");
        return false;
    }
    constants.PRODUCTION_SERVER_URL = p.server->platformBase();
    constants.STAGING_SERVER_URL = p.server->platformBase();
    report("Local platform server on " + p.server->platformBase() +
           (settings.dataDir.empty() ? " (in memory)" : ", data in " + settings.dataDir) + ", serving " +
           std::to_string(published.count) + " downloadable file(s) of data version " + DataVersion);

    p.gatewise.BuildConfigurationInstance = build;
    p.data.BuildConfigurationInstance = build;
    p.data.ServerConstantsInstance = constants;
    p.ageGate._policy.emplace();

    // The store's age signal answers as for an adult; the consent SDK answers at once, with no form.
    Quorrel::AgeGating::setAgeSignalsBridge(Quorrel::AgeGating::FakeAgeSignalsBridge::AnsweringAsAdult());
    Quorrel::CMP::setConsentSdk(Quorrel::CMP::FakeConsentSdk::ConsentedWithoutForm());
    eng::Engine& engine = eng::engine();
    eng::SceneObject& cmp = engine.createObject("CMP");
    engine.sceneDirector().keepAcrossLoads(cmp);
    cmp.addComponent<Quorrel::CMP::QuorrelCMPProvider>();

    // The start-up scene holds the splash view; the game scene its own container over the project's, the
    // game manager and the interface layer's loading curtain.
    auto& director = engine.sceneDirector();
    p.sprites = VerrinGamePlatform::Sprites::ContentSpriteLookups::Load();
    report("Sprite lookups loaded: " + std::to_string(p.sprites.staticSpriteAtlases->_assets.size()) +
           " always-loaded atlas(es), " + std::to_string(p.sprites.staticSpriteLookup->_assets.size()) +
           " single sprite(s)");
    HeadlessScenes::Register(director, _options.report, p.projectCell, p.sprites);

    // Sounds go to the engine's audio system; the game's start-up and the inventory play through it.
    eng::SceneObject& audio = engine.createObject("Audio");
    director.keepAcrossLoads(audio);
    p.audio.AudioSources = audio.addComponent<Quorrel::Audio::AudioControllerMiddleware>();
    // Each sound runs out a second after it starts, as a short effect would: the controller waits for
    // every effect to end, and a wait for a sound that never ends is polled every frame for the rest of
    // the run.
    if (auto* fake = dynamic_cast<eng::FakeAudioSystem*>(&eng::audioSystem()))
        fake->setPlaybackSeconds(1.0);

    p.project.emplace();
    p.project->addInstaller(p.foundation);
    p.project->addInstaller(p.gatewise);
    p.project->addInstaller(p.ageGate);
    p.project->addInstaller(p.mailSystem);
    p.project->addInstaller(p.data);
    p.project->addInstaller(p.loginCore);
    p.project->addInstaller(p.platform);
    p.project->addInstaller(p.dlc);
    p.project->addInstaller(p.audio);
    p.project->build();
    *p.projectCell = &*p.project;
    // The first scene starts the audio: until then the controller drops every sound it is asked for.
    auto& starter = audio.addComponent<Quorrel::Audio::AudioStarter>();
    p.project->inject(starter);
    starter.StartAudio();
    auto& persistence = p.project->resolve<Gatewise::IPersistenceManager>();
    p.saveLoopStarted = persistence.OnSavingStarted.connect([&p] { p.saveLoopRunning = true; });
    p.saveLoopStopped = persistence.OnSavingStopped.connect([&p] { p.saveLoopRunning = false; });
    report("Project container built");

    // The login screens come up in the login flow's scene, each answered by the player with a tap that
    // reaches it through the interface's event system.
    if (eng::EventSystem::current() == nullptr) {
        eng::SceneObject& events = engine.createObject("EventSystem");
        director.keepAcrossLoads(events);
        events.addComponent<eng::EventSystem>();
    }
    // The garden the player plays in is seen, and touched, through the main camera, which the camera
    // manager places.
    if (_options.opensFirstRoom && _options.playsFirstLifeCycle && eng::Camera::main() == nullptr) {
        eng::SceneObject& camera = engine.createObject("Main Camera");
        director.keepAcrossLoads(camera);
        camera.addComponent<eng::Camera>();
    }
    eng::SceneObject& playerObject = engine.createObject("ScriptedPlayer");
    director.keepAcrossLoads(playerObject);
    p.player = playerObject.addComponent<Managers::ScriptedPlayer>();
    p.player->report = _options.report;
    p.player->opensFirstRoom = _options.opensFirstRoom;
    p.player->playsFirstLifeCycle = _options.opensFirstRoom && _options.playsFirstLifeCycle;
    p.player->StepTimeoutSeconds = _options.stepTimeoutSeconds;
    p.player->playsStorage = _options.playsStorage;
    p.player->adminMailUrl =
        p.server->platformBase() + "/" + p.foundation.ServerConstantsInstance.APINAME + "/api/admin/mail";
    p.player->adminFriendUrl =
        p.server->platformBase() + "/" + p.foundation.ServerConstantsInstance.APINAME + "/api/admin/friend";
    return true;
}

void HeadlessGame::StartRun() {
    Parts& p = *_parts;
    if (p.start) return;
    p.start.emplace(p.project->resolve<VerrinGameCore>().ManualStart());
}

bool HeadlessGame::RunToGameScene(double timeoutSeconds) {
    Parts& p = *_parts;
    eng::Engine& engine = eng::engine();
    StartRun();
    eng::Task<>& start = *p.start;
    // A restart confirmed on a login screen ends the first start-up canceled while the scene core runs a
    // new one itself: the run is through once the core has the game scene loaded.
    VerrinGameCore& core = p.project->resolve<VerrinGameCore>();
    auto failed = [&] {
        return start.isCompleted() && !start.isCompletedSuccessfully() && !start.isCanceled();
    };
    const double dt = _options.frameSeconds;
    engine.runUntil([&] { return core.IsLoaded() || failed() || StopAsked(); }, 100000000, timeoutSeconds,
                    dt);
    if (StopAsked()) return false;
    if (!core.IsLoaded()) {
        report(failed() ? "Start-up failed" : "Start-up did not reach the game scene in time");
        return false;
    }
    report("Logged in as " + LocalUserID() + "; game scene loaded");
    if (core.GameManager() == nullptr) {
        report("The game scene has no game manager");
        return false;
    }
    report("Game manager found");
    if (p.player && p.player->playsFirstLifeCycle)
        if (auto* layer =
                engine.sceneDirector().findFirstActiveComponent<VerrinGamePlatform::UI::StaticInterfaceLayer>()) {
            const auto* context = engine.sceneDirector().findFirstActiveComponent<GameSceneContext>();
            AddLifeCyclePanels(*layer, context != nullptr ? context->SceneContainer() : nullptr);
        }
    // The manager's start-up ends by opening the loading curtain (its leaves fly out for two seconds);
    // the garden shows once it is open.
    // Found once and held by handle: a search of the whole garden every frame would cost more than the
    // frame itself with a thousand creatures.
    if (const eng::Ref<Managers::LoadingCurtainOpener> curtainOpener(
            engine.sceneDirector().findFirstActiveComponent<Managers::LoadingCurtainOpener>());
        curtainOpener) {
        const bool open = engine.runUntil(
            [&] {
                const auto* opener = curtainOpener.get();
                return opener == nullptr || !opener->sceneObject().activeInHierarchy() || opener->HasOpened() ||
                       StopAsked();
            },
            CurtainFrames, timeoutSeconds, dt);
        if (StopAsked()) return false;
        if (!open) report("The loading curtain did not open");
    }
    // The player opens the first room in the garden it sees once the start-up has ended.
    const auto* manager = engine.sceneDirector().findFirstActiveComponent<Managers::GameManager>();
    Managers::ScriptedPlayer* player = p.player.get();
    if (player != nullptr && player->opensFirstRoom && manager != nullptr && manager->HasStarted()) {
        engine.runUntil([&] { return player->HasTendedGarden() || StopAsked(); }, CurtainFrames,
                        timeoutSeconds, dt);
        if (StopAsked()) return false;
        if (player->playsFirstLifeCycle) {
            engine.runUntil(
                [&] { return player->HasPlayedLifeCycle() || !player->FailedStep().empty() || StopAsked(); },
                LifeCycleFrames, timeoutSeconds, dt);
            if (StopAsked() || !player->FailedStep().empty()) return false;
            if (!player->HasPlayedLifeCycle()) {
                report("The life cycle is not through in time");
                return false;
            }
        }
    }
    return true;
}

bool HeadlessGame::StopAsked() const {
    return _options.stopRequested && _options.stopRequested();
}

bool HeadlessGame::StopCleanly(double timeoutSeconds) {
    Parts& p = *_parts;
    if (!p.project || !p.saveLoopRunning) {
        report("Stopping: the save loop has not started, so there is nothing to save");
        return true;
    }
    auto& persistence = p.project->resolve<Gatewise::IPersistenceManager>();
    // A step under way that holds saves back (a summon between its roll and its egg, which may begin in
    // the stop's own frames, while the save waits for an upload in flight) refuses the save: it is let
    // finish and the save asked again, or the restart would lose all since the last save.
    bool told = false;
    eng::Task<bool> save;
    for (int attempt = 0; attempt < StopSaveAttempts; ++attempt) {
        if (persistence.IsSavingBlocked()) {
            if (!told) report("Stopping: saving is held back by a step under way; waiting for it");
            told = true;
            eng::engine().runUntil([&] { return !persistence.IsSavingBlocked(); }, 100000000, timeoutSeconds,
                                   _options.frameSeconds);
        }
        report("Stopping: the save loop saves the game");
        save = persistence.SaveGameAsync();
        eng::engine().runUntil([&] { return save.isCompleted(); }, 100000000, timeoutSeconds,
                               _options.frameSeconds);
        const bool refusedWhileHeld =
            save.isCompletedSuccessfully() && !save.result() && persistence.IsSavingBlocked();
        if (!refusedWhileHeld) break;
    }
    const bool saved = save.isCompletedSuccessfully() && save.result();
    persistence.StopSaveLoop();
    if (!save.isCompleted())
        report("Stopping: the save did not finish in time");
    else
        report(saved ? "Stopping: the game is saved"
                     : "Stopping: the save loop made no save (the log says why)");
    return saved;
}

eng::Container& HeadlessGame::Project() {
    return *_parts->project;
}

glissom::server::LocalServer& HeadlessGame::Server() {
    return *_parts->server;
}

Managers::ScriptedPlayer* HeadlessGame::Player() {
    return _parts->player.get();
}

std::string HeadlessGame::ClosingText() {
    const std::string butterfly =
        VerrinGamePlatform::Constants::VerrinConstants::entityTypes().at("TYPE_BUTTERFLY");
    int butterflies = 0;
    const Managers::ScriptedPlayer* player = _parts->player.get();
    if (player != nullptr && !player->Censuses().empty()) {
        butterflies = player->Censuses().back().Count(butterfly);
    } else if (auto* save = _parts->project->tryResolve<Data::Server::GlissomGameData>()) {
        for (const auto& creature : save->creatureBucket.creatures)
            butterflies += creature.entityType == butterfly;
    }
    auto& localisation = _parts->project->resolve<Quorrel::Groundwell::Localisation::ILocalisationProvider>();
    if (butterflies == 0) return localisation.GetString("GARDEN_WELCOME");
    if (butterflies == 1) return localisation.GetString("GARDEN_BUTTERFLY");
    return localisation.GetString("GARDEN_BUTTERFLIES", {std::to_string(butterflies)});
}

std::string HeadlessGame::LocalUserID() const {
    if (!_parts->project) return {};
    auto* provider = _parts->project->tryResolve<Gatewise::IAccountProvider>();
    return provider ? provider->GetLocalSaveUserID().value_or(std::string()) : std::string();
}

}  // namespace Glissom::Injection
