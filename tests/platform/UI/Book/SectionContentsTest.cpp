// The contents page's rows (chapter number and title, completion, first book page; a chapter the book
// lacks leaves its row hidden) and the how-to chapter's pages, found by their ids.
#include "platform/UI/Book/SectionContents.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/Scene/SceneObject.h"
#include "engine/UI/RichLabel.h"
#include "engine/UI/UiBuilder.h"
#include "platform/UI/Book/PageContainerHowTo.h"
#include "platform/UI/Book/SectionHowTo.h"
#include "tests/support/BookFixture.h"

namespace {
namespace section_contents_test {

using K = VerrinGamePlatform::Enumerations::PediaBookSection;
using VerrinGamePlatform::UI::PageContainerHowTo;
using VerrinGamePlatform::UI::SectionContents;
using VerrinGamePlatform::UI::SectionHowTo;

// Puts real sections into a test book and checks what they show. MakeBook takes the chapters with
// their page counts and a callback, in which a test replaces the factory of one chapter; that
// factory builds the section, wires it with Init and returns it from Setup. The pointers the
// factories leave behind let the test read labels afterwards, while Shown tells where the book
// stands.
class SectionContentsTest : public test::BookFixture {
protected:
    // The texts are filled before any book is made, so the sections find them during Setup. Two of
    // them hold a "{0}" for the row's number.
    SectionContentsTest() {
        texts.texts = {{"GLISSOMPEDIA_CHAPTER", "Chapter {0}"},
                       {"CORE_ENTITIES", "Butterflies"},
                       {"GLISSOMPEDIA_TITLE_CREATURES", "Creatures"},
                       {"GLISSOMPEDIA_TITLE_DECORATIONS", "Decorations"},
                       {"GLISSOMPEDIA_TITLE_MISSIONS", "Missions {0}"},
                       {"GLISSOMPEDIA_MY_GLISSOMPEDIA", "My book"},
                       {"CONTENTS", "Contents"},
                       {"GLISSOMPEDIA_SCORE", "Score"}};
    }
    // The book's own contents page, made as the game makes it.
    void RealContents(MenuBookTemplateView& view) {
        // The factory runs when the book asks for the section, not here. It captures the fixture,
        // so the section it makes can still be reached through the contents member.
        view.SetSectionFactory(K::Contents, [this](MenuBookTemplateView& b) -> Section* {
            eng::SceneObject& object = engine.createObject("Contents");
            // The order matters: BuildTemplate puts the component on the object, getComponent
            // fetches it, and Init hands over its services before Setup uses them.
            SectionContents::BuildTemplate(object);
            contents = object.getComponent<SectionContents>();
            contents->Init(nullptr, chapterFactory, &texts, reference, nullptr);
            return &contents->Setup(b);
        });
    }
    // Stays null until the book has run the factory, so a test asserts it before use.
    SectionContents* contents = nullptr;
};

TEST_F(SectionContentsTest, EachRowNamesItsChapterItsFigureAndItsFirstPageAndAMissingChapterLeavesItsRowOut) {
    // Three and one species make the total of 4 in the first row's "0/4"; none is discovered.
    Sets({{"A", 3}, {"B", 1}});
    // The page counts fix the first pages expected below: contents takes page 1, sets 2 to 5,
    // creatures 6 to 8, decorations 9 and 10, and missions start at 11.
    MakeBook({{K::Contents, 1}, {K::Sets, 4}, {K::Creatures, 3}, {K::Decorations, 2}, {K::Missions, 2}},
             [this](MenuBookTemplateView& view) { RealContents(view); });
    ASSERT_NE(contents, nullptr);
    // The three values are the section, the page within it and the page within the whole book.
    EXPECT_EQ(Shown(), (Where{K::Contents, 1, 1}));
    EXPECT_EQ(contents->TitleLabel->text, "My book");
    EXPECT_EQ(contents->ContentsLabel->text, "Contents");
    // A null figure means that the row's completion label must be hidden, in which case its text
    // is not compared.
    struct Row {
        eng::RichLabel* chapter;
        eng::RichLabel* completion;
        eng::RichLabel* page;
        const char* title;
        const char* figure;
        const char* start;
    };
    // A row's text joins the chapter text and the title with " : ", and the number goes into both:
    // "Chapter {0}" and "Missions {0}" become "Chapter 4 : Missions 4".
    const Row rows[] = {
        {contents->C1ChapterLabel.get(), contents->C1CompletionLabel.get(),
         contents->C1SectionPageNumber.get(), "Chapter 1 : Butterflies", "0/4", "2"},
        {contents->C2ChapterLabel.get(), contents->C2CompletionLabel.get(),
         contents->C2SectionPageNumber.get(), "Chapter 2 : Creatures", nullptr, "6"},
        {contents->C3ChapterLabel.get(), contents->C3CompletionLabel.get(),
         contents->C3SectionPageNumber.get(), "Chapter 3 : Decorations", nullptr, "9"},
        {contents->C4ChapterLabel.get(), contents->C4CompletionLabel.get(),
         contents->C4SectionPageNumber.get(), "Chapter 4 : Missions 4", nullptr, "11"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(row.chapter->text, row.title) << "every {0} is the row's number";
        EXPECT_EQ(row.page->text, row.start) << row.title;
        EXPECT_EQ(row.completion->sceneObject().activeSelf(), row.figure != nullptr) << row.title;
        if (row.figure != nullptr) {
            EXPECT_EQ(row.completion->text, row.figure) << row.title;
        }
    }
    // The labels of the fifth row still exist, so they are safe to reach through the section; it
    // is their objects that are inactive.
    EXPECT_FALSE(contents->C5ChapterLabel->sceneObject().activeSelf()) << "no goals chapter in this book";
    EXPECT_FALSE(contents->C5SectionPageNumber->sceneObject().activeSelf());
    EXPECT_EQ(contents->ScoreLabel->text, "Score");
    EXPECT_EQ(contents->ScoreAmount->text, "0");
}

TEST_F(SectionContentsTest, TheHowToPagesShowTheirEntriesAndADeepLinkFindsAPageByItsContainersId) {
    // Adds to the constructor's texts and keeps those; insert leaves a key that is already there
    // unchanged.
    texts.texts.insert({{"T1", "First"},
                        {"D1", "Tap"},
                        {"P1", "Tip one"},
                        {"T2", "Second"},
                        {"D2", "Drag"},
                        {"P2", "Tip two"},
                        {"L2", "Label two"}});
    // The factory lambdas write to these locals by reference, so they must stay in scope for as
    // long as the book can call the factory.
    SectionHowTo* howTo = nullptr;
    PageContainerHowTo* pages[2] = {nullptr, nullptr};
    MakeBook({{K::Sets, 2}, {K::HowToPlay, 1}}, [&](MenuBookTemplateView& view) {
        view.SetSectionFactory(K::HowToPlay, [&](MenuBookTemplateView& b) -> Section* {
            eng::SceneObject& object = engine.createObject("HowTo");
            // This section is put together by hand, without a template, so its labels, page
            // containers and entries must all be assigned before the Setup call that ends the
            // factory.
            howTo = &object.addComponent<SectionHowTo>();
            howTo->Init(nullptr, chapterFactory, &texts, nullptr);
            howTo->ChapterPageContainer =
                eng::UiBuilder::makeRect(object, "Chapter", {0.5f, 0.5f}, {100, 100});
            // Makes a child rect with a label on it. It refers to the local object, so it is used
            // only within this factory call.
            auto label = [&object](const char* name) -> eng::RichLabel& {
                return eng::UiBuilder::makeRect(object, name, {0.5f, 0.5f}, {100, 100})
                    .addComponent<eng::RichLabel>();
            };
            howTo->TitleLabel = label("Title");
            howTo->DescriptionLabel = label("Desc");
            howTo->TipDescriptionLabel = label("Tip");
            for (int i = 0; i < 2; ++i) {
                eng::SceneObject& page = object.createChild("Page" + std::to_string(i));
                pages[i] = &page.addComponent<PageContainerHowTo>();
                // The ids count from 1 while the array counts from 0, so "page2" belongs to
                // pages[1].
                pages[i]->PageID = "page" + std::to_string(i + 1);
                howTo->HowToPageContainers.emplace_back(*pages[i]);
            }
            // Only the second page has a label of its own to translate, given as a text key with
            // its target.
            pages[1]->LabelsToLocalise.push_back({"L2", label("PageLabel")});
            // Entries and page containers go together by position: the second entry, with T2, D2
            // and P2, is shown with the container "page2".
            howTo->_howToDetailLookup = {{"T1", "D1", "P1"}, {"T2", "D2", "P2"}};
            return &howTo->Setup(b);
        });
    });
    ASSERT_NE(howTo, nullptr);
    EXPECT_EQ(howTo->SectionPageCount(), 3) << "a chapter page and one page an entry";
    book->OpenHowToPageByPageID("page2");
    // The chapter page comes first, so the second entry is page 3 of its section, and the two set
    // pages before it make that page 5 of the book.
    EXPECT_EQ(Shown(), (Where{K::HowToPlay, 3, 5}));
    EXPECT_EQ(howTo->TitleLabel->text, "Second");
    EXPECT_EQ(howTo->DescriptionLabel->text, "Drag");
    EXPECT_EQ(howTo->TipDescriptionLabel->text, "Tip two");
    EXPECT_TRUE(pages[1]->sceneObject().activeSelf());
    EXPECT_FALSE(pages[0]->sceneObject().activeSelf());
    // The page's own label now holds the text found under the key "L2", not the key itself.
    EXPECT_EQ(pages[1]->LabelsToLocalise[0].HowToLabel->text, "Label two");
    book->OpenHowToPageByPageID("nowhere");
    // The chapter page is the section's first, directly after the two set pages, hence book page
    // 3.
    EXPECT_EQ(Shown(), (Where{K::HowToPlay, 1, 3})) << "an unknown id opens the chapter page";
    EXPECT_TRUE(howTo->ChapterPage()->sceneObject().activeSelf());
}

}  // namespace section_contents_test
}  // namespace
