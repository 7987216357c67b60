/*
 * Splits the decoration groups into pages of three and shows them in three containers that are
 * made once and then refilled. GeneratePageLookup fills _decoList and the id lookup in the same
 * walk, so both keep the same order and ReloadPage can find a group by arithmetic alone. Init has
 * to run before Setup, because the lookup is built from the manager and settings it stores.
 */
#include "platform/UI/Book/SectionDecorations.h"

#include "engine/Scene/SceneObject.h"
#include "engine/UI/Button.h"
#include "engine/UI/UiBuilder.h"
#include "engine/UI/UiRect.h"
#include "platform/Configuration/VGPGameConfiguration.h"
#include "platform/Constants/VerrinConstants.h"
#include "platform/Data/DecorationItem.h"
#include "platform/Managers/DecorationManager.h"
#include "platform/UI/Book/BookParts.h"

namespace VerrinGamePlatform::UI {

SectionDecorations& SectionDecorations::Factory::Create(
    MenuBookTemplateView& menuBookView, DecrementAttentionBadgeAction decrementAttentionBadge) {
    return Create().Setup(menuBookView, std::move(decrementAttentionBadge));
}

void SectionDecorations::BuildTemplate(eng::SceneObject& object) {
    BuildChapterFrame(object, object.addComponent<SectionDecorations>(), "GLISSOMPEDIA_TITLE_DECORATIONS",
                      {0.5f, 0.5f}, {1000.0f, 1400.0f});
}

void SectionDecorations::Init(VGPGameConfiguration* gameConfig,
                              PageContainerChapter::Factory* pageContainerChapterFactory,
                              ILocalisationProvider* localisation, Data::Reference* reference,
                              PageContainerDecoration::Factory* containerFactory,
                              Managers::DecorationManager* decorationManager) {
    Section::Init(gameConfig, pageContainerChapterFactory, localisation, reference);
    _containerFactory = containerFactory;
    _decorationManager = decorationManager;
    _containerCountPerPage = CONTAINERS_PER_PAGE;
}

SectionDecorations& SectionDecorations::Setup(MenuBookTemplateView& menuBookView,
                                              DecrementAttentionBadgeAction decrementAttentionBadge) {
    GeneratePageLookup();
    SetMenuBookView(&menuBookView);
    BookSectionType = PediaBookSection::Decorations;
    menuBookView.SetupInfoButtonZendeskArticle(_infoButton.get(), INFO_ARTICLE);
    _decrementAttentionBadge = std::move(decrementAttentionBadge);
    return *this;
}

void SectionDecorations::GeneratePageLookup() {
    // The chapter page and one content page exist even without any group. Seven groups give 4
    // pages, holding 3, 3 and 1.
    std::int32_t pages = 2;
    _pageLookUpForID.assign(1, {});
    _decoList.clear();
    if (_decorationManager != nullptr) {
        const bool hidePreorders = GameConfig != nullptr && GameConfig->Pedia() != nullptr &&
                                   GameConfig->Pedia()->HideUnownedPreorderDecorations();
        // This game's table has no pre-order type: then no group is one.
        const int* preorder = Constants::VerrinConstants::decorationTypes().find("DECOR_PREORDER");
        int onPage = 0;
        for (const auto& [groupID, records] : _decorationManager->GetDecorationsGroupByIDPrefix()) {
            if (records.empty() || records.front() == nullptr) continue;
            // The group's first record answers for all of it: only its type and its ownership are
            // checked.
            if (hidePreorders && preorder != nullptr && records.front()->decorType == *preorder &&
                !_decorationManager->GetIsDecorOwned(records.front()->id))
                continue;
            // A page is opened only when a further group needs it, so exactly three groups leave
            // no empty page behind them.
            if (onPage == CONTAINERS_PER_PAGE) {
                ++pages;
                _pageLookUpForID.emplace_back();
                onPage = 0;
            }
            _pageLookUpForID.back().push_back(groupID);
            // The section keeps its own copy of the group's list, shared with the container that
            // shows it.
            _decoList.push_back(std::make_shared<const DecorList>(records));
            ++onPage;
        }
    }
    SetSectionPageCount(pages);
}

// A slot outside 0 to 2 gives nullptr instead of reading past the array.
PageContainerDecoration* SectionDecorations::Container(int slot) const {
    return slot >= 0 && slot < CONTAINERS_PER_PAGE
               ? _pageContainerDecorations[static_cast<std::size_t>(slot)].get()
               : nullptr;
}

void SectionDecorations::ReloadPage() {
    ActivateChapterTitlePage();
    if (SectionActivePageIndex() == 1) return;
    MenuBookTemplateView* book = MenuBookView();
    for (int k = 0; k < CONTAINERS_PER_PAGE; ++k) {
        // Page 3, slot 1 gives 3 * (3 - 2) + 1 = 4, the fifth group.
        const std::size_t group =
            static_cast<std::size_t>(CONTAINERS_PER_PAGE * (SectionActivePageIndex() - 2) + k);
        // Slots past the last group get a null list and are still set up, or a reused container
        // would keep showing the previous page's group.
        std::shared_ptr<const DecorList> list = group < _decoList.size() ? _decoList[group] : nullptr;
        eng::Ref<PageContainerDecoration>& slot = _pageContainerDecorations[static_cast<std::size_t>(k)];
        if (PageContainerDecoration* container = slot.get()) {
            container->Setup(book, std::move(list));
            container->ManualStart();
            continue;
        }
        if (_containerFactory == nullptr) continue;
        // The badge callback is handed over only here; refilling an existing container does not
        // pass it again.
        PageContainerDecoration& made =
            _containerFactory->Create(book, std::move(list), _decrementAttentionBadge);
        // The component may sit below the top of its own template, so the climb finds the object
        // to move as a whole. It must come before setParent, after which it would run on into the
        // book's objects.
        eng::SceneObject* root = &made.sceneObject();
        while (root->parent() != nullptr) root = root->parent();
        made.SetRootObject(root);
        if (eng::UiRect* layout = VerticalLayout.get()) root->setParent(&layout->sceneObject(), false);
        // Hiding the first slot's divider once is enough, because that container is reused for
        // every page.
        if (k == 0 && (Constants::VerrinConstants::GAME_TYPE == Enumerations::QuorrelGame::Glissom ||
                       Constants::VerrinConstants::GAME_TYPE == Enumerations::QuorrelGame::Nocterra))
            BookParts::Show(made.Divider, false);
        slot = made;
        made.ManualStart();
    }
}

}  // namespace VerrinGamePlatform::UI
