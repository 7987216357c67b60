/*
 * Fills the event chapter of the book by overriding the steps of the sets section: which sets
 * appear, their order, the set that is forced to the front, the extra decoration row and the page
 * container used. Signals from the mini event manager and the player inventory rebuild the cached
 * layouts, so the pages follow the running event and the sets the player has unlocked. The first
 * page can also carry a banner with a countdown to the next event. Showing or hiding that banner
 * switches the section's ticking on or off, and the ticks refresh the countdown about once a
 * second.
 */
#include "platform/UI/Book/SectionSetsEvent.h"

#include <algorithm>
#include <utility>

#include "Groundwell/Localisation/ILocalisationProvider.h"
#include "engine/Runtime/Engine.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Time/TimeSpan.h"
#include "engine/UI/RichLabel.h"
#include "engine/UI/UiRect.h"
#include "extensions/Extensions/TimeSpanExtension.h"
#include "platform/Data/Reference.h"
#include "platform/Data/SetDetailsItem.h"
#include "platform/Enumerations/SetType.h"
#include "platform/Managers/IMiniEventManager.h"
#include "platform/Managers/MiniEventManager.h"
#include "platform/Managers/PlayerInventory.h"
#include "platform/UI/StaticInterfaceLayer.h"

namespace VerrinGamePlatform::UI {

SectionSetsEvent& SectionSetsEvent::Factory::Create(MenuBookTemplateView& menuBookView,
                                                    OpenSpeciesSectionAction openSpeciesSection,
                                                    DecrementAttentionBadgeAction decrementAttentionBadge) {
    SectionSetsEvent& section = Create();
    section.Setup(menuBookView, std::move(openSpeciesSection), std::move(decrementAttentionBadge));
    return section;
}

void SectionSetsEvent::BuildTemplate(eng::SceneObject& object) {
    auto& section = object.addComponent<SectionSetsEvent>();
    // The shared parts have to exist first, because the lines below remove one of them and replace
    // settings on the same section.
    BuildParts(object, section);
    // No chapter title page: the first page is the one that holds the banner.
    if (eng::SceneObject* chapter = section.ChapterPageContainer.get()) chapter->destroy();
    // Cleared along with the destroyed object, so later code finds no chapter page rather than one
    // that is going away.
    section.ChapterPageContainer = {};
    section._sectionType = PediaBookSection::EventSets;
    section.SectionTitleText = "GLISSOMPEDIA_TITLE_EVENT_SETS";
    section._firstPageBannerHeight = 160.0f;
    section._decorationDisplaySize = {120.0f, 120.0f};
    section._decorationVerticalOffset = 10.0f;
    eng::SceneObject& banner = object.createChild("FirstPageBanner");
    section._firstPageBanner = banner;
    eng::SceneObject& description = banner.createChild("Description");
    section._nextEventDescription = description.addComponent<eng::RichLabel>();
    eng::SceneObject& countdown = banner.createChild("Countdown");
    section._nextEventCountdown = countdown.addComponent<eng::RichLabel>();
    // The banner starts hidden; SetFirstPageBannerActive decides for each page shown whether it
    // appears.
    banner.setActive(false);
}

void SectionSetsEvent::Init(VGPGameConfiguration* gameConfig,
                            PageContainerChapter::Factory* pageContainerChapterFactory,
                            ILocalisationProvider* localisation, Data::Reference* reference,
                            PageContainerSet::Factory* pageContainerSetFactory,
                            Managers::CollectionManager* collectionManager, Sprites::AssetLoader* assetLoader,
                            Managers::PlayerInventory* playerInventory,
                            Managers::IMiniEventManager* miniEventRules,
                            Managers::MiniEventManager* miniEventManager,
                            StaticInterfaceLayer* staticInterfaceLayer,
                            PageContainerSetEvent::Factory* pageContainerSetEventFactory) {
    // The base stores the shared services first. The overrides here read them through inherited
    // members such as _playerInventory, and the handlers connected below lead into those
    // overrides.
    SectionSets::Init(gameConfig, pageContainerChapterFactory, localisation, reference,
                      pageContainerSetFactory, collectionManager, assetLoader, playerInventory);
    _miniEventRules = miniEventRules;
    _staticInterfaceLayer = staticInterfaceLayer;
    _pageContainerSetEventFactory = pageContainerSetEventFactory;
    if (miniEventManager != nullptr) {
        // The handlers capture this, so each connection is held in a member and must not outlast
        // the section.
        _startedConnection = miniEventManager->OnMiniEventStarted.connect(
            [this](bool startedThisSession) { HandleOnMiniEventStarted(startedThisSession); });
        _endedConnection = miniEventManager->OnMiniEventEnded.connect([this] { HandleOnMiniEventEnded(); });
        // A change to the next event needs the same plain rebuild as an ended one, so both signals
        // share a handler.
        _nextUpdatedConnection =
            miniEventManager->OnNextMiniEventUpdated.connect([this] { HandleOnMiniEventEnded(); });
    }
    if (playerInventory != nullptr)
        _speciesAddedConnection =
            playerInventory->OnSpeciesAddedDebug.connect([this] { HandleOnSpeciesAddedDebug(); });
    // Until this is set, onUpdate adds up time but writes no countdown.
    _initialized = true;
}

void SectionSetsEvent::CloseToBottomButtons() {
    if (_staticInterfaceLayer == nullptr) return;
    _staticInterfaceLayer->BlockerPressed();
    _staticInterfaceLayer->OpenBottomButtons();
}

// A start reported with startedThisSession false is ignored entirely: no rebuild, and the
// interface stays as the player left it.
void SectionSetsEvent::HandleOnMiniEventStarted(bool startedThisSession) {
    if (!startedThisSession) return;
    RefreshSetLayouts();
    CloseToBottomButtons();
}

// Unlike a start, this only rebuilds the layouts and does not go back to the bottom buttons.
void SectionSetsEvent::HandleOnMiniEventEnded() {
    RefreshSetLayouts();
}

void SectionSetsEvent::HandleOnSpeciesAddedDebug() {
    RefreshSetLayouts();
    CloseToBottomButtons();
}

// Without the event rules no event counts as active, so callers take their between-events branch.
bool SectionSetsEvent::AnyEventActive() const {
    return _miniEventRules != nullptr && _miniEventRules->AnyEventActive();
}

// Collects the event sets, sorts them and hands them to the layout with their shown species.
// Without the reference tables the list is empty and the layout is rebuilt with nothing in it.
void SectionSetsEvent::CacheSpeciesData() {
    std::vector<SetPtr> sets;
    // The tables split their sets only when some are locked; the event sets are then those of their type.
    if (_reference != nullptr)
        sets = _reference->GetEventSets().value_or(
            _reference->GetSetsOfType(Enumerations::SetType::MINI_EVENT_REWARD));
    // The most recently unlocked first; the lowest index of each set is read once.
    std::vector<std::pair<int, SetPtr>> keyed;
    keyed.reserve(sets.size());
    for (SetPtr& set : sets) {
        if (!set) continue;
        // Read before the set is moved into the list below. Without an inventory each key is -1,
        // so display order alone decides.
        const int lowest = _playerInventory != nullptr
                               ? _playerInventory->GetLowestUnlockSequenceIndexInSet(set->setID)
                               : -1;
        keyed.emplace_back(lowest, std::move(set));
    }
    // Higher unlock index first, then lower display order. Sets with (index, order) of (3, 1), (7,
    // 2) and (7, 1) come out as (7, 1), (7, 2), (3, 1). The sort is not stable, so sets equal in
    // both may land either way round.
    std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
        if (a.first != b.first) return a.first > b.first;
        return a.second->displayOrder < b.second->displayOrder;
    });
    std::vector<SetPtr> ordered;
    ordered.reserve(keyed.size());
    for (auto& [lowest, set] : keyed) ordered.push_back(std::move(set));
    Layout().Rebuild(ShownSets(std::move(ordered)));
}

// A set needs at least one valid unlock sequence to be shown; without an inventory none is.
bool SectionSetsEvent::ShouldDisplay(const Data::SetDetailsItem& set) {
    return _playerInventory != nullptr && _playerInventory->AnyValidUnlockSequence(set.setID);
}

// True guarantees a non-null outSet. It is cleared first, so each failure, including a preferred
// id the tables do not hold, leaves it null.
bool SectionSetsEvent::TryGetForcedFirstSet(SetPtr& outSet) {
    outSet.reset();
    if (_miniEventRules == nullptr || _reference == nullptr) return false;
    const std::optional<std::string> setID = AnyEventActive()
                                                 ? _miniEventRules->TryGetPreferredRewardSetForCurrentEvent()
                                                 : _miniEventRules->TryGetPreferredRewardSetForNextEvent();
    if (!setID) return false;
    outSet = _reference->GetSetDetails(*setID);
    return outSet != nullptr;
}

// Space kept above the first page's sets. With the template's 160 and a spacing of 20 it is 180;
// during an event, or when a set is forced to the front, it is 0.
float SectionSetsEvent::GetFirstPageBannerHeight(float setSpacing) {
    SetPtr forced;
    if (AnyEventActive() || TryGetForcedFirstSet(forced)) return 0.0f;
    return _firstPageBannerHeight + setSpacing;
}

void SectionSetsEvent::SetFirstPageBannerActive(bool isFirstPage) {
    eng::SceneObject* banner = _firstPageBanner.get();
    if (banner == nullptr) return;
    // All three must hold: rules present, rewards not personalised, and the reward set found in
    // the data. Missing rules therefore count as an unknown next set.
    const bool knownNextSet = _miniEventRules != nullptr &&
                              !_miniEventRules->AreNextEventRewardsPersonalised() &&
                              _miniEventRules->IsNextEventRewardSetInData();
    if (!isFirstPage || AnyEventActive() || knownNextSet) {
        banner->setActive(false);
        // The count-down is written only while the banner shows.
        setTicks(eng::TickNone);
        return;
    }
    banner->setActive(true);
    setTicks(eng::TickUpdate);
    if (eng::RichLabel* description = _nextEventDescription.get())
        description->text =
            _localisationManager != nullptr ? _localisationManager->GetString(BANNER_TEXT) : BANNER_TEXT;
    // Emptied so that no old time shows; onUpdate writes the new one when its timer next reaches a
    // second.
    if (eng::RichLabel* countdown = _nextEventCountdown.get()) countdown->text.clear();
}

bool SectionSetsEvent::BannerShown() const {
    const eng::SceneObject* banner = _firstPageBanner.get();
    return banner != nullptr && banner->activeSelf();
}

// Frame times add up until they reach a second: at 0.3 per frame the fourth frame, at 1.2, does
// the work. The timer then restarts from zero and drops the extra 0.2, which does not make the
// countdown drift because the remaining time is asked for afresh.
void SectionSetsEvent::onUpdate() {
    _updateTimer += eng::engine().time().delta;
    if (!_initialized || _updateTimer < 1.0f) return;
    _updateTimer = 0.0f;
    if (!BannerShown()) return;
    eng::RichLabel* countdown = _nextEventCountdown.get();
    if (countdown == nullptr) return;
    // Missing rules give -1, which the test below turns into an empty text, just like 0 seconds
    // left.
    const int seconds = _miniEventRules != nullptr ? _miniEventRules->GetTimeUntilNextMiniEvent() : -1;
    countdown->text =
        seconds < 1
            ? std::string()
            : Quorrel::Extensions::TimeSpanExtension::ToPrettyString(eng::TimeSpan::FromSeconds(seconds));
}

// Gives null without the event page factory. A null pageLayoutInfo is passed on as -1 for both the
// page index and the page total.
PageContainerSet* SectionSetsEvent::CreateSetContainer(const SetPtr& set, const RowLayout& rowLayout,
                                                       float setHeightOnPage,
                                                       const PageLayoutInfo* pageLayoutInfo) {
    if (_pageContainerSetEventFactory == nullptr) return nullptr;
    return &_pageContainerSetEventFactory->Create(
        MenuBookView(), this, set, rowLayout, pageLayoutInfo ? pageLayoutInfo->PageIndexWithinSet : -1,
        pageLayoutInfo ? pageLayoutInfo->TotalPagesInSet : -1, _openSpeciesSection, setHeightOnPage,
        ClaimCallback(&SectionSets::ClaimCompleteReward), ClaimCallback(&SectionSets::ClaimMaxReward),
        ClaimCallback(&SectionSets::ClaimSpecialReward));
}

std::optional<SetsLayout::Row> SectionSetsEvent::GetExtraRow(const Data::SetDetailsItem& set,
                                                             float layoutWidth) {
    // A set without a reward decoration has nothing to show in the row.
    if (set.miniEventReward.empty()) return std::nullopt;
    const eng::Vector2 backing = DecorationBackingSize();
    Row row;
    // The row covers the offset plus the backing. With an offset of 10, a backing 120 high and a
    // layout 600 wide, the height is 130 and the item sits at (300, -70): half the backing below
    // the offset, in the middle of the width.
    row.Height = _decorationVerticalOffset + backing.y;
    row.Items.emplace_back(set.miniEventReward, backing,
                           eng::Vector2{layoutWidth * 0.5f, -0.5f * backing.y - _decorationVerticalOffset});
    return row;
}

}  // namespace VerrinGamePlatform::UI
