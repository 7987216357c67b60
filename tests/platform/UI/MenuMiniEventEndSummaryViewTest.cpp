// The end-of-event summary opened through the interface root on end records: the medal area by medal,
// the statistics panel of the event's type (harvest counts hidden for a migrated save, an empty
// species leaving its item out, obtained and missed rewards), an item of no known type logged while
// the others show, and the rules opening it at the end of an event without an offer.
#include "platform/UI/MenuMiniEventEndSummaryView.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/UI/Image.h"
#include "engine/UI/RichLabel.h"
#include "platform/UI/MiniEventSpecialRewardPanel.h"
#include "platform/UI/MiniEventSummaryStatItem.h"
#include "platform/UI/MiniEventTypeSummaryStatsContainer.h"
#include "tests/support/MiniEventEndViewsFixture.h"

namespace {

using VerrinGamePlatform::Enumerations::MiniEventMedalType;
using VerrinGamePlatform::UI::MiniEventSummaryStatItem;
using VerrinGamePlatform::UI::MiniEventTypeSummaryStatsContainer;
using ItemType = MiniEventSummaryStatItem::StatItemTypeEnum;

class MenuMiniEventEndSummaryViewTest : public test::MiniEventEndViewsFixture {
protected:
    // A garden event's record: gold, 2 common and 1 legendary harvest, 12 milestones, species 101
    // obtained and 102 missed, the decoration missed.
    static MiniEventEndData Record() {
        MiniEventEndData record;
        record.EventType = MiniEventType::Garden;
        record.MedalAchieved = MiniEventMedalType::Gold;
        record.CommonCount = 2;
        record.LegendaryCount = 1;
        record.AchievedMilestones = 12;
        record.Species1ID = "101";
        record.Species1Achieved = true;
        record.Species2ID = "102";
        record.ExtraRewardID = "044B";
        return record;
    }
    SummaryView* Open(const MiniEventEndData& record) {
        root->OpenMiniEventEndSummaryView(record);
        return Summary();
    }
    static MiniEventTypeSummaryStatsContainer* Stats(SummaryView& view, MiniEventType type) {
        for (const auto& entry : view._eventTypeStatsContainerLookup)
            if (entry.MiniEventType == type) return entry.TypeSummaryStatsContainer.get();
        return nullptr;
    }
    static MiniEventSummaryStatItem* Item(MiniEventTypeSummaryStatsContainer& stats, ItemType type) {
        for (const auto& held : stats._statItemTypeLookup)
            if (held.get() != nullptr && held.get()->_statItemType == type) return held.get();
        return nullptr;
    }
};

TEST_F(MenuMiniEventEndSummaryViewTest, AGoldMedalShowsItsBadgeSpriteAndTheEventsStatistics) {
    SummaryView* summary = Open(Record());
    ASSERT_NE(summary, nullptr);
    Frame();
    EXPECT_EQ(summary->_medalTypeText->text, "Gold badge");
    ASSERT_NE(summary->_medalImage->sprite, nullptr);
    EXPECT_EQ(summary->_medalImage->sprite->name(), "gold");
    EXPECT_EQ(summary->_titleText->text, "Event over");
    EXPECT_TRUE(Active(summary->_eventFinishedText.get()));
    EXPECT_TRUE(Active(summary->_seperatorOne.get()));
    EXPECT_FALSE(Active(summary->_specialRewardPanel.get()));
    EXPECT_TRUE(capture.contains("Mini event summary: medal Gold"));

    MiniEventTypeSummaryStatsContainer* garden = Stats(*summary, MiniEventType::Garden);
    ASSERT_NE(garden, nullptr);
    EXPECT_TRUE(Active(garden));
    EXPECT_FALSE(Active(Stats(*summary, MiniEventType::Capture)));
    EXPECT_TRUE(Active(garden->_harvestsContainer.get()));
    EXPECT_EQ(Item(*garden, ItemType::Common)->_quantityLabel->text, "x2");
    EXPECT_EQ(Item(*garden, ItemType::Legendary)->_quantityLabel->text, "x1");
    EXPECT_EQ(Item(*garden, ItemType::Milestones)->_quantityLabel->text, "12") << "the bare number";

    // Obtained: full colour with its shadow and the obtained mark; missed: dark, no shadow.
    MiniEventSummaryStatItem* obtained = Item(*garden, ItemType::Species1);
    MiniEventSummaryStatItem* missed = Item(*garden, ItemType::Species2);
    EXPECT_EQ(obtained->_iconImage->color, obtained->ACTIVE_COLOR);
    EXPECT_TRUE(obtained->_iconShadow->enabled());
    EXPECT_TRUE(Active(obtained->_acquiredImage.get()));
    EXPECT_FALSE(Active(obtained->_notAcquiredImage.get()));
    EXPECT_EQ(missed->_iconImage->color, missed->COLOR_UNACHIEVED);
    EXPECT_FALSE(missed->_iconShadow->enabled());
    EXPECT_TRUE(Active(missed->_notAcquiredImage.get()));
    EXPECT_TRUE(Active(Item(*garden, ItemType::ExtraReward)));
}

// The scene is cached: what one record hides, the next one with it shows again.
TEST_F(MenuMiniEventEndSummaryViewTest, NoMedalHidesTheMedalAreaAndTheStatisticsUntilARecordHasOne) {
    MiniEventEndData none = Record();
    none.MedalAchieved = MiniEventMedalType::None;
    SummaryView* summary = Open(none);
    ASSERT_NE(summary, nullptr);
    for (const eng::SceneObject* part :
         {summary->_decorTop.get(), summary->_decorMiddle.get(), summary->_decorBottom.get(),
          summary->_seperatorOne.get(), summary->_seperatorTwo.get()})
        EXPECT_FALSE(Active(part)) << part->name();
    for (const eng::Component* part : {static_cast<eng::Component*>(summary->_medalImage.get()),
                                       static_cast<eng::Component*>(summary->_medalTypeText.get()),
                                       static_cast<eng::Component*>(summary->_congratulationsText.get()),
                                       static_cast<eng::Component*>(summary->_collectedText.get())})
        EXPECT_FALSE(Active(part)) << part->sceneObject().name();
    for (const auto& entry : summary->_eventTypeStatsContainerLookup)
        EXPECT_FALSE(Active(entry.TypeSummaryStatsContainer.get()));
    EXPECT_TRUE(Active(summary->_eventFinishedText.get()));

    ASSERT_TRUE(Close());
    summary = Open(Record());
    ASSERT_NE(summary, nullptr);
    EXPECT_TRUE(Active(summary->_medalImage.get()));
    EXPECT_TRUE(Active(summary->_seperatorTwo.get()));
    EXPECT_TRUE(Active(Stats(*summary, MiniEventType::Garden)));
}

// A migrated save hides the harvest counts, an empty second species hides its item, and an item of no
// known type is logged while the rest still show.
TEST_F(MenuMiniEventEndSummaryViewTest, AMigratedRecordWithoutASecondSpeciesShowsTheRestAndABadItemIsLogged) {
    MiniEventEndData record = Record();
    record.DataMigratedDuringEvent = true;
    record.Species2ID.clear();
    SummaryView* loaded = Open(record);
    ASSERT_NE(loaded, nullptr);
    // An item of no known type in the layout, found at the next opening.
    MiniEventTypeSummaryStatsContainer* garden = Stats(*loaded, MiniEventType::Garden);
    garden->_statItemTypeLookup.insert(
        garden->_statItemTypeLookup.begin(),
        MiniEventSummaryStatItem::Build(garden->sceneObject(), ItemType::Undefined));
    ASSERT_TRUE(Close());
    SummaryView* summary = Open(record);
    ASSERT_NE(summary, nullptr);
    Frame();
    EXPECT_FALSE(Active(garden->_harvestsContainer.get()));
    EXPECT_TRUE(Active(Item(*garden, ItemType::Species1)));
    EXPECT_FALSE(Active(Item(*garden, ItemType::Species2)));
    EXPECT_EQ(Item(*garden, ItemType::Milestones)->_quantityLabel->text, "12");
    EXPECT_TRUE(capture.contains(MiniEventSummaryStatItem::InvalidTypeMessage)) << capture.tail();
}

TEST_F(MenuMiniEventEndSummaryViewTest, AnEventEndingWithoutAnOfferOpensTheSummaryWithItsMedal) {
    StartGardenEvent();
    SaveOneSCGifts();
    manager->GivePoints(85, 0);  // 8 milestones, a bronze medal; the next node gives SC, no offer
    time.SetEpoch(T0 + 6 * DaySeconds);
    Tick(5.1);
    SummaryView* summary = Summary();
    ASSERT_NE(summary, nullptr);
    EXPECT_EQ(summary->EndData().MedalAchieved, MiniEventMedalType::Bronze);
    EXPECT_EQ(summary->EndData().AchievedMilestones, 8);
    EXPECT_TRUE(capture.contains("Mini event summary: medal Bronze"));
    EXPECT_EQ(Showing<OfferView>("MINIEVENT_END_OFFER"), nullptr);
}

}  // namespace
