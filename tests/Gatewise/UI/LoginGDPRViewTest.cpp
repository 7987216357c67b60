// The privacy-policy screen built by code in its own additive scene, its buttons pressed through the
// event system.
#include "Gatewise/UI/LoginGDPRView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Gatewise/ServerData/GDPRConsentManager.h"
#include "Gatewise/ServerData/IAccountGDPRProvider.h"
#include "Groundwell/Core/EventBus.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneDirector.h"
#include "engine/UI/Button.h"
#include "engine/UI/Display.h"
#include "engine/UI/EventSystem/EventSystem.h"
#include "engine/UI/Group.h"
#include "tests/Gatewise/UI/ScreenPress.h"
#include "tests/support/EngineTest.h"

namespace {

using Gatewise::UI::LoginGDPRView;
using Quorrel::Groundwell::Core::Events::GlobalEventType;

// Checks the privacy-policy view and the consent manager, first apart and then joined, against an
// account that keeps its flag in memory and counts writes. A press travels from the event system
// to ButtonClicked on the bus, then to the view's own event, and from there through the manager to
// the account. The manager keeps a confirmation for the session apart from the stored flag, and
// the tests follow both.
class Account : public Gatewise::IAccountGDPRProvider {
public:
    bool GetGDPRConsent() const override { return accepted; }
    void SetGDPRConsent(bool consent) override {
        accepted = consent;
        ++writes;
    }
    bool accepted = false;
    int writes = 0;
};

class LoginGDPRViewTest : public test::EngineTest {
protected:
    void SetUp() override {
        eng::display().setSize(1080, 1920);
        engine.createObject("events").addComponent<eng::EventSystem>();
        engine.sceneDirector().registerScene(LoginGDPRView::SceneName, &LoginGDPRView::BuildScene);
        // The listeners are added before the scene loads and the view gets its bus, so that the
        // LoginUIActive raised on opening is counted.
        eventBus.AddListener(GlobalEventType::ButtonClicked, clicks);
        eventBus.AddListener(GlobalEventType::LoginUIActive, active);
        auto load = engine.sceneDirector().load(LoginGDPRView::SceneName);
        ASSERT_TRUE(load.has_value());
        ASSERT_TRUE(engine.runUntil([&] { return load->isDone(); }, 10));
        view = engine.sceneDirector().findFirstActiveComponent<LoginGDPRView>();
        ASSERT_NE(view, nullptr);
        // The view needs the bus before its buttons are pressed. By the end of the frame that
        // follows, LoginUIActive has been raised once.
        view->Init(eventBus);
        engine.tick(0.02);
    }
    void TearDown() override {
        eventBus.RemoveListener(GlobalEventType::ButtonClicked, clicks);
        eventBus.RemoveListener(GlobalEventType::LoginUIActive, active);
    }

    Quorrel::Groundwell::Core::Events::EventBus eventBus;
    int clickCount = 0;
    int activeCount = 0;
    // Kept as members because TearDown removes the listeners with the same delegate objects that
    // SetUp added.
    eng::Delegate<> clicks{[this] { ++clickCount; }};
    eng::Delegate<> active{[this] { ++activeCount; }};
    LoginGDPRView* view = nullptr;
};

TEST_F(LoginGDPRViewTest, EachButtonFiresButtonClickedThenRaisesItsEvent) {
    EXPECT_EQ(activeCount, 1);
    std::vector<std::string> trail;
    // Each entry records the click count at the moment the view's event arrives. "read after 1"
    // means that ButtonClicked came first; the opposite order would give "read after 0".
    auto read = view->OnReadPrivacyPolicy.connect(
        [&] { trail.push_back("read after " + std::to_string(clickCount)); });
    auto accept = view->OnAcceptPrivacyPolicy.connect(
        [&] { trail.push_back("accept after " + std::to_string(clickCount)); });
    test::pressButton(engine, *view->ReadPrivacyPolicy);
    test::pressButton(engine, *view->AcceptPrivacyPolicy);
    EXPECT_EQ(trail, (std::vector<std::string>{"read after 1", "accept after 2"}));
}

TEST_F(LoginGDPRViewTest, ABlockedButtonRaisesNothing) {
    int accepted = 0;
    auto accept = view->OnAcceptPrivacyPolicy.connect([&] { ++accepted; });
    view->AcceptPrivacyPolicy->interactable = false;
    test::pressButton(engine, *view->AcceptPrivacyPolicy);
    // The button's own flag is set back, so the second press is blocked by the group on the view's
    // object alone.
    view->AcceptPrivacyPolicy->interactable = true;
    view->sceneObject().addComponent<eng::Group>().interactable = false;
    test::pressButton(engine, *view->AcceptPrivacyPolicy);
    EXPECT_EQ(accepted, 0);
    EXPECT_EQ(clickCount, 0);
}

TEST_F(LoginGDPRViewTest, AcceptingOnTheScreenGivesConsentThroughTheManager) {
    Account account;
    Gatewise::GDPRConsentManager consent(account);
    int required = 0, given = 0;
    auto r = consent.OnGDPRConsentRequired.connect([&] { ++required; });
    auto g = consent.OnGDPRConsentNewlyGiven.connect([&] { ++given; });
    // As the login screens wire it: the accept event gives consent.
    auto accept = view->OnAcceptPrivacyPolicy.connect([&] { consent.GiveConsent(true); });
    // GetConsent does more than read: each call that finds no consent raises the required event.
    // Two calls give 2, and the call after acceptance returns true and leaves the count at 2.
    EXPECT_FALSE(consent.GetConsent());
    EXPECT_FALSE(consent.GetConsent());
    EXPECT_EQ(required, 2);  // asked on every call until accepted
    test::pressButton(engine, *view->AcceptPrivacyPolicy);
    EXPECT_TRUE(account.accepted);
    EXPECT_TRUE(consent.ConsentConfirmedThisSession());
    EXPECT_EQ(given, 1);
    EXPECT_TRUE(consent.GetConsent());
    EXPECT_EQ(required, 2);
}

TEST(GDPRConsentManagerTest, StoringRefusalRaisesNothingAndTheSessionFollowsTheStoredFlag) {
    Account account;
    Gatewise::GDPRConsentManager consent(account);
    int given = 0;
    auto g = consent.OnGDPRConsentNewlyGiven.connect([&] { ++given; });
    // A refusal is written to the account like an acceptance, hence one write, but it raises no
    // event and does not confirm the session.
    consent.GiveConsent(false);
    EXPECT_EQ(account.writes, 1);
    EXPECT_EQ(given, 0);
    EXPECT_FALSE(consent.ConsentConfirmedThisSession());
    // Setting the flag directly stands for consent stored earlier. The session follows it after
    // ConfirmStoredConsentForSession.
    account.accepted = true;
    consent.ConfirmStoredConsentForSession();
    EXPECT_TRUE(consent.ConsentConfirmedThisSession());
    // The reset clears the session's confirmation and leaves the stored consent in place.
    consent.ResetSessionState();
    EXPECT_FALSE(consent.ConsentConfirmedThisSession());
    EXPECT_TRUE(consent.IsConsentGiven());
}

}  // namespace
