// The section base: its page count and active page stay in range, the page of an id, the local page
// label, refused pages, the chapter title page (made once, its figure, its art, its help button) and the
// skip to page 2 of a section without a chapter page; the page containers' root, markers and updates.
#include "platform/UI/Book/Section.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Scene/SceneObject.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/RichLabel.h"
#include "platform/UI/Book/PageContainer.h"
#include "platform/UI/Book/PageContainerChapter.h"
#include "tests/support/BookFixture.h"

namespace {
namespace section_test {

using VerrinGamePlatform::Enumerations::PediaBookSection;
using VerrinGamePlatform::UI::PageContainer;
using VerrinGamePlatform::UI::PageContainerChapter;

// Tests here either take a detached section from Lone or call MakeSection with the book that Lone
// left behind, so Lone has to run first in every test that uses the book pointer.
class SectionTest : public test::BookFixture {
protected:
    // A section on its own, without a book.
    test::BookTestSection& Lone(PediaBookSection kind, int pages, bool chapterPage = true) {
        // Each call makes another object and points bookObject and book at it. Tests that call
        // Lone inside a loop therefore get a new section for each case, with no chapter page or
        // active page carried over.
        bookObject = &engine.createObject("NoBook");
        book = &bookObject->addComponent<MenuBookTemplateView>();
        test::BookTestSection& section = MakeSection(*book, Chapter{kind, pages, chapterPage});
        // MakeSection takes a view by reference, so the section is built with one and loses it
        // only here. Sections a test makes directly with MakeSection keep theirs.
        section.SetMenuBookView(nullptr);
        return section;
    }
};

TEST_F(SectionTest, PageCountAndActivePageStayInRange) {
    test::BookTestSection& section = Lone(PediaBookSection::Sets, 5);
    struct Case {
        int set;
        int reads;
    };
    // Counts are clamped to 1 through 99999999: 0 and -4 read back as 1, and 100000000 as
    // 99999999.
    for (const Case c : {Case{0, 1}, Case{-4, 1}, Case{1, 1}, Case{6, 6}, Case{99999999, 99999999},
                         Case{100000000, 99999999}}) {
        section.SetSectionPageCount(c.set);
        EXPECT_EQ(section.SectionPageCount(), c.reads) << "page count " << c.set;
    }
    // The active page is clamped against the page count, so the count must be set first. With 6
    // pages, 7 and 1000 both read 6, while 0 is kept, being the state before any page is shown.
    section.SetSectionPageCount(6);
    for (const Case c : {Case{-3, 0}, Case{0, 0}, Case{4, 4}, Case{6, 6}, Case{7, 6}, Case{1000, 6}}) {
        section.SetSectionActivePageIndex(c.set);
        EXPECT_EQ(section.SectionActivePageIndex(), c.reads) << "active page " << c.set;
    }
}

TEST_F(SectionTest, TheFirstPageListingAnIdIsItsPageAndAnUnknownIdIsTheChapterPage) {
    test::BookTestSection& section = Lone(PediaBookSection::Sets, 6);
    // Entry i stands for page i + 2, because page 1 is the chapter page. "c" is in entry 2 and so
    // on page 4; "d" is on page 5 since the empty entry 1 still takes page 3. "b" is in entries 0
    // and 2, and the first gives page 2.
    section._pageLookUpForID = {{"a", "b"}, {}, {"c", "b"}, {"d"}};
    struct Case {
        const char* id;
        int page;
    };
    // The match is case-sensitive: "C" is not found although "c" is listed, and falls back to page
    // 1.
    for (const Case c :
         {Case{"a", 2}, Case{"b", 2}, Case{"c", 4}, Case{"d", 5}, Case{"C", 1}, Case{"zzz", 1}, Case{"", 1}})
        EXPECT_EQ(section.GetPageNumberForID(c.id), c.page)
            << "'" << c.id << "': an empty entry still counts";
}

TEST_F(SectionTest, JumpingShowsInRangePagesWithTheLocalLabelAndRefusesTheRest) {
    test::BookTestSection& chapter = Lone(PediaBookSection::Sets, 6);
    struct Case {
        int page;
        bool shown;
        const char* label;
    };
    // The label leaves the chapter page out of both numbers: page 3 of 6 reads 2/5, and page 1
    // reads 0/5.
    for (const Case c : {Case{3, true, "2/5"}, Case{1, true, "0/5"}, Case{6, true, "5/5"}, Case{0, false, ""},
                         Case{-1, false, ""}, Case{7, false, ""}}) {
        // JumpPages adds its argument to the active page, so starting from 0 makes the argument
        // equal the page number.
        chapter.SetSectionActivePageIndex(0);
        chapter.reloaded.clear();
        // Emptied so that a refused jump can be seen to leave the label untouched, not merely
        // showing an earlier case's text.
        chapter.LocalPageNumLabel->text.clear();
        EXPECT_EQ(chapter.JumpPages(c.page), c.shown) << c.page;
        EXPECT_EQ(chapter.LocalPageNumLabel->text, c.label) << c.page;
        EXPECT_EQ(chapter.SectionActivePageIndex(), c.shown ? c.page : 0)
            << c.page << ": a refusal changes nothing";
        EXPECT_EQ(chapter.reloaded, c.shown ? std::vector<int>{c.page} : std::vector<int>{}) << c.page;
    }
    // The index is added: a page that would go past the end from the page shown is refused.
    chapter.SetSectionActivePageIndex(3);
    // 3 + 4 = 7 is past the 6 pages, although 4 alone would be a valid page number.
    EXPECT_FALSE(chapter.JumpPages(4));
    EXPECT_EQ(chapter.SectionActivePageIndex(), 3);

    // With 4 pages, page 2 reads 1/4: the first number is still the page less one, but the total
    // is the full page count, not 3.
    test::BookTestSection& species = MakeSection(*book, Chapter{PediaBookSection::Species, 4, false});
    ASSERT_TRUE(species.JumpPages(2));
    EXPECT_EQ(species.LocalPageNumLabel->text, "1/4") << "the species page counts every species";
}

TEST_F(SectionTest, PreloadingMovesThePageWithoutShowingItAndIgnoresPagesOutOfRange) {
    test::BookTestSection& section = Lone(PediaBookSection::Sets, 5);
    section.PreloadPageRelative(4);
    EXPECT_EQ(section.SectionActivePageIndex(), 4);
    EXPECT_EQ(section.preloaded, std::vector<int>{4});
    EXPECT_TRUE(section.reloaded.empty());
    // The offsets 2 and 6 would reach pages 6 and 10 of 5. 0 and -2 are refused for the offset
    // itself, since 4 - 2 = 2 is a page that exists: preloading only goes forward.
    for (int offset : {0, -2, 2, 6}) {
        section.PreloadPageRelative(offset);
        EXPECT_EQ(section.SectionActivePageIndex(), 4) << offset << ": 4 + offset passes the end, or below 1";
    }
    EXPECT_EQ(section.preloaded, std::vector<int>{4});
}

TEST_F(SectionTest, ASectionWithoutAChapterPageShowsPage2ForPage1UnlessItHasOnePage) {
    struct Case {
        int pages;
        bool chapterPage;
        int shown;
    };
    // Called only for the book it sets up; the section it returns is not used.
    Lone(PediaBookSection::Sets, 1);
    // With 4 pages and no chapter page, a jump to 1 lands on 2. With a single page there is no
    // page 2 to move on to, so page 1 stays.
    for (const Case c : {Case{4, false, 2}, Case{1, false, 1}, Case{4, true, 1}}) {
        test::BookTestSection& section =
            MakeSection(*book, Chapter{PediaBookSection::Missions, c.pages, c.chapterPage});
        ASSERT_TRUE(section.JumpPages(1));
        EXPECT_EQ(section.SectionActivePageIndex(), c.shown)
            << c.pages << " pages, chapter page " << c.chapterPage;
    }
}

TEST_F(SectionTest, TheChapterPageIsMadeOnceShowsTheChapterAndFollowsTheActivePage) {
    // Both placeholders have index 0, so the one value, the section count, fills them both.
    texts.texts["GLISSOMPEDIA_CHAPTER"] = "Chapter {0} of {0}";
    texts.texts["TITLE_Missions"] = "Missions";
    test::BookTestSection& section = Lone(PediaBookSection::Missions, 3);
    // The count and the description key are set before the first jump to page 1, because that jump
    // makes the chapter page whose labels are read below.
    section.SectionCount = 4;
    section.SectionDescText = "DESC";
    texts.texts["DESC"] = "What missions are";

    ASSERT_TRUE(section.JumpPages(1));
    PageContainerChapter* chapter = section.ChapterPage();
    ASSERT_NE(chapter, nullptr);
    EXPECT_TRUE(chapter->sceneObject().activeInHierarchy());
    EXPECT_EQ(chapter->sceneObject().parent(), section.ChapterPageContainer.get()) << "placed in its holder";
    EXPECT_EQ(chapter->ChapterLabel->text, "Chapter 4 of 4");
    EXPECT_EQ(chapter->TitleLabel->text, "Missions");
    EXPECT_EQ(chapter->DescriptionLabel->text, "What missions are");
    EXPECT_EQ(chapter->DecorRight->sceneObject().transform().localScale().x, -1.0f) << "mirrored";
    EXPECT_EQ(chapter->DecorLeft->sceneObject().transform().localScale().x, 1.0f);
    EXPECT_FALSE(chapter->CompletionLabel->sceneObject().activeSelf()) << "without a book there is no figure";

    // Without this reset the jump from page 1 would be 1 + 2 = 3, which also exists, and the test
    // would pass through the wrong page unnoticed.
    section.SetSectionActivePageIndex(0);
    ASSERT_TRUE(section.JumpPages(2));
    EXPECT_EQ(section.ChapterPage(), chapter) << "kept";
    EXPECT_FALSE(chapter->sceneObject().activeSelf());
    // From page 2 a jump of 1 would go on to page 3 and leave the chapter page hidden.
    section.SetSectionActivePageIndex(0);
    ASSERT_TRUE(section.JumpPages(1));
    EXPECT_EQ(section.ChapterPage(), chapter);
    EXPECT_TRUE(chapter->sceneObject().activeSelf());
}

TEST_F(SectionTest, TheCompletionLabelShowsTheFigureAndOnceHiddenStaysHidden) {
    test::BookTestSection& section = Lone(PediaBookSection::Sets, 2);
    // Made straight from the factory so that the figure can be given by hand; a section without a
    // book has none to show.
    PageContainerChapter& chapter = chapterFactory->Create(section, {3, 7});
    EXPECT_EQ(chapter.CompletionLabel->text, "3/7");
    EXPECT_TRUE(chapter.CompletionLabel->sceneObject().activeSelf());
    chapter.UpdateCompletionTuple({4, 7});
    EXPECT_EQ(chapter.CompletionLabel->text, "4/7");
    chapter.UpdateCompletionTuple({-1, -1});
    EXPECT_FALSE(chapter.CompletionLabel->sceneObject().activeSelf());
    // A valid figure does not bring the label back, so {-1, -1} cannot serve as a passing "not
    // known yet" value.
    chapter.UpdateCompletionTuple({5, 7});
    EXPECT_FALSE(chapter.CompletionLabel->sceneObject().activeSelf());
}

TEST_F(SectionTest, PageOneOfTheContentsAndOfTheSpeciesPageShowsNoChapterPage) {
    struct Case {
        PediaBookSection kind;
        bool shown;
    };
    for (const Case c : {Case{PediaBookSection::Contents, false}, Case{PediaBookSection::Species, false},
                         Case{PediaBookSection::Sets, true}, Case{PediaBookSection::HowToPlay, true}}) {
        test::BookTestSection& section = Lone(c.kind, 3);
        ASSERT_TRUE(section.JumpPages(1));
        PageContainerChapter* chapter = section.ChapterPage();
        // For the contents and species kinds the page exists but is inactive, so a non-null
        // ChapterPage does not mean that it is on show.
        ASSERT_NE(chapter, nullptr) << "made on first need, shown or not";
        EXPECT_EQ(chapter->sceneObject().activeSelf(), c.shown)
            << VerrinGamePlatform::UI::MenuBookTemplateView::SectionName(c.kind);
    }
}

TEST_F(SectionTest, TheChapterPagesHelpButtonFollowsTheKindAndGoalsHaveNone) {
    struct Case {
        PediaBookSection kind;
        bool shown;
    };
    for (const Case c : {Case{PediaBookSection::Sets, true}, Case{PediaBookSection::Missions, true},
                         Case{PediaBookSection::Goals, false}, Case{PediaBookSection::HowToPlay, true}}) {
        test::BookTestSection& section = Lone(c.kind, 2);
        ASSERT_TRUE(section.JumpPages(1));
        PageContainerChapter* chapter = section.ChapterPage();
        ASSERT_NE(chapter, nullptr);
        EXPECT_EQ(chapter->InfoButton->sceneObject().activeSelf(), c.shown);
        // The button and its backing are separate objects and must be switched together, or an
        // empty backing would remain on the goals page.
        EXPECT_EQ(chapter->InfoBacking->activeSelf(), c.shown);
    }
}

TEST_F(SectionTest, ClearingDestroysThePagesObjectsAndDisablingHidesThem) {
    test::BookTestSection& section = Lone(PediaBookSection::Sets, 2);
    // The page's content is whatever hangs under this layout, so children added by hand are
    // treated like the section's own.
    eng::SceneObject& layout = section.VerticalLayout->sceneObject();
    eng::SceneObject& a = layout.createChild("A");
    eng::SceneObject& b = layout.createChild("B");
    section.DisableElements();
    EXPECT_FALSE(a.activeSelf());
    EXPECT_FALSE(b.activeSelf());
    section.EnableElements();
    EXPECT_TRUE(a.activeSelf());
    section.ClearPage();
    // The children are counted after a frame has run, so ClearPage is not required to remove them
    // before it returns.
    engine.tick(1.0 / 60.0);
    EXPECT_EQ(layout.childCount(), 0u);
}

TEST_F(SectionTest, APageContainerShowsItsRootAndDropsItsMarkersWhenItStartsAgain) {
    eng::SceneObject& object = engine.createObject("Container");
    auto& container = object.addComponent<PageContainer>();
    EXPECT_EQ(container.RootObject(), &object) << "its own object when none is set";
    eng::SceneObject& marker = object.createChild("Reticle");
    container.AddActiveReticle(marker);
    int updates = 0;
    container.SetUpdatable([&updates] { ++updates; });
    engine.tick(1.0 / 60.0);
    EXPECT_EQ(updates, 1);

    container.SetRootInactive();
    EXPECT_FALSE(object.activeSelf());
    EXPECT_FALSE(container.IsUpdating()) << "the update ends with the root";
    // Starting again shows the root and empties the marker list at once, while the marker object
    // itself is looked for only after the next frame.
    container.ManualStart();
    EXPECT_TRUE(object.activeSelf());
    EXPECT_TRUE(container._currentActiveReticles.empty());
    engine.tick(1.0 / 60.0);
    EXPECT_EQ(object.findChild("Reticle"), nullptr) << "destroyed";
    // ManualStart does not bring the update back: the second frame leaves the count at 1, so a
    // container that is started again needs a new SetUpdatable call.
    EXPECT_EQ(updates, 1);
}

}  // namespace section_test
}  // namespace
