// The book's navigation with section doubles: the chapters' numbers and book pages, the first page, the
// page moves by button and swipe across sections (with the clamp to the page count minus 2), the
// section edges, the species page's moves between sets, the labels of the pagination bar, the tab
// highlight, the back button and preloading.
#include "platform/UI/Book/MenuBookTemplateView.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/UI/Button.h"
#include "engine/UI/RichLabel.h"
#include "engine/UI/UiRect.h"
#include "tests/support/BookFixture.h"

namespace {
namespace book_view_test {

using K = VerrinGamePlatform::Enumerations::PediaBookSection;
using VerrinGamePlatform::UI::SectionPage;

// A place in these tests is written as section, page within it and book page. The book page is the
// section's start plus the page minus 1: Sets page 4 is 2 + 4 - 1 = 5.
class MenuBookTemplateViewTest : public test::BookFixture {
protected:
    // Contents 1 page (book page 1), Sets 12 (2..13), Creatures 3 (14..16), Missions 4 (17..20),
    // HowToPlay 3 (21..23).
    MenuBookTemplateView& Standard(const std::function<void(MenuBookTemplateView&)>& before = {}) {
        // The order of this list fixes the numbers and ranges above, and many expected places in
        // the tests are worked out from them. A changed page count shifts every chapter after it.
        return MakeBook(
            {{K::Contents, 1}, {K::Sets, 12}, {K::Creatures, 3}, {K::Missions, 4}, {K::HowToPlay, 3}},
            before);
    }
    std::string PageLabel() const { return book->PaginationPageLabel->text; }
    // Knows three tabs: a kind other than Contents or Sets gives the missions tab, so ask for no
    // other chapter.
    float TabHeight(K kind) const {
        eng::Button* tab = kind == K::Contents ? book->contentsTabButton.get()
                           : kind == K::Sets   ? book->setsTabButton.get()
                                               : book->missionsTabButton.get();
        return tab->sceneObject().getComponent<eng::UiRect>()->sizeDelta().y;
    }
};

TEST_F(MenuBookTemplateViewTest, ChaptersAreNumberedAndPagedInOrderFromTheContentsOrFromTheSets) {
    Standard();
    EXPECT_EQ(Shown(), (Where{K::Contents, 1, 1})) << "the book opens on the contents";
    EXPECT_EQ(book->BookPageCount(), 23);
    struct Case {
        K kind;
        int number, start, end;
    };
    // Both ends are inclusive and each start is the end before it plus 1. The contents have number
    // 0, so the Sets are chapter 1 here, as they are in a book without contents.
    for (const Case c : {Case{K::Contents, 0, 1, 1}, Case{K::Sets, 1, 2, 13}, Case{K::Creatures, 2, 14, 16},
                         Case{K::Missions, 3, 17, 20}, Case{K::HowToPlay, 4, 21, 23}}) {
        // An assertion, since the info is dereferenced in the lines after it.
        ASSERT_NE(book->GetSectionInfo(c.kind), nullptr);
        EXPECT_EQ(sections[c.kind]->SectionCount, c.number);
        EXPECT_EQ(book->GetSectionInfo(c.kind)->StartIndex, c.start);
        EXPECT_EQ(book->GetSectionInfo(c.kind)->EndIndex, c.end);
        EXPECT_EQ(sections[c.kind]->_root.get(), &sections[c.kind]->sceneObject());
        EXPECT_EQ(sections[c.kind]->sceneObject().parent(), book->backingMain.get());
        EXPECT_EQ(sections[c.kind]->sceneObject().activeSelf(), c.kind == K::Contents) << "one section shown";
    }
}

TEST_F(MenuBookTemplateViewTest, WithoutTheContentsTheBookOpensOnSetsPage1AndCountsChaptersFrom1) {
    // Without the contents the Sets start on book page 1, and the numbers still begin at 1. The 5
    // and 3 pages make 8; the species page gets a number but placeholder indexes instead of a
    // range.
    MakeBook({{K::Sets, 5}, {K::Creatures, 3}, {K::Species, 1}});
    EXPECT_EQ(Shown(), (Where{K::Sets, 1, 1}));
    EXPECT_EQ(sections[K::Sets]->SectionCount, 1);
    EXPECT_EQ(sections[K::Creatures]->SectionCount, 2);
    EXPECT_EQ(sections[K::Species]->SectionCount, 3) << "the species page comes after the last chapter";
    EXPECT_EQ(book->GetSectionInfo(K::Species)->StartIndex, MenuBookTemplateView::SPECIES_UNSET_START_INDEX);
    EXPECT_EQ(book->GetSectionInfo(K::Species)->EndIndex, MenuBookTemplateView::SPECIES_UNSET_END_INDEX);
    EXPECT_EQ(book->BookPageCount(), 8) << "the species page is not a book page";
    EXPECT_FALSE(book->CanJumpToStartOfSection()) << "Sets page 1 without the contents";
}

// Each row starts from a page, makes one move and names where the book stands after it.
TEST_F(MenuBookTemplateViewTest, PageMovesAcrossTheBook) {
    Standard();
    struct Case {
        const char* what;
        Where from;
        std::function<void(MenuBookTemplateView&)> move;
        Where to;
    };
    // Each helper makes a move for a given n. The inner lambda holds its own copy of n, so it
    // stays valid in the table after the helper has returned.
    auto jump = [](int n) { return [n](MenuBookTemplateView& b) { b.JumpByPages(n); }; };
    auto swipe = [](int n) { return [n](MenuBookTemplateView& b) { b.OnSwipeDragComplete(n); }; };
    // Moves are added in book pages and then turned back into a section and page: Sets 9 is book
    // page 10, plus 10 is 20, which is Missions 4 (17 to 20). The clamp to 23 - 2 = 21 picks just
    // the section: 12 + 10 = 22 is past it and still lands on page 22, while 19 + 10 = 29 ends on
    // the last page, 23. Below the start, 4 - 10 ends on book page 1.
    const Case cases[] = {
        {"a backward swipe on book page 1 is refused", {K::Contents, 1, 1}, swipe(-1), {K::Contents, 1, 1}},
        {"a backward move on book page 1 is refused", {K::Contents, 1, 1}, jump(-1), {K::Contents, 1, 1}},
        {"+1 within a section", {K::Sets, 4, 5}, jump(1), {K::Sets, 5, 6}},
        {"a forward swipe turns a page", {K::Sets, 4, 5}, swipe(1), {K::Sets, 5, 6}},
        {"-1 from page 1 opens the previous section's last page",
         {K::Creatures, 1, 14},
         jump(-1),
         {K::Sets, 12, 13}},
        {"+1 from the last page opens the next section's chapter page",
         {K::Sets, 12, 13},
         jump(1),
         {K::Creatures, 1, 14}},
        {"+10 from book page 1 opens Sets page 10", {K::Contents, 1, 1}, jump(10), {K::Sets, 10, 11}},
        {"-10 from Sets page 3 goes back to the contents", {K::Sets, 3, 4}, jump(-10), {K::Contents, 1, 1}},
        {"+10 across two sections", {K::Sets, 9, 10}, jump(10), {K::Missions, 4, 20}},
        {"+10 from Sets page 11 lands on the how-to", {K::Sets, 11, 12}, jump(10), {K::HowToPlay, 2, 22}},
        {"+10 past the end clamps to the section of the third page from last",
         {K::Missions, 3, 19},
         jump(10),
         {K::HowToPlay, 3, 23}},
        {"a forward swipe on the last book page re-opens it",
         {K::HowToPlay, 3, 23},
         swipe(1),
         {K::HowToPlay, 3, 23}},
        {"the start button on page 3 or later opens page 2",
         {K::Missions, 4, 20},
         [](MenuBookTemplateView& b) { b.JumpToStartOfSection(); },
         {K::Missions, 2, 18}},
        {"the start button on page 2 opens the chapter page",
         {K::Missions, 2, 18},
         [](MenuBookTemplateView& b) { b.JumpToStartOfSection(); },
         {K::Missions, 1, 17}},
        {"the start button on page 1 opens page 2 of the previous section",
         {K::Missions, 1, 17},
         [](MenuBookTemplateView& b) { b.JumpToStartOfSection(); },
         {K::Creatures, 2, 15}},
        {"the start button on Sets page 1 opens the contents",
         {K::Sets, 1, 2},
         [](MenuBookTemplateView& b) { b.JumpToStartOfSection(); },
         {K::Contents, 1, 1}},
        {"the end button opens the last page",
         {K::Sets, 3, 4},
         [](MenuBookTemplateView& b) { b.JumpToEndOfSection(); },
         {K::Sets, 12, 13}},
        {"the end button on the last page opens the next section",
         {K::Creatures, 3, 16},
         [](MenuBookTemplateView& b) { b.JumpToEndOfSection(); },
         {K::Missions, 1, 17}},
        {"the end button on the how-to's last page does nothing",
         {K::HowToPlay, 3, 23},
         [](MenuBookTemplateView& b) { b.JumpToEndOfSection(); },
         {K::HowToPlay, 3, 23}},
        {"a section that is not active opens nothing",
         {K::Sets, 3, 4},
         [](MenuBookTemplateView& b) { b.OpenSection(K::Goals, 1); },
         {K::Sets, 3, 4}},
        {"ignoreChapterPage turns page 1 into 2",
         {K::Contents, 1, 1},
         [](MenuBookTemplateView& b) { b.OpenSection(K::Missions, 1, true); },
         {K::Missions, 2, 18}},
        {"ignoreChapterPage turns page 2 into 2",
         {K::Contents, 1, 1},
         [](MenuBookTemplateView& b) { b.OpenSection(K::Missions, 2, true); },
         {K::Missions, 2, 18}},
        {"ignoreChapterPage leaves page 3",
         {K::Contents, 1, 1},
         [](MenuBookTemplateView& b) { b.OpenSection(K::Missions, 3, true); },
         {K::Missions, 3, 19}},
        {"without ignoreChapterPage page 1 is the chapter page",
         {K::Contents, 1, 1},
         [](MenuBookTemplateView& b) { b.OpenSection(K::Missions, 1, false); },
         {K::Missions, 1, 17}},
        {"a page past the section's end is refused and the page stays",
         {K::Creatures, 2, 15},
         [](MenuBookTemplateView& b) { b.OpenSection(K::Creatures, 9); },
         {K::Creatures, 2, 15}},
    };
    // All the cases share one book, so each first opens its own start page. That is asserted, so a
    // wrong start is not mistaken for a wrong move.
    for (const Case& c : cases) {
        book->OpenSection(c.from.section, c.from.page);
        ASSERT_EQ(Shown(), c.from) << c.what;
        c.move(*book);
        EXPECT_EQ(Shown(), c.to) << c.what;
    }
    // Comes from the case that asks for page 9 of the three-page Creatures section.
    EXPECT_TRUE(log.contains("WARNING: Pedia cant turn to local index '9' in section 'Creatures'"));
}

TEST_F(MenuBookTemplateViewTest, WhetherAMoveIsAllowedFollowsTheBookEdgesAndTheSwitches) {
    Standard();
    struct Case {
        Where at;
        int n;
        bool allowed;
    };
    // A forward move is allowed even on the last book page, where it opens the same page again,
    // while a backward move on book page 1 is refused. Sets page 1 may go back, because the
    // contents lie before it.
    for (const Case c : {Case{{K::Contents, 1, 1}, -1, false}, Case{{K::Contents, 1, 1}, 1, true},
                         Case{{K::HowToPlay, 3, 23}, 1, true}, Case{{K::Sets, 1, 2}, -1, true},
                         Case{{K::Sets, 12, 13}, 10, true}}) {
        book->OpenSection(c.at.section, c.at.page);
        EXPECT_EQ(book->CanJumpByPages(c.n), c.allowed) << c.at.bookPage << " by " << c.n;
    }
    // The end button follows a stricter rule than +1: on the last page of the last section there
    // is no next section to open, so it is refused where +1 is allowed.
    book->OpenSection(K::HowToPlay, 3);
    EXPECT_FALSE(book->CanJumpToEndOfSection());
    book->OpenSection(K::Sets, 3);
    EXPECT_TRUE(book->CanJumpToStartOfSection());
}

TEST_F(MenuBookTemplateViewTest, WithSwipingBetweenSectionsOffNoMoveLeavesTheSection) {
    // The switch is set before the book starts, as are the other switches in these tests.
    Standard([](MenuBookTemplateView& b) { b._disableSwipingBetweenSections = true; });
    // The section's last page, where +1 would otherwise open the Missions. Page 1 below is the
    // opposite edge, tried with a swipe, so buttons and swipes both keep the rule.
    book->OpenSection(K::Creatures, 3);
    EXPECT_FALSE(book->CanJumpByPages(1));
    book->JumpByPages(1);
    EXPECT_EQ(Shown(), (Where{K::Creatures, 3, 16}));
    book->OpenSection(K::Creatures, 1);
    EXPECT_FALSE(book->CanJumpByPages(-1));
    book->OnSwipeDragComplete(-1);
    EXPECT_EQ(Shown(), (Where{K::Creatures, 1, 14}));
    // Buttons 0 and 5 jump to the section's start and end and may cross into a neighbour, so they
    // are hidden. Button 3, one page forward, is still useful inside the section.
    EXPECT_FALSE(book->PaginationButtons[0]->sceneObject().activeSelf());
    EXPECT_FALSE(book->PaginationButtons[5]->sceneObject().activeSelf());
    EXPECT_TRUE(book->PaginationButtons[3]->sceneObject().activeSelf());
}

TEST_F(MenuBookTemplateViewTest, ThePaginationButtonsRunTheirMovesAndCanFollowWhetherTheyAreUsable) {
    Standard([](MenuBookTemplateView& b) { b._disableNavigationButtonsWhenUnusable = true; });
    struct Case {
        int button;
        Where from, to;
    };
    // From 0 to 5 the buttons are section start, -10, -1, +1, +10 and section end. The tens count
    // book pages: from Sets 12, 13 - 10 = 3 is Sets 2, and from Sets 1, 2 + 10 = 12 is Sets 11.
    // The start button goes from page 5 to page 2, since it passes page 1 by unless pressed on
    // page 2.
    for (const Case c :
         {Case{0, {K::Sets, 5, 6}, {K::Sets, 2, 3}}, Case{1, {K::Sets, 12, 13}, {K::Sets, 2, 3}},
          Case{2, {K::Sets, 5, 6}, {K::Sets, 4, 5}}, Case{3, {K::Sets, 5, 6}, {K::Sets, 6, 7}},
          Case{4, {K::Sets, 1, 2}, {K::Sets, 11, 12}}, Case{5, {K::Sets, 5, 6}, {K::Sets, 12, 13}}}) {
        book->OpenSection(c.from.section, c.from.page);
        book->PaginationButtons[static_cast<std::size_t>(c.button)]->invoke();
        EXPECT_EQ(Shown(), c.to) << "button " << c.button;
    }
    book->OpenSection(K::Contents, 1);
    EXPECT_FALSE(book->PaginationButtons[2]->interactable) << "nothing before book page 1";
    // From book page 1 there is room to go forward, so +10 stays usable while -1 beside it is not.
    EXPECT_TRUE(book->PaginationButtons[4]->interactable) << "+10 follows the page rule in a chapter";
    book->OpenSection(K::HowToPlay, 3);
    EXPECT_FALSE(book->PaginationButtons[5]->interactable);
    // Six presses give six sounds, so neither the start of the book nor the OpenSection calls
    // between the presses play one.
    EXPECT_EQ(audio.played.size(), 6u) << "one sound a press";
}

TEST_F(MenuBookTemplateViewTest, ThePaginationLabelsShowTheSectionPageAndItsTitle) {
    // Just the Sets title is given; the Creatures title is left out for the last check, which
    // expects an empty label and not the key.
    texts.texts["TITLE_Sets"] = "The sets";
    Standard();
    book->OpenSection(K::Sets, 3);
    // Three figures describe the same page. The bar counts the chapter page (3 of 12), the page's
    // corner shows the book page (2 + 3 - 1 = 4), and the local figure leaves the chapter page out
    // (2 of 11).
    EXPECT_EQ(PageLabel(), "3/12");
    EXPECT_EQ(book->PaginationTitleLabel->text, "The sets");
    EXPECT_EQ(sections[K::Sets]->PageNumLabel->text, "4") << "the book page in the page's corner";
    EXPECT_EQ(sections[K::Sets]->LocalPageNumLabel->text, "2/11");
    // The label is written even though the back button is hidden on a chapter page.
    EXPECT_EQ(book->BackButtonLabel->text, "X");
    EXPECT_FALSE(book->backButtonObject->activeSelf());
    book->OpenSection(K::Creatures, 2);
    EXPECT_EQ(book->PaginationTitleLabel->text, "") << "a title the tables lack is empty";
}

TEST_F(MenuBookTemplateViewTest, WithoutTitlePagesThePageFiguresDropTheChapterPage) {
    // With the switch off, both figures drop by one: page 2 of 5 reads "1/4" instead of "2/5".
    MakeBook({{K::Sets, 5}, {K::Creatures, 3}}, [](MenuBookTemplateView& b) { b._hasTitlePages = false; });
    book->OpenSection(K::Sets, 2);
    EXPECT_EQ(PageLabel(), "1/4");
}

TEST_F(MenuBookTemplateViewTest, TheOpenedSectionsTabIsHighlightedAndThePreviousOneReset) {
    Standard();
    // A highlighted tab is 180 high and one at rest is 150.
    EXPECT_FLOAT_EQ(TabHeight(K::Contents), 180.0f);
    book->OpenSection(K::Sets, 2);
    EXPECT_FLOAT_EQ(TabHeight(K::Sets), 180.0f);
    EXPECT_FLOAT_EQ(TabHeight(K::Contents), 150.0f);
    // Turning a page within the section opens the same tab again. If each opening added the 30,
    // the tab would be 210 here.
    book->OpenSection(K::Sets, 3);
    EXPECT_FLOAT_EQ(TabHeight(K::Sets), 180.0f) << "the same tab does not grow again";
    EXPECT_EQ(book->HighlightedTab(), book->setsTabButton.get());
}

TEST_F(MenuBookTemplateViewTest, SetPagesNearAnOpenedPageArePreparedOnceAndACentreBelow0PreparesNothing) {
    Standard();
    test::BookTestSection& sets = *sections[K::Sets];
    // The start-up prepared around page 0 (pages 1 and 2) and around page 13 - 2 - 1 = 10 (8, 9, 11, 12).
    EXPECT_EQ(sets.preloaded, (std::vector<int>{1, 2, 8, 9, 11, 12}));
    // Clears the record, so what follows holds just the pages prepared by the next opening.
    sets.preloaded.clear();
    book->OpenSection(K::Sets, 5);
    // Two pages on each side of page 5. The page itself is not in the list, and none of the four
    // was among those prepared at the start.
    EXPECT_EQ(sets.preloaded, (std::vector<int>{3, 4, 6, 7}));
    EXPECT_EQ(Shown(), (Where{K::Sets, 5, 6})) << "preparing does not move the page shown";
    sets.preloaded.clear();
    // Pages 3, 4, 6 and 7 are marked as tried by now, so a second opening prepares nothing.
    book->OpenSection(K::Sets, 5);
    // Page 1 lies within two pages of -1, but a centre below 0 is not worked through, and page 1
    // was prepared at the start anyway.
    book->PreloadSection(SectionPage(K::Sets, -1), 2);
    EXPECT_TRUE(sets.preloaded.empty());
    // -2 lies within two pages of the start-up's centre, 0. It is marked although the section was
    // never asked to prepare it.
    EXPECT_TRUE(book->WasPreloaded(SectionPage(K::Sets, -2))) << "a page out of range counts as tried";
    book->OpenSection(K::Creatures, 2);
    EXPECT_TRUE(sections[K::Creatures]->preloaded.empty()) << "only the set sections prepare ahead";
}

TEST_F(MenuBookTemplateViewTest, TheTabsOpenTheirRememberedPages) {
    Standard();
    // Both chapters are left on their chapter page, and their tabs then differ: the missions tab
    // goes on to page 2, while the creatures tab returns to page 1.
    book->OpenSection(K::Missions, 1);
    book->OpenSection(K::Creatures, 1);
    book->OnMissionsPressed();
    EXPECT_EQ(Shown(), (Where{K::Missions, 2, 18})) << "the chapter page is skipped";
    book->OnCreaturesPressed();
    EXPECT_EQ(Shown(), (Where{K::Creatures, 1, 14})) << "kept as it was";
    book->OnSetsPressed();
    EXPECT_EQ(Shown(), (Where{K::Sets, 2, 3}));
    // From page 2 to page 5. The detour over the contents then shows that the tab remembers the
    // page last shown and not the one it opened before.
    book->JumpByPages(3);
    book->OnContentsPressed();
    book->OnSetsPressed();
    EXPECT_EQ(Shown(), (Where{K::Sets, 5, 6}));
}

// The species page: sets A (2 species), C (1), B (none), D (3), in that display order.
class BookSpeciesTest : public MenuBookTemplateViewTest {
protected:
    // Runs after the base's constructor, so each test finds the book made. The sets go in before
    // the book, which takes its order of sets from them.
    BookSpeciesTest() {
        Sets({{"A", 2}, {"B", 0}, {"C", 1}, {"D", 3}}, {0, 2, 1, 3});
        // D's list names the set without its species, and B is on no page at all. The species
        // chapter is given one page, but its pages really follow the number of species in the
        // current set.
        MakeBook({{K::Sets, 5, true, {{"A", "A_1", "A_2"}, {"C", "C_1"}, {"D"}}}, {K::Species, 1}});
    }
    // Reads the species shown and its index within its set, counted from 1: A_2 gives {"A_2", 2}.
    std::pair<std::string, int> OnSpecies() const {
        return {book->CurrentSpecies, book->GetSectionInfo(K::Species)->CurrentIndex};
    }
};

TEST_F(BookSpeciesTest, TheSetOrderFollowsTheDisplayOrder) {
    EXPECT_EQ(book->OrderedSetIDs(), (std::vector<std::string>{"A", "C", "B", "D"}));
}

TEST_F(BookSpeciesTest, SpeciesMovesWalkTheSetsAndStopAtTheEnds) {
    struct Case {
        const char* from;
        int n;
        bool allowed;
        std::pair<std::string, int> to;
    };
    // The set order is A, C, B, D, and B is empty, which makes the two directions differ. Forward
    // from C_1 is refused, because the next set has no species, while back from D_1 passes over B
    // and lands on C_1. A_1 and D_3 are the ends of the whole walk.
    for (const Case& c : {Case{"A_1", -1, false, {"A_1", 1}}, Case{"A_1", 1, true, {"A_2", 2}},
                          Case{"A_2", 1, true, {"C_1", 1}}, Case{"C_1", 1, false, {"C_1", 1}},
                          Case{"D_1", -1, true, {"C_1", 1}}, Case{"C_1", -1, true, {"A_2", 2}},
                          Case{"D_3", 1, false, {"D_3", 3}}, Case{"D_2", 1, true, {"D_3", 3}}}) {
        book->OnSpeciesPressed(c.from);
        ASSERT_EQ(Shown().section, K::Species) << c.from;
        EXPECT_EQ(book->CanJumpByPages(c.n), c.allowed) << c.from << " by " << c.n;
        // The move is made even when it is not allowed, to show that a refused move leaves the
        // species and the index as they were.
        book->JumpByPages(c.n);
        EXPECT_EQ(OnSpecies(), c.to) << c.from << " by " << c.n;
    }
}

TEST_F(BookSpeciesTest, TheSpeciesPageShowsItsSetsPagesAndGoesBackToTheSetList) {
    book->OnSpeciesPressed("C_1");
    EXPECT_EQ(book->BackButtonLabel->text, "<");
    EXPECT_TRUE(book->backButtonObject->activeSelf());
    EXPECT_EQ(PageLabel(), "1/1");
    // Set C is on Sets page 3, which is also book page 3 as this book has no contents; one more
    // gives 4.
    EXPECT_EQ(sections[K::Species]->PageNumLabel->text, "4*") << "the set's page plus one, starred";
    EXPECT_FALSE(book->PaginationButtons[0]->sceneObject().activeSelf());
    EXPECT_FALSE(book->PaginationButtons[5]->sceneObject().activeSelf());
    EXPECT_TRUE(book->CanJumpBySetCount(1));
    // Moves by whole sets do not pass over the empty one, unlike page moves: from C they stop at B
    // with no species and index 1, and the next goes to the first species of D.
    book->JumpBySetCount(1);
    EXPECT_EQ(OnSpecies(), (std::pair<std::string, int>{"", 1})) << "set B has no species";
    EXPECT_EQ(book->CurrentSetID(), "B");
    book->JumpBySetCount(1);
    EXPECT_EQ(OnSpecies(), (std::pair<std::string, int>{"D_1", 1}));
    // D is the last set in the order, so there is none to move on to.
    EXPECT_FALSE(book->CanJumpBySetCount(1));
    // Leaves the set list on page 3 before opening a species of set A, whose own tile is on page
    // 2. The back button must return to the page that was left, not to the set's tile.
    book->OpenSection(K::Sets, 3);
    book->OnSpeciesPressed("A_2");
    book->OnBackButtonPressed();
    EXPECT_EQ(Shown(), (Where{K::Sets, 3, 3}));
}

TEST_F(BookSpeciesTest, ASpeciesPagePastTheSetsSpeciesIsRefusedWithAWarningAndThePageStays) {
    book->OnSpeciesPressed("A_2");
    // Set A has two species, so page 3 does not exist for it, and the refused page must not
    // disturb the species on show.
    book->OpenSection(K::Species, 3);
    EXPECT_TRUE(log.contains("WARNING: Pedia cant turn to local index '3' in section 'Species'"));
    EXPECT_EQ(OnSpecies(), (std::pair<std::string, int>{"A_2", 2}));
}

}  // namespace book_view_test
}  // namespace

namespace {
namespace book_view_start_test {

using K = VerrinGamePlatform::Enumerations::PediaBookSection;

class BookStartTest : public test::BookFixture {};

TEST_F(BookStartTest, APageAskedForBeforeTheFirstFrameOpensOnceTheBookIsMadeAndATabWithoutAMakerIsHidden) {
    // The interface root asks for a page in the frame the book's scene loads, before the view starts.
    MakeBook({{K::Contents, 1}, {K::Sets, 6, true, {{"s1"}, {"s2"}, {"s3"}}}},
             [this](MenuBookTemplateView& view) {
                 // Adds a tab button but no maker for its chapter, the case in which the book has
                 // to hide the tab.
                 Tab(K::Goals);
                 // Asked for while no chapter exists yet, so the request has to be kept until the
                 // chapters are made. s3 is in the third list, so it opens Sets page 4, which is
                 // book page 5 after the one contents page.
                 view.OpenSetsPageByID("s3");
             });
    EXPECT_EQ(Shown(), (Where{K::Sets, 4, 5}));
    EXPECT_EQ(book->openPage, "sets:s3");
    EXPECT_EQ(book->GetSection(K::Contents)->SectionCount, 0) << "made once, before the page opened";
    EXPECT_FALSE(book->IsSectionActive(K::Goals)) << "no maker for the goals";
    EXPECT_FALSE(book->goalsTabButton->sceneObject().activeSelf());
    EXPECT_TRUE(book->setsTabButton->sceneObject().activeSelf());
}

TEST_F(BookStartTest, AClaimLowersItsSectionsBadgeAndTheBadgeObjectFollowsTheCount) {
    MakeBook({{K::Sets, 3}, {K::Missions, 2}}, [this](MenuBookTemplateView& view) {
        view.missionsAttentionBadge = eng::UiBuilder::makeRect(*bookObject, "Badge", {0.5f, 0.5f}, {40, 40});
        view.missionsAttentionBadgeLabel = Label("BadgeLabel");
    });
    // Nothing has been counted at the start, so one claim takes the count from 0 to -1. It is not
    // held at 0; the badge hides for it all the same, and the label shows the figure as it is.
    book->DecrementAttentionBadge()(K::Missions);
    EXPECT_EQ(book->GetSectionAttentionBadge(K::Missions), -1)
        << "without the collection rules nothing reads back";
    EXPECT_FALSE(book->missionsAttentionBadge->activeSelf());
    EXPECT_EQ(book->missionsAttentionBadgeLabel->text, "-1");
}

}  // namespace book_view_start_test
}  // namespace
