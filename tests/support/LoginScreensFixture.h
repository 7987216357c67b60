/*
 * Sets up what the login UI controller needs and lets a test drive it frame by frame. The
 * constructor registers scenes, fills the text table and binds services; the test then adds
 * bindings of its own, calls StartController, and uses WaitFor and WaitGone to follow screens as
 * they come and go. The order matters, because StartController builds the container and creates
 * the injector from it. Services are plain members, shared by reference between the provider, the
 * container and the controller, so a test can change or inspect them directly.
 */
#pragma once
// The login screens as the login flow scene shows them: a scene loader, an event system on a portrait
// screen, every login screen's scene registered, the services the screens are given (an account provider
// over a local record, a table of texts, the event bus) bound in a container whose injector the login UI
// controller hands each newly loaded screen, and the controller itself, listening to the services.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "Gatewise/Core/Downloads/DLCManager.h"
#include "Gatewise/Core/Host/IServerVersionChecker.h"
#include "Gatewise/Core/Host/LoginCore.h"
#include "Gatewise/ServerCommandSystem/IServerCommandFactory.h"
#include "Gatewise/ServerCommandSystem/ServerCommandListener.h"
#include "Gatewise/ServerData/AccountProvider.h"
#include "Gatewise/ServerData/GDPRConsentManager.h"
#include "Gatewise/UI/LoginDataWipeHandlingView.h"
#include "Gatewise/UI/LoginGDPRView.h"
#include "Gatewise/UI/LoginGuestAccountPanel.h"
#include "Gatewise/UI/LoginQuorrelView.h"
#include "Gatewise/UI/LoginRecoverAccountListView.h"
#include "Gatewise/UI/LoginSelectAccountTypeView.h"
#include "Gatewise/UI/LoginServerErrorView.h"
#include "Gatewise/UI/LoginUIController.h"
#include "Gatewise/UI/LoginUpdateRecommendedNotificationView.h"
#include "Gatewise/UI/LoginUpdateRequiredNotificationView.h"
#include "Groundwell/Analytics/AnalyticsManager.h"
#include "Groundwell/Core/EventBus.h"
#include "Groundwell/Localisation/LocalisedText.h"
#include "Groundwell/UI/SceneLoader.h"
#include "build-settings/BuildConfiguration.h"
#include "engine/Injection/Container.h"
#include "engine/Injection/ObjectInjector.h"
#include "engine/Scene/SceneDirector.h"
#include "engine/UI/Display.h"
#include "engine/UI/EventSystem/EventSystem.h"
#include "engine/UI/Label.h"
#include "platform-server/Constants.h"
#include "platform-server/KeyChainManager.h"
#include "platform-server/PlatformSettingsManager.h"
#include "platform-server/ServerConstants.h"
#include "tests/support/AccountTestData.h"
#include "tests/support/AccountTestTemplates.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TableLocalisationProvider.h"

namespace test {

// Stands in for the version checker and counts the calls, so a test can tell whether a
// notification was reported and how often.
class CountingVersionChecker : public Gatewise::IServerVersionChecker {
public:
    void UpdateNotificationGiven() override { ++notificationsGiven; }
    int notificationsGiven = 0;
};

class LoginScreensFixture : public EngineTest {
protected:
    using Provider = Gatewise::AccountProvider<AccountGameData, AccountPublicData>;
    using EventBus = Quorrel::Groundwell::Core::Events::EventBus;
    using GlobalEventType = Quorrel::Groundwell::Core::Events::GlobalEventType;

    LoginScreensFixture() {
        eng::display().setSize(1080, 1920);
        engine.createObject("events").addComponent<eng::EventSystem>();
        loader = &engine.createObject("SceneLoader").addComponent<Quorrel::Groundwell::UI::SceneLoader>();
        // Registration is by scene name and must come before a screen is asked for; a new login
        // screen needs a line here, and one in StartController if it takes injected services.
        Register<Gatewise::UI::LoginSelectAccountTypeView>();
        Register<Gatewise::UI::LoginRecoverAccountListView>();
        Register<Gatewise::UI::LoginQuorrelView>();
        Register<Gatewise::UI::LoginServerErrorView>();
        Register<Gatewise::UI::LoginGDPRView>();
        Register<Gatewise::UI::LoginUpdateRecommendedNotificationView>();
        Register<Gatewise::UI::LoginUpdateRequiredNotificationView>();
        Register<Gatewise::UI::LoginDataWipeHandlingView>();
        // This sets a global pointer to a member of the fixture, which is why the destructor sets
        // it back to null.
        Stagehold::Constants::InjectServerConstantsOfGame(&constants);
        provider.Init(gameData, publicData, eventBus, keyChain);
        panelFactory.SetLocalisation(&texts);
        // Tests compare against these strings. A screen that uses a further key needs an entry
        // here or one added by the test.
        texts.texts = {{"ACCOUNT_USERID", "User {0}"},
                       {"ACCOUNT_GUEST", "Guest"},
                       {"ACCOUNT_RECOVERY_NOACCOUNTS", "No games found"},
                       {"DEFAULT_CONNECTION_ERROR_TITLE", "Connection problem"},
                       {"DEFAULT_CONNECTION_ERROR_DESC", "Could not reach the garden"},
                       {"ERROR_TEXT_31", "The download failed"},
                       {"RETRY", "Retry"},
                       {"OKAY", "Okay"},
                       {"SERVER_CODE_SINGLE_STRING", "Code: {0}"},
                       {"USER_ID_SINGLE_STRING", "ID: {0}"},
                       {"OFFLINE_LOGIN_NOT_ALLOWED_TITLE", "Offline"},
                       {"OFFLINE_LOGIN_NOT_ALLOWED_DESC", "You are offline"}};
        // The template argument is the type a service is bound under. The provider and the texts
        // are bound as their interfaces, so screens ask for those and not for the test classes.
        container.bindInstance<EventBus>(eventBus);
        container.bindInstance<Quorrel::Groundwell::Localisation::ILocalisationProvider>(texts);
        container.bindInstance<Gatewise::IAccountProvider>(provider);
        container.bindInstance<Quorrel::Forgewright::BuildConfiguration>(build);
        container.bindInstance<Gatewise::UI::LoginGuestAccountPanel::Factory>(panelFactory);
    }

    ~LoginScreensFixture() override {
        // The controller and the screens go before the services they were given.
        if (eng::SceneObject* object = controllerObject.get()) object->destroy();
        // This tick runs while the member services still exist; they are destroyed after this
        // body, and the EngineTest base after them.
        engine.tick(0.02);
        Stagehold::Constants::InjectServerConstantsOfGame(nullptr);
    }

    // Builds the container (after a test has bound what else its screens need) and starts the
    // controller on its own object.
    void StartController() {
        // Bindings must be complete by now, so a test's own bindInstance calls go before
        // StartController.
        container.build();
        injector = std::make_unique<eng::ObjectInjector>(container);
        // The text component is listed along with the screens because it takes injected services
        // too. The two update notification views are registered as scenes but not added here.
        injector->add<Quorrel::Groundwell::Localisation::LocalisedText>();
        injector->add<Gatewise::UI::LoginSelectAccountTypeView>();
        injector->add<Gatewise::UI::LoginRecoverAccountListView>();
        injector->add<Gatewise::UI::LoginServerErrorView>();
        injector->add<Gatewise::UI::LoginGDPRView>();
        injector->add<Gatewise::UI::LoginDataWipeHandlingView>();
        // Off by default. A test of this screen sets the flag and binds whatever else the view
        // needs before calling StartController; setting it afterwards has no effect.
        if (quorrelViewInjected) injector->add<Gatewise::UI::LoginQuorrelView>();
        eng::SceneObject& object = engine.createObject("LoginUIController");
        controllerObject = &object;
        controller = &object.addComponent<Gatewise::UI::LoginUIController>();
        controller->Initialise(loginCore, *loader, provider, listener, gdpr, versionChecker, eventBus,
                               analytics, texts, settings, dlc);
        // The controller gets a raw pointer, so the injector must outlive it. The destructor sees
        // to that by destroying the controller's object before the members go.
        controller->SetScreenInjector(injector.get());
    }

    template <class T>
    void Register() {
        // Passes the builder function itself without calling it, so T must offer SceneName and
        // BuildScene.
        engine.sceneDirector().registerScene(T::SceneName, &T::BuildScene);
    }

    // Ticks until the screen is up (its handle set on the controller) and gives it.
    template <class T>
    T* WaitFor(eng::Ref<T> (Gatewise::UI::LoginUIController::*screen)() const) {
        // The argument is a pointer to one of the controller's getters, from which T is deduced.
        // StartController must have run, since the getter is called on the controller. A timeout
        // records a failure but does not stop the test, so the result can be null.
        EXPECT_TRUE(engine.runUntil([&] { return (controller->*screen)().get() != nullptr; }, 100));
        engine.tickFrames(2);
        return (controller->*screen)().get();
    }

    // Ticks until the screen is gone and what follows its unload has run. The controller forgets a
    // screen as its unload starts, so the handle alone clears before the scene has gone.
    template <class T>
    bool WaitGone(eng::Ref<T> (Gatewise::UI::LoginUIController::*screen)() const) {
        // Unlike WaitFor this records no failure on a timeout; the caller must check the returned
        // bool. A screen that was never shown counts as gone at once.
        const bool forgotten = engine.runUntil([&] { return (controller->*screen)().get() == nullptr; }, 100);
        engine.tickFrames(3);
        return forgotten;
    }

    // Counts exact name matches among events still pending, and gives 0 if there are none.
    int AnalyticsCount(const std::string& name) const {
        const auto& events = analytics.PendingEvents();
        return static_cast<int>(
            std::count_if(events.begin(), events.end(), [&](const auto& e) { return e.Name == name; }));
    }

    static std::string TextOf(const eng::Ref<Quorrel::Groundwell::Localisation::LocalisedText>& text) {
        return text ? text->GetCurrentText() : std::string("<none>");
    }
    static bool Shown(const eng::Ref<Quorrel::Groundwell::Localisation::LocalisedText>& text) {
        return text && text->sceneObject().activeInHierarchy();
    }

    Quorrel::Groundwell::UI::SceneLoader* loader = nullptr;
    Stagehold::ServerConstants constants;
    AccountGameData gameData;
    AccountPublicData publicData;
    EventBus eventBus;
    Stagehold::KeyChainManager keyChain;
    Provider provider;
    TableLocalisationProvider texts;
    Quorrel::Forgewright::BuildConfiguration build;
    Gatewise::UI::LoginGuestAccountPanel::Factory panelFactory;
    Gatewise::LoginCore loginCore;
    Stagehold::ServerCommands::ServerCommandListener listener;
    // Built from the provider, so it must stay declared after it: members are initialised in
    // declaration order.
    Gatewise::GDPRConsentManager gdpr{provider};
    CountingVersionChecker versionChecker;
    Quorrel::Groundwell::Managers::Analytics::AnalyticsManager analytics;
    Stagehold::PlatformSettingsManager settings;
    Gatewise::DLCManager dlc;
    eng::Container container;
    // Declared after the container it was made from, so it is destroyed first.
    std::unique_ptr<eng::ObjectInjector> injector;
    bool quorrelViewInjected = false;
    // Null until StartController runs, which the destructor allows for.
    eng::Ref<eng::SceneObject> controllerObject;
    // Not owned: the component belongs to its scene object and must not be used once that object
    // is destroyed.
    Gatewise::UI::LoginUIController* controller = nullptr;
};

}  // namespace test
