/*
 * Runs the in-game book: it makes the sections, numbers their pages as one book and moves between
 * pages through buttons, swipes, tabs and direct openers. StartBook does the one-time set-up, and
 * nearly every move ends in OpenSection, which shows a section, records its page and refreshes the
 * tab highlight and the pagination bar. Two page numbers are kept in step: each section's own
 * CurrentIndex, counted from 1, and _bookPageIndex across the whole book. Species pages stand
 * outside that numbering; their range follows the set held in _currentSetID. Tabs decide which
 * sections exist, so the tab lookup has to be built before sections are made or opened.
 */
#include "platform/UI/Book/MenuBookTemplateView.h"

#include <algorithm>

#include "Groundwell/Localisation/ILocalisationProvider.h"
#include "audio/IAudioController.h"
#include "engine/Logging/Log.h"
#include "engine/Maths/Quaternion.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Tween/Tween.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/RichLabel.h"
#include "engine/UI/UiRect.h"
#include "platform/Configuration/VGPGameConfiguration.h"
#include "platform/Data/Reference.h"
#include "platform/Data/SetDetailsItem.h"
#include "platform/Data/SpeciesItem.h"
#include "platform/Managers/CollectionManager.h"
#include "platform/Managers/IMiniEventManager.h"
#include "platform/Managers/PlayerInventory.h"
#include "platform/Particles/UIEffectTypes.h"
#include "platform/Particles/UIParticleEffect.h"
#include "platform/Particles/UIParticleEffectFactory.h"
#include "platform/UI/AttentionBadge.h"
#include "platform/UI/Book/BookSectionFactories.h"
#include "platform/UI/Book/Section.h"
#include "platform/UI/StaticInterfaceLayer.h"
#include "platform/UI/TopLeftButtonsLayerTemplate.h"
#include "platform/UI/UISwipeController.h"
#include "services/Zendesk/ZendeskManager.h"

namespace VerrinGamePlatform::UI {

using Enumerations::PediaBookSection;

namespace {

// The order matters: CreateSections hands out chapter numbers and page ranges by walking this
// list. Species stays last because it takes no book pages, and because GetSectionForBookIndex
// returns the first range that matches.
constexpr PediaBookSection BookKinds[] = {
    PediaBookSection::Contents,  PediaBookSection::Sets,        PediaBookSection::EventSets,
    PediaBookSection::Creatures, PediaBookSection::Decorations, PediaBookSection::Missions,
    PediaBookSection::Goals,     PediaBookSection::HowToPlay,   PediaBookSection::Species,
};

constexpr float TabDefaultHeight = 150.0f;  // VerrinConstants.PediaTabDefaultHeight
constexpr float TabHeightScalar = 1.2f;     // VerrinConstants.PediaTabHeightScalar
constexpr float TabResizeSeconds = 0.3f;
constexpr float TabTintSeconds = 0.5f;

}  // namespace

// The names go into log lines and into the keys of PreloadKey, so two kinds must not share a name,
// or preloading a page of one would mark the same page of the other as done.
const char* MenuBookTemplateView::SectionName(PediaBookSection section) {
    switch (section) {
        case PediaBookSection::Contents:
            return "Contents";
        case PediaBookSection::Sets:
            return "Sets";
        case PediaBookSection::EventSets:
            return "EventSets";
        case PediaBookSection::Creatures:
            return "Creatures";
        case PediaBookSection::Decorations:
            return "Decorations";
        case PediaBookSection::Missions:
            return "Missions";
        case PediaBookSection::Goals:
            return "Goals";
        case PediaBookSection::HowToPlay:
            return "HowToPlay";
        case PediaBookSection::Species:
            return "Species";
    }
    // Reached only by a value outside the cases above.
    return "Unknown";
}

// Has to run before Prepare, which reads the makers once to decide which tabs exist. The pointers
// are kept as given, and the methods here test the ones they use for null.
void MenuBookTemplateView::Init(VGPGameConfiguration* gameConfig, ILocalisationProvider* localisation,
                                Data::Reference* reference, Managers::CollectionManager* collectionManager,
                                Managers::PlayerInventory* playerInventory,
                                StaticInterfaceLayer* staticInterfaceLayer, ZendeskManager* zendeskManager,
                                IAudioController* audioController,
                                Managers::IMiniEventManager* miniEventManager,
                                TopLeftButtonsLayerTemplate* topLeftButtons,
                                Particles::UIParticleEffectFactory* particleFactory,
                                BookSectionFactories* sectionFactories, Managers::CreatureManager* creatureManager,
                                Managers::DecorationManager* decorationManager,
                                Managers::MissionManager* missionManager, Managers::GoalsManager* goalsManager,
                                Managers::MiscManager* miscManager) {
    _gameConfig = gameConfig;
    _localisation = localisation;
    _reference = reference;
    _collectionManager = collectionManager;
    _playerInventory = playerInventory;
    _staticInterfaceLayer = staticInterfaceLayer;
    _zendeskManager = zendeskManager;
    _audioController = audioController;
    _miniEventManager = miniEventManager;
    _topLeftButtons = topLeftButtons;
    _particleFactory = particleFactory;
    _creatureManager = creatureManager;
    _decorationManager = decorationManager;
    _missionManager = missionManager;
    _goalsManager = goalsManager;
    _miscManager = miscManager;
    // Each maker is copied into the view's own map, so a later Set on the factories object does
    // not reach this book.
    if (sectionFactories != nullptr)
        for (const auto& [kind, make] : sectionFactories->Makers()) SetSectionFactory(kind, make);
}

MenuBookTemplateView::~MenuBookTemplateView() = default;

// ---- Sections ----

void MenuBookTemplateView::SetSectionFactory(PediaBookSection kind, SectionFactoryFunc make) {
    // A second maker for the same kind replaces the first. A kind added after Prepare has no entry
    // in the tab lookup and so stays inactive.
    _sectionFactoriesFuncs[kind] = std::move(make);
}

// The returned action may be kept by a section and called much later, so it goes through a Ref and
// does nothing when the view can no longer be reached.
MenuBookTemplateView::OpenSpeciesSectionAction MenuBookTemplateView::OpenSpeciesSection() {
    const eng::Ref<MenuBookTemplateView> self(this);
    return [self](const std::string& speciesID) {
        if (MenuBookTemplateView* view = self.get()) view->OnSpeciesPressed(speciesID);
    };
}

MenuBookTemplateView::DecrementAttentionBadgeAction MenuBookTemplateView::DecrementAttentionBadge() {
    const eng::Ref<MenuBookTemplateView> self(this);
    return [self](PediaBookSection section) {
        if (MenuBookTemplateView* view = self.get()) view->DecrementSectionAttentionBadges(section);
    };
}

// A section counts as active when it has a tab, not when it has been made. A maker that returned
// null therefore leaves an active kind for which GetSection gives null, and callers have to allow
// for that.
bool MenuBookTemplateView::IsSectionActive(PediaBookSection section) const {
    return TabFor(section) != nullptr;
}

Section* MenuBookTemplateView::GetSection(PediaBookSection section) const {
    for (const auto& [kind, made] : _sections)
        if (kind == section) return made.get();
    return nullptr;
}

// The pointer leads into _sectionInfo and is good only until CreateSections clears that list, so
// look it up again after a rebuild instead of keeping it.
const MenuBookTemplateView::SectionInfo* MenuBookTemplateView::GetSectionInfo(
    PediaBookSection section) const {
    for (const auto& [kind, info] : _sectionInfo)
        if (kind == section) return &info;
    return nullptr;
}

// The writable twin of GetSectionInfo, for the code here that records a page or a species range.
MenuBookTemplateView::SectionInfo* MenuBookTemplateView::Info(PediaBookSection section) {
    for (auto& [kind, info] : _sectionInfo)
        if (kind == section) return &info;
    return nullptr;
}

Section* MenuBookTemplateView::CurrentSection() const {
    return _currentSection.get();
}

// Gives 0 for a section that was not made; the numbered sections start at 1 or later.
std::int32_t MenuBookTemplateView::GetStartIndexForSection(PediaBookSection section) const {
    const SectionInfo* info = GetSectionInfo(section);
    return info != nullptr ? info->StartIndex : 0;
}

PediaBookSection MenuBookTemplateView::GetSectionForBookIndex(std::int32_t index) {
    // Clamped as the book always did: to the page count minus 2, so the last two pages answer for the
    // section that holds the third from last.
    if (index < 1)
        index = 1;
    else if (index > _bookPageCount - 2)
        index = _bookPageCount - 2;
    // Ranges include both ends. Once a set is chosen, Species holds a range from 1 to its species
    // count, which overlaps the numbered pages; its entry comes last, so a numbered section is
    // found first.
    for (const auto& [kind, info] : _sectionInfo)
        if (info.StartIndex <= index && index <= info.EndIndex) return kind;
    eng::logWarning("WARNING Something wrong here. Index '" + std::to_string(index) + "' is not valid.");
    return PediaBookSection::Contents;
}

// Runs once, from StartBook or from CreateSections, whichever comes first. From then on TabFor
// answers from the lookup alone.
void MenuBookTemplateView::Prepare() {
    if (_prepared) return;
    _prepared = true;
    // Remembers which pagination buttons the scene shows, before UpdatePagination starts to switch
    // them. A button the scene hides is thereby kept hidden on each later refresh. Null entries
    // are stored as false so that the indexes still match PaginationButtons.
    paginationButtonsEnabled.clear();
    for (const eng::Ref<eng::Button>& button : PaginationButtons) {
        eng::Button* shown = button.get();
        paginationButtonsEnabled.push_back(shown != nullptr && shown->sceneObject().activeSelf());
    }
    BuildTabLookup();
    _speciesIDList = _reference != nullptr ? _reference->GetAllSpeciesIDs(true) : std::vector<std::string>{};
    if (UISwipeController* swipe = swipeController.get()) swipe->SetMenuActive(true);
    _preLoaded.clear();
}

// Makes the whole book afresh, at the start and again from RebuildBook. The first loop makes the
// sections and numbers the chapters, the second gives out page ranges. Every remembered
// CurrentIndex goes back to 1.
void MenuBookTemplateView::CreateSections() {
    Prepare();
    // Drops the open section before its objects are destroyed, so that _currentSection and
    // _pageContents do not point at the old book.
    CloseCurrentSection();
    for (const auto& [kind, made] : _sections) {
        Section* section = made.get();
        if (section == nullptr) continue;
        // The stored root is the top object the section was made under, so destroying it takes the
        // section's whole tree along. A section without a root loses its own object instead.
        eng::SceneObject* root = section->_root.get();
        (root != nullptr ? root : &section->sceneObject())->destroy();
    }
    _sections.clear();
    _sectionInfo.clear();

    // Contents takes number 0, which leaves 1 for Sets. In a book without Contents, the first
    // section made gets 1.
    std::int32_t chapter = IsSectionActive(PediaBookSection::Contents) ? 0 : 1;
    for (PediaBookSection kind : BookKinds) {
        const auto make = _sectionFactoriesFuncs.find(kind);
        if (make == _sectionFactoriesFuncs.end() || !make->second || !IsSectionActive(kind)) continue;
        Section* section = make->second(*this);
        // A failed maker costs only its own section: it uses up no chapter number, and the
        // remaining kinds are still made.
        if (section == nullptr) {
            eng::logError(std::string("[MenuBookTemplateView] the ") + SectionName(kind) +
                          " section could not be made");
            continue;
        }
        section->SectionCount = chapter++;
        _sections.emplace_back(kind, eng::Ref<Section>(section));
    }

    _bookPageCount = 0;
    for (const auto& [kind, made] : _sections) {
        Section* section = made.get();
        if (section == nullptr) continue;
        _currentSection = section;
        // Climbs to the topmost parent, and has to do so before the tree is put under backingMain.
        // Afterwards the climb would run on into the book's own objects, and destroying _root
        // would take those along.
        eng::SceneObject* top = &section->sceneObject();
        while (top->parent() != nullptr) top = top->parent();
        _pageContents = top;
        section->_root = top;
        if (eng::SceneObject* backing = backingMain.get()) top->setParent(backing, false);
        SectionInfo info;
        info.Section = kind;
        // Species gets marker values in place of a range and adds nothing to _bookPageCount.
        // UpdateCurrentSpecies fills in the true range once a set is chosen.
        if (kind == PediaBookSection::Species) {
            info.StartIndex = SPECIES_UNSET_START_INDEX;
            info.EndIndex = SPECIES_UNSET_END_INDEX;
        } else {
            // Ranges follow on without gaps. With one Contents page and ten Sets pages, Contents
            // covers 1 to 1 and Sets 2 to 11, and the next section starts at 12.
            info.StartIndex = _bookPageCount + 1;
            _bookPageCount += section->SectionPageCount();
            info.EndIndex = _bookPageCount;
            _sectionAttentionBadges[kind] = section->GetSectionAttentionBadgeCount();
        }
        info.PageCount = section->SectionPageCount();
        info.CurrentIndex = 1;
        _sectionInfo.emplace_back(kind, info);
        // Hides the section again, so that after the loop none is showing and OpenSection can turn
        // on exactly one.
        CloseCurrentSection();
    }
}

// Only hides the contents; the section stays in _sections and its SectionInfo keeps the page, so
// it can be opened again where it was left.
void MenuBookTemplateView::CloseCurrentSection() {
    if (eng::SceneObject* contents = _pageContents.get()) contents->setActive(false);
    _pageContents = nullptr;
    _currentSection = nullptr;
}

void MenuBookTemplateView::BuildTabLookup() {
    _sectionToChapterTabObjectLookup.clear();
    // A chapter the game has no maker for stays out of the book: its tab is hidden and the kind inactive.
    auto add = [this](PediaBookSection kind, const eng::Ref<eng::Button>& tab) {
        eng::Button* shown = tab.get();
        if (shown == nullptr) return;
        // Species is left out of the hiding below because it is passed in with the Sets tab.
        // Without that exception, a game with no Species maker would lose its Sets tab.
        if (_sectionFactoriesFuncs.count(kind) != 0) {
            _sectionToChapterTabObjectLookup[kind] = tab;
        } else if (kind != PediaBookSection::Species) {
            shown->sceneObject().setActive(false);
        }
    };
    add(PediaBookSection::Contents, contentsTabButton);
    add(PediaBookSection::Sets, setsTabButton);
    // Species pages are reached from a set, so the kind is active only when Sets is, and it lights
    // the same tab.
    if (_sectionToChapterTabObjectLookup.count(PediaBookSection::Sets) != 0)
        add(PediaBookSection::Species, setsTabButton);
    add(PediaBookSection::EventSets, _eventSetsTabButton);
    add(PediaBookSection::Creatures, creaturesTabButton);
    add(PediaBookSection::Decorations, decorationsTabButton);
    add(PediaBookSection::Missions, missionsTabButton);
    add(PediaBookSection::Goals, goalsTabButton);
    add(PediaBookSection::HowToPlay, howToPlayTabButton);
}

// Answers for the tab highlight and, through IsSectionActive, for whether a section belongs to the
// book at all. After Prepare, a kind missing from the lookup is final and gives null.
eng::Button* MenuBookTemplateView::TabFor(PediaBookSection section) const {
    const auto found = _sectionToChapterTabObjectLookup.find(section);
    if (found != _sectionToChapterTabObjectLookup.end()) return found->second.get();
    if (_prepared) return nullptr;
    // Before the view starts the scene's references answer directly.
    switch (section) {
        case PediaBookSection::Contents:
            return contentsTabButton.get();
        case PediaBookSection::Sets:
        case PediaBookSection::Species:
            return setsTabButton.get();
        case PediaBookSection::EventSets:
            return _eventSetsTabButton.get();
        case PediaBookSection::Creatures:
            return creaturesTabButton.get();
        case PediaBookSection::Decorations:
            return decorationsTabButton.get();
        case PediaBookSection::Missions:
            return missionsTabButton.get();
        case PediaBookSection::Goals:
            return goalsTabButton.get();
        case PediaBookSection::HowToPlay:
            return howToPlayTabButton.get();
    }
    return nullptr;
}

// Fills the order in which species pages run from one set to the next. Whether event sets are
// active decides how sets are split, so run it again whenever the sections are rebuilt.
void MenuBookTemplateView::CacheOrderedSetIDs() {
    _orderedSetsIDs.clear();
    _orderedEventSetsIDs.clear();
    if (_reference == nullptr) return;
    const auto sets = _reference->GetAllSets();
    std::vector<std::shared_ptr<Data::SetDetailsItem>> normal, events;
    // With event sets inactive, nothing goes into the events list: mini event sets are then sorted
    // among the normal ones by displayOrder.
    const bool eventSetsActive = IsSectionActive(PediaBookSection::EventSets);
    for (const auto& set : sets) {
        if (set == nullptr || set->canAccess != 1) continue;
        if (eventSetsActive && _reference->GetIsMiniEventSet(set->setID))
            events.push_back(set);
        else
            normal.push_back(set);
    }
    // Stable: sets with equal keys keep the table's order.
    std::stable_sort(normal.begin(), normal.end(),
                     [](const auto& a, const auto& b) { return a->displayOrder < b->displayOrder; });
    for (const auto& set : normal) _orderedSetsIDs.push_back(set->setID);
    if (!eventSetsActive) return;
    // Event sets are ordered by their lowest unlock index, so a set with a negative index, which
    // SetHasNoUnlockSequence looks for, comes before the others. Without an inventory all keys are
    // 0 and the stable sort keeps the table's order.
    std::vector<std::pair<std::int32_t, std::string>> keyed;
    for (const auto& set : events)
        keyed.emplace_back(
            _playerInventory != nullptr ? _playerInventory->GetLowestUnlockSequenceIndexInSet(set->setID) : 0,
            set->setID);
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    // When swiping may cross sections, event sets follow the normal ones in a single list, so
    // paging runs from the last normal set into the first event set. Otherwise they get a list of
    // their own and the two never meet.
    for (const auto& [key, id] : keyed)
        (_disableSwipingBetweenSections ? _orderedEventSetsIDs : _orderedSetsIDs).push_back(id);
}

// Which list comes back depends on _currentSetID, so a position found in one list means nothing
// after the current set has changed to the other kind. The reference holds until
// CacheOrderedSetIDs refills the lists.
const std::vector<std::string>& MenuBookTemplateView::OrderedSetIDs() const {
    if (!_currentSetID.empty() && _disableSwipingBetweenSections && _reference != nullptr &&
        TabFor(PediaBookSection::EventSets) != nullptr && _reference->GetIsMiniEventSet(_currentSetID))
        return _orderedEventSetsIDs;
    return _orderedSetsIDs;
}

// ---- Opening a page ----

void MenuBookTemplateView::OpenSection(PediaBookSection bookSection, std::int32_t pageWithinSection) {
    // An inactive kind leaves the open page, the tabs and the bar as they were.
    if (!IsSectionActive(bookSection)) return;
    // The label matches what OnBackButtonPressed will do: on a species page it goes back to the
    // list of sets, elsewhere it hands the press to the interface layer.
    if (eng::RichLabel* label = BackButtonLabel.get())
        label->text = bookSection == PediaBookSection::Species ? "<" : "X";
    Section* open = CurrentSection();
    if (open != nullptr && open->BookSectionType != bookSection) CloseCurrentSection();

    if (Section* section = GetSection(bookSection)) {
        if (CurrentSection() != section) {
            _currentSection = section;
            _pageContents = section->_root;
        }
        // Warms up the neighbours within two pages; for page 5 these are 3, 4, 6 and 7. It comes
        // before the index is reset below, because PreloadPage changes the section's active page
        // index too.
        if (bookSection == PediaBookSection::Sets || bookSection == PediaBookSection::EventSets)
            PreloadSection(SectionPage(bookSection, pageWithinSection), 2);
        if (eng::SceneObject* contents = _pageContents.get()) contents->setActive(true);
        // JumpPages moves relative to the active index, so starting from 0 makes the local page
        // number the distance to jump.
        section->SetSectionActivePageIndex(0);
        // The species section is shared by all sets, so its page count is set for the current set
        // before the jump. Callers therefore have to call UpdateCurrentSpecies before they open
        // Species.
        if (bookSection == PediaBookSection::Species)
            section->SetSectionPageCount(SpeciesCountInSet(_currentSetID));
        // A refused jump leaves CurrentIndex and _bookPageIndex at their old values, although the
        // section itself has already been made current and shown.
        if (section->JumpPages(pageWithinSection)) {
            if (SectionInfo* info = Info(bookSection)) {
                info->CurrentIndex = section->SectionActivePageIndex();
                // Turns the local page into a book page: with Sets starting at 2, local page 3 is
                // book page 3 + 2 - 1 = 4. Species has no place in the book's numbering, and
                // UpdatePagination sets the index for it.
                if (bookSection != PediaBookSection::Species)
                    _bookPageIndex = pageWithinSection + info->StartIndex - 1;
            }
            section->RefreshVerticalLayout();
        } else {
            eng::logWarning("WARNING: Pedia cant turn to local index '" + std::to_string(pageWithinSection) +
                            "' in section '" + SectionName(bookSection) + "'");
        }
    }
    UpdateTabHighlight();
    UpdatePagination();
}

void MenuBookTemplateView::OpenSection(PediaBookSection bookSection, std::int32_t pageWithinSection,
                                       bool ignoreChapterPage) {
    // Skips the chapter page: asked to ignore it, pages 1 and 2 both open page 2, while page 5
    // stays 5.
    OpenSection(bookSection, ignoreChapterPage && pageWithinSection < 3 ? 2 : pageWithinSection);
}

// ---- Preloading ----

std::string MenuBookTemplateView::PreloadKey(SectionPage sectionPage) {
    // Page 3 of Sets gives "Sets3". No section name ends in a digit, so a name and a number cannot
    // run together into another page's key.
    return std::string(SectionName(sectionPage.Section)) + std::to_string(sectionPage.Page);
}

// Covers the pages on both sides of the centre but leaves out the centre itself. A negative centre
// does nothing, though a centre of 0 still asks for pages below zero.
void MenuBookTemplateView::PreloadSection(SectionPage sectionPage, std::int32_t range) {
    if (sectionPage.Page < 0) return;
    for (std::int32_t page = sectionPage.Page - range; page <= sectionPage.Page + range; ++page)
        if (page != sectionPage.Page) PreloadPage(SectionPage(sectionPage.Section, page));
}

void MenuBookTemplateView::PreloadPage(SectionPage sectionPage) {
    const std::string key = PreloadKey(sectionPage);
    if (_preLoaded.count(key) != 0) return;
    Section* section = GetSection(sectionPage.Section);
    // A section that does not exist leaves no key behind, so the page can still be preloaded once
    // the section has been made.
    if (section == nullptr) return;
    // As in OpenSection, the page is counted from index 0. This moves the section's active index
    // but not the CurrentIndex in its SectionInfo, which is what the book remembers.
    section->SetSectionActivePageIndex(0);
    section->PreloadPageRelative(sectionPage.Page);
    // Also for a page out of range: each page is tried once in the view's life.
    _preLoaded.insert(key);
}

bool MenuBookTemplateView::WasPreloaded(SectionPage sectionPage) const {
    return _preLoaded.count(PreloadKey(sectionPage)) != 0;
}

// ---- Pagination bar ----

void MenuBookTemplateView::UpdatePagination() {
    Section* section = CurrentSection();
    const bool species = section != nullptr && section->BookSectionType == PediaBookSection::Species;
    const eng::Ref<MenuBookTemplateView> self(this);
    for (std::size_t i = 0; i < PaginationButtons.size(); ++i) {
        eng::Button* button = PaginationButtons[i].get();
        if (button == nullptr) continue;
        button->sceneObject().setActive(i < paginationButtonsEnabled.size() && paginationButtonsEnabled[i]);
        button->interactable = true;
        // Without this, each page turn would add one more handler and a single press would then
        // move several pages.
        button->onClick.clear();
        // The first and last buttons jump to the section's edges and from there into the next
        // section. They are hidden on species pages and when sections may not be crossed.
        if ((i == 0 || i == 5) && (species || _disableSwipingBetweenSections)) {
            button->sceneObject().setActive(false);
            continue;
        }
        if (i >= PAGINATION_BUTTON_COUNT) continue;
        // Buttons 1 to 4 move by -10, -1, 1 and 10 pages. Buttons 0 and 5 never use the step, as
        // they get their own actions below.
        const int step = i == 1 ? -10 : i == 2 ? -1 : i == 3 ? 1 : 10;
        Action press;
        std::function<bool()> usable;
        if (i == 0) {
            press = [self] {
                if (auto* view = self.get()) view->JumpToStartOfSection();
            };
            // The test may hold a plain this because it is called before this method returns. The
            // press outlives the method and so holds a Ref.
            usable = [this] { return CanJumpToStartOfSection(); };
        } else if (i == 5) {
            press = [self] {
                if (auto* view = self.get()) view->JumpToEndOfSection();
            };
            // On species pages the two outer step buttons move by a whole set instead of ten
            // pages; the inner two still turn one page.
            usable = [this] { return CanJumpToEndOfSection(); };
        } else if (species && (i == 1 || i == 4)) {
            const int sets = i == 1 ? -1 : 1;
            press = [self, sets] {
                if (auto* view = self.get()) view->JumpBySetCount(sets);
            };
            usable = [this, sets] { return CanJumpBySetCount(sets); };
        } else {
            press = [self, step] {
                if (auto* view = self.get()) view->JumpByPages(step);
            };
            usable = [this, step] { return CanJumpByPages(step); };
        }
        button->onClick.add(press);
        if (_disableNavigationButtonsWhenUnusable) button->interactable = usable();
    }

    std::string title;
    std::int32_t first = 0, second = 0;
    if (section != nullptr) {
        const SectionInfo* info = GetSectionInfo(section->BookSectionType);
        if (species) {
            title = Localised(_currentSetID);
            if (eng::SceneObject* back = backButtonObject.get()) back->setActive(true);
            const Section* sets = GetSection(PediaBookSection::Sets);
            // The book index of a species page is borrowed from its set: if the set is on Sets
            // page 4, the index becomes 5 and the label reads "5*". OpenSection leaves the index
            // alone for Species, so it is settled here.
            _bookPageIndex = (sets != nullptr ? sets->GetPageNumberForID(_currentSetID) : 1) + 1;
            if (eng::RichLabel* label = section->PageNumLabel.get())
                label->text = std::to_string(_bookPageIndex) + "*";
            if (info != nullptr) {
                first = info->CurrentIndex;
                // For Species, EndIndex is the number of species in the current set, as
                // UpdateCurrentSpecies stored it; the other sections use PageCount.
                second = info->EndIndex;
            }
        } else {
            title = Localised(section->SectionTitleText);
            if (eng::SceneObject* back = backButtonObject.get()) back->setActive(false);
            if (eng::RichLabel* label = section->PageNumLabel.get())
                label->text = std::to_string(_bookPageIndex);
            if (info != nullptr) {
                first = info->CurrentIndex;
                second = info->PageCount;
            }
        }
    }
    // Pages count from 1, so 0 means there was no section or no info for it. Title and page label
    // are then both blank.
    const bool empty = first == 0;
    if (eng::RichLabel* label = PaginationTitleLabel.get()) label->text = empty ? "" : title;
    if (eng::RichLabel* label = PaginationPageLabel.get()) {
        if (empty)
            label->text.clear();
        else if (_hasTitlePages)
            label->text = std::to_string(first) + "/" + std::to_string(second);
        else
            label->text = std::to_string(first - 1) + "/" + std::to_string(second - 1);
    }
}

std::string MenuBookTemplateView::Localised(const std::string& key) const {
    if (key.empty()) return {};
    // Without a provider the key itself is shown, but a provider that lacks the key gives an empty
    // text.
    if (_localisation == nullptr) return key;
    return _localisation->DoesKeyExist(key) ? _localisation->GetString(key) : std::string{};
}

// ---- Page moves ----

bool MenuBookTemplateView::MoveRefused(std::int32_t pagesToJump) const {
    if (pagesToJump < 0 && _bookPageIndex == 1) return true;
    if (pagesToJump >= 1 && _bookPageIndex == _bookPageCount + 1) return true;
    return CurrentSection() == nullptr;
}

bool MenuBookTemplateView::CanJumpByPages(std::int32_t pagesToJump) {
    if (MoveRefused(pagesToJump)) return false;
    Section* section = CurrentSection();
    // Species pages are bounded by sets, not by book pages. The false asks SpeciesPageMove for an
    // answer only, without moving.
    if (section->BookSectionType == PediaBookSection::Species) return SpeciesPageMove(pagesToJump, false);
    const SectionInfo* info = GetSectionInfo(section->BookSectionType);
    if (info == nullptr) return false;
    const std::int32_t target = info->CurrentIndex + pagesToJump;
    // A section without a chapter page starts at page 2. From page 2, a step of -1 gives 1, which
    // then counts as leaving the section.
    const std::int32_t firstPage = section->HasChapterPage() ? 1 : 2;
    if (firstPage <= target && target <= info->PageCount) return true;
    // Outside the section, the move is allowed exactly when the book lets moves cross from one
    // section to another.
    return !_disableSwipingBetweenSections;
}

// Adds the button sound to MovePages. Methods that have already played the sound call MovePages
// directly, so it is heard once.
void MenuBookTemplateView::JumpByPages(std::int32_t pagesToJump) {
    PlayButtonAudio();
    MovePages(pagesToJump);
}

void MenuBookTemplateView::MovePages(std::int32_t pagesToJump) {
    if (MoveRefused(pagesToJump)) return;
    Section* section = CurrentSection();
    const PediaBookSection kind = section->BookSectionType;
    if (kind == PediaBookSection::Species) {
        SpeciesPageMove(pagesToJump, true);
        return;
    }
    const SectionInfo* info = GetSectionInfo(kind);
    if (info == nullptr) return;
    const std::int32_t target = info->CurrentIndex + pagesToJump;
    if (1 <= target && target <= info->PageCount) {
        OpenSection(kind, _bookPageIndex + pagesToJump > _bookPageCount ? info->PageCount : target);
        return;
    }
    if (_disableSwipingBetweenSections) return;
    // The local target lies outside the section, so the jump is worked out in book pages. With
    // Sets on 2 to 11 and the next section on 12 to 31, local page 9 is book page 10; a jump of 10
    // gives book page 20, which is local page 20 - 12 + 1 = 9 there.
    const std::int32_t bookTarget = _bookPageIndex + pagesToJump;
    const PediaBookSection targetKind = GetSectionForBookIndex(bookTarget);
    const SectionInfo* targetInfo = GetSectionInfo(targetKind);
    if (targetInfo == nullptr) return;
    std::int32_t page;
    if (pagesToJump > 0 && bookTarget > _bookPageCount)
        page = targetInfo->PageCount;
    else if (pagesToJump < 0 && bookTarget < 2)
        page = 1;
    else
        page = bookTarget - targetInfo->StartIndex + 1;
    OpenSection(targetKind, std::max(page, 1));
}

// ---- Species page moves ----

std::vector<std::string> MenuBookTemplateView::SpeciesIDsInSet(const std::string& setID) const {
    std::vector<std::string> ids;
    if (_reference == nullptr) return ids;
    if (const auto* species = _reference->GetSpeciesInSet(setID))
        for (const auto& item : *species)
            if (item != nullptr) ids.push_back(item->id);
    return ids;
}

std::int32_t MenuBookTemplateView::SpeciesCountInSet(const std::string& setID) const {
    return static_cast<std::int32_t>(SpeciesIDsInSet(setID).size());
}

// True only for a mini event set whose lowest unlock index is negative. When event sets are
// inactive or either data source is absent the answer is false, so the moves are not held back.
bool MenuBookTemplateView::SetHasNoUnlockSequence(const std::string& setID) {
    if (!IsSectionActive(PediaBookSection::EventSets) || _reference == nullptr || _playerInventory == nullptr)
        return false;
    return _reference->GetIsMiniEventSet(setID) &&
           _playerInventory->GetLowestUnlockSequenceIndexInSet(setID) < 0;
}

// One walk serves both the check and the move: with apply false it only reports whether there is
// somewhere to go, with apply true it also goes there. Leaving a set lands on the nearest edge of
// the other one, however large the step.
bool MenuBookTemplateView::SpeciesPageMove(std::int32_t pagesToJump, bool apply) {
    const std::vector<std::string>& order = OrderedSetIDs();
    const auto at = std::find(order.begin(), order.end(), _currentSetID);
    // A set missing from the order gets -1. Going forward then leads to the first set in the list,
    // and going back finds nothing.
    const std::int32_t k = at != order.end() ? static_cast<std::int32_t>(at - order.begin()) : -1;
    const std::int32_t last = static_cast<std::int32_t>(order.size()) - 1;
    const SectionInfo* info = GetSectionInfo(PediaBookSection::Species);
    if (info == nullptr) return false;
    const std::int32_t target = info->CurrentIndex + pagesToJump;
    const std::int32_t count = info->EndIndex;
    if (1 <= target && target <= count) {
        if (apply) {
            const std::vector<std::string> species = SpeciesIDsInSet(_currentSetID);
            // The current species is updated before the page is opened, so that CurrentSpecies
            // already names the species of the page being shown.
            if (target <= static_cast<std::int32_t>(species.size()))
                UpdateCurrentSpecies(species[static_cast<std::size_t>(target - 1)], _currentSetID);
            OpenSection(PediaBookSection::Species, target);
        }
        return true;
    }
    // Leaving the set: a check (not a move) also refuses a crossing out of or into a set without an unlock
    // sequence.
    if (!apply && SetHasNoUnlockSequence(_currentSetID)) return false;
    // With three species in this set, page 3 plus 1 gives 4, past the count, and the next set
    // opens on page 1. A next set without species stops the move.
    if (target > count) {
        if (k >= last) return false;
        const std::string& next = order[static_cast<std::size_t>(k + 1)];
        const std::vector<std::string> species = SpeciesIDsInSet(next);
        if (species.empty()) return false;
        if (!apply && SetHasNoUnlockSequence(next)) return false;
        if (apply) {
            // The set is switched first because OpenSection reads the page count from
            // _currentSetID.
            UpdateCurrentSpecies(species.front(), next);
            OpenSection(PediaBookSection::Species, 1);
        }
        return true;
    }
    // Going back passes over sets without species and opens the last species of the first set that
    // has one. From page 1, a step of -1 into a set of three species opens page 3.
    for (std::int32_t j = k - 1; j >= 0; --j) {
        const std::string& earlier = order[static_cast<std::size_t>(j)];
        const std::vector<std::string> species = SpeciesIDsInSet(earlier);
        if (species.empty()) continue;
        if (!apply && SetHasNoUnlockSequence(earlier)) return false;
        if (apply) {
            UpdateCurrentSpecies(species.back(), earlier);
            OpenSection(PediaBookSection::Species, static_cast<std::int32_t>(species.size()));
        }
        return true;
    }
    return false;
}

std::int32_t MenuBookTemplateView::CurrentSetPosition() const {
    const std::vector<std::string>& order = OrderedSetIDs();
    const auto at = std::find(order.begin(), order.end(), _currentSetID);
    return at != order.end() ? static_cast<std::int32_t>(at - order.begin()) : -1;
}

// Looks only at which side of the current set still has others. A set missing from the order has
// position -1, so it may go forward, to position 0, but not back.
bool MenuBookTemplateView::SetCountMoveAllowed(std::int32_t setsToJump) const {
    const std::int32_t k = CurrentSetPosition();
    const std::int32_t last = static_cast<std::int32_t>(OrderedSetIDs().size()) - 1;
    if (setsToJump < 0) return k > 0;
    if (setsToJump >= 1) return k < last;
    return true;
}

// The unlock test belongs to this check alone; JumpBySetCount goes by position only.
bool MenuBookTemplateView::CanJumpBySetCount(std::int32_t setsToJump) {
    if (SetHasNoUnlockSequence(_currentSetID)) return false;
    return SetCountMoveAllowed(setsToJump);
}

void MenuBookTemplateView::JumpBySetCount(std::int32_t setsToJump) {
    PlayButtonAudio();
    if (!SetCountMoveAllowed(setsToJump)) return;
    const std::vector<std::string>& order = OrderedSetIDs();
    const std::int32_t to = CurrentSetPosition() + setsToJump;
    // A jump of more than one set past either end goes nowhere.
    if (to < 0 || to >= static_cast<std::int32_t>(order.size())) return;
    const std::string setID = order[static_cast<std::size_t>(to)];
    const std::vector<std::string> species = SpeciesIDsInSet(setID);
    // A set without species is still made the current one, with an empty species and an EndIndex
    // of 0.
    UpdateCurrentSpecies(species.empty() ? std::string{} : species.front(), setID);
    OpenSection(PediaBookSection::Species, 1);
}

// Keeps the current species, its set and the Species range together. Change _currentSetID only
// through here, or the range would still count the species of the earlier set. It opens nothing;
// OpenSection has to follow.
void MenuBookTemplateView::UpdateCurrentSpecies(const std::string& speciesID, const std::string& setID) {
    CurrentSpecies = speciesID;
    _currentSetID = setID;
    if (SectionInfo* info = Info(PediaBookSection::Species)) {
        info->StartIndex = 1;
        info->EndIndex = SpeciesCountInSet(setID);
    }
}

// ---- Section edges ----

bool MenuBookTemplateView::CanJumpToStartOfSection() {
    Section* section = CurrentSection();
    const SectionInfo* info = section != nullptr ? GetSectionInfo(section->BookSectionType) : nullptr;
    if (info == nullptr) return false;
    if (info->CurrentIndex >= 3) return true;
    // Sets is the first section of a book without Contents, so nothing lies before its page 1.
    if (info->CurrentIndex == 1 && section->BookSectionType == PediaBookSection::Sets &&
        !IsSectionActive(PediaBookSection::Contents))
        return false;
    return CanJumpByPages(-1);
}

// Goes back in stages: from page 7 to page 2, from there to page 1, and from page 1 into the
// section before.
void MenuBookTemplateView::JumpToStartOfSection() {
    PlayButtonAudio();
    Section* section = CurrentSection();
    const SectionInfo* info = section != nullptr ? GetSectionInfo(section->BookSectionType) : nullptr;
    if (info == nullptr) return;
    const PediaBookSection kind = section->BookSectionType;
    if (info->CurrentIndex == 2) {
        MovePages(-1);
    } else if (info->CurrentIndex == 1) {
        if (kind == PediaBookSection::Sets && !IsSectionActive(PediaBookSection::Contents)) return;
        MovePages(-1);
        // The section is read again because MovePages has just changed it. That move landed on the
        // last page of the section before, and this takes the player on to its start: page 2, or
        // page 1 for Contents.
        if (Section* now = CurrentSection())
            OpenSection(now->BookSectionType, now->BookSectionType == PediaBookSection::Contents ? 1 : 2);
    } else {
        OpenSection(kind, 2);
    }
}

bool MenuBookTemplateView::CanJumpToEndOfSection() {
    Section* section = CurrentSection();
    const SectionInfo* info = section != nullptr ? GetSectionInfo(section->BookSectionType) : nullptr;
    if (info == nullptr) return false;
    if (info->CurrentIndex != info->PageCount) return true;
    // HowToPlay is the last section with book pages, so nothing follows its last page.
    if (section->BookSectionType == PediaBookSection::HowToPlay) return false;
    return CanJumpByPages(1);
}

// The first press goes to the section's last page, and a press made there moves on into the next
// section.
void MenuBookTemplateView::JumpToEndOfSection() {
    PlayButtonAudio();
    Section* section = CurrentSection();
    const SectionInfo* info = section != nullptr ? GetSectionInfo(section->BookSectionType) : nullptr;
    if (info == nullptr) return;
    if (info->CurrentIndex != info->PageCount) {
        OpenSection(section->BookSectionType, info->PageCount);
        return;
    }
    if (section->BookSectionType == PediaBookSection::HowToPlay) return;
    MovePages(1);
}

// ---- Swipes ----

UISwipeController* MenuBookTemplateView::SwipeController() const {
    return swipeController.get();
}

// The direction is used as a number of pages, so its sign chooses the way. Asking first keeps a
// swipe that cannot move from playing the button sound.
void MenuBookTemplateView::OnSwipeDragComplete(int direction) {
    ++_swipesHeard;
    if (CanJumpByPages(direction)) JumpByPages(direction);
}

// The trail is only decoration: without a factory or a root the swipe still turns pages through
// OnSwipeDragComplete.
void MenuBookTemplateView::OnSwipeStart(eng::Vector3 position) {
    eng::SceneObject* root = rootContainer.get();
    if (_particleFactory == nullptr || root == nullptr) return;
    _swipeTrail = _particleFactory->Play(Particles::UIEffectTypes::SwipeParticle, *root, position);
}

void MenuBookTemplateView::OnSwipeMove(eng::Vector3 position) {
    if (Particles::UIParticleEffect* trail = _swipeTrail.get())
        trail->SetPositionAndRotation(position, eng::Quaternion::identity());
}

void MenuBookTemplateView::OnSwipeEnd() {
    // Lets the trail run out its life time and forgets it, so that a later move does not drag the
    // old one along. OnHideSelf destroys it outright instead.
    if (Particles::UIParticleEffect* trail = _swipeTrail.get()) trail->DestroyAfterLifeTime();
    _swipeTrail = nullptr;
}

// ---- Tab highlight ----

void MenuBookTemplateView::UpdateTabHighlight() {
    Section* section = CurrentSection();
    if (section == nullptr) return;
    PediaBookSection kind = section->BookSectionType;
    // Species pages light the Sets tab through the lookup; a species of a mini event set lights
    // the event tab instead, provided that section is active.
    if (kind == PediaBookSection::Species && IsSectionActive(PediaBookSection::EventSets) &&
        _reference != nullptr && !_currentSetID.empty() && _reference->GetIsMiniEventSet(_currentSetID))
        kind = PediaBookSection::EventSets;
    eng::Button* tab = TabFor(kind);
    if (tab == nullptr) return;
    // Turning pages within one section changes nothing here. OnHideSelf clears _bookOpened, so the
    // highlight is worked out again the next time the book is shown, even for the same tab.
    if (_lastEnlargedTab.get() == tab && _bookOpened) return;

    if (eng::Button* previous = _lastEnlargedTab.get()) {
        if (eng::UiRect* rect = previous->sceneObject().getComponent<eng::UiRect>()) {
            const eng::Vector2 size = rect->sizeDelta();
            const eng::Vector2 rest{size.x, TabDefaultHeight};
            if (_animateTabHighlight) {
                // Stops a resize still under way, which would otherwise go on changing the height
                // against the new one.
                eng::Tween::kill(*rect);
                const float dx = size.x - rest.x, dy = size.y - rest.y;
                // Compares squared distance, so a tab already at its rest size, within a tiny
                // rounding error, is left alone.
                if (dx * dx + dy * dy >= 1e-10f) {
                    if (_bookOpened && previous != tab) {
                        eng::Tween::sizeDelta(eng::Ref<eng::UiRect>(rect), rest, TabResizeSeconds);
                    } else if (!_bookOpened) {
                        // The first change after opening snaps to the rest height instead of
                        // animating. When the same tab is lit again, the tween below then visibly
                        // grows it from 150 to 180.
                        rect->setSizeDelta(rest);
                        _bookOpened = true;
                    }
                }
            } else {
                // The reset has to come before the enlarging below, which multiplies the present
                // height: if the same tab is handled twice, 150 becomes 180 each time and not 216.
                rect->setSizeDelta(rest);
            }
        }
        if (_tintActiveTab)
            if (eng::Image* image = previous->sceneObject().getComponent<eng::Image>())
                eng::Tween::color(eng::Ref<eng::Graphic>(image), _inactiveTabColour, TabTintSeconds)
                    .setEase(eng::Ease::OutQuart);
    }
    if (eng::UiRect* rect = tab->sceneObject().getComponent<eng::UiRect>()) {
        eng::Tween::kill(*rect);
        const eng::Vector2 size = rect->sizeDelta();
        if (_animateTabHighlight)
            eng::Tween::sizeDelta(eng::Ref<eng::UiRect>(rect), {size.x, TabDefaultHeight * TabHeightScalar},
                                  TabResizeSeconds);
        else
            rect->setSizeDelta({size.x, size.y * TabHeightScalar});
    }
    if (_tintActiveTab)
        if (eng::Image* image = tab->sceneObject().getComponent<eng::Image>())
            eng::Tween::color(eng::Ref<eng::Graphic>(image), _activeTabColour, TabTintSeconds)
                .setEase(eng::Ease::OutQuart);
    _lastEnlargedTab = tab;
}

// ---- Back, refresh, hiding ----

void MenuBookTemplateView::OnBackButtonPressed() {
    PlayButtonAudio();
    Section* section = CurrentSection();
    // Anywhere but on a species page, back acts like a press on the interface layer's blocker.
    if (section == nullptr || section->BookSectionType != PediaBookSection::Species) {
        if (_staticInterfaceLayer != nullptr) _staticInterfaceLayer->BlockerPressed();
        return;
    }
    const PediaBookSection list = IsSectionActive(PediaBookSection::EventSets) && _reference != nullptr &&
                                          _reference->GetIsMiniEventSet(_currentSetID)
                                      ? PediaBookSection::EventSets
                                      : PediaBookSection::Sets;
    // Returns to the page of the list that was showing when the player left it, as opening Species
    // does not touch the list's CurrentIndex.
    const SectionInfo* info = GetSectionInfo(list);
    OpenSection(list, info != nullptr ? info->CurrentIndex : 1);
}

bool MenuBookTemplateView::ShrinksCurrencyInMenus() const {
    return _gameConfig != nullptr && _gameConfig->UI() != nullptr &&
           _gameConfig->UI()->ShrinkCurrencyDisplayInMenus();
}

// Shows the book again at the page it was left on. StartBook comes first because the sections have
// to exist before a page can be opened; once the book has started, it returns at once.
void MenuBookTemplateView::RefreshMenuBook() {
    StartBook();
    openPage.clear();
    if (ShrinksCurrencyInMenus() && _topLeftButtons != nullptr) _topLeftButtons->ShrinkCurrencyDisplays(true);
    Section* section = CurrentSection();
    const PediaBookSection kind = section != nullptr ? section->BookSectionType : PediaBookSection::Sets;
    const SectionInfo* info = GetSectionInfo(kind);
    OpenSection(kind, info != nullptr ? info->CurrentIndex : 1);
}

// The set order is cached again after the sections are made, and the book returns to its first
// page because the new sections have no remembered one.
void MenuBookTemplateView::RebuildBook() {
    CreateSections();
    CacheOrderedSetIDs();
    OpenSection(
        IsSectionActive(PediaBookSection::Contents) ? PediaBookSection::Contents : PediaBookSection::Sets, 1);
}

void MenuBookTemplateView::OnHideSelf() {
    UIViewVGP::OnHideSelf();
    if (OnCloseMenuAction) OnCloseMenuAction();
    if (Particles::UIParticleEffect* trail = _swipeTrail.get()) trail->Destroy();
    _swipeTrail = nullptr;
    _bookOpened = false;
    // Undoes the shrinking from RefreshMenuBook under the same setting, so the two conditions have
    // to stay alike.
    if (ShrinksCurrencyInMenus() && _topLeftButtons != nullptr)
        _topLeftButtons->ShrinkCurrencyDisplays(false);
}

// ---- Openers ----

void MenuBookTemplateView::SetUpSpeciesSectionActions(CreateEggAction createEgg,
                                                      ParticleEffectAction particleEffect) {
    createEggAction = std::move(createEgg);
    particleEffectAction = std::move(particleEffect);
}

// Event sets are asked first, and a page above 1 counts as found. Page 1 is taken as not listed
// there, and Sets then gives the answer.
SectionPage MenuBookTemplateView::GetSectionPage(const std::string& setOrSpeciesID) const {
    if (IsSectionActive(PediaBookSection::EventSets))
        if (const Section* events = GetSection(PediaBookSection::EventSets)) {
            const std::int32_t page = events->GetPageNumberForID(setOrSpeciesID);
            if (page > 1) return SectionPage(PediaBookSection::EventSets, page);
        }
    const Section* sets = GetSection(PediaBookSection::Sets);
    return SectionPage(PediaBookSection::Sets,
                       sets != nullptr ? sets->GetPageNumberForID(setOrSpeciesID) : 1);
}

void MenuBookTemplateView::OpenSetsPageByID(const std::string& setOrSpeciesID) {
    StartBook();
    openPage = "sets:" + setOrSpeciesID;
    const SectionPage page = GetSectionPage(setOrSpeciesID);
    OpenSection(page.Section, page.Page);
}

// StartBook has to come before OnSpeciesPressed, which writes the species range into a SectionInfo
// that only exists once the sections are made.
void MenuBookTemplateView::OpenSpeciesPageBySpeciesID(const std::string& speciesID) {
    StartBook();
    openPage = "species:" + speciesID;
    OnSpeciesPressed(speciesID);
}

void MenuBookTemplateView::OpenPageForID(PediaBookSection section, const std::string& id) {
    const Section* made = GetSection(section);
    OpenSection(section, made != nullptr ? made->GetPageNumberForID(id) : 1);
}

void MenuBookTemplateView::OpenMissionPageByMissionID(const std::string& missionID) {
    StartBook();
    openPage = "mission:" + missionID;
    OpenPageForID(PediaBookSection::Missions, missionID);
}

void MenuBookTemplateView::OpenHowToPageByPageID(const std::string& pageID) {
    StartBook();
    openPage = "howto:" + pageID;
    OpenPageForID(PediaBookSection::HowToPlay, pageID);
}

void MenuBookTemplateView::OnSpeciesPressed(const std::string& speciesID) {
    PlayButtonAudio();
    const std::string setID =
        _reference != nullptr ? _reference->GetSetIDForSpeciesID(speciesID) : std::string{};
    UpdateCurrentSpecies(speciesID, setID);
    const std::vector<std::string> species = SpeciesIDsInSet(setID);
    // A species its set does not list asks for the page past the last, which the book refuses.
    const auto at = std::find(species.begin(), species.end(), speciesID);
    // The second of three species opens page 2. For one that is not in the list, at is the end, so
    // the page asked for is 3 + 1 = 4.
    OpenSection(PediaBookSection::Species, static_cast<std::int32_t>(at - species.begin()) + 1);
}

std::int32_t MenuBookTemplateView::GetSetsPageBySetID(const std::string& setID) const {
    const Section* sets = GetSection(PediaBookSection::Sets);
    const std::int32_t page = sets != nullptr ? sets->GetPageNumberForID(setID) : 1;
    if (page != 1 || !IsSectionActive(PediaBookSection::EventSets)) return page;
    const Section* events = GetSection(PediaBookSection::EventSets);
    return events != nullptr ? events->GetPageNumberForID(setID) : 1;
}

void MenuBookTemplateView::PreloadSetsPageBySetID(const std::string& setID) {
    // The centre lies two pages before the set's page, so that page is the last of the range: for
    // page 6 the centre is 4, and 2, 3, 5 and 6 are preloaded. For page 1 the centre is negative
    // and nothing is loaded.
    PreloadSection(SectionPage(PediaBookSection::Sets, GetSetsPageBySetID(setID) - 2), 2);
}

// ---- Tabs ----

void MenuBookTemplateView::OnContentsPressed() {
    OpenSection(PediaBookSection::Contents, 1);
    PlayButtonAudio();
}
// Each press plays the sound once; a tab first opens what waits for the player, else its remembered page.
void MenuBookTemplateView::OnSetsPressed() {
    PlayButtonAudio();
    if (TryOpenSetPageForSpeciesWithAttention(PediaBookSection::Sets) ||
        TryOpenSetPageBySetWithUnclaimedStages(PediaBookSection::Sets))
        return;
    HandleTabButtonPressed(PediaBookSection::Sets, true, false);
}
void MenuBookTemplateView::OnEventSetsPressed() {
    PlayButtonAudio();
    if (TryOpenSetPageForSpeciesWithAttention(PediaBookSection::EventSets) ||
        TryOpenSetPageBySetWithUnclaimedStages(PediaBookSection::EventSets))
        return;
    HandleTabButtonPressed(PediaBookSection::EventSets, true, false);
}
void MenuBookTemplateView::OnCreaturesPressed() {
    PlayButtonAudio();
    if (TryOpenToUnclaimedCreature()) return;
    HandleTabButtonPressed(PediaBookSection::Creatures, false, false);
}
void MenuBookTemplateView::OnDecorationsPressed() {
    PlayButtonAudio();
    if (TryOpenToUnclaimedDecoration()) return;
    HandleTabButtonPressed(PediaBookSection::Decorations, false, false);
}
void MenuBookTemplateView::OnMissionsPressed() {
    PlayButtonAudio();
    if (TryOpenMissionsToUnclaimed()) return;
    HandleTabButtonPressed(PediaBookSection::Missions, true, false);
}
void MenuBookTemplateView::OnGoalsPressed() {
    PlayButtonAudio();
    if (TryOpenToUnclaimedGoal()) return;
    HandleTabButtonPressed(PediaBookSection::Goals, true, false);
}
void MenuBookTemplateView::OnHowToPressed() {
    // The true asks the helper for the sound; the other tabs have played it by then and pass
    // false.
    HandleTabButtonPressed(PediaBookSection::HowToPlay, true, true);
}

void MenuBookTemplateView::HandleTabButtonPressed(PediaBookSection section, bool ignoreChapterPage,
                                                  bool shouldPlayAudio) {
    // The sound comes before the check, so a press is heard even when the section is inactive.
    if (shouldPlayAudio) PlayButtonAudio();
    if (!IsSectionActive(section)) return;
    const SectionInfo* info = GetSectionInfo(section);
    OpenSection(section, info != nullptr ? info->CurrentIndex : 1, ignoreChapterPage);
}

eng::Button* MenuBookTemplateView::HighlightedTab() const {
    return _lastEnlargedTab.get();
}

// ---- Badges, completion, help ----

void MenuBookTemplateView::RefreshMenuBookAttentionBadges() {
    // Without a manager the counts stay as CreateSections took them from the sections, changed
    // only by DecrementSectionAttentionBadges.
    if (Managers::CollectionManager* rules = _collectionManager) {
        // When event sets have a tab of their own, the Sets badge leaves them out so that they are
        // not counted on both tabs.
        _sectionAttentionBadges[PediaBookSection::Sets] = IsSectionActive(PediaBookSection::EventSets)
                                                              ? rules->GetNonEventSetsAttentionCount()
                                                              : rules->GetAllSetsAttentionCount();
        _sectionAttentionBadges[PediaBookSection::EventSets] = rules->GetEventSetsAttentionCount();
        _sectionAttentionBadges[PediaBookSection::Creatures] =
            rules->GetCreaturesSectionAttentionBadgeCount();
        _sectionAttentionBadges[PediaBookSection::Decorations] =
            rules->GetDecorationsSectionAttentionBadgeCount();
        _sectionAttentionBadges[PediaBookSection::Missions] = rules->GetMissionsSectionAttentionBadgeCount();
        _sectionAttentionBadges[PediaBookSection::Goals] = rules->GetGoalsSectionAttentionBadgeCount();
    }
    // A tab may carry a plain object with a label, an AttentionBadge component, or both. Each kind
    // is filled only where the scene provides it, and the plain one is hidden at 0 or below.
    auto simple = [this](PediaBookSection kind, const eng::Ref<eng::SceneObject>& badge,
                         const eng::Ref<eng::RichLabel>& label) {
        eng::SceneObject* object = badge.get();
        eng::RichLabel* text = label.get();
        if (object == nullptr || text == nullptr) return;
        const int count = GetSectionAttentionBadge(kind);
        object->setActive(count > 0);
        text->text = std::to_string(count);
    };
    simple(PediaBookSection::Sets, setsAttentionBadge, setsAttentionBadgeLabel);
    simple(PediaBookSection::Creatures, creaturesAttentionBadge, creaturesAttentionBadgeLabel);
    simple(PediaBookSection::Decorations, decorationAttentionBadge, decorationAttentionBadgeLabel);
    simple(PediaBookSection::Missions, missionsAttentionBadge, missionsAttentionBadgeLabel);
    simple(PediaBookSection::Goals, goalsAttentionBadge, goalsAttentionBadgeLabel);
    auto component = [this](PediaBookSection kind, const eng::Ref<AttentionBadge>& badge) {
        if (AttentionBadge* shown = badge.get()) shown->SetAttention(GetSectionAttentionBadge(kind));
    };
    component(PediaBookSection::Sets, _setsAttentionBadge);
    component(PediaBookSection::EventSets, _eventSetsAttentionBadge);
    component(PediaBookSection::Creatures, _creaturesAttentionBadge);
    component(PediaBookSection::Decorations, _decorationsAttentionBadge);
    component(PediaBookSection::Missions, _missionsAttentionBadge);
    component(PediaBookSection::Goals, _goalsAttentionBadge);
}

void MenuBookTemplateView::DecrementSectionAttentionBadges(PediaBookSection section) {
    _sectionAttentionBadges[section] -= 1;
    // The manager is told before the refresh because the refresh reads its counts back and
    // overwrites the number lowered just above. That number only lasts when there is no manager.
    if (_collectionManager != nullptr) _collectionManager->DecrementSectionAttentionBadges(section);
    RefreshMenuBookAttentionBadges();
    if (_collectionManager != nullptr) _collectionManager->UpdateMenuBookAttentionBadges();
}

int MenuBookTemplateView::GetSectionAttentionBadge(PediaBookSection section) const {
    const auto found = _sectionAttentionBadges.find(section);
    return found != _sectionAttentionBadges.end() ? found->second : 0;
}

void MenuBookTemplateView::SetupInfoButtonZendeskArticle(eng::Button* infoButton,
                                                         const std::string& articleName) {
    if (infoButton == nullptr) return;
    // Removes earlier handlers, so a button set up again for another article opens just that one.
    infoButton->onClick.clear();
    const eng::Ref<MenuBookTemplateView> self(this);
    infoButton->onClick.add([self, articleName] {
        MenuBookTemplateView* view = self.get();
        if (view != nullptr && view->_zendeskManager != nullptr)
            view->_zendeskManager->OpenArticleByKey(articleName);
    });
}

void MenuBookTemplateView::OnInfoPressed() {
    if (_zendeskManager != nullptr) _zendeskManager->OpenArticleByKey("article-WhatIsBook");
    PlayButtonAudio();
}

void MenuBookTemplateView::PlayButtonAudio() {
    if (_audioController != nullptr) _audioController->PlayAudioEvent(BUTTON_AUDIO);
}

// ---- Life cycle ----

void MenuBookTemplateView::onStart() {
    UIViewVGP::onStart();
    StartBook();
}

void MenuBookTemplateView::StartBook() {
    if (_bookStarted) return;
    // Set before the work begins, so a call back into StartBook during the set-up returns at once
    // instead of making everything twice.
    _bookStarted = true;
    if (eng::SceneObject* root = rootContainer.get())
        if (eng::UiRect* rect = root->getComponent<eng::UiRect>())
            LoadOffScreen(-static_cast<int>(rect->size().x));
    Prepare();
    if (eng::SceneObject* blocker = _tabsBlocker.get()) blocker->setSiblingIndex(0);
    const eng::Ref<MenuBookTemplateView> self(this);
    if (_collectionManager != nullptr)
        _badgeConnection = _collectionManager->OnMenuBookAttentionBadgesUpdate.connect([self] {
            if (auto* view = self.get()) view->RefreshMenuBookAttentionBadges();
        });
    if (_playerInventory != nullptr)
        _debugRebuildConnection = _playerInventory->OnSpeciesAddedDebug.connect([self] {
            if (auto* view = self.get()) view->RebuildBook();
        });
    // The order counts: sections first, then the set order, locked sections and badges, and only
    // then the first page, whose tabs and pagination depend on all of these.
    CreateSections();
    CacheOrderedSetIDs();
    HideLockedSections();
    RefreshMenuBookAttentionBadges();
    OpenSection(
        IsSectionActive(PediaBookSection::Contents) ? PediaBookSection::Contents : PediaBookSection::Sets, 1);
    // Swipes are connected after the first page is open, so a swipe always finds a section to move
    // from.
    if (UISwipeController* swipe = swipeController.get()) {
        _dragConnection = swipe->OnDragComplete.connect([self](int direction) {
            if (auto* view = self.get()) view->OnSwipeDragComplete(direction);
        });
        _swipeStartConnection = swipe->OnSwipeStart.connect([self](eng::Vector3 position) {
            if (auto* view = self.get()) view->OnSwipeStart(position);
        });
        _swipeMoveConnection = swipe->OnSwipeMove.connect([self](eng::Vector3 position) {
            if (auto* view = self.get()) view->OnSwipeMove(position);
        });
        _swipeEndConnection = swipe->OnSwipeEnd.connect([self] {
            if (auto* view = self.get()) view->OnSwipeEnd();
        });
    }
    // The set pages near where the player is likely to look first.
    PreloadSection(SectionPage(PediaBookSection::Sets, 0), 2);
    // EndIndex - StartIndex - 1 is the page count minus 2: with Sets on 2 to 11 the centre is 8,
    // and pages 6, 7, 9 and 10 are preloaded.
    if (const SectionInfo* sets = GetSectionInfo(PediaBookSection::Sets))
        PreloadSection(SectionPage(PediaBookSection::Sets, sets->EndIndex - sets->StartIndex - 1), 2);
}

// Takes the view's handlers off the pagination buttons, which UpdatePagination would otherwise
// have left on them.
void MenuBookTemplateView::onDestroy() {
    for (const eng::Ref<eng::Button>& button : PaginationButtons)
        if (eng::Button* shown = button.get()) shown->onClick.clear();
}

}  // namespace VerrinGamePlatform::UI
