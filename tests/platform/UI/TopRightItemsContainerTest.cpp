// The top-right buff column over a real buff manager and the save's buff bucket: the icons' order and
// texts, the refresh routine, the orientation, and buffs that end, leave early or are unknown.
#include "platform/UI/TopRightItemsContainer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Injection/Container.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/RichLabel.h"
#include "platform-server/PlatformSettingsManager.h"
#include "platform/Data/BuffItem.h"
#include "platform/Installers/TemplateFactory.h"
#include "platform/Installers/VerrinInstaller.h"
#include "platform/Managers/BuffManager.h"
#include "platform/Managers/MessagePost.h"
#include "platform/Managers/OrientationHandler.h"
#include "platform/UI/ActivedBuffItem.h"
#include "platform/Sprites/AssetLoader.h"
#include "platform/UI/StaticInterfaceLayer.h"
#include "platform/UI/TopLeftButtonsLayerTemplate.h"
#include "tests/support/FakeLocalisationProvider.h"
#include "tests/support/PlayerInventoryFixture.h"

namespace {
namespace top_right_test {

using VerrinGamePlatform::Managers::BuffManager;
using VerrinGamePlatform::Managers::MessageIDs;
using VerrinGamePlatform::Managers::MessagePost;
using VerrinGamePlatform::Managers::Orientation;
using VerrinGamePlatform::UI::ActivedBuffItem;
using VerrinGamePlatform::UI::TopLeftButtonsLayerTemplate;
using VerrinGamePlatform::UI::TopRightItemsContainer;

// The fixed clock of these tests, in seconds. End times are written as offsets from it, so Now +
// 600 ends in ten minutes.
constexpr std::int64_t Now = 1'800'000'000;
constexpr double FrameTime = 1.0 / 60.0;

class TopRightItemsContainerTest : public test::PlayerInventoryFixture {
protected:
    // The buffs enter the table before the reference data starts, and the clock is set before the
    // inventory and the buff manager start, so whatever reads data or time on starting finds these
    // values.
    TopRightItemsContainerTest() {
        for (const char* id : {"B_FUSE_HALF", "B_EGG_TIME", "WB_NECTAR"}) Buff(id);
        reference.ManualStart();
        time.SetEpoch(Now);
        start(*inventory);
        buffManager.Init(time, reference, inventory.get(), build, settings);
        // Only plural words are provided, each equal to its key, so the tests choose times that
        // leave two units or more, such as "10 MINUTES".
        for (const char* key : {"DAYS", "HOURS", "MINUTES"}) texts.texts[key] = key;

        VerrinGamePlatform::Installers::BindTemplateFactory<ActivedBuffItem::Factory>(
            container, VerrinGamePlatform::Installers::VerrinInstaller::DefaultActivedBuffItemObject(), "buffItem");
        container.build();
        hud = &engine.createObject("HUD");
        orientation = &hud->addComponent<VerrinGamePlatform::Managers::OrientationHandler>();
        auto& root = hud->addComponent<VerrinGamePlatform::UI::StaticInterfaceLayer>();
        topLeft = &TopLeftButtonsLayerTemplate::BuildDefault(*hud);
        // The column is given no text provider of its own. The unit words in its countdowns come
        // through topLeft, which is handed the texts here, so it has to be initialised too.
        topLeft->Init(nullptr, *inventory, nullptr, root, nullptr, nullptr, nullptr, nullptr, nullptr, &texts, nullptr,
                      nullptr);
        column = &TopRightItemsContainer::BuildDefault(*hud);
        column->Init(time, buffManager, *inventory, &container.resolve<ActivedBuffItem::Factory>(), nullptr, topLeft);
        column->SetOrientationHandler(orientation);
    }

    // The heads-up objects go before the inventory and the buff manager they hold.
    ~TopRightItemsContainerTest() override {
        hud->destroy();
        engine.tickFrames(1, FrameTime);
    }

    // Adds a buff with a multiplier of 0.5, which its icon shows as "-50%", the distance from 1.
    // No deserialiser runs here, so OnAfterDeserialize is called by hand, after the multiplier
    // text it works from is set.
    void Buff(const std::string& id) {
        auto buff = std::make_shared<VerrinGamePlatform::Data::BuffItem>();
        buff->id = id;
        buff->desc = id + "_DESC";
        buff->multipliers = "multFuseCost:0.5";
        buff->OnAfterDeserialize();
        table<VerrinGamePlatform::Data::BuffItem>().items.push_back(buff);
    }

    // End times by buff id, straight from the save. Writing here tells nobody, unlike
    // BuffManager::ApplyBuff, so the column learns of a change at its start, at its next pass or
    // at the next buff applied.
    auto& ends() { return save.buffBucket.buffs; }

    // The buff ids of the column's children, in order, and their countdown texts.
    std::vector<std::string> Order(eng::SceneObject& in) const {
        std::vector<std::string> ids;
        for (const auto& child : in.children())
            if (auto* item = child->getComponent<ActivedBuffItem>()) ids.push_back(item->buffDetail->id);
        return ids;
    }
    // The buff must have an icon already, because the lookup's result is used without a check for
    // null.
    std::string Countdown(const std::string& id) const { return column->BuffIcon(id)->CountDownLabel.get()->text; }

    // Counts the column's countdown passes by the log entries they leave. The number covers the
    // whole test so far, so the tests compare it with an earlier reading.
    int CountDowns() const {
        int n = 0;
        for (const std::string& line : log.lines(eng::LogType::Log))
            if (line.find("TopRightItemsContainer BuffCountingDown") != std::string::npos) ++n;
        return n;
    }

    void Seconds(double seconds) { engine.tickFrames(static_cast<int>(seconds / FrameTime + 0.5), FrameTime); }

    Stagehold::PlatformSettingsManager settings;
    BuffManager buffManager;
    test::FakeLocalisationProvider texts;
    eng::Container container;
    eng::SceneObject* hud = nullptr;
    VerrinGamePlatform::Managers::OrientationHandler* orientation = nullptr;
    TopLeftButtonsLayerTemplate* topLeft = nullptr;
    TopRightItemsContainer* column = nullptr;
};

TEST_F(TopRightItemsContainerTest, BuffsAreListedByTheirEndWithTheirTimeLeft) {
    // Entered out of order, with 2 hours before 10 minutes, so a column that merely kept the order
    // of entry would fail.
    ends()["B_FUSE_HALF"] = Now + 2 * 3600;
    ends()["B_EGG_TIME"] = Now + 10 * 60;
    ends()["WB_NECTAR"] = Now + 3 * 86400;
    column->ManualStart();
    eng::SceneObject& portrait = *column->portraitContainer.get();
    EXPECT_EQ(Order(portrait), (std::vector<std::string>{"B_EGG_TIME", "B_FUSE_HALF", "WB_NECTAR"}));
    EXPECT_EQ(Countdown("B_EGG_TIME"), "10 MINUTES");
    EXPECT_EQ(Countdown("B_FUSE_HALF"), "2 HOURS");
    EXPECT_EQ(Countdown("WB_NECTAR"), "3 DAYS");
    // The prefix of the id does not by itself make a buff a weekend bonus.
    EXPECT_TRUE(column->BuffIcon("WB_NECTAR")->IsWeekendBonus() == false);
    EXPECT_EQ(column->BuffIcon("B_EGG_TIME")->CoeffecientLabel.get()->text, "-50%");

    // Turned to landscape, every icon moves to the other column in the same order.
    orientation->OnOrientationChange(Orientation::landscape);
    EXPECT_TRUE(Order(portrait).empty());
    EXPECT_EQ(Order(*column->landscapeContainer.get()),
              (std::vector<std::string>{"B_EGG_TIME", "B_FUSE_HALF", "WB_NECTAR"}));
}

// Applying a buff refreshes the column at once but must neither start a second routine nor restart
// the wait of the one that runs.
TEST_F(TopRightItemsContainerTest, ABuffActivatedWhileTheRoutineWaitsShowsAtOnceAndTheRoutineRunsOnce) {
    ends()["B_FUSE_HALF"] = Now + 3600;
    column->ManualStart();
    // The routine needs a frame to get going before it can be found waiting.
    engine.tickFrames(1, FrameTime);
    ASSERT_TRUE(column->IsRefreshing());
    Seconds(10);
    const int before = CountDowns();
    // The length is in minutes. 30 minutes end before the hour the other buff has left, so the new
    // icon goes first.
    buffManager.ApplyBuff("B_EGG_TIME", 30);
    ASSERT_NE(column->BuffIcon("B_EGG_TIME"), nullptr);
    EXPECT_EQ(Order(*column->portraitContainer.get()), (std::vector<std::string>{"B_EGG_TIME", "B_FUSE_HALF"}));
    EXPECT_EQ(Countdown("B_EGG_TIME"), "30 MINUTES");
    EXPECT_EQ(CountDowns(), before + 1);
    // One routine: one more countdown when its 30 s are up, not two.
    Seconds(21);
    // The routine started 31 s ago, so its own wait of 30 s has just ended. Had the new buff
    // restarted the wait, this pass would come only at about 40 s, and a second routine would add
    // one of its own later.
    EXPECT_EQ(CountDowns(), before + 2);
    Seconds(30);
    EXPECT_EQ(CountDowns(), before + 3);
}

// With nothing to count down the routine ends by itself instead of waking every 30 s for an empty
// list.
TEST_F(TopRightItemsContainerTest, AnEmptyBucketStopsTheRoutineOnItsFirstPass) {
    column->ManualStart();
    engine.tickFrames(2, FrameTime);
    EXPECT_FALSE(column->IsRefreshing());
    EXPECT_TRUE(column->SortedBuffs().empty());
}

TEST_F(TopRightItemsContainerTest, AnEndedBuffHidesOnceAndOneThatLeftTheBucketHidesAtTheNextSync) {
    std::vector<std::string> told;
    MessagePost<std::string>::Instance().Listen(MessageIDs::OnBuffActivityChanged,
                                                [&told](const std::string& id) { told.push_back(id); });
    // Ends after 20 s, between two passes of the routine. The pass at 30 s is the one that finds
    // it over, which is why the test looks at 31 s.
    ends()["B_FUSE_HALF"] = Now + 20;
    ends()["B_EGG_TIME"] = Now + 3600;
    column->ManualStart();
    // References to the icon objects are kept for the whole test, since a hidden icon stays in the
    // scene and is shown again when its buff returns.
    eng::SceneObject& ending = column->BuffIcon("B_FUSE_HALF")->sceneObject();
    eng::SceneObject& leaving = column->BuffIcon("B_EGG_TIME")->sceneObject();
    EXPECT_TRUE(ending.activeSelf());
    Seconds(31);
    EXPECT_FALSE(ending.activeSelf());
    // Takes in the pass at 60 s, which meets the ended buff again and must not announce it a
    // second time.
    Seconds(30);
    EXPECT_EQ(told, std::vector<std::string>{"B_FUSE_HALF"}) << "told once";

    // Gone from the bucket before its end (a calendar entry withdrawn): hidden at the next change.
    ends().erase("B_EGG_TIME");
    // Erasing the entry raises no event, so the icon is still up until something makes the column
    // compare itself with the bucket.
    EXPECT_TRUE(leaving.activeSelf());
    // A different buff is applied on purpose: any change syncs the whole column, not just the icon
    // of the buff that changed.
    buffManager.ApplyBuff("WB_NECTAR", 60);
    EXPECT_FALSE(leaving.activeSelf());
    // Back again, it shows.
    buffManager.ApplyBuff("B_EGG_TIME", 60);
    EXPECT_TRUE(leaving.activeSelf());
}

// A saved buff that the table does not know is logged and gets no icon, while the known one beside
// it is still shown. Its end time must survive in the save.
TEST_F(TopRightItemsContainerTest, ABuffTheTableLacksGetsNoIconAndKeepsItsEndTime) {
    ends()["B_UNKNOWN"] = Now + 600;
    ends()["B_FUSE_HALF"] = Now + 3600;
    column->ManualStart();
    EXPECT_EQ(column->BuffIcon("B_UNKNOWN"), nullptr);
    EXPECT_NE(column->BuffIcon("B_FUSE_HALF"), nullptr);
    EXPECT_TRUE(log.contains("The buff B_UNKNOWN is not in the buff table"));
    // An ASSERT, because at() throws when the key is missing.
    ASSERT_TRUE(ends().contains("B_UNKNOWN"));
    EXPECT_EQ(ends().at("B_UNKNOWN"), Now + 600);
}

TEST_F(TopRightItemsContainerTest, TheCountdownGoesOnAfterTheColumnWasHidden) {
    ends()["B_FUSE_HALF"] = Now + 3600;
    column->ManualStart();
    engine.tickFrames(1, FrameTime);
    // The web shelf hides the heads-up display, which stops the column's routine with its object.
    column->sceneObject().setActive(false);
    Seconds(5);
    column->sceneObject().setActive(true);
    // The routine starts again when the object is active once more, and it needs a frame for that.
    engine.tickFrames(1, FrameTime);
    EXPECT_TRUE(column->IsRefreshing());
    // Leaves 600 s of the hour. The pass 30 s later finds about 570 s, which is 9 minutes and a
    // half, and the label drops the remainder. A routine that had not come back would still show
    // the old text.
    time.SetEpoch(Now + 3000);
    const int before = CountDowns();
    Seconds(30.5);
    EXPECT_GE(CountDowns(), before + 1);
    EXPECT_EQ(Countdown("B_FUSE_HALF"), "9 MINUTES") << "counted down 30 s after it came back";
}

}  // namespace top_right_test
}  // namespace
