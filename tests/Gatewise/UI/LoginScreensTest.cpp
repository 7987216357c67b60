// The login screens and widgets on their own: the data-wipe screen's buttons and support form, the
// recovery list's entries, look-up, pulse and cancel, and an account entry's texts and pictures.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Gatewise/UI/LoginDataWipeHandlingView.h"
#include "Gatewise/UI/LoginGuestAccountPanel.h"
#include "Gatewise/UI/LoginRecoverAccountListView.h"
#include "Gatewise/UI/LoginSelectAccountTypeView.h"
#include "engine/Sprites/Sprite.h"
#include "engine/Sprites/SpriteAtlas.h"
#include "engine/Sprites/Texture.h"
#include "engine/Text/Culture.h"
#include "engine/Time/DeviceClock.h"
#include "engine/Time/TimeSpan.h"
#include "engine/Time/TimeZone.h"
#include "engine/UI/Image.h"
#include "tests/Gatewise/UI/ScreenPress.h"
#include "tests/support/LoginScreensFixture.h"

namespace {

using namespace Gatewise::UI;

// The constructor body runs after the base fixture has been constructed, so the container is built
// on top of whatever the base has already set up.
class LoginScreensTest : public test::LoginScreensFixture {
protected:
    LoginScreensTest() { container.build(); }

    // T must have a static SceneName, which picks the scene to load. The engine is stepped until
    // the load completes, up to the limit of 100, then runs two more frames before a test touches
    // the view. The pointer returned is taken with get() and owns nothing. A failure here is an
    // EXPECT, which does not stop the test, so callers check for null themselves.
    template <class T>
    T* LoadScreen() {
        auto load = loader->LoadUISceneAsync<T>(T::SceneName, true);
        EXPECT_TRUE(engine.runUntil([&] { return load.isCompleted(); }, 100));
        T* view = load.result().get();
        EXPECT_NE(view, nullptr);
        engine.tickFrames(2);
        return view;
    }
};

TEST_F(LoginScreensTest, TheDataWipeButtonsRestartWithAndWithoutLogout) {
    auto* view = LoadScreen<LoginDataWipeHandlingView>();
    ASSERT_NE(view, nullptr);
    std::vector<std::string> fired;
    // The delegates are named locals because the same objects are handed to RemoveListener at the
    // end. They capture fired by reference, so they have to be off the bus before the test
    // returns.
    eng::Delegate<> dialog([&] { fired.push_back("dialog"); });
    eng::Delegate<> logout([&] { fired.push_back("logout"); });
    eng::Delegate<> retry([&] { fired.push_back("retry"); });
    eventBus.AddListener(GlobalEventType::ErrorDialogueActive, dialog);
    eventBus.AddListener(GlobalEventType::RestartWithLogout, logout);
    eventBus.AddListener(GlobalEventType::RestartWithoutLogout, retry);
    // Init itself announces the dialogue, which is why "dialog" stands first in the expected list
    // although no button has been pressed. The listeners must be in place before this call.
    view->Init(eventBus, provider, build);
    test::pressButton(engine, *view->LogoutButton);
    test::pressButton(engine, *view->RetryButton);
    EXPECT_EQ(fired, (std::vector<std::string>{"dialog", "logout", "retry"}));
    // The id, name and version code change after Init, yet the address below carries the new
    // values. The view therefore has to read provider and build at the press and may not keep
    // copies from Init.
    provider.SetLocalSaveUserGameID(452);
    build.ApplicationName = "Glissom Garden";
    build.androidVersionCode = 31;
    test::pressButton(engine, *view->ContactSupportButton);
    // The list holds exactly one address, so the logout and retry presses opened nothing. Spaces
    // are written as %20, not as a plus sign.
    EXPECT_EQ(
        engine.application().openedUrls,
        std::vector<std::string>{"https://quorrel.zendesk.com/hc/en-us/requests/new?tf_17911893780889=452"
                                 "&tf_17975321296793=Glissom%20Garden&tf_17975453509017=31"
                                 "&tf_subject=Data%20Wipe"});
    eventBus.RemoveListener(GlobalEventType::ErrorDialogueActive, dialog);
    eventBus.RemoveListener(GlobalEventType::RestartWithLogout, logout);
    eventBus.RemoveListener(GlobalEventType::RestartWithoutLogout, retry);
}

// The view is built directly, without a scene, because composing the address needs just what Init
// passes in and the help centre address.
TEST_F(LoginScreensTest, TheSupportFormEncodesEveryValueSoNoNameCanAddAParameter) {
    LoginDataWipeHandlingView view;
    view.Init(eventBus, provider, build);
    view.HelpCentreAddress = "https://help.example";
    struct Case {
        const char* name;
        const char* encoded;
    };
    // Two spaces become two %20, with no trimming or merging. Letters, digits and - . _ ~ pass
    // unchanged. In the third case & = and # are encoded, so the second tf_subject stays part of
    // the name's value. In the last, é is the two UTF-8 bytes C3 A9, so this source has to be kept
    // as UTF-8.
    for (const Case& c :
         {Case{"A  B", "A%20%20B"}, Case{"Garden-1.0_x~", "Garden-1.0_x~"},
          Case{"Bees&tf_subject=Hi#x", "Bees%26tf_subject%3DHi%23x"}, Case{"Café?/", "Caf%C3%A9%3F%2F"}}) {
        SCOPED_TRACE(c.name);
        build.ApplicationName = c.name;
        EXPECT_EQ(view.SupportFormUrl(),
                  std::string("https://help.example/hc/en-us/requests/new?tf_17911893780889=0"
                              "&tf_17975321296793=") +
                      c.encoded + "&tf_17975453509017=1&tf_subject=Data%20Wipe");
    }
}

// A press adds "click" before its request, while a Trigger call adds the request alone: three
// presses give six entries and three triggers give three, after the one "active" from Init.
TEST_F(LoginScreensTest, TheAccountChoiceButtonsClickThenAskWhileItsTriggersOnlyAsk) {
    auto* view = LoadScreen<LoginSelectAccountTypeView>();
    ASSERT_NE(view, nullptr);
    std::vector<std::string> trail;
    eng::Delegate<> active([&] { trail.push_back("active"); });
    eng::Delegate<> clicked([&] { trail.push_back("click"); });
    eventBus.AddListener(GlobalEventType::LoginUIActive, active);
    eventBus.AddListener(GlobalEventType::ButtonClicked, clicked);
    // These handlers are connected before Init and are still expected to fire, so Init must leave
    // existing subscribers in place.
    auto newGame = view->OnNewGameRequested.connect([&] { trail.push_back("new game"); });
    auto login = view->OnLoginRequested.connect([&] { trail.push_back("login"); });
    auto recover = view->OnRecoverRequested.connect([&] { trail.push_back("recover"); });
    view->Init(eventBus);
    test::pressButton(engine, *view->NewGameButton);
    test::pressButton(engine, *view->LoginButton);
    test::pressButton(engine, *view->RecoverButton);
    view->TriggerNewGameRequest();
    view->TriggerLoginRequest();
    view->TriggerRecoverRequest();
    EXPECT_EQ(trail, (std::vector<std::string>{"active", "click", "new game", "click", "login", "click",
                                               "recover", "new game", "login", "recover"}));
    eventBus.RemoveListener(GlobalEventType::LoginUIActive, active);
    eventBus.RemoveListener(GlobalEventType::ButtonClicked, clicked);
}

// Builds one account for the recovery list. The dates are in seconds: created at the epoch and
// updated 86400 * 365 seconds, one year, later. The score sits in a separately allocated public
// data object and is the same 12 for each record.
Gatewise::IAccountProvider::GenericUserData Record(std::uint32_t id, const std::string& name,
                                                   const std::string& picture = "") {
    Gatewise::IAccountProvider::GenericUserData data;
    data.userAccount.account_id = "acc-" + std::to_string(id);
    data.user.username = name;
    data.user.display_picture = picture;
    data.userGame.id = id;
    data.userGame.created_on = 0;
    data.userGame.updated_on = 86400 * 365;
    auto level = std::make_shared<test::AccountPublicData>();
    level->score = 12;
    data.userGame.public_ = level;
    return data;
}

TEST_F(LoginScreensTest, TheRecoveryListFillsEntriesFindsTheFirstOfAnIdAndCancelsByButtonAndBackKey) {
    auto* view = LoadScreen<LoginRecoverAccountListView>();
    ASSERT_NE(view, nullptr);
    int clicks = 0;
    eng::Delegate<> clicked([&] { ++clicks; });
    eventBus.AddListener(GlobalEventType::ButtonClicked, clicked);
    view->Initialise(panelFactory, eventBus);
    // Two records share id 5 on purpose. Each still gets its own entry, so the list does not merge
    // by id, and the look-up has to return the earlier one, "Ann".
    view->ShowAccount(Record(5, "Ann"));
    view->ShowAccount(Record(5, " "));
    view->ShowAccount(Record(9, ""));
    ASSERT_EQ(view->AccountPanels().size(), 3u);
    for (const auto& panel : view->AccountPanels()) {
        EXPECT_EQ(panel->sceneObject().parent(), view->ScrollviewContent.get());
    }
    EXPECT_EQ(view->FindAccountPanelData(5)->name, "Ann");
    EXPECT_FALSE(view->FindAccountPanelData(6));
    // Entry 1 was given a single space as its name. It shows "Guest" like an empty name would, so
    // the check for a missing name has to treat white space as blank.
    const LoginGuestAccountPanel& blank = *view->AccountPanels()[1];
    EXPECT_EQ(blank._titleText->text, "Guest");
    EXPECT_EQ(blank._nameText->GetCurrentText(), "Guest");
    EXPECT_EQ(blank._accountScoreText->text, "12");
    EXPECT_EQ(blank._userIDText->text, "5");

    std::vector<std::uint32_t> chosen;
    auto choice = view->OnAccountSelected.connect(
        [&](const GuestAccountPanelData& a) { chosen.push_back(a.userGameID); });
    int cancels = 0;
    auto cancel = view->OnCancelRequested.connect([&] { ++cancels; });
    // Entry 2 is the record with id 9. The choice carries the id of the entry whose button was
    // pressed, and the press also counts as one click.
    test::pressButton(engine, *view->AccountPanels()[2]->_recoverButton);
    EXPECT_EQ(chosen, std::vector<std::uint32_t>{9});
    EXPECT_EQ(clicks, 1);
    test::pressButton(engine, *view->CancelButton);
    view->HandleBackKey();
    EXPECT_EQ(cancels, 2);
    EXPECT_EQ(clicks, 2);  // the back key fires no click
    eventBus.RemoveListener(GlobalEventType::ButtonClicked, clicked);
}

// The extremes start at the opposite ends, lowest at 1 and highest at 0, so the first sample
// replaces or confirms both. Sampling 300 frames of 1/60 second covers five seconds, long enough
// to meet both ends of the pulse within the tolerance.
TEST_F(LoginScreensTest, TheSearchingLabelPulsesBetweenAQuarterAndFull) {
    auto* view = LoadScreen<LoginRecoverAccountListView>();
    ASSERT_NE(view, nullptr);
    view->Initialise(panelFactory, eventBus);
    view->Initialise(panelFactory, eventBus);  // one pulse however often it is set up
    engine.tickSeconds(0.8);
    float lowest = 1.0f, highest = 0.0f;
    for (int frame = 0; frame < 300; ++frame) {
        engine.tick(1.0 / 60.0);
        lowest = std::min(lowest, view->SearchingLabel->color.a);
        highest = std::max(highest, view->SearchingLabel->color.a);
    }
    EXPECT_NEAR(lowest, 0.25f, 1e-3f);
    EXPECT_NEAR(highest, 1.0f, 1e-3f);
}

// The time of day is dropped in UTC first and the zone offset added afterwards. Stamp 0 at -5
// hours becomes 19:00 on 31 December 1969. Stamp 172799 is 23:59:59 on 2 January; its day starts
// at 00:00, and two hours later is still 2 January. Adding the offset to the full stamp would give
// 01:59:59 on 3 January.
TEST_F(LoginScreensTest, AnEntrysDatesAreTheUtcDayMovedIntoLocalTime) {
    // The "d" format follows the current culture, so it is fixed here to get month, day, year.
    eng::Culture::setCurrent("en-US");
    struct Case {
        double zoneHours;
        std::uint32_t stamp;
        const char* shown;
    };
    for (const Case& c :
         {Case{0, 0, "1/1/1970"}, Case{-5, 0, "12/31/1969"}, Case{2, 86400 * 2 - 1, "1/2/1970"}}) {
        SCOPED_TRACE(c.zoneHours);
        eng::deviceClock().SetLocalZone(eng::TimeZone(eng::TimeSpan::FromHours(c.zoneHours), "Test"));
        EXPECT_EQ(LoginGuestAccountPanel::FormatDay(c.stamp, "d"), c.shown);
    }
}

// The sprites share one 8 by 8 rectangle, because the tests look them up by name and do not
// compare their pixels.
std::shared_ptr<eng::SpriteAtlas> Atlas(std::vector<std::string> names) {
    auto texture = std::make_shared<eng::Texture>("atlas", 64, 64);
    std::vector<eng::SpriteDefinition> sprites;
    for (const auto& name : names) {
        eng::SpriteDefinition d;
        d.name = name;
        d.rect = {0, 0, 8, 8};
        sprites.push_back(d);
    }
    return std::make_shared<eng::SpriteAtlas>("avatars", texture, sprites);
}

TEST_F(LoginScreensTest, AProfilePictureFallsBackToItsLastPathPartThenToTheDefaultAndPicksItsBacking) {
    struct Case {
        const char* picture;
        const char* shown;    // null: left as it was
        const char* backing;  // null: hidden
    };
    // The backing's name is the picture's part before the underscore plus "_displayBackground", so
    // "Moth_3" gives "Moth_displayBackground". The atlas has no such sprite for "Nobody", and
    // "Plain" has no backing of its own, so theirs is hidden.
    const std::vector<Case> cases{
        {"Moth_3", "Moth_3", "Moth_displayBackground"},
        {"avatars/Moth_3", "Moth_3",
         nullptr},  // the backing is looked up as "avatars/Moth_displayBackground"
        {"Nobody_1", "DefaultUser", nullptr},
        {"Plain", "Plain", nullptr},
        {"   ", nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.picture);
        eng::SceneObject& object = engine.createObject("panel");
        // A new object and panel for each case leaves the image without a sprite at the start.
        // That lets the blank picture be checked by the sprite still being unset.
        LoginGuestAccountPanel& panel = LoginGuestAccountPanel::BuildTemplate(object);
        panel._profileSpriteAtlas = Atlas({"Moth_3", "Plain", "DefaultUser", "Moth_displayBackground"});
        panel._useProfileImageBacking = true;
        panel.SetProfileImage(c.picture);
        if (c.shown) {
            ASSERT_TRUE(panel._profileImage->sprite);
            EXPECT_EQ(panel._profileImage->sprite->name(), c.shown);
        } else {
            EXPECT_FALSE(panel._profileImage->sprite);
        }
        // A blank picture makes no promise about the backing, so its active state is compared just
        // for the cases that show a sprite.
        if (c.shown) {
            EXPECT_EQ(panel._profileImageBacking->sceneObject().activeSelf(), c.backing != nullptr);
        }
        if (c.backing) {
            EXPECT_EQ(panel._profileImageBacking->sprite->name(), c.backing);
        }
    }
    EXPECT_TRUE(log.contains("Sprite not found: Nobody_1; defaulting to 'DefaultUser'."));
}

}  // namespace
