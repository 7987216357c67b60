/*
 * Drives the paging of one chapter: a page request moves the active index, then the virtual
 * ReloadPage clears the old content and settles whether the title page shows. Subclasses build
 * their content after that step, reading the active index to know which page is wanted. The title
 * page is made once, by the first call that finds both a holder and a factory, and is afterwards
 * shown, hidden or given new completion figures. In the shared frame content and title page hang
 * under different parents, so clearing the content leaves the title page alive.
 */
#include "platform/UI/Book/Section.h"

#include <algorithm>

#include "engine/Scene/SceneObject.h"
#include "engine/UI/Button.h"
#include "engine/UI/RichLabel.h"
#include "engine/UI/UiBuilder.h"
#include "engine/UI/UiRect.h"
#include "platform/UI/Book/MenuBookTemplateView.h"

namespace VerrinGamePlatform::UI {

void Section::Init(VGPGameConfiguration* gameConfig,
                   PageContainerChapter::Factory* pageContainerChapterFactory,
                   ILocalisationProvider* localisation, Data::Reference* reference) {
    GameConfig = gameConfig;
    _pageContainerChapterFactory = pageContainerChapterFactory;
    _localisationManager = localisation;
    _reference = reference;
}

bool Section::HasChapterPage() const {
    return static_cast<bool>(ChapterPageContainer);
}

MenuBookTemplateView* Section::MenuBookView() const {
    return _menuBookView.get();
}

void Section::SetMenuBookView(MenuBookTemplateView* view) {
    _menuBookView = view;
}

// The active index is not clamped again here, so set the count before the index.
void Section::SetSectionPageCount(std::int32_t count) {
    _sectionPageCount = std::clamp(count, 1, MAX_PAGE_COUNT);
}

void Section::SetSectionActivePageIndex(std::int32_t index) {
    _sectionActivePageIndex = std::clamp(index, 0, _sectionPageCount);
}

// Entry 0 is page 2, so an id found in the third entry (k = 2) gives page 4. An id listed twice
// gives the lower page.
std::int32_t Section::GetPageNumberForID(const std::string& id) const {
    for (std::size_t k = 0; k < _pageLookUpForID.size(); ++k)
        if (std::find(_pageLookUpForID[k].begin(), _pageLookUpForID[k].end(), id) !=
            _pageLookUpForID[k].end())
            return static_cast<std::int32_t>(k) + 2;
    return 1;
}

bool Section::JumpPages(std::int32_t newPage) {
    if (newPage < 1 || newPage + _sectionActivePageIndex > _sectionPageCount) return false;
    // The index must move before ReloadPage, which reads it to choose what to show.
    SetSectionActivePageIndex(newPage);
    if (eng::RichLabel* label = LocalPageNumLabel.get()) {
        // The chapter page is not counted; the species page counts every species.
        const std::int32_t of =
            BookSectionType == PediaBookSection::Species ? _sectionPageCount : _sectionPageCount - 1;
        // With 6 pages, page 3 of a sets chapter reads "2/5".
        label->text = std::to_string(newPage - 1) + "/" + std::to_string(of);
    }
    ReloadPage();
    return true;
}

void Section::PreloadPageRelative(std::int32_t offset) {
    if (offset < 1 || offset + _sectionActivePageIndex > _sectionPageCount) return;
    SetSectionActivePageIndex(offset);
    PreloadPage();
}

void Section::ClearPage() {
    eng::UiRect* layout = VerticalLayout.get();
    if (layout == nullptr) return;
    for (const auto& child : layout->sceneObject().children()) child->destroy();
}

// Unlike ClearPage this keeps the objects, so EnableElements can bring them back. Content added
// later is not affected.
void Section::DisableElements() {
    if (eng::UiRect* layout = VerticalLayout.get())
        for (const auto& child : layout->sceneObject().children()) child->setActive(false);
}

void Section::EnableElements() {
    if (eng::UiRect* layout = VerticalLayout.get())
        for (const auto& child : layout->sceneObject().children()) child->setActive(true);
}

void Section::ReloadPage() {
    ClearPage();
    TryActivateChapterTitlePage();
}

void Section::PreloadPage() {
    TryActivateChapterTitlePage();
}

void Section::TryActivateChapterTitlePage() {
    ActivateChapterTitlePage(_sectionActivePageIndex == 1 && ShowsChapterPageOnFirstPage());
}

// Settles the index first, so that a subclass reading it afterwards gets a content page when the
// section has no title page holder.
void Section::ActivateChapterTitlePage() {
    SkipChapterPageIfDisabled();
    TryActivateChapterTitlePage();
}

// Without a holder, page 1 of a 5-page section becomes page 2; a section with a single page stays
// on 1.
void Section::SkipChapterPageIfDisabled() {
    if (HasChapterPage() || _sectionActivePageIndex != 1) return;
    SetSectionActivePageIndex(_sectionPageCount > 1 ? 2 : 1);
}

// Hiding returns early only once the page exists. A call with false before that still makes the
// page, leaves it inactive and disables the current content, so content meant to be seen must be
// enabled or built after this call.
void Section::ActivateChapterTitlePage(bool activate) {
    eng::SceneObject* holder = ChapterPageContainer.get();
    if (holder == nullptr) return;
    PageContainerChapter* chapter = _chapterPage.get();
    if (!activate && chapter != nullptr) {
        chapter->sceneObject().setActive(false);
        return;
    }
    MenuBookTemplateView* book = MenuBookView();
    // Without a book the pair is -1 and -1, the value the contents page also treats as "no
    // figure".
    const PageContainerChapter::CompletionTuple completion =
        book != nullptr ? book->GetCompletionStageForSection(BookSectionType)
                        : PageContainerChapter::CompletionTuple{-1, -1};
    if (chapter == nullptr) {
        if (_pageContainerChapterFactory == nullptr) return;
        chapter = &_pageContainerChapterFactory->Create(*this, completion);
        _chapterPage = chapter;
        PlaceInHolder(*chapter, *holder);
    } else {
        chapter->UpdateCompletionTuple(completion);
    }
    DisableElements();
    chapter->sceneObject().setActive(activate);
    BindChapterInfoButton(*chapter);
}

eng::SceneObject& Section::BuildChapterFrame(eng::SceneObject& object, Section& section, const char* titleKey,
                                             eng::Vector2 layoutAnchor, eng::Vector2 layoutSize) {
    object.addComponent<eng::UiRect>().setSizeDelta({1200.0f, 1600.0f});
    section.SectionTitleText = titleKey;
    section.PageNumLabel = eng::UiBuilder::makeRect(object, "PageNumber", {0.95f, 0.03f}, {100.0f, 60.0f})
                               .addComponent<eng::RichLabel>();
    section.LocalPageNumLabel =
        eng::UiBuilder::makeRect(object, "LocalPageNumber", {0.5f, 0.03f}, {100.0f, 60.0f})
            .addComponent<eng::RichLabel>();
    section.ChapterPageContainer = object.createChild("ChapterPage");
    // This is the section's own button; BindChapterInfoButton works on the one inside the chapter
    // page.
    section._infoButton = object.createChild("InfoButton").addComponent<eng::Button>();
    eng::SceneObject& layout = eng::UiBuilder::makeRect(object, "VerticalLayout", layoutAnchor, layoutSize);
    section.VerticalLayout = layout.getComponent<eng::UiRect>();
    return layout;
}

// The counter rises even when there is no layout to refresh. The content layout goes first, then
// the header and the footer.
void Section::RefreshVerticalLayout() {
    ++_layoutRebuildCount;
    if (eng::UiRect* layout = VerticalLayout.get()) layout->refreshLayout();
    for (const eng::Ref<eng::UiRect>& block : {_headerContainer, _footerContainer}) {
        eng::UiRect* rect = block.get();
        if (rect == nullptr) continue;
        // The first label inside is measured again as its text is laid out; the block follows it.
        if (eng::RichLabel* label = rect->sceneObject().getComponentInChildren<eng::RichLabel>(true))
            (void)label->preferredHeight();
        rect->refreshLayout();
    }
}

void Section::onStart() {
    if (_refreshLayoutOnStart && (_headerContainer || _footerContainer))
        startRoutine(RefreshLayoutNextFrame());
}

// Call this only for a newly made page that is not yet under the holder. The climb to the topmost
// parent brings along any wrapper objects of the template; on a page already placed it would climb
// past the holder and try to move the section's own root into it.
void Section::PlaceInHolder(PageContainerChapter& chapter, eng::SceneObject& holder) {
    eng::SceneObject* topmost = &chapter.sceneObject();
    while (topmost->parent() != nullptr) topmost = topmost->parent();
    topmost->setParent(&holder, false);
    topmost->transform().setLocalScale({1.0f, 1.0f, 1.0f});
    // Anchors at opposite corners with a zero size delta make a rect exactly as large as its
    // parent. Both objects need it, or a wrapper would fill the holder while the page inside kept
    // its template size.
    for (eng::SceneObject* object : {topmost, &chapter.sceneObject()})
        if (eng::UiRect* rect = object->getComponent<eng::UiRect>()) {
            rect->setAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
            rect->setSizeDelta({0.0f, 0.0f});
            rect->setAnchoredPosition({0.0f, 0.0f});
        }
}

void Section::BindChapterInfoButton(PageContainerChapter& chapter) {
    eng::Button* info = chapter.InfoButton.get();
    eng::SceneObject* backing = chapter.InfoBacking.get();
    const char* article = nullptr;
    // Sets, event sets and species share one article. A kind without a case here gets no article
    // bound, so a new kind with help needs its own case.
    switch (BookSectionType) {
        case PediaBookSection::Sets:
        case PediaBookSection::EventSets:
        case PediaBookSection::Species:
            article = "BUTTERFLIES";
            break;
        case PediaBookSection::Creatures:
            article = "CREATURES";
            break;
        case PediaBookSection::Decorations:
            article = "DECORATIONS";
            break;
        case PediaBookSection::Missions:
            article = "MISSIONS";
            break;
        default:
            break;
    }
    // Goals have no help article: their button and its backing go.
    const bool shown = BookSectionType != PediaBookSection::Goals;
    if (info != nullptr) info->sceneObject().setActive(shown);
    if (backing != nullptr) backing->setActive(shown);
    if (article != nullptr)
        if (MenuBookTemplateView* book = MenuBookView()) book->SetupInfoButtonZendeskArticle(info, article);
}

// Contents and species use page 1 for content, so a title page must not cover it.
bool Section::ShowsChapterPageOnFirstPage() const {
    return BookSectionType != PediaBookSection::Contents && BookSectionType != PediaBookSection::Species;
}
eng::Routine Section::RefreshLayoutNextFrame() {
    // Yields once before rebuilding, so the rebuild does not happen inside onStart itself.
    co_yield nullptr;
    RefreshVerticalLayout();
}

}  // namespace VerrinGamePlatform::UI
