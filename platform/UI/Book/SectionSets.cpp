/*
 * Builds the chapter of species sets: it filters and sorts the sets and species of the reference
 * data, hands them to the layout, which divides them into pages, and fills a reused list of set
 * containers for the page shown. Setup ends by building the layout, and showing or preloading a
 * page reads from it, so Init and Setup have to come first. Space left under the sets can take a
 * sketch from an atlas that is loaded once and shared by the sections. Subclasses can change the
 * chapter through virtual-style hooks for banners, a forced first set and extra rows.
 */
#include "platform/UI/Book/SectionSets.h"

#include <algorithm>
#include <utility>

#include "Groundwell/Localisation/ILocalisationProvider.h"
#include "engine/Logging/Log.h"
#include "engine/Runtime/Engine.h"
#include "engine/Runtime/StateSlots.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Sprites/Sprite.h"
#include "engine/Sprites/SpriteAtlas.h"
#include "engine/Tasks/Awaiters.h"
#include "engine/Text/ArgumentException.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/RichLabel.h"
#include "engine/UI/UiRect.h"
#include "extensions/Awaiting/TaskExtensions.h"
#include "platform/Data/Reference.h"
#include "platform/Data/SetDetailsItem.h"
#include "platform/Data/SpeciesItem.h"
#include "platform/Enumerations/RarityOperations.h"
#include "platform/Managers/CollectionManager.h"
#include "platform/Sprites/AssetLoader.h"

namespace VerrinGamePlatform::UI {

namespace {

// The sketch pictures every sets section shares, loaded once for the process.
struct SketchAtlasSlot {
    std::vector<std::shared_ptr<eng::Sprite>> sketches;
    // Set once the sketches are sorted and stored; from then on InitialiseSketches returns at
    // once.
    bool loaded = false;
    // True while one section loads the atlas; others wait for it and start no second load.
    bool loading = false;
    // Counts the loads started, including those that fail, so it can go above 1 after a retry.
    int loads = 0;
};
SketchAtlasSlot& SketchState() {
    return eng::engine().state().get<SketchAtlasSlot>();
}

// A load given up (cancelled or failed) lets the next placement try again.
struct LoadingFlag {
    ~LoadingFlag() {
        // Runs on each way out of the loading coroutine, a cancelled wait included. Without it a
        // failed load would leave loading set, and later sections would wait for a load that is no
        // longer running.
        SketchAtlasSlot& state = SketchState();
        if (!state.loaded) state.loading = false;
    }
};

}  // namespace

SectionSets& SectionSets::Factory::Create(MenuBookTemplateView& menuBookView,
                                          OpenSpeciesSectionAction openSpeciesSection,
                                          DecrementAttentionBadgeAction decrementAttentionBadge) {
    SectionSets& section = Create();
    section.Setup(menuBookView, std::move(openSpeciesSection), std::move(decrementAttentionBadge));
    return section;
}

void SectionSets::BuildTemplate(eng::SceneObject& object) {
    BuildParts(object, object.addComponent<SectionSets>());
}

// Takes the section as a parameter and does not add it, so the same parts can be built for a
// section of a derived type.
void SectionSets::BuildParts(eng::SceneObject& object, SectionSets& section) {
    eng::SceneObject& page = object.createChild("VerticalLayout");
    section.VerticalLayout = page.addComponent<eng::UiRect>();
    section.VerticalLayout->setSizeDelta({600.0f, 1000.0f});
    eng::SceneObject& number = object.createChild("PageNumber");
    section.PageNumLabel = number.addComponent<eng::RichLabel>();
    eng::SceneObject& local = object.createChild("LocalPageNumber");
    section.LocalPageNumLabel = local.addComponent<eng::RichLabel>();
    section.ChapterPageContainer = object.createChild("ChapterPage");
    eng::SceneObject& sketch = object.createChild("SketchBox");
    section.sketchBox = sketch.addComponent<eng::UiRect>();
    section.sketchImage = sketch.addComponent<eng::Image>();
    // Stays hidden until FillSpaceWithSketch has picked a sketch that fits.
    sketch.setActive(false);
    eng::SceneObject& swipe = object.createChild("SwipeReminder");
    section._swipeReminderText = swipe.addComponent<eng::RichLabel>();
    eng::SceneObject& info = object.createChild("InfoButton");
    section._infoButton = info.addComponent<eng::Button>();
    section.LayoutSettings()._fillEmptySpaceWithSketches = true;
    section.LayoutSettings()._adjustHorizontalSpacing = true;
    section.LayoutSettings()._centerWholeRow = true;
    section.LayoutSettings()._verticalRowSpacing = 10.0f;
    section.LayoutSettings()._minHorizontalSpeciesSpacing = 10.0f;
    section.SectionTitleText = "CORE_ENTITIES";
}

void SectionSets::Init(VGPGameConfiguration* gameConfig,
                       PageContainerChapter::Factory* pageContainerChapterFactory,
                       ILocalisationProvider* localisation, Data::Reference* reference,
                       PageContainerSet::Factory* pageContainerSetFactory,
                       Managers::CollectionManager* collectionManager, Sprites::AssetLoader* assetLoader,
                       Managers::PlayerInventory* playerInventory) {
    Section::Init(gameConfig, pageContainerChapterFactory, localisation, reference);
    _pageContainerSetFactory = pageContainerSetFactory;
    _collectionManager = collectionManager;
    _assetLoader = assetLoader;
    _playerInventory = playerInventory;
}

void SectionSets::Setup(MenuBookTemplateView& menuBookView, OpenSpeciesSectionAction openSpeciesSection,
                        DecrementAttentionBadgeAction decrementAttentionBadge) {
    SetMenuBookView(&menuBookView);
    menuBookView.SetupInfoButtonZendeskArticle(_infoButton.get(), INFO_ARTICLE);
    _openSpeciesSection = std::move(openSpeciesSection);
    BookSectionType = _sectionType;
    _decrementAttentionBadge = std::move(decrementAttentionBadge);
    if (eng::RichLabel* hint = _swipeReminderText.get()) {
        const std::string swipe =
            _localisationManager != nullptr ? _localisationManager->GetString("SWIPE") : "SWIPE";
        hint->text =
            "<voffset=0.07em>←</voffset>   <size=36>" + swipe + "</size>   <voffset=0.07em>→</voffset>";
    }
    // Comes last, because it starts the layout and its hooks, which may use the fields set above.
    RefreshSetLayouts();
}

// Copies the current size of the page area into the layout. Without the area the last size is
// kept. It is called before the pages are divided and again when one opens, as the area can change
// its size between the two.
void SectionSets::ReadPageSize() {
    if (eng::UiRect* page = VerticalLayout.get()) {
        _layout.LayoutWidth = page->sizeDelta().x;
        _layout.PageHeight = page->sizeDelta().y;
    }
    _layout.VerticalLayoutSpacing = VerticalLayoutSpacing;
}

void SectionSets::RefreshSetLayouts() {
    ReadPageSize();
    if (_assetLoader != nullptr) {
        Sprites::AssetLoader* loader = _assetLoader;
        // The lambda keeps a plain pointer, so the loader has to outlive the layout's use of it.
        _layout.pictureSize = [loader](const Data::SpeciesItem& species) {
            return loader->GetSpriteSizeForSpeciesID(species.id);
        };
    } else {
        _layout.pictureSize = nullptr;
    }
    _layout.extraRow = [this](const Data::SetDetailsItem& set, float width) {
        return GetExtraRow(set, width);
    };
    // The sets have to be in the layout before GeneratePageLookup divides them into pages; the
    // page count and the id lookup below depend on that result.
    CacheSpeciesData();
    SetPtr forced;
    // A hook that returns false may still have written to its argument, so the set is cleared
    // again.
    if (!TryGetForcedFirstSet(forced)) forced.reset();
    const float banner = GetFirstPageBannerHeight(_layout.SetSpacing());
    const int lastPage = _layout.GeneratePageLookup(
        forced, banner, [this](const Data::SetDetailsItem& set) { return ShouldDisplay(set); });
    SetSectionPageCount(lastPage);
    // Picking sketches needs the shared atlas, which may still have to load, so this runs as a
    // task and the page count does not wait for it.
    if (_layout.settings._fillEmptySpaceWithSketches)
        Quorrel::Awaiting::Forget(startTask(GenerateAllSketches()));
    _pageLookUpForID = _layout.BuildPageIDLookup();
}

std::vector<std::pair<SetsLayout::SetPtr, SetsLayout::SpeciesList>> SectionSets::ShownSets(
    std::vector<SetPtr> sets) {
    std::vector<std::pair<SetPtr, SpeciesList>> shown;
    if (_reference == nullptr) return shown;
    for (SetPtr& set : sets) {
        // Also drops null sets, which the sort in CacheSpeciesData lets through.
        if (!set || set->canAccess != 1) continue;
        auto* listed = _reference->GetSpeciesInSet(set->setID);
        if (listed == nullptr || listed->empty()) {
            eng::logWarning("[SectionSets] Set " + set->setID +
                            " has no species: it is left out of the book");
            continue;
        }
        SpeciesList species;
        for (const auto& one : *listed) {
            if (!one || !one->canAccess) continue;
            try {
                // Called just to see whether it throws; the parsed value is not used. One
                // unreadable rarity costs one species and not the whole chapter.
                Enumerations::RarityOperations::Parse(one->rarity);
            } catch (const eng::ArgumentException&) {
                eng::logWarning("[SectionSets] Species " + one->id + " has the rarity '" + one->rarity +
                                "', which does not read: it is left out of the book");
                continue;
            }
            species.push_back(one);
        }
        // Species with the same displayOrder can come out in either order, because std::sort is
        // not stable.
        std::sort(species.begin(), species.end(),
                  [](const auto& a, const auto& b) { return a->displayOrder < b->displayOrder; });
        shown.emplace_back(std::move(set), std::move(species));
    }
    return shown;
}

// Hands the layout a fresh, sorted list of sets. Without reference data the list is empty, which
// clears what the layout held before.
void SectionSets::CacheSpeciesData() {
    std::vector<SetPtr> sets;
    if (_reference != nullptr) {
        sets = _hideEventSets ? _reference->GetNonEventSets() : _reference->GetAllSets();
        // Species whose set the table lacks are shown nowhere: say so once a rebuild.
        for (const auto& species : _reference->SpeciesData)
            if (species && species->canAccess && _reference->GetSetDetails(species->region) == nullptr)
                eng::logWarning("[SectionSets] Species " + species->id + " names the set '" +
                                species->region + "', which the sets table lacks: it is shown in no set");
    }
    std::sort(sets.begin(), sets.end(), [](const SetPtr& a, const SetPtr& b) {
        // A null set counts as order 0, so the comparison never reads through a null pointer;
        // ShownSets removes it afterwards.
        return (a ? a->displayOrder : 0) < (b ? b->displayOrder : 0);
    });
    _layout.Rebuild(ShownSets(std::move(sets)));
}

// Default of a hook that the layout asks when it divides the pages: every set is shown.
bool SectionSets::ShouldDisplay(const Data::SetDetailsItem& /*set*/) {
    return true;
}
// Default of a hook: no height is kept free for a banner on the first page.
float SectionSets::GetFirstPageBannerHeight(float /*setSpacing*/) {
    return 0.0f;
}
// Default of a hook: no set is forced to the front, and the result is cleared so that no old set
// is left in it.
bool SectionSets::TryGetForcedFirstSet(SetPtr& outSet) {
    outSet.reset();
    return false;
}
void SectionSets::SetFirstPageBannerActive(bool /*isFirstPage*/) {}
std::optional<SetsLayout::Row> SectionSets::GetExtraRow(const Data::SetDetailsItem& /*set*/,
                                                        float /*layoutWidth*/) {
    // No value means that the set gets no extra row.
    return std::nullopt;
}

// Makes a container for one set, or returns null when there is no factory. An index and a total of
// -1 tell the container that it got no page information for the set.
PageContainerSet* SectionSets::CreateSetContainer(const SetPtr& set, const RowLayout& rowLayout,
                                                  float setHeightOnPage,
                                                  const PageLayoutInfo* pageLayoutInfo) {
    if (_pageContainerSetFactory == nullptr) return nullptr;
    return &_pageContainerSetFactory->Create(
        MenuBookView(), this, set, rowLayout, setHeightOnPage,
        pageLayoutInfo ? pageLayoutInfo->PageIndexWithinSet : -1,
        pageLayoutInfo ? pageLayoutInfo->TotalPagesInSet : -1, _openSpeciesSection,
        ClaimCallback(&SectionSets::ClaimCompleteReward), ClaimCallback(&SectionSets::ClaimMaxReward),
        ClaimCallback(&SectionSets::ClaimSpecialReward));
}

// Attaches a new container and appends it, so its index in the list has to be equal to its
// position on the page. The topmost parent is what moves into the layout, and the upper divider is
// off for position 0, which has no set above it.
void SectionSets::PlaceContainer(PageContainerSet& container, int position) {
    container.SetRootObject(&container.sceneObject());
    eng::SceneObject* top = &container.sceneObject();
    while (top->parent() != nullptr) top = top->parent();
    if (eng::UiRect* page = VerticalLayout.get()) top->setParent(&page->sceneObject(), false);
    _pageContainerSets.emplace_back(container);
    if (eng::SceneObject* divider = container.dividerT.get()) divider->setActive(position > 0);
}

void SectionSets::ReloadPage() {
    ActivateChapterTitlePage();
    // The page number is read again after the chapter page call, since that call may move the
    // section on when it has no chapter page to show.
    if (SectionActivePageIndex() != 1) OpenPage(SectionActivePageIndex());
}

void SectionSets::OpenPage(int pageNum) {
    // The first page with sets is page 1 when HasChapterPage is true here, else page 2. The hook
    // runs before the lookup check, so it is told about pages without sets too.
    SetFirstPageBannerActive(pageNum == (HasChapterPage() ? 1 : 2));
    if (!_layout.PageLookup().contains(pageNum)) return;
    ReadPageSize();
    const std::vector<SetsLayout::PageEntry> entries = _layout.EntriesForPage(pageNum);
    PageContainerSet* last = nullptr;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const SetsLayout::PageEntry& entry = entries[i];
        const PageLayoutInfo* info = entry.Info ? &*entry.Info : nullptr;
        // Container i serves entry i on every page. It can be null for two reasons: the list is
        // still shorter than the page, or the container that stood there has been destroyed.
        PageContainerSet* container = i < _pageContainerSets.size() ? _pageContainerSets[i].get() : nullptr;
        if (container == nullptr) {
            container = CreateSetContainer(entry.Set, entry.Rows, entry.Height, info);
            if (container == nullptr) continue;
            if (i < _pageContainerSets.size()) {
                // Replaces a destroyed container in its own slot; appending it would break the
                // match between index and position.
                _pageContainerSets[i] = eng::Ref<PageContainerSet>(*container);
                if (eng::UiRect* page = VerticalLayout.get())
                    container->sceneObject().setParent(&page->sceneObject(), false);
            } else {
                PlaceContainer(*container, static_cast<int>(i));
            }
        } else {
            container->Setup(MenuBookView(), this, entry.Set, entry.Rows, entry.Height, _openSpeciesSection,
                             ClaimCallback(&SectionSets::ClaimCompleteReward),
                             ClaimCallback(&SectionSets::ClaimMaxReward),
                             ClaimCallback(&SectionSets::ClaimSpecialReward),
                             info ? info->PageIndexWithinSet : -1, info ? info->TotalPagesInSet : -1);
        }
        // Spacing and height are set before ManualStart, so they are in place when the container
        // starts.
        container->VerticalSpacing = _layout.settings._verticalRowSpacing;
        container->AvailableVerticalSpace = entry.Height;
        // A set alone on its page may spread over the whole page below its header: with a page
        // height of 1000 and a header of 100 it gets 900, whatever height the layout gave it.
        if (i == 0 && entries.size() == 1 && _layout.settings._spreadOutSpeciesVertically)
            container->AvailableVerticalSpace = _layout.PageHeight - _layout.settings._headerHeight;
        container->ManualStart();
        // Turned off on each opening; FillSpaceWithSketch turns it on again for the last set when
        // a sketch is placed below it.
        if (eng::SceneObject* divider = container->dividerB.get()) divider->setActive(false);
        last = container;
    }
    if (_layout.settings._fillEmptySpaceWithSketches) {
        // Held by Ref because the task may have to wait for the atlas, and the container can be
        // gone by then.
        eng::Ref<PageContainerSet> lastRef =
            last != nullptr ? eng::Ref<PageContainerSet>(*last) : eng::Ref<PageContainerSet>();
        Quorrel::Awaiting::Forget(startTask(FillSpaceWithSketch(pageNum, lastRef)));
    }
    // Containers left over from a fuller page are hidden and kept: with 3 made and 2 entries here,
    // the one at index 2 is hidden.
    for (std::size_t i = entries.size(); i < _pageContainerSets.size(); ++i)
        if (PageContainerSet* extra = _pageContainerSets[i].get()) extra->SetRootInactive();
}

// Prepares the containers of the current page ahead of its showing: it pairs entries and
// containers as OpenPage does, but calls Preload in place of ManualStart and places no sketch.
void SectionSets::PreloadPage() {
    TryActivateChapterTitlePage();
    const int pageNum = SectionActivePageIndex();
    if (pageNum == 1 || !_layout.PageLookup().contains(pageNum)) return;
    const std::vector<SetsLayout::PageEntry> entries = _layout.EntriesForPage(pageNum);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const SetsLayout::PageEntry& entry = entries[i];
        PageContainerSet* container = i < _pageContainerSets.size() ? _pageContainerSets[i].get() : nullptr;
        if (container == nullptr) {
            container = CreateSetContainer(entry.Set, entry.Rows, entry.Height, nullptr);
            if (container == nullptr) continue;
            PlaceContainer(*container, static_cast<int>(i));
        } else {
            // A container that is reused here gets no claim actions and no page information;
            // OpenPage runs Setup again with the real ones when the page is shown.
            container->Setup(MenuBookView(), this, entry.Set, entry.Rows, entry.Height, _openSpeciesSection,
                             {}, {}, {}, -1, -1);
        }
        container->Preload();
    }
    for (std::size_t i = entries.size(); i < _pageContainerSets.size(); ++i)
        if (PageContainerSet* extra = _pageContainerSets[i].get()) extra->SetRootInactive();
}

// ---- Claims ----

void SectionSets::ClaimCompleteReward(const std::string& setID) {
    // Asked first so that a second press pays nothing. The badge is lowered only if the manager
    // reports that the claim went through, so two presses lower it once.
    if (_collectionManager == nullptr || _collectionManager->IsSetCompleteRewardClaimed(setID)) return;
    if (_collectionManager->ClaimSetCompleteReward(setID)) UpdateAttentionAfterClaim(setID);
}

void SectionSets::ClaimMaxReward(const std::string& setID) {
    if (_collectionManager == nullptr || _collectionManager->IsSetMaxRewardClaimed(setID)) return;
    if (_collectionManager->ClaimSetMaxReward(setID)) UpdateAttentionAfterClaim(setID);
}

void SectionSets::ClaimSpecialReward(const std::string& setID) {
    if (_collectionManager == nullptr || _collectionManager->IsSetSpecialRewardClaimed(setID)) return;
    if (_collectionManager->ClaimSetSpecialReward(setID)) UpdateAttentionAfterClaim(setID);
}

PageContainerSet::ClaimAction SectionSets::ClaimCallback(void (SectionSets::*claim)(const std::string&)) {
    // Binds one of the claim methods to a Ref, so a container that outlives the section calls
    // nothing.
    return [self = eng::Ref<SectionSets>(*this), claim](const std::string& id) {
        if (SectionSets* section = self.get()) (section->*claim)(id);
    };
}

void SectionSets::UpdateAttentionAfterClaim(const std::string& setID) {
    // Used without a null check: the claim methods, which are the callers, have already tested the
    // manager. The count for the set is refreshed first and the tab's badge lowered after it.
    _collectionManager->RefreshAttentionBadgeCountForSetsID(setID);
    if (_decrementAttentionBadge) _decrementAttentionBadge(_sectionType);
}

// ---- Sketches ----

const std::vector<std::shared_ptr<eng::Sprite>>& SectionSets::Sketches() {
    return SketchState().sketches;
}
int SectionSets::SketchAtlasLoads() {
    return SketchState().loads;
}

// Keeps the order of Sketches, because the index that TryGetSketch picks from these sizes is used
// to look up the sketch itself.
std::vector<eng::Vector2> SectionSets::SketchSizes() const {
    std::vector<eng::Vector2> sizes;
    for (const auto& sketch : Sketches()) {
        const eng::Rect bounds = sketch->bounds();
        sizes.push_back({bounds.width, bounds.height});
    }
    return sizes;
}

// Makes sure that the shared sketches are loaded, or that a load has been tried. Callers have to
// cope with an empty list afterwards: the loader may be missing or the load may fail.
eng::Task<> SectionSets::InitialiseSketches() {
    SketchAtlasSlot& state = SketchState();
    if (state.loaded) co_return;
    if (state.loading) {
        // Ends when the other load has succeeded or been given up. The waiting section does not
        // load the atlas itself in the second case; a later call can.
        co_await eng::waitUntil([] { return !SketchState().loading || SketchState().loaded; },
                                destroyToken());
        co_return;
    }
    if (_assetLoader == nullptr) co_return;
    state.loading = true;
    // Made after the early returns on purpose: in a section that merely waits, its destructor
    // would clear the flag of a load still running elsewhere.
    LoadingFlag flag;
    ++state.loads;
    std::shared_ptr<eng::SpriteAtlas> atlas = co_await _assetLoader->GetSketchAtlas(destroyToken());
    SketchAtlasSlot& after = SketchState();
    // Leaves loaded false, so the flag's destructor opens the way for another try.
    if (!atlas) co_return;
    std::vector<std::shared_ptr<eng::Sprite>> sprites = atlas->getSprites();
    std::vector<std::pair<std::string, eng::Vector2>> named;
    for (const auto& sprite : sprites) {
        const eng::Rect bounds = sprite->bounds();
        named.emplace_back(sprite->name(), eng::Vector2{bounds.width, bounds.height});
    }
    after.sketches.clear();
    // OrderSketches works on names and sizes and returns indices into the sprite list, which are
    // used here to store the sprites in that order.
    for (std::size_t index : SetsLayout::OrderSketches(named)) after.sketches.push_back(sprites[index]);
    after.loaded = true;
    after.loading = false;
}

eng::Task<> SectionSets::FillSpaceWithSketch(int pageNum, eng::Ref<PageContainerSet> setContainer) {
    co_await InitialiseSketches();
    // Measured after the wait, so the pick uses the layout as it is now and not as it was when the
    // task started.
    const float remaining = _layout.RemainingHeight(pageNum);
    const int chosen = _layout.TryGetSketch(pageNum, remaining, SketchSizes());
    eng::UiRect* box = sketchBox.get();
    // A negative index means that no sketch was picked, for example when none fits or none is
    // loaded; a sketch from an earlier page is then taken away.
    if (chosen < 0) {
        _shownSketch.reset();
        if (box != nullptr) box->sceneObject().setActive(false);
        co_return;
    }
    const std::shared_ptr<eng::Sprite>& sketch = Sketches()[static_cast<std::size_t>(chosen)];
    // Recorded before the box is checked, so the choice is known even if the template has no box
    // to draw it in.
    _shownSketch = sketch;
    if (box == nullptr) co_return;
    const eng::Rect bounds = sketch->bounds();
    const SetsLayout::SketchBox placed = _layout.PlaceSketch({bounds.width, bounds.height}, remaining);
    box->setSizeDelta(placed.Size);
    const eng::Vector2 top =
        VerticalLayout.get() != nullptr ? VerticalLayout->anchoredPosition() : eng::Vector2{};
    // Y grows upwards, so the distance from the top is subtracted: a layout at 500 with a distance
    // of 700 puts the box at -200.
    box->setAnchoredPosition({top.x, top.y - placed.DownFromTop});
    if (eng::Image* image = sketchImage.get()) image->sprite = sketch;
    box->sceneObject().setActive(true);
    if (PageContainerSet* container = setContainer.get())
        if (eng::SceneObject* divider = container->dividerB.get()) divider->setActive(true);
}

// Asks for a pick for each page once the atlas is there and drops the returned index. Nothing is
// drawn here; FillSpaceWithSketch does that for the page being opened.
eng::Task<> SectionSets::GenerateAllSketches() {
    co_await InitialiseSketches();
    const std::vector<eng::Vector2> sizes = SketchSizes();
    for (const auto& [page, info] : _layout.PageLookup())
        _layout.TryGetSketch(page, _layout.RemainingHeight(page), sizes);
}

}  // namespace VerrinGamePlatform::UI
