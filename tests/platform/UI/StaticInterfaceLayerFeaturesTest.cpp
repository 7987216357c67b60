// The frog, mission bird and chase petal panels on the interface root, paid from a real player
// inventory through the real spend protection: what each shows, which buttons it offers, and a mission
// bird whose record holds no mission.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Scene/SceneObject.h"
#include "engine/Text/ArgumentException.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/RichLabel.h"
#include "platform/Configuration/GameplaySettings.h"
#include "platform/Configuration/VGPGameConfiguration.h"
#include "platform/Data/MissionDetail.h"
#include "platform/Data/SummonBucket.h"
#include "platform/Entities/GameEntity.h"
#include "platform/UI/InterfaceButton.h"
#include "platform/UI/StaticInterfaceLayer.h"
#include "tests/support/FakeLocalisationProvider.h"
#include "tests/support/PlayerInventoryFixture.h"
#include "tests/support/StaticInterfaceLayerFixture.h"

namespace {
namespace features_test {

using VerrinGamePlatform::Data::MissionDetail;
using VerrinGamePlatform::Entities::GameEntity;
using VerrinGamePlatform::UI::EntityStatusLayerTemplate;
using VerrinGamePlatform::UI::InterfaceButton;
using VerrinGamePlatform::UI::StaticInterfaceLayer;
using Action = std::function<void()>;

// A mission bird as the garden would have it: a tap opens its panel for the mission its record holds,
// and a panel that cannot open is logged where the tap arrives, so the game goes on.
class MissionBirdOwner : public GameEntity {
public:
    // Must be set before the first tap, since OnTouchUp dereferences it without a check.
    StaticInterfaceLayer* root = nullptr;
    // Empty stands for a record that holds no mission; OnTouchUp then passes a null pointer on
    // instead of a detail.
    std::optional<MissionDetail> mission;
    // Counts runs of the hurry action handed to the panel, so a test can tell that a failed
    // opening never reached it.
    int hurried = 0;

    // Returns true whether or not the panel opened: a failed opening still counts as a handled
    // tap. The handler names std::invalid_argument, and the test without a mission relies on the
    // panel's eng::ArgumentException being caught by it; if that type stopped deriving from it,
    // the exception would leave the tap.
    bool OnTouchUp() {
        try {
            // The pointer leads into this entity's own optional, so it stays good only until the
            // mission is reset or replaced.
            root->OpenMissionBirdStatus(*this, mission ? &*mission : nullptr, 0, {}, {}, [this] { ++hurried; }, 10,
                                        false, {}, {}, {}, {});
        } catch (const std::invalid_argument& error) {
            eng::logError(std::string("[MissionBird] The panel did not open: ") + error.what());
        }
        return true;
    }
};

// Holds one interface root with three panels under it. The tests open a panel through the root,
// run simulated frames until it has slid in, press its buttons directly and read the rows back
// from the panel pointers kept here.
class StaticInterfaceLayerFeaturesTest : public test::PlayerInventoryFixture {
protected:
    // The order matters: the root must be known before Layer runs, because Layer creates its
    // panels as children of the root, and the three panels are assigned before Init. The scene is
    // marked as loaded only after one frame has run.
    StaticInterfaceLayerFeaturesTest() {
        const test::PanelRoot made = test::BuildPanelRoot(engine, "EntityStatusMission");
        root = made.root;
        catcher = made.catcher;
        mission = made.panel;
        // Adds the mission rows to the panel that BuildPanelRoot made; the frog and petal panels
        // get theirs from Layer instead.
        MissionRows(*made.layer, *mission);
        root->_entityStatusMission = *made.layer;
        // Layer gives back two things: the scene object as its result and, through the reference
        // argument, the panel component for the tests to read.
        root->_entityStatusFrog = Layer("EntityStatusFrog", frog);
        root->_entityStatusChaseFairy = Layer("EntityStatusChaseFairy", petal);
        // The texts the tests later expect on the labels, such as "Frog" for FROG_TITLE and "Time"
        // for MISSION_TIME, come from this table.
        texts.texts = {{"FROG_TITLE", "Frog"},         {"FROG_DESC", "Hungry"},
                       {"MISSION_TIME", "Time"},       {"MISSION_DIFFICULTY", "Difficulty"},
                       {"MISSION_REWARD", "Reward"},   {"HC_STRING", "gems"}};
        root->Init(nullptr, nullptr, nullptr, &texts, nullptr, inventory.get(), &reference, &audio, nullptr, nullptr);
        // Passed by address, so a test can change a gameplay setting later and the next opening
        // sees it.
        root->gameConfiguration = &configuration;
        Frame();
        root->GameSceneLoaded = true;
        save.playerBucket.Inventory.fb = 100;
    }

    ~StaticInterfaceLayerFeaturesTest() override {
        // The root was handed the addresses of texts and configuration. A destructor body runs
        // before the members are destroyed, so destroying the root and running a frame here means
        // both still exist while it goes.
        root->sceneObject().destroy();
        Frame();
    }

    // Builds a panel under the root and writes its component into the caller's pointer through the
    // reference, so root must already be set. The panel is left inactive, as it should be before
    // anything opens it.
    eng::SceneObject& Layer(const std::string& name, EntityStatusLayerTemplate*& made) {
        eng::SceneObject& object = root->sceneObject().createChild(name);
        object.addComponent<eng::UiRect>().setSizeDelta({1080, 400});
        made = &object.addComponent<EntityStatusLayerTemplate>();
        test::AddPanelRows(object, *made);
        made->title = object.createChild("Title").addComponent<eng::RichLabel>();
        made->description = object.createChild("Desc").addComponent<eng::RichLabel>();
        made->currencyLabel = object.createChild("Currency").addComponent<eng::RichLabel>();
        object.setActive(false);
        return object;
    }

    // Creates one child object for each label and for each pip. Both pip lists get five images,
    // enough for the highest level used here, an executor level of 5.
    static void MissionRows(eng::SceneObject& object, EntityStatusLayerTemplate& on) {
        const auto label = [&object](const char* name) -> eng::Ref<eng::RichLabel> {
            return object.createChild(name).addComponent<eng::RichLabel>();
        };
        on.title = label("Title");
        on.missionTimeTitle = label("TimeTitle");
        on.missionTimeLabel = label("Time");
        on.missionDifficultyLabel = label("Difficulty");
        on.missionRewardTitle = label("RewardTitle");
        on.missionRewardLabel = label("Reward");
        for (int i = 0; i < 5; ++i) {
            on.missionDifficultySprites.push_back(object.createChild("Pip").addComponent<eng::Image>());
            on.missionExecutorLevelSprites.push_back(object.createChild("Executor").addComponent<eng::Image>());
        }
    }

    // Advances the engine by steps of a sixtieth of a second, so Frame(120) is two simulated
    // seconds.
    void Frame(int frames = 1) { engine.tickFrames(frames, 1.0 / 60.0); }

    // Runs at most 600 frames, ten simulated seconds, so a condition that never comes true fails
    // the test instead of hanging it. The check is asked before the first frame, which means a
    // condition that already holds costs no time, and once more for the result, so it must have no
    // side effects.
    template <class Check>
    bool FramesUntil(Check check) {
        for (int i = 0; i < 600 && !check(); ++i) Frame();
        return check();
    }

    // Makes a new entity at each call and uses the id both as object name and as GUID.
    GameEntity& Owner(const std::string& id) {
        GameEntity& owner = engine.createObject(id).addComponent<GameEntity>();
        owner.data.GUID = id;
        return owner;
    }

    // The original duration comes before the real one, both in seconds: Mission(2, 7200, 3600) is
    // a level 2 mission cut from two hours to one. The title and the reward string are the same
    // for each mission.
    static MissionDetail Mission(int level, int original, int real) {
        return MissionDetail{"m1", "Long flight", "HC_5", level, original, real};
    }

    // Callers pass temporaries as the detail, so the address given to the root is good only until
    // this call returns. Actions left out arrive as empty functions, which the panel treats as not
    // offered.
    void OpenMission(GameEntity& owner, const MissionDetail& detail, Action hurry = {}, Action buy = {},
                     int executorLevel = 0, bool validExecutor = false) {
        root->OpenMissionBirdStatus(owner, &detail, executorLevel, {}, {}, std::move(hurry), 10, validExecutor,
                                    std::move(buy), {}, {}, {});
    }

    // Counts the enabled images but does not look at which ones they are: the result 3 does not
    // say that the first three are lit.
    static int Enabled(const std::vector<eng::Ref<eng::Image>>& pips) {
        int count = 0;
        for (const auto& pip : pips) count += pip.get()->enabled() ? 1 : 0;
        return count;
    }

    // Reads the button object's own flag, so a test can ask straight after an opening call, before
    // any frame has run.
    static bool Shown(EntityStatusLayerTemplate& on, int i) { return on.interfaceButtons[i].get()->sceneObject().activeSelf(); }
    static InterfaceButton& Slot(EntityStatusLayerTemplate& on, int i) { return *on.interfaceButtons[i].get(); }

    test::FakeLocalisationProvider texts;
    VerrinGamePlatform::Configuration::VGPGameConfiguration configuration;
    StaticInterfaceLayer* root = nullptr;
    eng::SceneObject* catcher = nullptr;
    EntityStatusLayerTemplate* mission = nullptr;
    EntityStatusLayerTemplate* frog = nullptr;
    EntityStatusLayerTemplate* petal = nullptr;
};

// The same label is filled again in each round, through four pairs of original duration and style,
// while the real duration stays at one hour.
TEST_F(StaticInterfaceLayerFeaturesTest, TheMissionTimeStrikesOrItalicisesOnlyAChangedDuration) {
    GameEntity& bird = Owner("bird");
    // The expected texts come from the provider the panel itself uses, so only the choice of
    // format and markup is tested. The long form is for a duration shown plainly, the medium form
    // for the struck-out original and for the italic text.
    const std::string hour = texts.TimeSpanToLocalisedLongString(eng::TimeSpan::FromSeconds(3600), true, false);
    const std::string twoHours = texts.TimeSpanToLocalisedMediumString(eng::TimeSpan::FromSeconds(7200), false, true);
    const std::string hourMedium = texts.TimeSpanToLocalisedMediumString(eng::TimeSpan::FromSeconds(3600), false, true);
    struct Case {
        int original;
        bool italic;
        std::string text;
    };
    // An unchanged hour reads the same in both styles. With 7200 against 3600, the strike style
    // shows the old two hours struck out and then the hour in long form, while the italic style
    // shows only the new hour, in medium form.
    for (const Case& c : {Case{3600, false, hour}, Case{3600, true, hour}, Case{7200, false, "<s> " + twoHours + " </s> " + hour},
                          Case{7200, true, "<i>" + hourMedium + "</i>"}}) {
        root->_useItalicDiscountStyle = c.italic;
        // Black is put back before each opening. The strike style must leave the colour alone, so
        // black afterwards proves that the panel did not write one left over from an earlier
        // round.
        mission->missionTimeLabel.get()->color = eng::Color{0.0f, 0.0f, 0.0f, 1.0f};
        OpenMission(bird, Mission(2, c.original, 3600));
        EXPECT_EQ(mission->missionTimeLabel.get()->text, c.text) << c.original << c.italic;
        // Only the italic style sets a colour: the initial one when original and real are both
        // 3600, the discount one when the original is 7200.
        const eng::Color expected = !c.italic                 ? eng::Color{0.0f, 0.0f, 0.0f, 1.0f}
                                    : c.original == 3600      ? root->_initialMissionTimeTextColor
                                                              : root->_timeDiscountTextColor;
        EXPECT_EQ(mission->missionTimeLabel.get()->color, expected) << c.original << c.italic;
    }
    EXPECT_EQ(mission->title.get()->text, "Long flight");
    EXPECT_EQ(mission->missionTimeTitle.get()->text, "Time");
    EXPECT_EQ(mission->missionRewardTitle.get()->text, "Reward");
    EXPECT_FALSE(mission->missionRewardLabel.get()->text.empty());
}

// The executor pips are capped by the mission's level: at level 3, a valid executor of level 2
// lights two and one of level 5 lights three, not five. An executor that is not valid lights none,
// whatever its level.
TEST_F(StaticInterfaceLayerFeaturesTest, DifficultyPipsFollowTheMissionAndExecutorPipsOnlyAValidExecutor) {
    GameEntity& bird = Owner("bird");
    struct Case {
        int executorLevel;
        bool valid;
        int executorPips;
    };
    for (const Case& c : {Case{5, false, 0}, Case{2, true, 2}, Case{5, true, 3}}) {
        OpenMission(bird, Mission(3, 60, 60), {}, {}, c.executorLevel, c.valid);
        EXPECT_EQ(Enabled(mission->missionDifficultySprites), 3);
        EXPECT_EQ(Enabled(mission->missionExecutorLevelSprites), c.executorPips) << c.executorLevel << c.valid;
    }
}

// Covers slots 2 to 5, whose four actions are given or withheld together.
TEST_F(StaticInterfaceLayerFeaturesTest, EachMissionButtonShowsExactlyWhenItsActionIsGiven) {
    GameEntity& bird = Owner("bird");
    const MissionDetail detail = Mission(1, 60, 60);
    // The round without actions comes second, on buttons the first round has shown, so it proves
    // that an opening hides them and does not merely leave them hidden.
    for (bool given : {true, false}) {
        const Action action = given ? Action([] {}) : Action();
        root->OpenMissionBirdStatus(bird, &detail, 0, {}, action, action, 10, false, action, action, {}, {});
        for (int slot : {2, 3, 4, 5}) EXPECT_EQ(Shown(*mission, slot), given) << slot;
    }
}

// Slot 1 takes no action from the caller here, yet it is offered and disables itself on its first
// press.
TEST_F(StaticInterfaceLayerFeaturesTest, TheBookPageButtonWorksOncePerOpening) {
    GameEntity& bird = Owner("bird");
    OpenMission(bird, Mission(1, 60, 60));
    ASSERT_TRUE(FramesUntil([&] { return root->CurrentLayer() == &mission->sceneObject() && !root->Animating(); }));
    InterfaceButton& book = Slot(*mission, 1);
    ASSERT_TRUE(book.Interactable());
    book.Button()->invoke();
    EXPECT_FALSE(book.Interactable());
    book.Button()->invoke();
    EXPECT_FALSE(book.Interactable());
    // No frame runs before the next check, so the opening call itself must make the button usable
    // again, even for the same bird.
    OpenMission(bird, Mission(1, 60, 60));
    EXPECT_TRUE(book.Interactable());
}

// Both purchases go through the same path: the press starts a countdown over the catcher, the
// action runs when it ends, and further time must not run it again.
TEST_F(StaticInterfaceLayerFeaturesTest, AProtectedHurryAndSkinPurchaseEachRunOnceAfterTheCountdown) {
    GameEntity& bird = Owner("bird");
    int hurried = 0;
    int bought = 0;
    InterfaceButton* restyled = nullptr;
    const MissionDetail detail = Mission(1, 60, 60);
    root->OpenMissionBirdStatus(bird, &detail, 0, {}, {}, [&hurried] { ++hurried; }, 10, false, [&bought] { ++bought; },
                                {}, [&restyled](InterfaceButton& button) { restyled = &button; }, {});
    ASSERT_TRUE(FramesUntil([&] { return root->CurrentLayer() == &mission->sceneObject() && !root->Animating(); }));
    // The restyle callback must receive the skin button in slot 4, not the hurry button in slot 3.
    EXPECT_EQ(restyled, &Slot(*mission, 4));
    InterfaceButton& hurry = Slot(*mission, 3);
    hurry.Button()->invoke();
    // The countdown runs over the catcher before anything is spent.
    EXPECT_EQ(hurried, 0);
    EXPECT_TRUE(catcher->activeSelf());
    ASSERT_TRUE(FramesUntil([&] { return hurried == 1; }));
    EXPECT_FALSE(hurry.Interactable());
    // Presses the spent button again and allows two simulated seconds for a second hurry to show
    // itself; the count must still be 1.
    hurry.Button()->invoke();
    Frame(120);
    EXPECT_EQ(hurried, 1);
    // The skin button must still work after the hurry: spending on one slot does not use up the
    // other.
    Slot(*mission, 4).Button()->invoke();
    ASSERT_TRUE(FramesUntil([&] { return bought == 1; }));
    Frame(120);
    EXPECT_EQ(bought, 1);
}

// The second opening comes while the first one's action is still waiting. That action is dropped
// without being run, so the list ends with "second" alone.
TEST_F(StaticInterfaceLayerFeaturesTest, TheDisabledActionIsReplacedAtEachOpeningAndRunsWhenThePanelGoes) {
    GameEntity& bird = Owner("bird");
    const MissionDetail detail = Mission(1, 60, 60);
    std::vector<std::string> ran;
    root->OpenMissionBirdStatus(bird, &detail, 0, {}, {}, {}, 10, false, {}, {}, {}, [&ran] { ran.push_back("first"); });
    root->OpenMissionBirdStatus(bird, &detail, 0, {}, {}, {}, 10, false, {}, {}, {}, [&ran] { ran.push_back("second"); });
    ASSERT_TRUE(FramesUntil([&] { return root->CurrentLayer() == &mission->sceneObject() && !root->Animating(); }));
    // Opening the bottom buttons is what sends the mission panel away; its action runs as the
    // panel becomes inactive.
    root->OpenBottomButtons();
    ASSERT_TRUE(FramesUntil([&] { return !mission->sceneObject().activeSelf(); }));
    EXPECT_EQ(ran, std::vector<std::string>{"second"});
}

TEST_F(StaticInterfaceLayerFeaturesTest, AMissionBirdWithoutAMissionRaisesNamingItAndChargesNothing) {
    MissionBirdOwner& bird = engine.createObject("bird").addComponent<MissionBirdOwner>();
    bird.data.GUID = "bird";
    bird.root = root;
    // A marker for the order inside the opening call. An opening replaces this action, here with
    // an empty one, so finding it still set at the end shows that the missing mission was noticed
    // before the panel was touched.
    mission->OnBecomeDisabled = [] {};
    EXPECT_THROW(
        {
            try {
                // The inner catch checks that the message names the mission and then throws the
                // exception on, because EXPECT_THROW needs to see it leave the block.
                root->OpenMissionBirdStatus(bird, nullptr, 0, {}, {}, {}, 10, false, {}, {}, {}, {});
            } catch (const eng::ArgumentException& error) {
                EXPECT_NE(std::string(error.what()).find("mission"), std::string::npos);
                throw;
            }
        },
        eng::ArgumentException);
    // Routed as a tap: logged, the panel stays closed, nothing is charged, and the frames go on.
    EXPECT_TRUE(bird.OnTouchUp());
    EXPECT_TRUE(log.contains("mission"));
    // Gives a panel that was wrongly queued two simulated seconds to become the current one before
    // the checks.
    Frame(120);
    EXPECT_NE(root->QueuedLayer(), &mission->sceneObject());
    EXPECT_NE(root->CurrentLayer(), &mission->sceneObject());
    EXPECT_TRUE(static_cast<bool>(mission->OnBecomeDisabled));
    EXPECT_EQ(bird.hurried, 0);
    EXPECT_EQ(hc(), 100);
    // With its mission the same tap opens the panel.
    bird.mission = Mission(1, 60, 60);
    // The same bird and root are used again, so the failed opening must not have left the root
    // unable to open the panel.
    bird.OnTouchUp();
    ASSERT_TRUE(FramesUntil([&] { return root->CurrentLayer() == &mission->sceneObject(); }));
}

// Slot 0 sells the first food for 3 and slot 1 the second for 8. Only slot 1 is pressed, and its
// action has not run right after the press: it waits for the countdown, while the other food's
// action stays untouched.
TEST_F(StaticInterfaceLayerFeaturesTest, TheFrogSellsItsFoodsUnderSpendProtection) {
    GameEntity& owner = Owner("frog");
    int treats = 0;
    int delicacies = 0;
    root->OpenFrogStatus(owner, std::nullopt, 3, 8, [&treats] { ++treats; }, [&delicacies] { ++delicacies; });
    ASSERT_TRUE(FramesUntil([&] { return root->CurrentLayer() == &frog->sceneObject() && !root->Animating(); }));
    EXPECT_EQ(frog->title.get()->text, "Frog");
    EXPECT_EQ(frog->description.get()->text, "Hungry");
    EXPECT_EQ(Slot(*frog, 0).PriceValue(), 3);
    EXPECT_EQ(Slot(*frog, 1).PriceValue(), 8);
    Slot(*frog, 1).Button()->invoke();
    EXPECT_EQ(delicacies, 0);
    ASSERT_TRUE(FramesUntil([&] { return delicacies == 1; }));
    EXPECT_EQ(treats, 0);
    // A food given no buy action (not priced) is not offered; the next opening with both shows both.
    root->OpenFrogStatus(owner, std::nullopt, 3, 0, [&treats] { ++treats; }, {});
    EXPECT_TRUE(Shown(*frog, 0));
    EXPECT_FALSE(Shown(*frog, 1));
    // Slot 1 was hidden by the opening before, so this one must show it again.
    root->OpenFrogStatus(
        owner, std::nullopt, 3, 8, [] {}, [] {});
    EXPECT_TRUE(Shown(*frog, 1));
}

// Starts with the sale switched off, then switches it on and opens the panel again; the setting is
// read at each opening, not once at the start.
TEST_F(StaticInterfaceLayerFeaturesTest, TheFragmentPurchaseShowsOnlyWhenTheGameSellsForFragments) {
    GameEntity& owner = Owner("frog");
    auto& summons = *inventory->SummonBucketData();
    // With 4 fragments and a price of 3, exactly one purchase is possible: it leaves 1, which is
    // less than 3.
    summons.SummonItemFragmentQuantity = 4;
    configuration.Gameplay()->SetSummonItemCharacterFoodFragmentCost(3);
    int bought = 0;
    // The action takes the fragments itself; the panel only calls it and reads the bucket again
    // afterwards. It has run as soon as the press returns, with no frames in between, so unlike
    // the foods this purchase has no countdown.
    const Action buy = [&] {
        ++bought;
        summons.SummonItemFragmentQuantity = summons.SummonItemFragmentQuantity.value_or(0) - 3;
    };
    // Off: the template's state stays.
    Slot(*frog, 2).sceneObject().setActive(false);
    root->OpenFrogStatus(owner, std::nullopt, 3, 8, [] {}, [] {}, buy);
    EXPECT_FALSE(Shown(*frog, 2));
    configuration.Gameplay()->SetSellSummonItemsForFragments(true);
    root->OpenFrogStatus(owner, std::nullopt, 3, 8, [] {}, [] {}, buy);
    ASSERT_TRUE(FramesUntil([&] { return root->CurrentLayer() == &frog->sceneObject() && !root->Animating(); }));
    ASSERT_TRUE(Shown(*frog, 2));
    EXPECT_EQ(frog->currencyLabel.get()->text, "4");
    EXPECT_TRUE(Slot(*frog, 2).Interactable());
    // A purchase refreshes the count at once; what is left no longer pays.
    Slot(*frog, 2).Button()->invoke();
    EXPECT_EQ(bought, 1);
    EXPECT_EQ(frog->currencyLabel.get()->text, "1");
    EXPECT_FALSE(Slot(*frog, 2).Interactable());
}

// Right after the opening call the six slots must be hidden, before the panel has become the
// current one.
TEST_F(StaticInterfaceLayerFeaturesTest, TheChasePetalHidesEveryButton) {
    GameEntity& owner = Owner("petal");
    root->OpenChasePetalStatus(owner);
    for (int i = 0; i < 6; ++i) EXPECT_FALSE(Shown(*petal, i)) << i;
    ASSERT_TRUE(FramesUntil([&] { return root->CurrentLayer() == &petal->sceneObject(); }));
    // A root without this panel must take the call quietly: opening it for another owner queues
    // nothing.
    root->_entityStatusChaseFairy = nullptr;
    root->OpenChasePetalStatus(Owner("other"));
    EXPECT_EQ(root->QueuedLayer(), nullptr);
}

}  // namespace features_test
}  // namespace
