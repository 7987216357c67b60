// The goals chapter: the active goals seven to a page after the chapter page, their rows drawn by status
// (progress, a claim button once announced, the completed mark once claimed), rows reused across pages
// and a claim paid once, with the Goals badge lowered once.
#include "platform/UI/Book/SectionGoals.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/Injection/Container.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/RichLabel.h"
#include "engine/UI/Slider.h"
#include "platform/Data/GoalItem.h"
#include "platform/Installers/TemplateFactory.h"
#include "platform/Managers/GoalsManager.h"
#include "platform/UI/Book/MenuBookTemplateView.h"
#include "platform/UI/Book/PageContainerGoal.h"
#include "tests/support/PlayerInventoryFixture.h"
#include "tests/support/RecordingAudioController.h"

namespace {

using VerrinGamePlatform::Data::GoalItem;
using VerrinGamePlatform::Enumerations::GoalStatuses;
using VerrinGamePlatform::Enumerations::PediaBookSection;
using VerrinGamePlatform::Managers::GoalsManager;
using VerrinGamePlatform::UI::MenuBookTemplateView;
using VerrinGamePlatform::UI::PageContainerGoal;
using VerrinGamePlatform::UI::SectionGoals;

// Each test writes its goals with Goals, builds the section over them with Section, opens a page
// with Show and reads it back through Rows or the row's own widgets. Goals comes first because
// Section hands the started manager to the section, which lays out its pages from it. Claims are
// judged by their traces: the balance, the stored status, the sounds in audio and the entries in
// decrements.
class SectionGoalsTest : public test::PlayerInventoryFixture {
protected:
    // Goals "g1".."gN", each counting "feedCat" to 10 and paying 50 SC; `inactive` left out of the book.
    void Goals(int count, const std::vector<int>& inactive = {}) {
        auto& items = table<GoalItem>().items;
        items.clear();
        for (int i = 1; i <= count; ++i) {
            auto goal = std::make_shared<GoalItem>();
            goal->id = "g" + std::to_string(i);
            // The goals share one counter, so moving "feedCat" moves them all alike; what can
            // differ between two rows is the status, which is kept by goal id.
            goal->testID = "feedCat";
            goal->testType = "Times_Sum";
            goal->testValue = "10";
            goal->reward = "SC_50";
            goal->tier = 1;
            // The numbers in inactive count from 1 like the ids, so {4} switches off "g4".
            goal->active = std::find(inactive.begin(), inactive.end(), i) == inactive.end();
            items.push_back(goal);
        }
        // The reference data and then the manager are started after the table is filled, so that
        // both work from the new rows.
        reference.ManualStart();
        goals.Init(reference, *inventory, time, nullptr, nullptr);
        goals.ManualStart(false);
    }

    // Call this once in a test, after Goals: it binds into and builds the fixture's one container.
    SectionGoals& Section() {
        // The row factory has to be bound before the container is built, since it is resolved
        // below for the section's Init.
        VerrinGamePlatform::Installers::BindTemplateFactory<PageContainerGoal::Factory>(
            container,
            VerrinGamePlatform::Installers::ObjectTemplate{PageContainerGoal::TemplateName,
                                                           &PageContainerGoal::BuildTemplate},
            PageContainerGoal::TemplateName);
        container.bindInstance<GoalsManager>(goals);
        container.bindInstance<VerrinGamePlatform::Managers::PlayerInventory>(*inventory);
        // Bound under the interface, the recorder receives the sound of a claim, which the claim
        // test reads from audio.played.
        container.bindInstance<Quorrel::Audio::IAudioController>(audio);
        container.build();
        // The book stays inactive: the section only keeps it.
        eng::SceneObject& bookObject = engine.createObject("Book");
        bookObject.setActive(false);
        auto& book = bookObject.addComponent<MenuBookTemplateView>();
        eng::SceneObject& object = engine.createObject("Goals");
        SectionGoals::BuildTemplate(object);
        SectionGoals* section = object.getComponent<SectionGoals>();
        // The null arguments are collaborators that these tests run without.
        section->Init(nullptr, nullptr, nullptr, &reference, &container.resolve<PageContainerGoal::Factory>(),
                      &goals, nullptr);
        // The callback adds one entry for each lowering of the badge, so the size of decrements
        // tells a single lowering from a repeated one.
        return section->Setup(book, [this](PediaBookSection kind) { decrements.push_back(kind); });
    }

    // Opens a page as the book does, from no page.
    static bool Show(SectionGoals& section, int page) {
        // Without this reset a second Show in the same test would start from the page the first
        // one left.
        section.SetSectionActivePageIndex(0);
        return section.JumpPages(page);
    }

    // The rows shown on the page, by goal id; hidden rows as "".
    std::vector<std::string> Rows(const SectionGoals& section) const {
        // Hidden rows keep their place in the result, so a comparison checks position as well as
        // content: a page with one goal gives its id followed by six empty strings.
        std::vector<std::string> rows;
        for (const auto& ref : section.Rows()) {
            const PageContainerGoal* row = ref.get();
            rows.push_back(row != nullptr && row->sceneObject().activeSelf() && row->Goal() ? row->Goal()->id
                                                                                            : "");
        }
        return rows;
    }

    eng::Container container;
    GoalsManager goals;
    test::RecordingAudioController audio;
    std::vector<PediaBookSection> decrements;
};

// Nine goals less "g4" leave eight: seven on page 2 and one on page 3, which with the chapter page
// makes three pages.
TEST_F(SectionGoalsTest, EightActiveGoalsMakePagesOfSevenAndOne) {
    Goals(9, {4});
    SectionGoals& section = Section();
    EXPECT_EQ(section.BookSectionType, PediaBookSection::Goals);
    EXPECT_EQ(section.SectionPageCount(), 3);
    EXPECT_EQ(section.PageLookup().at(2).size(), 7u);
    EXPECT_EQ(section.PageLookup().at(3).size(), 1u);
    EXPECT_EQ(section.GetPageNumberForID("g9"), 3);
    // "g8" is the seventh active goal because "g4" takes no place, so it still fits on page 2.
    EXPECT_EQ(section.GetPageNumberForID("g8"), 2);
    // A goal left out of the book is answered with page 1, the chapter page, and not with an
    // error.
    EXPECT_EQ(section.GetPageNumberForID("g4"), 1);

    ASSERT_TRUE(Show(section, 2));
    EXPECT_EQ(Rows(section), (std::vector<std::string>{"g1", "g2", "g3", "g5", "g6", "g7", "g8"}));
    // Only the top row has no divider.
    for (std::size_t i = 0; i < section.Rows().size(); ++i)
        EXPECT_EQ(section.Rows()[i]->Divider->activeSelf(), i > 0) << i;
    // The address is kept across the page turn to show that page 3 fills the same row object and
    // does not build another.
    const PageContainerGoal* first = section.Rows()[0].get();
    ASSERT_TRUE(Show(section, 3));
    EXPECT_EQ(Rows(section), (std::vector<std::string>{"g9", "", "", "", "", "", ""}));
    // The rows are reused by position.
    EXPECT_EQ(section.Rows()[0].get(), first);
}

// With no goal to show there is still one page after the chapter page, and its seven rows exist
// but are all hidden.
TEST_F(SectionGoalsTest, NoActiveGoalLeavesAnEmptySecondPage) {
    Goals(2, {1, 2});
    SectionGoals& section = Section();
    EXPECT_EQ(section.SectionPageCount(), 2);
    ASSERT_TRUE(Show(section, 2));
    EXPECT_EQ(Rows(section), std::vector<std::string>(7, ""));
}

TEST_F(SectionGoalsTest, ARowShowsItsProgressThenItsClaimAndAClaimPaysOnceAndLowersTheBadgeOnce) {
    Goals(2);
    // The calls pass 1, 2 and 3 and the row then reads "3 / 10", so the arguments are not summed
    // to 6.
    for (int i = 0; i < 3; ++i) inventory->ModifyGoalCounter("feedCat", i + 1);
    // The shared counter stands at 3 of 10 for "g2" too, so its claim button can come only from
    // this status. It is set before the page is shown, because the row is drawn then.
    inventory->ModifyGoalStatus("g2", GoalStatuses::CompletedUnclaimed);
    SectionGoals& section = Section();
    ASSERT_TRUE(Show(section, 2));
    PageContainerGoal& counting = *section.Rows()[0];
    PageContainerGoal& done = *section.Rows()[1];
    EXPECT_EQ(counting.TitleLabel->text, "g1");
    EXPECT_EQ(counting.DescLabel->text, "g1_DESC");
    EXPECT_EQ(counting.ProgressLabel->text, "3 / 10");
    // The bar takes the fraction 3 / 10, not the count.
    EXPECT_FLOAT_EQ(counting.Progressbar->value(), 0.3f);
    EXPECT_TRUE(counting.Progressbar->sceneObject().activeSelf());
    EXPECT_FALSE(counting.ClaimButton->sceneObject().activeSelf());
    EXPECT_FALSE(done.Progressbar->sceneObject().activeSelf());
    ASSERT_TRUE(done.ClaimButton->sceneObject().activeSelf());
    EXPECT_FALSE(done.CompletedImage->sceneObject().activeSelf());

    // The reward is checked as a difference, so the test does not depend on the fixture's starting
    // balance: "SC_50" must add exactly 50.
    const std::int64_t before = sc();
    // Invoking the button's event also tests that the row has wired it to the claim. The checks
    // that follow run without another Show, so the row must redraw itself on claiming.
    done.ClaimButton->onClick.invoke();
    EXPECT_EQ(sc(), before + 50);
    EXPECT_EQ(inventory->GetGoalStatus("g2"), GoalStatuses::Claimed);
    EXPECT_TRUE(done.CompletedImage->sceneObject().activeSelf());
    EXPECT_FALSE(done.ClaimButton->sceneObject().activeSelf());
    EXPECT_FALSE(done.RewardContainer->activeSelf());
    EXPECT_EQ(audio.played, (std::vector<std::string>{"Player/Receive_Reward"}));
    EXPECT_EQ(decrements, (std::vector<PediaBookSection>{PediaBookSection::Goals}));
    // A second press, through the row or the section, pays nothing and lowers nothing.
    done.ClaimReward();
    section.ClaimGoalReward("g2");
    EXPECT_EQ(sc(), before + 50);
    EXPECT_EQ(decrements.size(), 1u);

    // Redrawn at the next showing.
    ASSERT_TRUE(Show(section, 1));
    // Going to page 1 and back makes the row draw from the stored status, not from what the press
    // left on its widgets.
    ASSERT_TRUE(Show(section, 2));
    EXPECT_TRUE(section.Rows()[1]->CompletedImage->sceneObject().activeSelf());
    EXPECT_FALSE(section.Rows()[1]->RewardContainer->activeSelf());
}

}  // namespace
