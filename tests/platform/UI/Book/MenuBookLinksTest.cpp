// Where the book opens, with section doubles: deep links by set, species, creature, decoration group,
// mission, mission group and goal id (an id no page lists opening the chapter page), the event sets
// taking the ids only they list, the first search's one-time preference for the running event's set,
// the tab badges and the tab sound.
#include "platform/UI/Book/MenuBookTemplateView.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/UI/RichLabel.h"
#include "engine/UI/UiBuilder.h"
#include "platform/Data/MissionItem.h"
#include "platform/Data/SetDetailsItem.h"
#include "platform/Managers/IMiniEventManager.h"
#include "tests/support/BookFixture.h"

namespace {
namespace book_links_test {

using K = VerrinGamePlatform::Enumerations::PediaBookSection;
using VerrinGamePlatform::UI::MenuBookTemplateView;

// Stands in for the event manager. currentSet is read at each question, so a test can choose the
// running event by assigning it; no set is ever the next one.
class RunningEvent : public VerrinGamePlatform::Managers::IMiniEventManager {
public:
    std::string currentSet;
    bool IsCurrentMiniEventSet(const std::string& setID) const override { return setID == currentSet; }
    bool IsNextMiniEventSet(const std::string&) const override { return false; }
};

class MenuBookLinksTest : public test::BookFixture {
protected:
    // Sets "A" (two species) and "B" (one) and the mini-event set "EV" (one), in that table order, and
    // missions of groups 1 and 2.
    MenuBookLinksTest() {
        // EV sits between A and B in the table but not in the Sets chapter's page lists. A page
        // number taken from the table position would put B on page 4; its list puts it on page 3.
        Set("A", 1);
        Set("EV", 9);
        Set("B", 1);
        // The chapter's page lists hold mission ids and no group ids, so a link by group needs
        // these rows to get from group 2 to mission_004 and its page.
        for (const auto& [id, group] : std::vector<std::pair<std::string, int>>{
                 {"mission_001", 1}, {"mission_002", 1}, {"mission_004", 2}}) {
            auto mission = std::make_shared<VerrinGamePlatform::Data::MissionItem>();
            mission->id = id;
            mission->groupID = group;
            Table<VerrinGamePlatform::Data::MissionItem>().items.push_back(mission);
        }
        Sets({});
    }
    void Set(const std::string& id, int type) {
        auto set = std::make_shared<VerrinGamePlatform::Data::SetDetailsItem>();
        set->id = set->setID = id;
        set->canAccess = 1;
        set->setType = type;
        Table<VerrinGamePlatform::Data::SetDetailsItem>().items.push_back(set);
    }
    // Every chapter, the event sets only with `eventSets`; the book sees the running event.
    MenuBookTemplateView& Full(bool eventSets) {
        // The first inner list is page 2, the second page 3, and so on, as page 1 is the chapter
        // page. Sets has four pages but two lists, so its last page lists nothing.
        std::vector<Chapter> chapters{
            {K::Contents, 1},
            {K::Sets, 4, true, {{"A", "A_1", "A_2"}, {"B", "B_1"}}},
            {K::Creatures, 3, true, {{"flowerFrog"}, {"beeFly"}}},
            {K::Decorations, 3, true, {{"002", "003", "004"}, {"041"}}},
            {K::Missions, 3, true, {{"mission_001", "mission_002"}, {"mission_004"}}},
            {K::Goals, 2, true, {{"g1"}}}};
        if (eventSets) chapters.push_back({K::EventSets, 2, true, {{"EV", "EV_1"}}});
        // The services are passed in here because this callback runs before the view starts.
        return MakeBook(chapters, [this](MenuBookTemplateView& view) {
            view.Init(nullptr, &texts, reference, nullptr, nullptr, nullptr, nullptr, &audio, &events,
                      nullptr, nullptr, nullptr);
        });
    }
    RunningEvent events;
};

TEST_F(MenuBookLinksTest, EachDeepLinkOpensThePageListingItsIdAndAnIdNoPageListsOpensTheChapterPage) {
    Full(true);
    struct Case {
        const char* name;
        std::function<void()> open;
        K section;
        int page;
    };
    // The place within a list does not matter: mission_002 is second in the first list and still
    // opens page 2. A set id found in neither set chapter ends on the Sets chapter page, not on
    // that of the event sets.
    const Case cases[] = {
        {"a set only the event sets list", [this] { book->OpenSetsPageByID("EV"); }, K::EventSets, 2},
        {"a species of an event set", [this] { book->OpenSetsPageByID("EV_1"); }, K::EventSets, 2},
        {"a species opens its set's tile", [this] { book->OpenSetsPageByID("B_1"); }, K::Sets, 3},
        {"an unknown set", [this] { book->OpenSetsPageByID("nowhere"); }, K::Sets, 1},
        {"a creature", [this] { book->OpenCreaturePageByCreatureType("beeFly"); }, K::Creatures, 3},
        {"an unknown creature", [this] { book->OpenCreaturePageByCreatureType("ghost"); }, K::Creatures, 1},
        {"a decoration group", [this] { book->OpenToDecorationGroup("041"); }, K::Decorations, 3},
        {"an unknown group", [this] { book->OpenToDecorationGroup("999"); }, K::Decorations, 1},
        {"a mission", [this] { book->OpenMissionPageByMissionID("mission_002"); }, K::Missions, 2},
        {"a mission group", [this] { book->OpenMissionPageByMissionGroupID(2); }, K::Missions, 3},
        {"an unknown mission", [this] { book->OpenMissionPageByMissionID("mission_777"); }, K::Missions, 1},
        {"a goal", [this] { book->OpenGoalsPageByGoalID("g1"); }, K::Goals, 2},
        {"an unknown goal", [this] { book->OpenGoalsPageByGoalsID("gX"); }, K::Goals, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Goes back to the contents before each link, so a link that opens nothing fails instead
        // of passing on the page left by the case before.
        book->OpenSection(K::Contents, 1);
        c.open();
        EXPECT_EQ(Shown().section, c.section);
        EXPECT_EQ(Shown().page, c.page);
    }
}

TEST_F(MenuBookLinksTest, WithoutTheEventSetsTabAnIdOnlyTheyListOpensTheSetsChapterPage) {
    Full(false);
    book->OpenSetsPageByID("EV");
    // The contents take book page 1, so the Sets chapter page is book page 2.
    EXPECT_EQ(Shown(), (Where{K::Sets, 1, 2}));
}

TEST_F(MenuBookLinksTest,
       OnlyTheFirstSearchOfTheViewPrefersTheRunningEventsSetAndOnlyForTheSectionListingIt) {
    // Set once and left alone, so the event is still running when the second search of each case
    // fails. What changes between the two is that the view has searched before.
    events.currentSet = "EV";
    struct Case {
        const char* name;
        bool eventSets;
        std::vector<K> searches;
        std::vector<bool> opened;
    };
    // The two lists of a case run in parallel, one result per search. In the last case the Sets
    // search opens nothing yet still uses up the preference, so the EventSets search after it
    // fails too, though the same search succeeds when it comes first.
    const Case cases[] = {
        {"one sets tab lists it", false, {K::Sets, K::Sets}, {true, false}},
        {"the event tab lists it", true, {K::EventSets, K::EventSets}, {true, false}},
        {"the first search runs for the other tab", true, {K::Sets, K::EventSets}, {false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The preference is kept per view, so each case needs a new book. The first case has none
        // to destroy, and the tick lets the old one go before the next is made.
        if (bookObject != nullptr) bookObject->destroy();
        engine.tick(1.0 / 60.0);
        Full(c.eventSets);
        std::vector<bool> opened;
        for (K section : c.searches) {
            book->OpenSection(K::Contents, 1);
            opened.push_back(book->TryOpenSetPageBySetWithUnclaimedStages(section));
            // A search that opened nothing leaves the book on the contents, so the section is
            // checked only after a success.
            if (opened.back()) {
                EXPECT_EQ(Shown().section, c.eventSets ? K::EventSets : K::Sets);
            }
        }
        EXPECT_EQ(opened, c.opened);
    }
}

// The Creatures chapter's double counts two waiting claims.
class WaitingCreatures : public test::BookTestSection {
public:
    // Always 2, even after claims, so the fall to 0 in the test below has to come from the book's
    // own count and not from asking the section again.
    std::int32_t GetSectionAttentionBadgeCount() const override { return 2; }
};

TEST_F(MenuBookLinksTest, ABadgeShowsItsCountAndAt0HidesAndStillWrites0) {
    MakeBook({{K::Sets, 3}, {K::Creatures, 2}}, [this](MenuBookTemplateView& view) {
        // The badge and its label must exist before the view starts, as the count is expected on
        // them right after the book is made.
        view.creaturesAttentionBadge = eng::UiBuilder::makeRect(*bookObject, "Badge", {0.5f, 0.5f}, {40, 40});
        view.creaturesAttentionBadgeLabel = Label("BadgeLabel");
        // This maker is the one used for the creatures: the badge of 2 can come only from the
        // section it makes.
        view.SetSectionFactory(K::Creatures, [this](MenuBookTemplateView& b) -> Section* {
            eng::SceneObject& object = engine.createObject("Creatures");
            object.addComponent<eng::UiRect>();
            auto& section = object.addComponent<WaitingCreatures>();
            section.Init(nullptr, chapterFactory, &texts, reference);
            section.SetMenuBookView(&b);
            section.BookSectionType = K::Creatures;
            section.SetSectionPageCount(2);
            section.ChapterPageContainer =
                eng::UiBuilder::makeRect(object, "ChapterPage", {0.5f, 0.5f}, {100, 100});
            return &section;
        });
    });
    EXPECT_TRUE(book->creaturesAttentionBadge->activeSelf());
    EXPECT_EQ(book->creaturesAttentionBadgeLabel->text, "2");
    // The call returns the function that sections use to report a claim, and that function is then
    // called with the section. Two claims take the count from 2 to 1 to 0.
    book->DecrementAttentionBadge()(K::Creatures);
    book->DecrementAttentionBadge()(K::Creatures);
    // At 0 the object is hidden, but the label is still written, so it does not keep the old "1".
    EXPECT_FALSE(book->creaturesAttentionBadge->activeSelf());
    EXPECT_EQ(book->creaturesAttentionBadgeLabel->text, "0");

    // A tab press with nothing waiting plays its sound once and opens the remembered page.
    audio.played.clear();
    book->OnCreaturesPressed();
    EXPECT_EQ(audio.played, std::vector<std::string>{MenuBookTemplateView::BUTTON_AUDIO});
    EXPECT_EQ(Shown().section, K::Creatures);
    EXPECT_EQ(Shown().page, 1) << "a first visit opens the chapter page";
}

}  // namespace book_links_test
}  // namespace
