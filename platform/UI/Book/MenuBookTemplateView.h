#pragma once
// The collection book (key "BOOK", scene "MenuBook"): tabs down its side, one page area and a pagination
// bar. Its content is split into sections, one object per kind, each made once per view by the factory
// registered for its kind (SetSectionFactory) and kept across openings. The book numbers the sections'
// pages into one continuous book (from 1, in PediaBookSection order, the species page outside it),
// shows one section's page at a time and drives the pagination buttons, the page swipes, the tab
// highlight, page preloading and the back button. A section is active when its tab is set in the scene
// (Sets and Species share the Sets tab); only active sections are made.
//
// Menu scenes are kept once loaded, so each opening starts from the section and page left open last
// time. Its subscriptions are scoped connections; its tweens end with their targets. Main thread only.
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/Injection/Deps.h"
#include "engine/Injection/Optional.h"
#include "engine/Maths/Vector3.h"
#include "engine/Objects/Ref.h"
#include "engine/Scene/Transform.h"
#include "engine/Signals/Connection.h"
#include "engine/UI/Color.h"
#include "platform/Enumerations/PediaBookSection.h"
#include "platform/UI/Book/SectionPage.h"
#include "platform/UI/UIViewVGP.h"

namespace eng {
class Button;
class Image;
class RichLabel;
class Scene;
class SceneObject;
}  // namespace eng
namespace Quorrel::Audio {
class IAudioController;
}
namespace Quorrel::Groundwell::Localisation {
class ILocalisationProvider;
}
namespace Quorrel::Zendesk {
class ZendeskManager;
}
namespace VerrinGamePlatform::Configuration {
class VGPGameConfiguration;
}
namespace VerrinGamePlatform::Data {
class Reference;
}
namespace VerrinGamePlatform::Managers {
class CollectionManager;
class CreatureManager;
class DecorationManager;
class GoalsManager;
class IMiniEventManager;
class MiscManager;
class MissionManager;
class PlayerInventory;
}  // namespace VerrinGamePlatform::Managers
namespace VerrinGamePlatform::Particles {
class UIParticleEffect;
class UIParticleEffectFactory;
}  // namespace VerrinGamePlatform::Particles

namespace VerrinGamePlatform::UI {

class AttentionBadge;
class BookSectionFactories;
class Section;
class StaticInterfaceLayer;
class TopLeftButtonsLayerTemplate;
class UISwipeController;

class MenuBookTemplateView : public UIViewVGP {
public:
    using PediaBookSection = Enumerations::PediaBookSection;
    using ILocalisationProvider = Quorrel::Groundwell::Localisation::ILocalisationProvider;
    using IAudioController = Quorrel::Audio::IAudioController;
    using ZendeskManager = Quorrel::Zendesk::ZendeskManager;
    using VGPGameConfiguration = Configuration::VGPGameConfiguration;
    using Action = std::function<void()>;
    using CreateEggAction = std::function<void(const std::string& speciesID)>;
    using ParticleEffectAction = std::function<void(eng::Transform& parent, eng::Vector3 position)>;
    // Opens the species page of a species (a set section's tile press).
    using OpenSpeciesSectionAction = std::function<void(const std::string& speciesID)>;
    // Lowers a section's tab badge by one after a claim.
    using DecrementAttentionBadgeAction = std::function<void(PediaBookSection section)>;
    // Makes the section of one kind for this book; the section's object is the book's from then on.
    using SectionFactoryFunc = std::function<Section*(MenuBookTemplateView& view)>;
    // (completed, total); (-1, -1) for a chapter without a figure.
    using CompletionTuple = std::pair<int, int>;

    static constexpr const char* SceneName = "MenuBook";
    static constexpr const char* BUTTON_AUDIO = "GUI/Button_Activate";
    // The species page's record before a species is made current.
    static constexpr std::int32_t SPECIES_UNSET_START_INDEX = 9999;
    static constexpr std::int32_t SPECIES_UNSET_END_INDEX = 999;
    static constexpr int PAGINATION_BUTTON_COUNT = 6;

    // One record per created section; book page numbers of its first and last page, its page count when
    // the book was laid out, and its page last shown (section-local, from 1).
    struct SectionInfo {
        PediaBookSection Section = PediaBookSection::Contents;
        std::int32_t StartIndex = 0;
        std::int32_t EndIndex = 0;
        std::int32_t PageCount = 0;
        std::int32_t CurrentIndex = 1;
        bool operator==(const SectionInfo&) const = default;
    };

    // ---- The scene's parts (each tab optional: an unset tab leaves its section out) ----
    eng::Ref<eng::Button> contentsTabButton, setsTabButton, _eventSetsTabButton, creaturesTabButton,
        decorationsTabButton, missionsTabButton, goalsTabButton, howToPlayTabButton;
    // Six expected: start of section, -10 (or a set back), -1, +1, +10 (or a set on), end of section.
    std::vector<eng::Ref<eng::Button>> PaginationButtons;
    eng::Ref<eng::RichLabel> PaginationTitleLabel, PaginationPageLabel, BackButtonLabel;
    eng::Ref<eng::SceneObject> backButtonObject;
    // The parent of every section's pages.
    eng::Ref<eng::SceneObject> backingMain;
    eng::Ref<eng::SceneObject> _tabsBlocker;
    eng::Ref<UISwipeController> swipeController;
    // The tabs' badges: a plain object with its count label, and the badge component.
    eng::Ref<eng::SceneObject> setsAttentionBadge, creaturesAttentionBadge, decorationAttentionBadge,
        missionsAttentionBadge, goalsAttentionBadge;
    eng::Ref<eng::RichLabel> setsAttentionBadgeLabel, creaturesAttentionBadgeLabel,
        decorationAttentionBadgeLabel, missionsAttentionBadgeLabel, goalsAttentionBadgeLabel;
    eng::Ref<AttentionBadge> _setsAttentionBadge, _eventSetsAttentionBadge, _creaturesAttentionBadge,
        _decorationsAttentionBadge, _missionsAttentionBadge, _goalsAttentionBadge;

    // ---- The scene's switches ----
    bool _hasTitlePages = true;
    bool _enableOpenToNewSocialSpecies = false;
    bool _disableSwipingBetweenSections = false;
    bool _tintActiveTab = false;
    eng::Color _activeTabColour{1, 1, 1, 1};
    eng::Color _inactiveTabColour{1, 1, 1, 1};
    bool _hideMissionsUntilCreatureUnlocked = false;
    bool _disableNavigationButtonsWhenUnusable = false;
    bool _animateTabHighlight = false;

    // ---- What the sections read of the book ----
    std::string LockedMaterial, UnlockedMaterial;
    eng::Color LockedColour{1, 1, 1, 1};
    eng::Color UnLockedColour{1, 1, 1, 1};
    CreateEggAction createEggAction;
    ParticleEffectAction particleEffectAction;
    // The species of the species page.
    std::string CurrentSpecies;
    // Run when the book is hidden; nothing in the game sets it.
    Action OnCloseMenuAction;
    // The page last asked for by an opener: "" after a refresh, else "sets:", "species:", "mission:" or
    // "howto:" and the id.
    std::string openPage;

    using Inject =
        eng::Deps<eng::Optional<VGPGameConfiguration>, eng::Optional<ILocalisationProvider>,
                  eng::Optional<Data::Reference>, eng::Optional<Managers::CollectionManager>,
                  eng::Optional<Managers::PlayerInventory>, eng::Optional<StaticInterfaceLayer>,
                  eng::Optional<ZendeskManager>, eng::Optional<IAudioController>,
                  eng::Optional<Managers::IMiniEventManager>, eng::Optional<TopLeftButtonsLayerTemplate>,
                  eng::Optional<Particles::UIParticleEffectFactory>, eng::Optional<BookSectionFactories>,
                  eng::Optional<Managers::CreatureManager>, eng::Optional<Managers::DecorationManager>,
                  eng::Optional<Managers::MissionManager>, eng::Optional<Managers::GoalsManager>,
                  eng::Optional<Managers::MiscManager>>;
    // The rules the tab searches, hidden tabs and completion figures read come last; each may be missing.
    void Init(VGPGameConfiguration* gameConfig, ILocalisationProvider* localisation,
              Data::Reference* reference, Managers::CollectionManager* collectionManager,
              Managers::PlayerInventory* playerInventory, StaticInterfaceLayer* staticInterfaceLayer,
              ZendeskManager* zendeskManager, IAudioController* audioController,
              Managers::IMiniEventManager* miniEventManager, TopLeftButtonsLayerTemplate* topLeftButtons,
              Particles::UIParticleEffectFactory* particleFactory, BookSectionFactories* sectionFactories,
              Managers::CreatureManager* creatureManager = nullptr,
              Managers::DecorationManager* decorationManager = nullptr,
              Managers::MissionManager* missionManager = nullptr, Managers::GoalsManager* goalsManager = nullptr,
              Managers::MiscManager* miscManager = nullptr);

    ~MenuBookTemplateView() override;

    // Builds the book's scene in code: tabs, page area, pagination bar, back button, swipe area; the
    // scene's own container binds the view and the sections' factories.
    static MenuBookTemplateView& BuildScene(eng::Scene& scene);

    // ---- Sections ----
    // Registers the maker of one kind (tests register code-built doubles); used when the book builds its
    // sections as it starts or rebuilds. A later call for the same kind replaces the maker.
    void SetSectionFactory(PediaBookSection kind, SectionFactoryFunc make);
    // The callbacks the set sections and the claiming sections are made with; they do nothing once the
    // view is gone.
    OpenSpeciesSectionAction OpenSpeciesSection();
    DecrementAttentionBadgeAction DecrementAttentionBadge();
    bool IsSectionActive(PediaBookSection section) const;
    // The created section of a kind, nullptr when none was made.
    Section* GetSection(PediaBookSection section) const;
    // The record of a created section, nullptr when none was made.
    const SectionInfo* GetSectionInfo(PediaBookSection section) const;
    // The section shown, nullptr while none is open.
    Section* CurrentSection() const;
    std::int32_t BookPageIndex() const { return _bookPageIndex; }
    std::int32_t BookPageCount() const { return _bookPageCount; }
    std::int32_t GetStartIndexForSection(PediaBookSection section) const;
    // The kind whose pages hold a book page (the index clamped to 1 .. page count - 2).
    PediaBookSection GetSectionForBookIndex(std::int32_t index);
    // Makes the sections again and numbers their pages; what starting the view does first.
    void CreateSections();
    // The sections made again, the set order cached again and the first page opened (a species added by
    // the debug tools).
    void RebuildBook();
    // The kind's name as the book's logs and preload keys spell it ("Sets").
    static const char* SectionName(PediaBookSection section);

    // ---- Navigation ----
    void OpenSection(PediaBookSection bookSection, std::int32_t pageWithinSection);
    void OpenSection(PediaBookSection bookSection, std::int32_t pageWithinSection, bool ignoreChapterPage);
    bool CanJumpByPages(std::int32_t pagesToJump);
    void JumpByPages(std::int32_t pagesToJump);
    bool CanJumpBySetCount(std::int32_t setsToJump);
    void JumpBySetCount(std::int32_t setsToJump);
    bool CanJumpToStartOfSection();
    void JumpToStartOfSection();
    bool CanJumpToEndOfSection();
    void JumpToEndOfSection();
    void UpdateCurrentSpecies(const std::string& speciesID, const std::string& setID);
    const std::string& CurrentSetID() const { return _currentSetID; }
    const std::vector<std::string>& OrderedSetIDs() const;
    UISwipeController* SwipeController() const;
    // A finished swipe: -1 for a drag to the right, +1 for one to the left.
    void OnSwipeDragComplete(int direction);
    // The finished swipes the book has heard, allowed or not.
    int SwipesHeard() const { return _swipesHeard; }
    void OnBackButtonPressed();
    void OnHideSelf() override;

    // ---- Preloading ----
    void PreloadSection(SectionPage sectionPage, std::int32_t range);
    void PreloadPage(SectionPage sectionPage);
    // Whether a page was preloaded in the view's life.
    bool WasPreloaded(SectionPage sectionPage) const;

    // ---- Openers ----
    // What starting the view does: the sections made, the first page opened, the swipes and badges
    // followed. Once; the openers run it first, since the interface root may ask for a page in the frame
    // the scene is loaded, before the view has started.
    void StartBook();
    void SetUpSpeciesSectionActions(CreateEggAction createEgg, ParticleEffectAction particleEffect);
    // Re-opens the book where it was left.
    void RefreshMenuBook();
    void OpenSetsPageByID(const std::string& setOrSpeciesID);
    void OpenSpeciesPageBySpeciesID(const std::string& speciesID);
    void OpenMissionPageByMissionID(const std::string& missionID);
    // Every mission of the group opens its page in table order; the group's missions share one page.
    void OpenMissionPageByMissionGroupID(int groupID);
    void OpenHowToPageByPageID(const std::string& pageID);
    void OpenGoalsPageByGoalID(const std::string& goalID);
    void OpenGoalsPageByGoalsID(const std::string& goalID);
    void OpenCreaturePageByCreatureType(const std::string& creatureType);
    void OpenToDecorationGroup(const std::string& groupID);
    // The book's own help button.
    void OnInfoPressed();
    // A species tile's press: that species' page.
    void OnSpeciesPressed(const std::string& speciesID);
    // The set section and page that show a set or species id (the event sets first when they list it).
    SectionPage GetSectionPage(const std::string& setOrSpeciesID) const;
    std::int32_t GetSetsPageBySetID(const std::string& setID) const;
    void PreloadSetsPageBySetID(const std::string& setID);

    // ---- Where the player is needed (each search opens at most one page) ----
    // A stage of the species waits to be claimed (or, where the scene says so, a social species is new).
    bool SpeciesHasAttention(const std::string& speciesID) const;
    bool TryOpenSetPageForSpeciesWithAttention(PediaBookSection section);
    // The set page of the first species with attention, -1 when none has any.
    std::int32_t TryGetPageForSpeciesWithAttention() const;
    // The first search of the view's life also takes the running mini event's set, once.
    bool TryOpenSetPageBySetWithUnclaimedStages(PediaBookSection section);
    std::int32_t TryGetSetPageBySetWithinUnclaimedStages() const;
    bool TryOpenToUnclaimedCreature();
    bool TryOpenToUnclaimedDecoration();
    bool TryOpenMissionsToUnclaimed();
    bool TryOpenToUnclaimedGoal();
    // Tabs hidden below their unlock scores (the event sets, the creatures) or until the mission bird
    // comes; each comes back by its unlock while the view lives. A hidden tab's section still opens.
    void HideLockedSections();
    // ---- Tabs ----
    void OnContentsPressed();
    void OnSetsPressed();
    void OnEventSetsPressed();
    void OnCreaturesPressed();
    void OnDecorationsPressed();
    void OnMissionsPressed();
    void OnGoalsPressed();
    void OnHowToPressed();
    void HandleTabButtonPressed(PediaBookSection section, bool ignoreChapterPage, bool shouldPlayAudio);
    // The tab shown highlighted, nullptr before the first page.
    eng::Button* HighlightedTab() const;

    // ---- Badges, completion, help ----
    void RefreshMenuBookAttentionBadges();
    void DecrementSectionAttentionBadges(PediaBookSection section);
    // The count shown on a section's tab.
    int GetSectionAttentionBadge(PediaBookSection section) const;
    CompletionTuple GetCompletionStageForSection(PediaBookSection section) const;
    void SetupInfoButtonZendeskArticle(eng::Button* infoButton, const std::string& articleName);
    void PlayButtonAudio();

protected:
    void onStart() override;
    void onDestroy() override;

private:
    // What the view reads of its scene once, before its first section is made.
    void Prepare();
    void BuildTabLookup();
    // The three refusals every page move shares: back from book page 1, on past the last, nothing open.
    bool MoveRefused(std::int32_t pagesToJump) const;
    // A page move without its sound (the operation that asked for it played one).
    void MovePages(std::int32_t pagesToJump);
    std::int32_t CurrentSetPosition() const;
    bool SetCountMoveAllowed(std::int32_t setsToJump) const;
    void OpenPageForID(PediaBookSection section, const std::string& id);
    static std::string PreloadKey(SectionPage sectionPage);
    // The text of a key, "" for a key the tables lack.
    std::string Localised(const std::string& key) const;
    bool ShrinksCurrencyInMenus() const;
    void CacheOrderedSetIDs();
    void CloseCurrentSection();
    void UpdatePagination();
    void UpdateTabHighlight();
    eng::Button* TabFor(PediaBookSection section) const;
    SectionInfo* Info(PediaBookSection section);
    bool SpeciesPageMove(std::int32_t pagesToJump, bool apply);
    bool SetHasNoUnlockSequence(const std::string& setID);
    std::int32_t SpeciesCountInSet(const std::string& setID) const;
    std::vector<std::string> SpeciesIDsInSet(const std::string& setID) const;
    void OnSwipeStart(eng::Vector3 position);
    void OnSwipeMove(eng::Vector3 position);
    void OnSwipeEnd();
    // The set section (of those shown) that lists a set or species id.
    PediaBookSection SetSectionFor(const std::string& setOrSpeciesID) const;
    bool LiesIn(PediaBookSection section, const std::string& setOrSpeciesID) const;
    // The set walk of the unclaimed-stage searches: the first set that counts, or the remembered event set.
    std::string FirstSetWithUnclaimedStages(bool firstOpen, const std::function<bool(const std::string&)>& accept) const;
    int MiscInt(const std::string& key) const;
    // Hides a tab until the score reaches the misc value's (read again at each change).
    void HideTabUntilScore(eng::Button& tab, const std::string& unlockKey, eng::Connection& connection);

    VGPGameConfiguration* _gameConfig = nullptr;
    ILocalisationProvider* _localisation = nullptr;
    Data::Reference* _reference = nullptr;
    Managers::CollectionManager* _collectionManager = nullptr;
    Managers::PlayerInventory* _playerInventory = nullptr;
    StaticInterfaceLayer* _staticInterfaceLayer = nullptr;
    ZendeskManager* _zendeskManager = nullptr;
    IAudioController* _audioController = nullptr;
    Managers::IMiniEventManager* _miniEventManager = nullptr;
    TopLeftButtonsLayerTemplate* _topLeftButtons = nullptr;
    Particles::UIParticleEffectFactory* _particleFactory = nullptr;
    Managers::CreatureManager* _creatureManager = nullptr;
    Managers::DecorationManager* _decorationManager = nullptr;
    Managers::MissionManager* _missionManager = nullptr;
    Managers::GoalsManager* _goalsManager = nullptr;
    Managers::MiscManager* _miscManager = nullptr;

    std::vector<std::pair<PediaBookSection, eng::Ref<Section>>> _sections;
    std::vector<std::pair<PediaBookSection, SectionInfo>> _sectionInfo;
    std::map<PediaBookSection, SectionFactoryFunc> _sectionFactoriesFuncs;
    std::map<PediaBookSection, int> _sectionAttentionBadges;
    std::map<PediaBookSection, eng::Ref<eng::Button>> _sectionToChapterTabObjectLookup;
    eng::Ref<Section> _currentSection;
    eng::Ref<eng::SceneObject> _pageContents;
    std::int32_t _bookPageIndex = 0;
    std::int32_t _bookPageCount = 0;
    std::string _currentSetID;
    std::vector<std::string> _orderedSetsIDs;
    std::vector<std::string> _orderedEventSetsIDs;
    std::vector<std::string> _speciesIDList;
    std::vector<bool> paginationButtonsEnabled;
    std::set<std::string> _preLoaded;
    bool _prepared = false;
    bool _bookStarted = false;
    int _swipesHeard = 0;
    bool _bookOpened = false;
    bool _firstOpen = true;
    eng::Ref<eng::Button> _lastEnlargedTab;
    eng::Ref<Particles::UIParticleEffect> _swipeTrail;
    eng::Connection _badgeConnection, _debugRebuildConnection;
    eng::Connection _eventSetsUnlockConnection, _creaturesUnlockConnection, _missionsUnlockConnection;
    eng::Connection _dragConnection, _swipeStartConnection, _swipeMoveConnection, _swipeEndConnection;
};

}  // namespace VerrinGamePlatform::UI
