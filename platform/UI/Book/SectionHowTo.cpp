/*
 * Shows the how-to chapter by switching between page containers that the template already holds.
 * Setup takes the page count from the detail entries and the deep-link ids from the containers.
 * ReloadPage then shows the container of the current page and writes that page's localised texts
 * into labels shared by the content pages.
 */
#include "platform/UI/Book/SectionHowTo.h"

#include "Groundwell/Localisation/ILocalisationProvider.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/RichLabel.h"

namespace VerrinGamePlatform::UI {

SectionHowTo& SectionHowTo::Factory::Create(MenuBookTemplateView& menuBookView) {
    return eng::Factory<SectionHowTo>::Create().Setup(menuBookView);
}

SectionHowTo& SectionHowTo::Setup(MenuBookTemplateView& menuBookView) {
    SetMenuBookView(&menuBookView);
    // One page per detail entry plus the chapter page: 4 entries give 5 pages, with entry 0 on
    // page 2.
    SetSectionPageCount(static_cast<std::int32_t>(_howToDetailLookup.size()) + 1);
    BookSectionType = PediaBookSection::HowToPlay;
    _pageLookUpForID.clear();
    for (const eng::Ref<PageContainerHowTo>& container : HowToPageContainers) {
        const PageContainerHowTo* page = container.get();
        // A missing container still gets an empty id list, so the containers after it keep their
        // page positions.
        _pageLookUpForID.push_back(page != nullptr ? std::vector<std::string>{page->PageID}
                                                   : std::vector<std::string>{});
    }
    return *this;
}

std::string SectionHowTo::Localised(const std::string& key) const {
    // Without a provider the key itself is shown.
    return _localisationManager != nullptr ? _localisationManager->GetString(key) : key;
}

void SectionHowTo::ReloadPage() {
    const std::int32_t index = SectionActivePageIndex() - 2;
    const auto count = static_cast<std::int32_t>(HowToPageContainers.size());
    PageContainerHowTo* shown =
        index >= 0 && index < count ? HowToPageContainers[static_cast<std::size_t>(index)].get() : nullptr;
    if (shown != nullptr) shown->Init(_localisationManager);
    ActivateChapterTitlePage();
    if (SectionActivePageIndex() == 1) return;
    EnableElements();
    // The container shown last is not remembered, so each content page's container is hidden
    // before one is shown. With 4 entries the loop runs over i = 0 to 3, or fewer when there are
    // fewer containers.
    for (std::int32_t i = 0; i <= SectionPageCount() - 2 && i < count; ++i)
        if (PageContainerHowTo* page = HowToPageContainers[static_cast<std::size_t>(i)].get())
            page->sceneObject().setActive(false);
    // The page may have moved past the chapter page it could not show.
    const std::int32_t now = SectionActivePageIndex() - 2;
    if (now >= 0 && now < count)
        if (PageContainerHowTo* page = HowToPageContainers[static_cast<std::size_t>(now)].get())
            page->sceneObject().setActive(true);
    if (now < 0 || now >= static_cast<std::int32_t>(_howToDetailLookup.size())) return;
    const HowToDetails& details = _howToDetailLookup[static_cast<std::size_t>(now)];
    if (eng::RichLabel* label = TitleLabel.get()) label->text = Localised(details.Title);
    if (eng::RichLabel* label = DescriptionLabel.get()) label->text = Localised(details.Desc);
    if (eng::RichLabel* label = TipDescriptionLabel.get()) label->text = Localised(details.Tip);
}

}  // namespace VerrinGamePlatform::UI
