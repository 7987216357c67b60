// The interface root's slide-down notices: one at a time in request order, each for its hang time and
// about a second, waiting behind a menu; their texts.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Input/Input.h"
#include "platform/Data/Reference.h"
#include "platform/Data/SetDetailsItem.h"
#include "platform/Data/SpeciesItem.h"
#include "platform/Managers/MiscManager.h"
#include "tests/support/StaticInterfaceLayerFixture.h"
#include "tests/support/FakeRecordTables.h"
#include "tests/support/ReferenceTables.h"

namespace {

using VerrinGamePlatform::UI::SlideDownPanelTemplate;

// Adds the Shown() probe to the shared fixture. The tests ask the root for notices, step frames
// and read the banners back from the scene tree, so they see what is on screen rather than what
// the root has counted.
class StaticInterfaceLayerNoticesTest : public test::StaticInterfaceLayerFixture {
protected:
    // The banners on screen, by title.
    std::vector<std::string> Shown() {
        // Looks at the root's direct children. A waiting notice already has its own copy there, so
        // inactive copies are skipped, as are banners marked for destruction but not yet removed;
        // otherwise a finished notice could be counted beside its successor.
        std::vector<std::string> titles;
        for (const auto& child : root->sceneObject().children())
            if (auto* banner = child->getComponent<SlideDownPanelTemplate>();
                banner != nullptr && child->activeSelf() && !child->isPendingDestroy())
                titles.push_back(banner->title.get()->text);
        return titles;
    }
};

TEST_F(StaticInterfaceLayerNoticesTest, NoticesAskedTogetherShowOneAfterAnotherInOrder) {
    // The three titles differ, because the loop below tells the notices apart by title alone.
    texts.texts = {{"GOAL_COMPLETE", "Goal!"}, {"STORAGE_UNLOCKED", "Storage"}, {"NEW_SET_UNLOCK", "New set"},
                   {"NEW_SET_UNLOCK_DESC", "{0} and {0}"}, {"S002", "Woods"}, {"G1", "first goal"}};
    std::vector<std::string> gone;
    // The last argument runs when the notice has gone; the three callbacks write to one list, so
    // its order is the order of leaving.
    root->OpenGoalCompleteSlideDown("G1", {}, [&gone] { gone.push_back("goal"); });
    root->OpenStorageUnlockedPanel({}, [&gone] { gone.push_back("storage"); });
    root->OpenSetUnlockedPanel("S002", {}, [&gone] { gone.push_back("set"); });
    // Asking merely queues: no banner is active until a frame has run, although all three requests
    // are counted.
    EXPECT_TRUE(Shown().empty());
    EXPECT_EQ(root->QueuedSlideDownCount(), 3u);

    std::vector<std::pair<std::string, double>> firstSeen;
    double seconds = 0.0;
    // Three notices of about 4 s need some 12 s, so the 20 s limit leaves room and still ends the
    // loop if a callback never comes.
    while (seconds < 20.0 && gone.size() < 3) {
        Frame();
        // Time is counted at 1/60 s a frame, so the 4.0 s expected below is 240 frames and the
        // tolerance of 0.1 s is six.
        seconds += 1.0 / 60.0;
        const std::vector<std::string> shown = Shown();
        ASSERT_LE(shown.size(), 1u);
        // A time is noted when the title changes, not on each frame, which leaves one entry per
        // notice holding the moment it was first seen.
        if (!shown.empty() && (firstSeen.empty() || firstSeen.back().first != shown.front()))
            firstSeen.emplace_back(shown.front(), seconds);
    }
    ASSERT_EQ(firstSeen.size(), 3u);
    EXPECT_EQ(firstSeen[0].first, "Goal!");
    EXPECT_EQ(firstSeen[1].first, "Storage");
    EXPECT_EQ(firstSeen[2].first, "New set");
    // Each stays its hang time (3 s here) plus the second of its slide and fade.
    EXPECT_NEAR(firstSeen[1].second - firstSeen[0].second, 4.0, 0.1);
    EXPECT_NEAR(firstSeen[2].second - firstSeen[1].second, 4.0, 0.1);
    EXPECT_EQ(gone, (std::vector<std::string>{"goal", "storage", "set"}));
    // The loop stops on the frame of the last callback; one more frame is run before the shown
    // count is expected to be zero.
    Frame();
    EXPECT_EQ(root->ShownSlideDownCount(), 0u);
}

TEST_F(StaticInterfaceLayerNoticesTest, ANoticeWaitsWhileAMenuIsCurrentAndTheBackKeyWaitsBehindANotice) {
    ASSERT_NE(OpenMenu("SHOP"), nullptr);
    // The menu must be fully in before the notices are asked for, or they could start while no
    // menu is current yet.
    ASSERT_TRUE(FramesUntil([this] { return !root->NoMenuShowing() && Settled(); }));
    // Two requests are needed: the first will be on screen and the second still waiting when the
    // key is pressed.
    root->OpenStorageUnlockedPanel();
    root->OpenStorageUnlockedPanel();
    Frame(60);
    EXPECT_TRUE(Shown().empty());
    root->OpenBottomButtons();
    ASSERT_TRUE(FramesUntil([this] { return !Shown().empty() && Settled(); }));
    // Confirms that the root is back at the bare bar, so the empty dialog list below is due to the
    // waiting notice and not to an open menu.
    EXPECT_TRUE(root->NoMenuShowing());
    // At the bare bar the key would ask to quit; with a notice waiting for the one on screen it is not read.
    eng::InputFrame back;
    back.escape = true;
    eng::input().script().push(back);
    Frame();
    EXPECT_TRUE(dialogs.opened.empty());
}

TEST_F(StaticInterfaceLayerNoticesTest, AMissingTextShowsItsKeyAndTheSetNameReplacesEveryMark) {
    // NEW_SET_UNLOCK is left out on purpose: the title must fall back to the key itself, and the
    // log must name it.
    texts.texts = {{"NEW_SET_UNLOCK_DESC", "{0} and {0}"}, {"S002", "Woods"}};
    root->OpenSetUnlockedPanel("S002");
    root->OpenGoalCompleteSlideDown("G9");
    Frame();
    auto* banner = root->sceneObject().findChild("SetUnlocked")->getComponent<SlideDownPanelTemplate>();
    // "S002" is first looked up as "Woods", which then fills both marks of "{0} and {0}".
    EXPECT_EQ(banner->description.get()->text, "Woods and Woods");
    EXPECT_EQ(banner->title.get()->text, "NEW_SET_UNLOCK");
    EXPECT_TRUE(log.contains("NEW_SET_UNLOCK"));
}

// The level-up notice reads the species' yield and wait from the game database.
class LevelUpNoticeTest : public StaticInterfaceLayerNoticesTest {
protected:
    // The order matters: the tables are filled, then handed to the reference by init, then the
    // reference starts, and last the root is initialised again, this time with a reference to read
    // from.
    void SetUp() override {
        auto butterfly = std::make_shared<VerrinGamePlatform::Data::SpeciesItem>();
        butterfly->id = "001";
        butterfly->region = "S001";
        butterfly->rarity = "Rare";
        // Yields for levels 0 to 3. The last is 7 and not 3, so a notice that printed the level
        // instead of the yield would fail.
        butterfly->stageYeild0 = 0;
        butterfly->stageYeild1 = 1;
        butterfly->stageYeild2 = 2;
        butterfly->stageYeild3 = 7;
        auto set = std::make_shared<VerrinGamePlatform::Data::SetDetailsItem>();
        set->id = "S001";
        set->setID = "S001";
        // The downcast holds because the factory given to the tables member makes a
        // FakeDatabaseTable for whichever record type is asked for.
        static_cast<test::FakeDatabaseTable<VerrinGamePlatform::Data::SpeciesItem>&>(
            *tables.get<VerrinGamePlatform::Data::SpeciesItem>())
            .items = {butterfly};
        static_cast<test::FakeDatabaseTable<VerrinGamePlatform::Data::SetDetailsItem>&>(
            *tables.get<VerrinGamePlatform::Data::SetDetailsItem>())
            .items = {set};
        tables.init(reference, &misc, nullptr, nullptr);
        reference.ManualStart();
        root->Init(nullptr, nullptr, &menus, &texts, nullptr, nullptr, &reference, &audio, nullptr, &dialogs);
        texts.texts = {{"EARNS_EVERY", "{0} {1} every {2}"}, {"SC", "coin"}, {"SC_PLURAL", "coins"},
                       {"LEVEL_UP", "Level up"}, {"S", "s"}};
    }
    // Declared before misc and reference and therefore destroyed after them.
    test::ReferenceTables tables{[]<class T>(const char*) { return std::make_unique<test::FakeDatabaseTable<T>>(); }};
    VerrinGamePlatform::Managers::MiscManager misc;
    VerrinGamePlatform::Data::Reference reference;
};

TEST_F(LevelUpNoticeTest, TheYieldTakesTheSingularUpToOneAndThePluralFromTwo) {
    // Level 2 yields 2, so "{0} {1} every {2}" becomes "2 coins every 60s"; level 0 yields 0 and
    // still takes the singular.
    const struct {
        int level;
        const char* text;
    } cases[] = {{0, "0 coin every 60s"}, {1, "1 coin every 60s"}, {2, "2 coins every 60s"}, {3, "7 coins every 60s"}};
    for (const auto& c : cases) {
        root->OpenLevelUpSlideDown("001", c.level, 60, {}, {});
        // The newest copy is the root's last child, and its text is set during the request, so no
        // frame is needed even though earlier notices are still queued.
        eng::SceneObject& copy = *root->sceneObject().children().back();
        EXPECT_EQ(copy.getComponent<SlideDownPanelTemplate>()->description.get()->text, c.text) << c.level;
    }
}

}  // namespace
