/*
 * Puts a MenuBookTemplateView together in the scene and lets tests drive it and read where it
 * stands. The constructor prepares the injected chapter factory; a test that needs set and species
 * rows calls Sets next, because MakeBook passes the reference on to the book as it is at that
 * moment. MakeBook then builds the widgets, registers one section maker per chapter and ticks
 * once, and during that tick the makers run and fill the sections map. Afterwards a test turns
 * pages on the book, looks at the doubles' recorded pages and compares the place shown.
 */
#pragma once
// A collection book built by code with section doubles: one tab per chapter asked for, the six pagination
// buttons and their labels, the back button and a page area; each chapter a BookTestSection of the kind,
// the page count and the ids asked for (with a chapter-page holder unless told otherwise). The book
// starts at the first tick, as in the game: it makes its sections, numbers their pages and opens its
// first page. A platform fixture.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/Injection/Container.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/RichLabel.h"
#include "engine/UI/UiBuilder.h"
#include "engine/UI/UiRect.h"
#include "platform/Data/Reference.h"
#include "platform/Data/SetDetailsItem.h"
#include "platform/Data/SpeciesItem.h"
#include "platform/Installers/TemplateFactory.h"
#include "platform/UI/Book/MenuBookTemplateView.h"
#include "platform/UI/Book/PageContainerChapter.h"
#include "platform/UI/Book/Section.h"
#include "tests/support/EngineTest.h"
#include "tests/support/FakeDatabaseTable.h"
#include "tests/support/FakeLocalisationProvider.h"
#include "tests/support/RecordingAudioController.h"
#include "tests/support/ReferenceTables.h"

namespace test {

// A section double: the base's pages, recording each page it reloaded or prepared.
class BookTestSection : public VerrinGamePlatform::UI::Section {
public:
    std::vector<int> reloaded;
    std::vector<int> preloaded;

    // Replaces the base's reload instead of extending it: only the chapter title page is handled,
    // then the index is recorded. PreloadPage below does run the base's version first.
    void ReloadPage() override {
        ActivateChapterTitlePage();
        reloaded.push_back(SectionActivePageIndex());
    }
    void PreloadPage() override {
        Section::PreloadPage();
        preloaded.push_back(SectionActivePageIndex());
    }
};

class BookFixture : public EngineTest {
protected:
    using PediaBookSection = VerrinGamePlatform::Enumerations::PediaBookSection;
    using MenuBookTemplateView = VerrinGamePlatform::UI::MenuBookTemplateView;
    using Section = VerrinGamePlatform::UI::Section;
    using PageContainerChapter = VerrinGamePlatform::UI::PageContainerChapter;

    // With the defaults, {PediaBookSection::Sets, 3} describes a three-page chapter with a
    // chapter-page holder and no ids. Ids of {{"a", "b"}, {"c"}} put a and b on page 2 and c on
    // page 3.
    struct Chapter {
        PediaBookSection kind;
        int pages = 1;
        bool chapterPage = true;
        // Entry k: the ids page k + 2 shows.
        std::vector<std::vector<std::string>> ids{};
    };

    BookFixture() {
        // Both bindings come before build(), and the factory is resolved after it. The pointer
        // kept in chapterFactory refers to an object obtained from the container, so the container
        // has to stay alive while sections use it.
        VerrinGamePlatform::Installers::BindTemplateFactory<PageContainerChapter::Factory>(
            container,
            VerrinGamePlatform::Installers::ObjectTemplate{PageContainerChapter::TemplateName,
                                                           &PageContainerChapter::BuildTemplate},
            "chapter");
        container.bindInstance<Quorrel::Groundwell::Localisation::ILocalisationProvider>(texts);
        container.build();
        chapterFactory = &container.resolve<PageContainerChapter::Factory>();
    }

    ~BookFixture() override {
        // Members are freed after this body has run, so the book is destroyed, and the engine
        // given one more frame, while the texts, audio and reference it was given still exist. The
        // pointer is null when a test made no book.
        if (bookObject != nullptr) bookObject->destroy();
        engine.tickFrames(1, 1.0 / 60.0);
    }

    // The book with these chapters (Species rides on the Sets tab); `before` runs on the view before it
    // starts (switches, extra makers). Ticks once, so the book has started.
    MenuBookTemplateView& MakeBook(const std::vector<Chapter>& chapters,
                                   const std::function<void(MenuBookTemplateView&)>& before = {}) {
        bookObject = &engine.createObject("Book");
        bookObject->addComponent<eng::UiRect>().setSizeDelta({1400.0f, 1800.0f});
        // Set before the loop below, since Tab and Label work on bookObject and book and would
        // find null pointers otherwise.
        book = &bookObject->addComponent<MenuBookTemplateView>();
        book->rootContainer = *bookObject;
        book->backingMain = eng::UiBuilder::makeRect(*bookObject, "BackingMain", {0.5f, 0.5f}, {1200, 1600});
        for (const Chapter& chapter : chapters) {
            if (chapter.kind != PediaBookSection::Species) Tab(chapter.kind);
            // The chapter is captured by copy because the maker runs later, at the book's start,
            // when the loop variable is gone. It reads the fixture's reference at that time too,
            // through this.
            book->SetSectionFactory(chapter.kind, [this, chapter](MenuBookTemplateView& view) -> Section* {
                return &MakeSection(view, chapter);
            });
        }
        // The order of creation is the order in PaginationButtons, so button i is named
        // "Pagination" followed by i.
        for (int i = 0; i < MenuBookTemplateView::PAGINATION_BUTTON_COUNT; ++i) {
            eng::SceneObject& button = eng::UiBuilder::makeRect(*bookObject, "Pagination" + std::to_string(i),
                                                                {0.5f, 0.05f}, {100, 100});
            book->PaginationButtons.emplace_back(button.addComponent<eng::Button>());
        }
        book->PaginationTitleLabel = Label("PaginationTitle");
        book->PaginationPageLabel = Label("PaginationPage");
        book->BackButtonLabel = Label("BackLabel");
        book->backButtonObject = eng::UiBuilder::makeRect(*bookObject, "Back", {0.9f, 0.9f}, {100, 100});
        // Of the services, the book gets the texts, the audio recorder and the reference; the
        // reference is null unless Sets ran earlier.
        book->Init(nullptr, &texts, reference, nullptr, nullptr, nullptr, nullptr, &audio, nullptr, nullptr,
                   nullptr, nullptr);
        // Runs after Init, so it can override what Init set, and before the tick that makes the
        // sections, so the sections map is still empty here.
        if (before) before(*book);
        engine.tick(1.0 / 60.0);
        return *book;
    }

    // A tab for a kind, set on the book.
    eng::Button& Tab(PediaBookSection kind) {
        eng::SceneObject& object = eng::UiBuilder::makeRect(
            *bookObject, std::string("Tab") + MenuBookTemplateView::SectionName(kind), {0.05f, 0.5f},
            {160.0f, 150.0f});
        object.addComponent<eng::Image>();
        eng::Button& tab = object.addComponent<eng::Button>();
        // There is no default case, so a compiler with that warning on can point out a kind added
        // later.
        switch (kind) {
            case PediaBookSection::Contents:
                book->contentsTabButton = tab;
                break;
            case PediaBookSection::Sets:
                book->setsTabButton = tab;
                break;
            case PediaBookSection::EventSets:
                book->_eventSetsTabButton = tab;
                break;
            case PediaBookSection::Creatures:
                book->creaturesTabButton = tab;
                break;
            case PediaBookSection::Decorations:
                book->decorationsTabButton = tab;
                break;
            case PediaBookSection::Missions:
                book->missionsTabButton = tab;
                break;
            case PediaBookSection::Goals:
                book->goalsTabButton = tab;
                break;
            case PediaBookSection::HowToPlay:
                book->howToPlayTabButton = tab;
                break;
            // Species has no tab field of its own, and MakeBook skips this function for it. A
            // direct call would make a button that the book does not know.
            case PediaBookSection::Species:
                break;
        }
        return tab;
    }

    eng::RichLabel& Label(const std::string& name) {
        return eng::UiBuilder::makeRect(*bookObject, name, {0.5f, 0.5f}, {300, 80})
            .addComponent<eng::RichLabel>();
    }

    BookTestSection& MakeSection(MenuBookTemplateView& view, const Chapter& chapter) {
        eng::SceneObject& object =
            engine.createObject(std::string("Section") + MenuBookTemplateView::SectionName(chapter.kind));
        object.addComponent<eng::UiRect>();
        auto& section = object.addComponent<BookTestSection>();
        // Init comes first, then the book link, kind and page count. All of it is done before the
        // section is returned to the book, which numbers the pages from these values.
        section.Init(nullptr, chapterFactory, &texts, reference);
        section.SetMenuBookView(&view);
        section.BookSectionType = chapter.kind;
        section.SetSectionPageCount(chapter.pages);
        section.SectionTitleText = std::string("TITLE_") + MenuBookTemplateView::SectionName(chapter.kind);
        // Copies the chapter's ids as they are; entry 0 belongs to page 2, since page 1 is left to
        // the chapter page.
        section._pageLookUpForID = chapter.ids;
        section.PageNumLabel = eng::UiBuilder::makeRect(object, "PageNum", {0.9f, 0.05f}, {100, 60})
                                   .addComponent<eng::RichLabel>();
        section.LocalPageNumLabel = eng::UiBuilder::makeRect(object, "LocalPageNum", {0.1f, 0.05f}, {100, 60})
                                        .addComponent<eng::RichLabel>();
        section.VerticalLayout = eng::UiBuilder::makeRect(object, "Layout", {0.5f, 0.5f}, {1000, 1400})
                                     .getComponent<eng::UiRect>();
        // Without the holder the field keeps its default, which lets a test cover a section that
        // has no chapter page.
        if (chapter.chapterPage)
            section.ChapterPageContainer =
                eng::UiBuilder::makeRect(object, "ChapterPage", {0.5f, 0.5f}, {1200, 1600});
        // Keyed by kind, so a second section of the same kind replaces the first in the map. The
        // pointer does not own the section; the scene object does, so it is valid only while that
        // object lives.
        sections[chapter.kind] = &section;
        return section;
    }

    // The shown section's kind and page, and the book page.
    struct Where {
        PediaBookSection section;
        int page;
        int bookPage;
        // Compares all three fields, so a test can check kind, page and book page in a single
        // comparison with Shown().
        bool operator==(const Where&) const = default;
    };
    Where Shown() const {
        const Section* current = book->CurrentSection();
        // With no current section the answer is Contents at page 0, and a section without info
        // also gets page 0; a test should read page 0 as no known page.
        if (current == nullptr) return {PediaBookSection::Contents, 0, book->BookPageIndex()};
        const auto* info = book->GetSectionInfo(current->BookSectionType);
        return {current->BookSectionType, info != nullptr ? info->CurrentIndex : 0, book->BookPageIndex()};
    }

    // Sets with their species (ids "<set>_<n>"), each accessible, in this table order.
    void Sets(const std::vector<std::pair<std::string, int>>& sets,
              const std::vector<int>& displayOrders = {}) {
        // Rows are appended, so a second call adds to the first. For example, {{"A", 2}, {"B", 1}}
        // with display orders {5} gives set A order 5 and species A_1 and A_2, while B falls back
        // to its position, 1, and gets B_1.
        for (std::size_t i = 0; i < sets.size(); ++i) {
            auto set = std::make_shared<VerrinGamePlatform::Data::SetDetailsItem>();
            set->id = set->setID = sets[i].first;
            set->canAccess = 1;
            set->setType = 1;
            set->displayOrder = i < displayOrders.size() ? displayOrders[i] : static_cast<int>(i);
            Table<VerrinGamePlatform::Data::SetDetailsItem>().items.push_back(set);
            for (int n = 1; n <= sets[i].second; ++n) {
                auto species = std::make_shared<VerrinGamePlatform::Data::SpeciesItem>();
                species->id = sets[i].first + "_" + std::to_string(n);
                // The region is the set's id, which is what ties a species to its set.
                species->region = sets[i].first;
                species->canAccess = true;
                Table<VerrinGamePlatform::Data::SpeciesItem>().items.push_back(species);
            }
        }
        // The reference is started only once the rows are in, and the pointer is set last, so a
        // non-null reference is one that has been started.
        tables.init(ownReference);
        ownReference.ManualStart();
        reference = &ownReference;
    }

    template <class T>
    FakeDatabaseTable<T>& Table() {
        // Unchecked cast, valid because the maker given to tables builds a FakeDatabaseTable<T>
        // for each T.
        return static_cast<FakeDatabaseTable<T>&>(*tables.get<T>());
    }

    eng::Container container;
    ReferenceTables tables{[]<class T>(const char*) { return std::make_unique<FakeDatabaseTable<T>>(); }};
    FakeLocalisationProvider texts;
    RecordingAudioController audio;
    PageContainerChapter::Factory* chapterFactory = nullptr;
    VerrinGamePlatform::Data::Reference ownReference;
    // Stays null until Sets points it at ownReference; a test without table rows runs the book
    // with no reference.
    VerrinGamePlatform::Data::Reference* reference = nullptr;
    eng::SceneObject* bookObject = nullptr;
    MenuBookTemplateView* book = nullptr;
    // Filled by MakeSection as the book starts, so it holds entries only after MakeBook's tick.
    std::map<PediaBookSection, BookTestSection*> sections;
};

}  // namespace test
