#pragma once
// The base of every chapter of the collection book: one object, made once per book by its kind's
// factory, owning its chapter's pages. Pages count from 1 within the section: page 1 is the chapter
// title page (when the section has a holder for it), content pages follow from 2. The book shows a page
// with JumpPages, prepares one ahead with PreloadPageRelative and finds the page of an id with
// GetPageNumberForID; a subclass fills _pageLookUpForID in its setup and overrides ReloadPage (and, for
// the costly set pages, PreloadPage). Page counts stay within 1 to 99999999 and the active page within 0
// to the page count. The scene references are optional; what needs a missing one is skipped. Main
// thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Injection/Deps.h"
#include "engine/Injection/Optional.h"
#include "engine/Maths/Vector2.h"
#include "engine/Objects/Ref.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Routine.h"
#include "platform/Enumerations/PediaBookSection.h"
#include "platform/UI/Book/PageContainerChapter.h"

namespace eng {
class Button;
class RichLabel;
class SceneObject;
class Sprite;
class UiRect;
}  // namespace eng
namespace Quorrel::Groundwell::Localisation {
class ILocalisationProvider;
}
namespace VerrinGamePlatform::Configuration {
class VGPGameConfiguration;
}
namespace VerrinGamePlatform::Data {
class Reference;
}

namespace VerrinGamePlatform::UI {

class MenuBookTemplateView;

class Section : public eng::Component {
public:
    using PediaBookSection = Enumerations::PediaBookSection;
    using ILocalisationProvider = Quorrel::Groundwell::Localisation::ILocalisationProvider;
    using VGPGameConfiguration = Configuration::VGPGameConfiguration;

    static constexpr std::int32_t MAX_PAGE_COUNT = 99999999;

    // ---- The template's parts (each optional but PageNumLabel) ----
    // The book page number in the page's corner, written by the book.
    eng::Ref<eng::RichLabel> PageNumLabel;
    // The page within the section ("{0}/{1}", the chapter page not counted).
    eng::Ref<eng::RichLabel> LocalPageNumLabel;
    // The parent of the page's content objects.
    eng::Ref<eng::UiRect> VerticalLayout;
    // Where the chapter title page goes; without it the section has no chapter page.
    eng::Ref<eng::SceneObject> ChapterPageContainer;
    eng::Ref<eng::UiRect> _headerContainer, _footerContainer;
    eng::Ref<eng::Button> _infoButton;

    // The chapter's number, set by the book.
    std::int32_t SectionCount = 0;
    // Localisation keys of the chapter's title and description.
    std::string SectionTitleText, SectionDescText;
    std::shared_ptr<eng::Sprite> BackingPage, DecorTop, DecorSide;
    // The topmost object of the section's hierarchy, set by the book.
    eng::Ref<eng::SceneObject> _root;
    std::int32_t _containerCountPerPage = 0;
    PediaBookSection BookSectionType = PediaBookSection::Contents;
    // Entry k lists the ids shown on page k + 2.
    std::vector<std::vector<std::string>> _pageLookUpForID;

    using Inject =
        eng::Deps<eng::Optional<VGPGameConfiguration>, eng::Optional<PageContainerChapter::Factory>,
                  eng::Optional<ILocalisationProvider>, eng::Optional<Data::Reference>>;
    void Init(VGPGameConfiguration* gameConfig, PageContainerChapter::Factory* pageContainerChapterFactory,
              ILocalisationProvider* localisation, Data::Reference* reference);

    // The book that owns the section; a subclass's setup stores it.
    MenuBookTemplateView* MenuBookView() const;
    void SetMenuBookView(MenuBookTemplateView* view);

    bool HasChapterPage() const;
    std::int32_t SectionPageCount() const { return _sectionPageCount; }
    void SetSectionPageCount(std::int32_t count);
    std::int32_t SectionActivePageIndex() const { return _sectionActivePageIndex; }
    void SetSectionActivePageIndex(std::int32_t index);
    // The count shown on the section's tab by the section itself; the book reads the collection rules'.
    virtual std::int32_t GetSectionAttentionBadgeCount() const { return 0; }

    // The first page whose lookup entry lists the id; 1 (the chapter page) when none does.
    std::int32_t GetPageNumberForID(const std::string& id) const;
    // Shows a page; false, changing nothing, for a page below 1 or past the page count.
    bool JumpPages(std::int32_t newPage);
    // Prepares a page without showing it (nothing for one out of range).
    void PreloadPageRelative(std::int32_t offset);

    virtual void ClearPage();
    virtual void DisableElements();
    virtual void EnableElements();
    virtual void ReloadPage();
    virtual void PreloadPage();

    void ActivateChapterTitlePage(bool activate);
    // Used by the subclasses at the start of their ReloadPage.
    void ActivateChapterTitlePage();
    void TryActivateChapterTitlePage();
    void SkipChapterPageIfDisabled();
    // The chapter page, once made (nullptr before).
    PageContainerChapter* ChapterPage() const { return _chapterPage.get(); }

    // The parts every chapter's template starts with: a 1200 by 1600 page titled by the key, its page
    // number labels, the chapter page's holder, the help button and the content's layout; returns the
    // layout's object.
    static eng::SceneObject& BuildChapterFrame(eng::SceneObject& object, Section& section, const char* titleKey,
                                               eng::Vector2 layoutAnchor, eng::Vector2 layoutSize);

    // Rebuilds the page's layouts at once.
    void RefreshVerticalLayout();
    // How many times the layouts were rebuilt (layouts are data here: nothing else shows a rebuild).
    int LayoutRebuildCount() const { return _layoutRebuildCount; }

protected:
    void onStart() override;
    // Whether page 1 of this kind shows a chapter page at all.
    bool ShowsChapterPageOnFirstPage() const;

    VGPGameConfiguration* GameConfig = nullptr;
    PageContainerChapter::Factory* _pageContainerChapterFactory = nullptr;
    ILocalisationProvider* _localisationManager = nullptr;
    Data::Reference* _reference = nullptr;
    // Without a header or footer the first showing waits for nothing.
    bool _refreshLayoutOnStart = true;

private:
    eng::Routine RefreshLayoutNextFrame();
    // Stretches the chapter page over its holder.
    static void PlaceInHolder(PageContainerChapter& chapter, eng::SceneObject& holder);
    // Shows the chapter page's help button (not for goals) bound to the kind's article.
    void BindChapterInfoButton(PageContainerChapter& chapter);

    eng::Ref<MenuBookTemplateView> _menuBookView;
    eng::Ref<PageContainerChapter> _chapterPage;
    std::int32_t _sectionPageCount = 1;
    std::int32_t _sectionActivePageIndex = 0;
    int _layoutRebuildCount = 0;
};

}  // namespace VerrinGamePlatform::UI
