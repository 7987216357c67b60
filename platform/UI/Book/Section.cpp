#include "platform/UI/Book/Section.h"

#include <algorithm>

#include "engine/Scene/SceneObject.h"
#include "engine/UI/RichLabel.h"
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

MenuBookTemplateView* Section::MenuBookView() const {
    return _menuBookView.get();
}

void Section::SetMenuBookView(MenuBookTemplateView* view) {
    _menuBookView = view;
}

void Section::SetSectionPageCount(std::int32_t count) {
    _sectionPageCount = std::clamp(count, 1, MAX_PAGE_COUNT);
}

void Section::SetSectionActivePageIndex(std::int32_t index) {
    _sectionActivePageIndex = std::clamp(index, 0, _sectionPageCount);
}

std::int32_t Section::GetPageNumberForID(const std::string& id) const {
    for (std::size_t k = 0; k < _pageLookUpForID.size(); ++k)
        if (std::find(_pageLookUpForID[k].begin(), _pageLookUpForID[k].end(), id) !=
            _pageLookUpForID[k].end())
            return static_cast<std::int32_t>(k) + 2;
    return 1;
}

bool Section::JumpPages(std::int32_t newPage) {
    (void)newPage;
    return false;
}

void Section::PreloadPageRelative(std::int32_t offset) {
    (void)offset;
}

void Section::ClearPage() {}
void Section::DisableElements() {}
void Section::EnableElements() {}
void Section::ReloadPage() {}
void Section::PreloadPage() {}
void Section::ActivateChapterTitlePage(bool activate) {
    (void)activate;
}
void Section::ActivateChapterTitlePage() {}
void Section::TryActivateChapterTitlePage() {}
void Section::SkipChapterPageIfDisabled() {}
void Section::RefreshVerticalLayout() {
    ++_layoutRebuildCount;
}
void Section::onStart() {}
bool Section::ShowsChapterPageOnFirstPage() const {
    return BookSectionType != PediaBookSection::Contents && BookSectionType != PediaBookSection::Species;
}
eng::Routine Section::RefreshLayoutNextFrame() {
    co_yield nullptr;
    RefreshVerticalLayout();
}

}  // namespace VerrinGamePlatform::UI
