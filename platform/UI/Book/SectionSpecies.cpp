/*
 * Fills one species page of the book and handles the claims made on it. ReloadPage raises the page
 * generation and starts OpenPage, which resolves the species, waits for its stage pictures and
 * then fills the remaining parts from _speciesItem, so TrySetSpecies has to succeed first.
 * Claimable parts go through SetupElementForState, which picks their look from the collection
 * manager's state. A pressed marker leads from ReticlePressed through DelayedClaim to ClaimLevel,
 * which pays, and ShowClaim, which redraws. The generation number keeps work that finishes late
 * off a page that has moved on.
 */
#include "platform/UI/Book/SectionSpecies.h"

#include <algorithm>
#include <utility>

#include "Groundwell/Analytics/AnalyticsExtensions.h"
#include "Groundwell/Analytics/AnalyticsManager.h"
#include "Groundwell/Camera/CameraManager.h"
#include "Groundwell/Localisation/ILocalisationProvider.h"
#include "audio/IAudioController.h"
#include "engine/Logging/Log.h"
#include "engine/Runtime/Engine.h"
#include "engine/Runtime/StateSlots.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Sprites/Sprite.h"
#include "engine/Tasks/Awaiters.h"
#include "engine/Text/Format.h"
#include "engine/Text/Strings.h"
#include "engine/Tween/Ease.h"
#include "engine/Tween/Sequence.h"
#include "engine/Tween/Tween.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/RichLabel.h"
#include "engine/UI/UiRect.h"
#include "extensions/Awaiting/TaskExtensions.h"
#include "extensions/Extensions/StringExtensions.h"
#include "platform/Configuration/VGPGameConfiguration.h"
#include "platform/Data/Reference.h"
#include "platform/Data/SetDetailsItem.h"
#include "platform/Data/SpeciesItem.h"
#include "platform/Entities/GameEntity.h"
#include "platform/Enumerations/Rarity.h"
#include "platform/Enumerations/SetType.h"
#include "platform/Enumerations/Size.h"
#include "platform/Managers/AbilityManager.h"
#include "platform/Managers/EntityManager.h"
#include "platform/Managers/ForestManager.h"
#include "platform/Managers/MessageIDs.h"
#include "platform/Managers/MessagePost.h"
#include "platform/Managers/MiscManager.h"
#include "platform/Managers/PlayerInventory.h"
#include "platform/Managers/RemarkableManager.h"
#include "platform/Managers/RoomManager.h"
#include "platform/Sprites/AssetLoader.h"
#include "platform/UI/Book/BookParts.h"
#include "platform/UI/Book/SpeciesPageSummoningArea.h"
#include "platform/UI/Book/SpeciesSetIcons.h"
#include "platform/UI/IDialogManager.h"
#include "platform/UI/InterfaceButton.h"
#include "platform/UI/LevelDisplay.h"
#include "platform/UI/RewardIconUITemplate.h"
#include "platform/UI/StaticInterfaceLayer.h"

namespace VerrinGamePlatform::UI {

using BookParts::BuildImage;
using BookParts::BuildLabel;
using BookParts::SetText;
using BookParts::Show;
using BookParts::ShowPart;
using Enumerations::SetType;
using Managers::MessageIDs;
using Managers::MessagePost;
using SpritePtr = std::shared_ptr<eng::Sprite>;

namespace {

// The stage sprites of every species page, kept for the process: [large butterfly, pupa, caterpillar].
struct SpeciesSpriteCache {
    // Keyed by species ID. BuildStages adds an entry only when all three sprites loaded, so a
    // reader can use indexes 0 to 2 without testing size or null.
    std::map<std::string, std::vector<SpritePtr>> sprites;
};
// The cache lives in the engine's state and not in a section, so pictures loaded by one section
// are found by the next.
SpeciesSpriteCache& SpriteCache() {
    return eng::engine().state().get<SpeciesSpriteCache>();
}

// Enum levels count from 0 and claim levels from 1. Level value 2 is claim level 3, and AddReticle
// then compares a claimed stage of 3 with level value 3, the next one to claim.
int ClaimLevelOf(Managers::PediaUnlockLevels level) {
    return static_cast<int>(level) + 1;
}

// The unlock hint of the fact by the species' set type.
const char* UnlockHintKey(int setType) {
    // There is no default case: a number that matches none of the set types leaves the switch and
    // gets the general key at the end.
    switch (static_cast<SetType>(setType)) {
        case SetType::NORMAL:
            return "SPECIES_UNLOCK_INFO_NORMAL";
        case SetType::EVENT:
        case SetType::MINI_EVENT_REWARD:
            return "SPECIES_UNLOCK_INFO_MINI_EVENT";
        case SetType::UNLOCKED_SOCIAL:
        case SetType::LOCKED_SOCIAL:
            return "SPECIES_UNLOCK_INFO_SOCIAL";
        case SetType::FROG:
            return "SPECIES_UNLOCK_INFO_FROG";
        case SetType::BEEFLY:
            return "SPECIES_UNLOCK_INFO_BEEFLY";
        case SetType::LUNAR:
            return "SPECIES_UNLOCK_INFO_LUNAR";
        case SetType::ZODIAC:
            return "SPECIES_UNLOCK_INFO_ZODIAC";
    }
    return "SPECIES_UNKNOW_INFORMATION";
}

// Gives null for a reference that is unset or whose image is gone. AddReticle accepts a null
// parent, so callers pass the result on untested.
eng::SceneObject* ObjectOf(const eng::Ref<eng::Image>& image) {
    eng::Image* shown = image.get();
    return shown != nullptr ? &shown->sceneObject() : nullptr;
}
eng::SceneObject* ObjectOf(const eng::Ref<eng::RichLabel>& label) {
    eng::RichLabel* shown = label.get();
    return shown != nullptr ? &shown->sceneObject() : nullptr;
}

}  // namespace

SectionSpecies& SectionSpecies::Factory::Create(MenuBookTemplateView& menuBookView,
                                                DecrementAttentionBadgeAction decrementAttentionBadge,
                                                const std::string& speciesID) {
    // Setup reads _reference and _infoButton, so it runs on the created section, after the
    // template and Init have filled them.
    SectionSpecies& section = Create();
    section.Setup(menuBookView, std::move(decrementAttentionBadge), speciesID);
    return section;
}

// Builds the page's object tree and stores references to the parts used later. Some child names
// matter beyond this method: SetupRegionMap compares region names with the species' data, and
// SetImageForLockState keys its materials by the image object's name.
void SectionSpecies::BuildTemplate(eng::SceneObject& object) {
    auto& s = object.addComponent<SectionSpecies>();
    eng::SceneObject& page = object.createChild("VerticalLayout");
    s.VerticalLayout = page.addComponent<eng::UiRect>();
    s.VerticalLayout->setSizeDelta({600.0f, 1000.0f});
    s.PageNumLabel = BuildLabel(object, "PageNumber");
    s.LocalPageNumLabel = BuildLabel(object, "LocalPageNumber");
    eng::SceneObject& info = object.createChild("InfoButton");
    s._infoButton = info.addComponent<eng::Button>();

    s.PropObject = page.createChild("Prop");
    s.NameLabel = BuildLabel(page, "Name");
    s.ScientificNameLabel = BuildLabel(page, "ScientificName");
    eng::SceneObject& stages = page.createChild("Stages");
    // The four arrays run in parallel, so index i must mean the same stage in each. BuildStages
    // later puts the caterpillar in stage 1, the pupa in stage 2 and the large butterfly in stage
    // 3.
    const char* names[] = {"Stage1", "Stage2", "Stage3"};
    eng::Ref<eng::Image>* images[] = {&s.stage1Image, &s.stage2Image, &s.stage3Image};
    eng::Ref<eng::SceneObject>* backings[] = {&s._stage1Backing, &s._stage2Backing, &s._stage3Backing};
    eng::Ref<eng::RichLabel>* labels[] = {&s.stage1Label, &s.stage2Label, &s.stage3Label};
    for (int i = 0; i < 3; ++i) {
        eng::SceneObject& stage = stages.createChild(names[i]);
        stage.addComponent<eng::UiRect>();
        *backings[i] = stage.createChild(std::string(names[i]) + "Backing");
        *images[i] = BuildImage(stage, (std::string(names[i]) + "Image").c_str());
        *labels[i] = BuildLabel(stage, (std::string(names[i]) + "Label").c_str());
    }
    // Init reads this rectangle's starting position, and AdjustForShim moves it for species that
    // bring their own position.
    s.stage3LabelRect = s.stage3Label->sceneObject().getComponent<eng::UiRect>();
    eng::SceneObject& fact = page.createChild("Fact");
    s.FactObject = fact;
    s.FactLabel = BuildLabel(fact, "FactText");
    s.FactUndiscoveredObject = page.createChild("FactUndiscovered");
    s.FactUndiscoveredLabel = BuildLabel(*s.FactUndiscoveredObject, "FactUndiscoveredText");
    eng::SceneObject& summary = page.createChild("Summary");
    s.setIcon = BuildImage(summary, "SetIcon");
    s.rarityIcon = BuildImage(summary, "RarityIcon");
    s.sizeIcon = BuildImage(summary, "SizeIcon");
    s.setLabel = BuildLabel(summary, "SetLabel");
    s.rarityLabel = BuildLabel(summary, "RarityLabel");
    s.sizeLabel = BuildLabel(summary, "SizeLabel");
    eng::SceneObject& summoning = page.createChild("SummoningArea");
    summoning.addComponent<eng::UiRect>();
    s._summoningAreaHolder = summoning;
    s.CompletionBadge = BuildImage(page, "CompletionBadge");
    eng::SceneObject& sex = page.createChild("SexIcons");
    s.SexIconsContainer = sex;
    s.SexIconMale = sex.createChild("Male");
    s.SexIconFemale = sex.createChild("Female");
    s.AlternateFormIndicationText = BuildLabel(page, "AlternateForm");
    eng::SceneObject& map = page.createChild("RegionMap");
    s.RegionMapContainer = map;
    // These names must equal the strings in a species' location list, letter for letter, or the
    // region stays hidden.
    for (const char* region : {"Europe", "Asia", "Africa", "NorthAmerica", "SouthAmerica", "Oceania"})
        map.createChild(region);
    s.LoadingContainer = object.createChild("Loading");
    s.remarkableContainer = page.createChild("Remarkable");
    s.remarkableLabel = BuildLabel(*s.remarkableContainer, "Chance");
    s.shareButtonSocialPointsButton = page.createChild("ShareButton");
    eng::SceneObject& protection = object.createChild("SpendProtection");
    protection.addComponent<eng::UiRect>();
    s._spendProtectionButton = protection.addComponent<eng::Button>();
    // Starts hidden. OpenPage hands the button to the egg button's spend protection, and
    // OnBuyEggButtonPressed hides it again after a purchase.
    protection.setActive(false);
    eng::SceneObject& egg = page.createChild("BuyEggButton");
    egg.addComponent<eng::UiRect>().setSizeDelta({240.0f, 90.0f});
    egg.addComponent<eng::Image>();
    egg.addComponent<eng::Button>();
    auto& eggButton = egg.addComponent<InterfaceButton>();
    eggButton.costLabel = BuildLabel(egg, "Cost");
    s.buyEggButtonCostButton = eggButton;
    eng::SceneObject& ability = page.createChild("Ability");
    s.AbilityContainer = ability;
    s.AbilityIcon = BuildImage(ability, "AbilityIcon");
    s.AbilityLabel = BuildLabel(ability, "AbilityText");
    s.SectionTitleText = "CORE_ENTITIES";
}

void SectionSpecies::Init(VGPGameConfiguration* gameConfig,
                          PageContainerChapter::Factory* pageContainerChapterFactory,
                          ILocalisationProvider* localisation, Data::Reference* reference,
                          Sprites::AssetLoader* assetLoader, Managers::CollectionManager* collectionManager,
                          ReticleUITemplate::Factory* reticleFactory,
                          Managers::PlayerInventory* playerInventory, IDialogManager* dialogManager,
                          AnalyticsManager* analyticsManager, Managers::RoomManager* roomManager,
                          Managers::ForestManager* forestManager, Managers::MiscManager* miscManager,
                          Managers::AbilityManager* abilityManager,
                          Managers::RemarkableManager* remarkableManager,
                          StaticInterfaceLayer* staticInterfaceLayer, Managers::EntityManager* entityManager,
                          IAudioController* audioController, CameraManager* cameraManager,
                          SpeciesPageSummoningArea::Factory* summoningAreaFactory) {
    // The base takes the configuration, localisation and reference data; the lines below store
    // just the services that belong to this section.
    Section::Init(gameConfig, pageContainerChapterFactory, localisation, reference);
    _assetLoader = assetLoader;
    _collectionManager = collectionManager;
    _reticleFactory = reticleFactory;
    _playerInventory = playerInventory;
    _dialogManager = dialogManager;
    _analyticsManager = analyticsManager;
    _miscManager = miscManager;
    _abilityManager = abilityManager;
    _remarkableManager = remarkableManager;
    _staticInterfaceLayer = staticInterfaceLayer;
    _entityManager = entityManager;
    _audioController = audioController;
    _cameraManager = cameraManager;
    // A missing manager leaves the callable empty, which CheckCanLayEgg reads as "no egg can be
    // laid". The lambda holds the bare pointer, so the manager has to outlive the section.
    if (roomManager != nullptr)
        EmptyEggSlotsCount = [roomManager] { return roomManager->GetEmptyEggSlotsCount(); };
    if (forestManager != nullptr)
        PopulationBelowMax = [forestManager] { return forestManager->PopulationBelowMax(); };
    eng::SceneObject* holder = _summoningAreaHolder.get();
    // The area is created once and kept; running Init again does not add a second one.
    if (!_summoningArea && summoningAreaFactory != nullptr && holder != nullptr) {
        SpeciesPageSummoningArea& area = summoningAreaFactory->Create();
        // The component may sit deep inside its own template, so the topmost ancestor is what gets
        // attached. For Root/Panel/Area, moving Area alone would leave Root and Panel behind.
        eng::SceneObject* top = &area.sceneObject();
        while (top->parent() != nullptr) top = top->parent();
        top->setParent(holder, false);
        _summoningArea = area;
    }
    // Remembers the label's place from the template before a species can move it. AdjustForShim
    // goes back to this value.
    if (eng::UiRect* rect = stage3LabelRect.get()) {
        const eng::Vector2 at = rect->anchoredPosition();
        _originalLargeBirdOffset = {at.x, at.y, 0.0f};
    }
}

void SectionSpecies::Setup(MenuBookTemplateView& menuBookView,
                           DecrementAttentionBadgeAction decrementAttentionBadge,
                           const std::string& speciesID) {
    SetMenuBookView(&menuBookView);
    _decrementAttentionBadge = std::move(decrementAttentionBadge);
    // Just a starting value: TrySetSpecies replaces it with the book's current species whenever
    // there is a book.
    _speciesID = speciesID;
    // The section counts one page for each species in the reference data, or a single page when
    // there is no reference data.
    SetSectionPageCount(_reference != nullptr ? _reference->GetTotalSpeciesCount() : 1);
    BookSectionType = PediaBookSection::Species;
    menuBookView.SetupInfoButtonZendeskArticle(_infoButton.get(), INFO_ARTICLE);
}

// Without a localisation provider the key itself is shown, so the labels still get some text.
std::string SectionSpecies::Text(const std::string& key) const {
    return _localisationManager != nullptr ? _localisationManager->GetString(key) : key;
}

// The result can be null, for one when there is no reference data, so callers test it before use.
std::shared_ptr<Data::SpeciesItem> SectionSpecies::SpeciesRecord(const std::string& speciesID) const {
    return _reference != nullptr ? _reference->GetSpecies(speciesID) : nullptr;
}

// Callers test for 0 or more. The -1 given without a collection manager therefore counts as a
// species the player has not matured.
int SectionSpecies::HighestLevel() const {
    return _collectionManager != nullptr ? _collectionManager->GetHighestLevelOwnedSpeciesByID(_speciesID)
                                         : -1;
}

// The section's own override wins over the book's colour, and white is used when there is neither.
eng::Color SectionSpecies::LockedColor() const {
    if (_overrideLockedStageColour) return _lockedStageColour;
    const MenuBookTemplateView* book = MenuBookView();
    return book != nullptr ? book->LockedColour : eng::Color{1, 1, 1, 1};
}

// Serves as the anchor of the badge marker when the ability container is off. It may be null, in
// which case AddReticle needs a configured target or adds nothing.
eng::SceneObject* SectionSpecies::GetLevelDisplay() const {
    if (LevelDisplay* display = _levelDisplay.get()) return &display->sceneObject();
    return ObjectOf(CompletionBadge);
}

// Returns the material name last recorded by SetImageForLockState. It is empty for an image that
// was never set up, and also when there was no book at that time.
std::string SectionSpecies::MaterialOf(const std::string& imageName) const {
    const auto found = _materials.find(imageName);
    return found != _materials.end() ? found->second : std::string();
}

// The pointer leads into the cache's map. Adding other species does not move a std::map element,
// so it stays valid while new pictures are stored.
const std::vector<SpritePtr>* SectionSpecies::CachedSprites(const std::string& speciesID) {
    const auto& cache = SpriteCache().sprites;
    const auto found = cache.find(speciesID);
    return found != cache.end() ? &found->second : nullptr;
}

// ---- Opening a page ----

void SectionSpecies::ReloadPage() {
    // Old markers go first, since they belong to the species shown before. Raising the generation
    // then retires any OpenPage still waiting: if run 4 awaits a sprite when run 5 starts, it
    // wakes up, finds 4 != 5 and stops.
    ClearReticles();
    Quorrel::Awaiting::Forget(startTask(OpenPage(++_pageGeneration)));
}

eng::Task<> SectionSpecies::OpenPage(int generation) {
    if (InterfaceButton* egg = buyEggButtonCostButton.get()) {
        // The button keeps this callback, possibly for longer than the section lives, so it holds
        // a checked reference and a press after destruction does nothing.
        const eng::Ref<SectionSpecies> self(*this);
        Managers::PlayerInventory* inventory = _playerInventory;
        egg->HandleSpendProtection(
            [self] {
                if (SectionSpecies* section = self.get()) section->OnBuyEggButtonPressed();
            },
            _spendProtectionButton, {},
            [inventory]() -> std::int64_t { return inventory != nullptr ? inventory->GetHC() : 0; });
        // Hidden until SetupButtons has decided about the new species, so the egg of the previous
        // one cannot be offered while pictures load.
        egg->sceneObject().setActive(false);
    }
    Show(shareButtonSocialPointsButton, false);
    Show(remarkableContainer, false);
    // The steps below read _speciesItem without testing it, so the opening ends here when there is
    // no record.
    if (!TrySetSpecies()) co_return;
    TrySetupForRemarkable();
    co_await BuildStages(generation);
    // BuildStages also returns normally when it was overtaken by a newer opening, so the
    // generation is tested again before the labels are touched.
    if (generation != _pageGeneration) co_return;
    AdjustForShim();
    SetupSummoningDetails();
    BuildTitleLabel();
    BuildScienceNameLabel();
    BuildFactLabel();
    BuildAlternativeFormIndicator();
    BuildCompletionBadgeAndAbilitySprite();
    BuildSexIcon();
    SetupRegionMap();
    RefreshVerticalLayout();
    SetupButtons();
    // Unlocking an older event species for hard currency is another game's: this game never offers it.
}

bool SectionSpecies::TrySetSpecies() {
    // The book decides which species is shown. This is what lets one section be reused as the
    // reader turns to another species.
    if (const MenuBookTemplateView* book = MenuBookView()) _speciesID = book->CurrentSpecies;
    auto record = SpeciesRecord(_speciesID);
    if (!record) {
        eng::logError("Referenced species Item with id " + _speciesID + " is null.");
        // At this point _speciesID is already the new ID while _speciesItem still holds the former
        // record, so a caller must not go on after false.
        return false;
    }
    _speciesItem = std::move(record);
    // Sent once the ID and the record agree, so listeners can read both.
    OnSpeciesAssigned.invoke();
    return true;
}

void SectionSpecies::TrySetupForRemarkable() {
    if (_remarkableManager == nullptr || !_remarkableManager->IsRemarkableAccessible(_speciesID)) return;
    const int difficulty = _speciesItem->remarkDifficulty;
    // The difficulty is a "one in N" value: 8 gives 100 / 8 = 12.5, shown as a percentage. Zero
    // gives 0 instead of a division by zero.
    const float chance = difficulty != 0 ? 100.0f / static_cast<float>(difficulty) : 0.0f;
    SetText(remarkableLabel, eng::format("{0}%", chance));
    Show(remarkableContainer, true);
}

// Gets the three pictures from the cache or the asset loader and then draws each stage. It may end
// early without drawing, and the caller has to test the generation for itself.
eng::Task<> SectionSpecies::BuildStages(int generation) {
    std::vector<SpritePtr> sprites;
    if (const auto* cached = CachedSprites(_speciesID)) {
        // Needed even though nothing is loaded here: an earlier opening that was overtaken returns
        // without ending its loading state, and this call clears it.
        PageLoading(false);
        sprites = *cached;
    } else {
        PageLoading(true);
        // The copy ties all three requests and the cache key to one species, even if _speciesID
        // changes during a wait.
        const std::string id = _speciesID;
        SpritePtr large, pupa, caterpillar;
        if (_assetLoader != nullptr) {
            large = co_await _assetLoader->GetLargeButterflySprite(id, destroyToken());
            // Another ReloadPage may have run during the wait, and going on would draw this
            // species over the newer page. The loading state is left alone because the newer
            // opening now controls it. The same test follows each wait.
            if (generation != _pageGeneration) co_return;
            pupa = co_await _assetLoader->GetPupaSprite(id, destroyToken());
            if (generation != _pageGeneration) co_return;
            caterpillar = co_await _assetLoader->GetCaterpillarSprite(id, destroyToken());
            if (generation != _pageGeneration) co_return;
        }
        // The template's images can disappear while the sprites load, so they are tested again
        // after the waits.
        if (!stage1Image || !stage2Image || !stage3Image) co_return;
        // The order is fixed, as the stages below read it by index. Without an asset loader these
        // are three nulls; the stages are then still set up, but with no picture, and nothing is
        // cached.
        sprites = {large, pupa, caterpillar};
        // A picture that did not load is tried again at the next opening.
        if (large && pupa && caterpillar) SpriteCache().sprites.emplace(id, sprites);
        PageLoading(false);
    }
    // Covers the cached path, which has not tested the images yet.
    if (!stage1Image || !stage2Image || !stage3Image) co_return;
    // The picture order is the reverse of the stage order: index 0 belongs to stage 3 and index 2
    // to stage 1.
    BuildStage(PediaUnlockLevels::coreEntity, stage3Image, _stage3Backing, stage3Label, sprites[0],
               LargeBirdReticleOffset);
    BuildStage(PediaUnlockLevels::pupa, stage2Image, _stage2Backing, stage2Label, sprites[1], {});
    BuildStage(PediaUnlockLevels::caterpillar, stage1Image, _stage1Backing, stage1Label, sprites[2], {});
    // The digits join the 2 of the scientific name and the 4 of the fact, so the page's unlock
    // numbers run from 0 to 4. Whether a label can be seen is decided separately, in BuildStage
    // and PageLoading.
    if (stage1Label && stage2Label && stage3Label) {
        const std::string fig = Text("FIG");
        SetText(stage1Label, "1" + fig);
        SetText(stage2Label, "3" + fig);
        SetText(stage3Label, "0" + fig);
    }
}

void SectionSpecies::BuildStage(PediaUnlockLevels level, const eng::Ref<eng::Image>& image,
                                const eng::Ref<eng::SceneObject>& backing,
                                const eng::Ref<eng::RichLabel>& label, const SpritePtr& sprite,
                                eng::Vector3 offset) {
    // Each action runs at once inside SetupElementForState. A claimable stage first gets the
    // locked look and then a marker on top of it, so the marker action need not set a colour.
    SetupElementForState(level, {[this, image, backing] {
                                     SetImageForLockState(image.get(), true);
                                     if (_hideBackingsForLockedStages) Show(backing, false);
                                 },
                                 [this, image, offset, level] { AddReticle(ObjectOf(image), offset, level); },
                                 [this, image, backing, label] {
                                     SetImageForLockState(image.get(), false);
                                     // A claimed stage drops its number. PageLoading(false) shows
                                     // the label again at the next opening, which may be for a
                                     // species where the stage is still locked.
                                     ShowPart(label, false);
                                     Show(backing, true);
                                 }});
    // Set in every state: a locked stage shows the same picture, changed only by the locked colour
    // and material.
    if (eng::Image* shown = image.get()) shown->sprite = sprite;
}

// Switches the page between its loading look and its filled look. It has to run before the
// elements are built, because they then hide or show single parts according to their state.
void SectionSpecies::PageLoading(bool loading) {
    Show(LoadingContainer, loading);
    if (loading) {
        Show(FactObject, false);
        Show(FactUndiscoveredObject, false);
        ShowPart(FactLabel, false);
        if (eng::RichLabel* label = FactUndiscoveredLabel.get()) label->setEnabled(false);
    } else {
        // A matured species shows the undiscovered-fact heading, and any other shows the fact
        // label, which BuildFactLabel fills with the unlock hint. A claimed fact is switched over
        // afterwards by BuildFactLabel.
        const bool matured = HighestLevel() >= 0;
        Show(FactUndiscoveredObject, matured);
        if (eng::RichLabel* label = FactUndiscoveredLabel.get()) label->setEnabled(matured);
        ShowPart(FactLabel, !matured);
    }
    // Shown for every species, locked or not. BuildStage later hides the stage labels of claimed
    // stages again.
    for (const auto* label : {&stage1Label, &stage2Label, &stage3Label, &NameLabel, &ScientificNameLabel,
                              &setLabel, &rarityLabel, &sizeLabel})
        ShowPart(*label, !loading);
    for (const auto* icon : {&setIcon, &rarityIcon, &sizeIcon}) ShowPart(*icon, !loading);
    Show(PropObject, !loading);
    Show(SexIconsContainer, !loading);
    Show(RegionMapContainer, !loading);
}

void SectionSpecies::AdjustForShim() {
    eng::UiRect* rect = stage3LabelRect.get();
    if (rect == nullptr) return;
    const std::vector<int>& shim = _speciesItem->pediaShim;
    // The list is read as a flag, x and y: {1, 20, -35} puts the label at (20, -35). A shorter
    // list, or a first value other than 1, means no special position.
    if (shim.size() >= 3 && shim[0] == 1) {
        const eng::Vector2 at{static_cast<float>(shim[1]), static_cast<float>(shim[2])};
        rect->setAnchoredPosition(at);
        LargeBirdReticleOffset = {at.x, at.y, rect->sceneObject().transform().localPosition().z};
    } else {
        // The same label serves one species after another, so without this a species with no
        // position of its own would keep the place of the one before.
        rect->setAnchoredPosition({_originalLargeBirdOffset.x, _originalLargeBirdOffset.y});
        LargeBirdReticleOffset = _originalLargeBirdOffset;
    }
}

void SectionSpecies::SetupSummoningDetails() {
    const Data::SpeciesItem& species = *_speciesItem;
    if (_assetLoader != nullptr && _reference != nullptr)
        SpeciesSetIcons{setIcon, rarityIcon, sizeIcon}.Show(species, *_reference, *_assetLoader,
                                                            _useSummonItemAsSetIcon);
    // The area is reused across species, so it is handed the new record at each opening.
    if (SpeciesPageSummoningArea* area = _summoningArea.get()) area->SetUp(_speciesItem);
    // Region, rarity and size are used as localisation keys, so without a provider these labels
    // show the raw values from the species data.
    SetText(setLabel, Text(species.region));
    SetText(rarityLabel, Text(species.rarity));
    SetText(sizeLabel, Text(species.size));
}

// ---- The elements ----

void SectionSpecies::SetupElementForState(PediaUnlockLevels level, const ElementSetup& setup) {
    // With no collection manager everything counts as locked, so nothing can be claimed and no
    // markers appear.
    const PediaClaimableStates state =
        _collectionManager != nullptr ? _collectionManager->GetEntityPediaUnlockedState(_speciesID, level)
                                      : PediaClaimableStates::locked;
    switch (state) {
        case PediaClaimableStates::locked:
            if (setup.locked) setup.locked();
            break;
        case PediaClaimableStates::claimable:
            // Claimable means the locked look plus an addition, so the order matters: the second
            // action builds on, or overwrites, what the first has set.
            if (setup.locked) setup.locked();
            if (setup.claimable) setup.claimable();
            break;
        case PediaClaimableStates::claimed:
            // The locked action does not run here, so this action alone has to undo whatever a
            // locked species left on the reused page.
            if (setup.unlocked) setup.unlocked();
            // The score is not raised by a claim in this game.
            break;
    }
}

void SectionSpecies::SetImageForLockState(eng::Image* image, bool locked) {
    if (image == nullptr) return;
    const MenuBookTemplateView* book = MenuBookView();
    // Recorded under the object's name for MaterialOf to look up. Two images with the same name
    // would share one entry, so the names have to differ within the page.
    _materials[image->sceneObject().name()] = book == nullptr ? std::string()
                                              : locked        ? book->LockedMaterial
                                                              : book->UnlockedMaterial;
    // LockedColor deals with a missing book by itself; just the unlocked case needs the white
    // fallback here.
    image->color = locked ? LockedColor() : book != nullptr ? book->UnLockedColour : eng::Color{1, 1, 1, 1};
}

void SectionSpecies::BuildTitleLabel() {
    // Here the claimable action overwrites the text of the locked one: the name is readable as
    // soon as the species can be claimed, before the marker is pressed.
    SetupElementForState(
        PediaUnlockLevels::coreEntity,
        {[this] { SetText(NameLabel, Text("UNKNOWN_SPECIES")); },
         [this] { SetText(NameLabel, Text(_speciesID)); }, [this] { SetText(NameLabel, Text(_speciesID)); }});
}

void SectionSpecies::BuildScienceNameLabel() {
    // Claimable adds a marker and leaves the text alone, so the label keeps its "2" and the
    // general heading until the claim is made. The real name is written by the third action only.
    SetupElementForState(
        PediaUnlockLevels::scienceName,
        {[this] { SetText(ScientificNameLabel, (_hideUnlockNumbers ? "" : "2") + Text("SCIENTIFIC_NAME")); },
         [this] { AddReticle(ObjectOf(ScientificNameLabel), {}, PediaUnlockLevels::scienceName); },
         [this] {
             // With _useLocalisedSciName the name comes from the species ID's own translation plus
             // a suffix; otherwise it is taken from the species record.
             SetText(ScientificNameLabel,
                     _useLocalisedSciName ? Text(_speciesID) + _sciNameSuffix : _speciesItem->sciName);
         }});
}

void SectionSpecies::BuildFactLabel() {
    SetupElementForState(
        PediaUnlockLevels::fact,
        {[this] {
             // Both texts are written, although PageLoading has left just one of the two labels
             // showing: the numbered heading for a matured species, the unlock hint for any other.
             SetText(FactUndiscoveredLabel, (_hideUnlockNumbers ? "" : "4") + Text("FACT"));
             const int setType = _reference != nullptr ? _reference->GetSetTypeFromSpeciesID(_speciesID) : 0;
             SetText(FactLabel, Text(UnlockHintKey(setType)));
         },
         [this] { AddReticle(ObjectOf(FactUndiscoveredLabel), {}, PediaUnlockLevels::fact); },
         [this] {
             // PageLoading showed the heading for a matured species without knowing about the
             // claim, so it is taken away here before the description appears.
             Show(FactUndiscoveredObject, false);
             if (eng::RichLabel* label = FactUndiscoveredLabel.get()) label->setEnabled(false);
             // The description key is the species ID with a suffix: ID 493 reads the key 493_DESC.
             SetText(FactLabel, Text(_speciesID + "_DESC"));
             ShowPart(FactLabel, true);
         }});
}

void SectionSpecies::BuildAlternativeFormIndicator() {
    // A tier3Cooldown of -1 gives an empty text. ShowClaim tests for that emptiness before it
    // plays a particle effect on this label.
    std::string text = _speciesItem->tier3Cooldown != -1 ? Text("EVENT_ALTERNATE_FORM") + "!" : std::string();
    // These two species replace the general text and also show it while their badge is locked.
    // BuildCompletionBadgeAndAbilitySprite reads the flag, so this method has to run before it.
    if (_speciesID == "493" || _speciesID == "494") {
        text = Text("GREEN_GAME_JAM_ALT_PEDIA_TEXT");
        _forceAltFormMessaging = true;
    }
    SetText(AlternateFormIndicationText, text);
}

// Where the page has a completion badge, that badge alone shows the state. The level display is
// used only on a page without one.
void SectionSpecies::SetLevelDisplayState(bool active, bool unlocked) {
    if (eng::Image* badge = CompletionBadge.get()) {
        badge->sceneObject().setActive(active);
        SetImageForLockState(badge, !unlocked);
        return;
    }
    if (LevelDisplay* display = _levelDisplay.get()) {
        // The level display stays on and takes its look from the claimed stage and the matured
        // remarkable count, so neither parameter changes anything on this path.
        display->sceneObject().setActive(true);
        const bool remarkable =
            _playerInventory != nullptr && _playerInventory->GetSpeciesRemarkableMaturedCount(_speciesID) > 0;
        const int claimed = _collectionManager != nullptr
                                ? _collectionManager->GetPediaClaimedStageForSpeciesID(_speciesID)
                                : 0;
        display->ShowLevel(0, claimed,
                           remarkable ? LevelDisplay::States::Remarkable : LevelDisplay::States::None, false);
    }
}

void SectionSpecies::BuildCompletionBadgeAndAbilitySprite() {
    if (EnableAbilityContainer) {
        std::optional<std::string> description;
        // The description is optional: a missing ability manager, a missing text and an empty text
        // all lead to the general perk text below.
        if (_abilityManager != nullptr)
            description = _abilityManager->GetAbilityDescription(_speciesItem->abilityID);
        if (!description || description->empty()) {
            std::string perk = Text("BUTTERFLY_PERK");
            // The general text carries two placeholders: {0} becomes the fixed 5% and {1} the
            // translated region of this species.
            perk = Quorrel::Extensions::StringExtensions::ReplaceAll(perk, "{0}", "5%");
            perk = Quorrel::Extensions::StringExtensions::ReplaceAll(perk, "{1}", Text(_speciesItem->region));
            description = perk;
        }
        SetText(AbilityLabel, *description);
    }
    SetupElementForState(PediaUnlockLevels::badgeAbility,
                         {[this] {
                              // Hides the completion badge while it is locked. The alternate-form
                              // text goes with it unless BuildAlternativeFormIndicator has forced
                              // it to show.
                              SetLevelDisplayState(false, false);
                              ShowPart(AlternateFormIndicationText, _forceAltFormMessaging);
                              if (EnableAbilityContainer) {
                                  Show(AbilityContainer, true);
                                  SetImageForLockState(AbilityIcon.get(), true);
                              }
                          },
                          [this] {
                              // The locked action has just hidden the badge. It is turned back on,
                              // still in locked colours, so that the marker has something visible
                              // to sit on.
                              SetLevelDisplayState(true, false);
                              AddReticle(EnableAbilityContainer ? ObjectOf(AbilityIcon) : GetLevelDisplay(),
                                         {}, PediaUnlockLevels::badgeAbility);
                          },
                          [this] {
                              SetLevelDisplayState(true, true);
                              ShowPart(AlternateFormIndicationText, true);
                              if (EnableAbilityContainer) {
                                  Show(AbilityContainer, true);
                                  SetImageForLockState(AbilityIcon.get(), false);
                              }
                          }});
}

void SectionSpecies::BuildSexIcon() {
    if (_speciesItem->sex.empty() || !SexIconsContainer) return;
    // Both icons are cleared first, so a value that matches none of the forms below leaves neither
    // showing.
    Show(SexIconMale, false);
    Show(SexIconFemale, false);
    // Letter case is ignored and both the short and the long form count: "B" and "both" each light
    // the two icons.
    const std::string sex = eng::toLowerInvariant(_speciesItem->sex);
    const bool female = sex == "f" || sex == "female";
    const bool male = sex == "m" || sex == "male";
    const bool both = sex == "b" || sex == "both";
    Show(SexIconFemale, female || both);
    Show(SexIconMale, male || both);
}

void SectionSpecies::SetupRegionMap() {
    eng::SceneObject* map = RegionMapContainer.get();
    if (map == nullptr) return;
    // The match is by exact name: {"Asia", "Africa"} turns those two regions on and the other four
    // off. An empty list turns all of them off.
    const std::vector<std::string>& shown = _speciesItem->location;
    for (const auto& child : map->children())
        child->setActive(std::find(shown.begin(), shown.end(), child->name()) != shown.end());
}

// ---- Markers and claims ----

void SectionSpecies::AddReticle(eng::SceneObject* parent, eng::Vector3 positionOffset,
                                PediaUnlockLevels level) {
    // A claim on its way shows no marker again: its press is already counted.
    if (_reticleFactory == nullptr || _pendingClaims.count({_speciesID, level}) != 0) return;
    // A page can name its own anchor for a level. When the list is too short or the entry is
    // empty, the marker goes on the element that asked for it.
    const auto index = static_cast<std::size_t>(level);
    eng::SceneObject* anchor =
        index < _reticleTargets.size() && _reticleTargets[index] ? _reticleTargets[index].get() : parent;
    if (anchor == nullptr) return;
    // The marker keeps this callback, so it holds a checked reference to the section instead of a
    // bare pointer.
    const eng::Ref<SectionSpecies> self(*this);
    ReticleUITemplate& reticle = _reticleFactory->Create([self, level] {
        if (SectionSpecies* section = self.get()) section->ReticlePressed(level);
    });
    reticle.AddReticleToGameObject(*anchor, positionOffset, ReticleUITemplate::ReticleMode::Attention);
    const int claimed = _playerInventory != nullptr ? _playerInventory->GetPediaClaimedStage(_speciesID) : 0;
    // When the order is enforced, just the next level in line shows its marker: at claimed stage 2
    // that is level 2, while a marker for level 3 exists but stays hidden until ReticlePressed
    // reveals it.
    reticle.SetVisible(!_enforcePediaUnlockOrder || static_cast<int>(level) == claimed, true);
    // A redraw can ask for the same level again. Without removing the older marker, two would lie
    // on top of each other and the first could no longer be found for clearing.
    if (auto old = _reticleParents.find(level); old != _reticleParents.end())
        if (ReticleUITemplate* previous = old->second.get()) previous->sceneObject().destroy();
    _reticleParents[level] = reticle;
    _reticleAnchors[level] = anchor;
}

// The markers are destroyed, but their anchors are parts of the page and are merely forgotten.
// Both maps are emptied together because ReticlePressed reads them as a pair.
void SectionSpecies::ClearReticles() {
    for (auto& [level, reticle] : _reticleParents)
        if (ReticleUITemplate* shown = reticle.get()) shown->sceneObject().destroy();
    _reticleParents.clear();
    _reticleAnchors.clear();
}

int SectionSpecies::ClaimedStage(const std::string& speciesID) const {
    return _playerInventory != nullptr ? _playerInventory->GetPediaClaimedStage(speciesID) : 0;
}

// Null when the level has no marker or its marker has already been destroyed.
ReticleUITemplate* SectionSpecies::ReticleFor(PediaUnlockLevels level) const {
    const auto found = _reticleParents.find(level);
    return found != _reticleParents.end() ? found->second.get() : nullptr;
}

void SectionSpecies::ReticlePressed(PediaUnlockLevels level) {
    // The insert fails if this claim is already waiting, so a second press during the delay does
    // nothing. The species is part of the key, which leaves the same level free to be claimed on
    // another page.
    if (!_pendingClaims.insert({_speciesID, level}).second) return;
    eng::SceneObject* anchor = nullptr;
    eng::Vector3 offset;
    // The anchor must be read before the entries are erased below. The effect and the later pulse
    // both need it.
    if (auto found = _reticleAnchors.find(level); found != _reticleAnchors.end())
        anchor = found->second.get();
    _reticleParents.erase(level);
    _reticleAnchors.erase(level);
    // Only the large butterfly's marker sits away from its anchor's origin, so the effect is moved
    // by the same offset.
    if (level == PediaUnlockLevels::coreEntity) offset = LargeBirdReticleOffset;
    MenuBookTemplateView* book = MenuBookView();
    if (book != nullptr && book->particleEffectAction && anchor != nullptr)
        book->particleEffectAction(anchor->transform(), offset);
    // The next marker appears right at the press, without waiting for the claim: pressing level 2
    // reveals level 3. Its own press then starts a separate delay.
    if (_enforcePediaUnlockOrder)
        if (ReticleUITemplate* next = ReticleFor(static_cast<PediaUnlockLevels>(static_cast<int>(level) + 1)))
            next->SetVisible(true, true);
    // The species and the generation are handed over as they are now, since the page may show
    // something else by the time the claim is made.
    Quorrel::Awaiting::Forget(
        startTask(DelayedClaim(_speciesID, level, _pageGeneration, eng::Ref<eng::SceneObject>(anchor))));
}

// The parameters are copies because the coroutine outlives the call that started it. Turning the
// page during the delay does not cancel the claim; it only skips the redraw.
eng::Task<> SectionSpecies::DelayedClaim(std::string speciesID, PediaUnlockLevels level, int generation,
                                         eng::Ref<eng::SceneObject> anchor) {
    co_await eng::delay(CLAIM_DELAY_SECONDS);
    // Lifted before the claim is tried, so a refused claim does not leave its level blocked.
    _pendingClaims.erase({speciesID, level});
    MessagePost<std::string>::Instance().Broadcast(MessageIDs::OnPediaClaimed, std::string());
    const auto species = SpeciesRecord(speciesID);
    const bool claimed = ClaimLevel(speciesID, level);
    // The page is redrawn only while it still shows what was claimed.
    if (!claimed || !species || generation != _pageGeneration || speciesID != _speciesID) co_return;
    // Has to come after ClaimLevel: ShowClaim reads the state again and draws the element from
    // whatever it finds.
    ShowClaim(level, RewardForClaimLevel(*species, ClaimLevelOf(level)));
    if (eng::SceneObject* pulsed = anchor.get()) {
        // The anchor grows by 5% in 0.1 seconds and returns in 0.15. The scale is read first, so
        // an anchor at 0.8 goes to 0.84 and back to 0.8, not to 1.
        const eng::Vector3 scale = pulsed->transform().localScale();
        eng::Sequence::create()
            .append(eng::Tween::scale(anchor, scale * 1.05f, 0.1f).setEase(eng::Ease::InOutSine))
            .append(eng::Tween::scale(anchor, scale, 0.15f).setEase(eng::Ease::InOutSine));
    }
}

// Takes the one-based claim level: 1 pays the start reward, 2 to 5 the stage reward and 6 the
// finish reward. Level value 2 is claim level 3 and so pays the stage reward. Anything outside 1
// to 6 pays nothing.
std::optional<SectionSpecies::RewardPair> SectionSpecies::RewardForClaimLevel(
    const Data::SpeciesItem& species, int claimLevel) {
    if (claimLevel == 1) return species.PediaStartRewardItems;
    if (claimLevel >= 2 && claimLevel <= 5) return species.PediaStageRewardItems;
    if (claimLevel == 6) return species.PediaFinishRewardItems;
    return std::nullopt;
}

// Makes the claim and pays for it, without touching the page. False means that neither the stage
// nor the inventory was changed.
bool SectionSpecies::ClaimLevel(const std::string& speciesID, PediaUnlockLevels level) {
    if (_collectionManager == nullptr || _playerInventory == nullptr) return false;
    // The state is asked for again at the time of payment, because it may have changed since the
    // marker was drawn or pressed.
    if (_collectionManager->GetEntityPediaUnlockedState(speciesID, level) !=
        PediaClaimableStates::claimable) {
        eng::logWarning("[SectionSpecies] Level " + std::to_string(static_cast<int>(level)) + " of " +
                        speciesID + " is not claimable: nothing paid");
        return false;
    }
    const int claimLevel = ClaimLevelOf(level);
    // The stage is changed before the reward is given, so whatever reacts to the gift already sees
    // the new stage.
    _playerInventory->ModifyPediaClaimedStage(speciesID, claimLevel);
    const auto species = SpeciesRecord(speciesID);
    const std::optional<RewardPair> reward =
        species ? RewardForClaimLevel(*species, claimLevel) : std::nullopt;
    // A level with no item or a zero amount is still claimed; only the gift is left out.
    if (reward && !reward->first.empty() && reward->second != 0) {
        // The extra text is filled only if the item name contains "HC". For claim level 3 it reads
        // SpeciesPedia_Unlock3.
        const std::string extraInfo = reward->first.find("HC") != std::string::npos
                                          ? "SpeciesPedia_Unlock" + std::to_string(claimLevel)
                                          : "";
        _playerInventory->GiveItems(*reward, extraInfo);
    }
    if (level == PediaUnlockLevels::coreEntity)
        MessagePost<>::Instance().Broadcast(MessageIDs::Goal_ButterflyDetail);
    // Comes after the stage change, so the count is worked out without the level just claimed.
    _collectionManager->RefreshAttentionBadgeCountForSpeciesID(speciesID);
    if (_decrementAttentionBadge) {
        const bool separate =
            GameConfig != nullptr && GameConfig->Pedia() && GameConfig->Pedia()->SeparateEventSets();
        // The event sets chapter loses a badge only if the configuration separates event sets and
        // the species belongs to one. In every other case the badge is taken from the ordinary
        // sets chapter.
        const bool eventSet = _reference != nullptr && _reference->IsSpeciesFromEventSet(speciesID);
        _decrementAttentionBadge(separate && eventSet ? PediaBookSection::EventSets : PediaBookSection::Sets);
    }
    if (_audioController != nullptr) _audioController->PlayAudioEvent(CLAIM_AUDIO);
    eng::logInfo("[SectionSpecies] Claimed level " + std::to_string(claimLevel) + " of " + speciesID +
                 (reward ? " (" + reward->first + ":" + std::to_string(reward->second) + ")" : ""));
    return true;
}

// Redraws only the claimed element and picks the reward icon beside it. The Build methods used at
// opening are called again; they now find the new state and draw the claimed look.
void SectionSpecies::ShowClaim(PediaUnlockLevels level, const std::optional<RewardPair>& reward) {
    eng::Ref<RewardIconUITemplate> display;
    switch (level) {
        case PediaUnlockLevels::coreEntity:
            display = _stage3Reward;
            // The picture already on the image is passed back in, because BuildStage sets the
            // sprite each time and a null would blank it.
            BuildStage(level, stage3Image, _stage3Backing, stage3Label,
                       stage3Image ? stage3Image->sprite : nullptr, LargeBirdReticleOffset);
            break;
        case PediaUnlockLevels::caterpillar:
            display = _stage1Reward;
            BuildStage(level, stage1Image, _stage1Backing, stage1Label,
                       stage1Image ? stage1Image->sprite : nullptr, {});
            break;
        case PediaUnlockLevels::scienceName:
            display = _scientificNameReward;
            BuildScienceNameLabel();
            break;
        case PediaUnlockLevels::pupa:
            display = _stage2Reward;
            BuildStage(level, stage2Image, _stage2Backing, stage2Label,
                       stage2Image ? stage2Image->sprite : nullptr, {});
            break;
        case PediaUnlockLevels::fact:
            display = _factReward;
            BuildFactLabel();
            break;
        case PediaUnlockLevels::badgeAbility:
            display = _levelReward;
            // The effect plays on the alternate-form text only when the species has one; the label
            // exists on the page even when it is empty.
            if (eng::RichLabel* text = AlternateFormIndicationText.get();
                text != nullptr && !text->text.empty()) {
                MenuBookTemplateView* book = MenuBookView();
                if (book != nullptr && book->particleEffectAction)
                    book->particleEffectAction(text->sceneObject().transform(), {});
            }
            BuildCompletionBadgeAndAbilitySprite();
            break;
    }
    // These are the same tests ClaimLevel applies before giving items, so the icon does not
    // announce a reward that was not paid.
    if (reward && !reward->first.empty() && reward->second != 0)
        if (RewardIconUITemplate* icon = display.get())
            icon->ShowReward(*reward, _rewardFadeTime, _rewardHoldTime);
    if (_refreshPageOnPediaClaim) Refresh();
}

void SectionSpecies::Refresh() {
    if (SpeciesPageSummoningArea* area = _summoningArea.get())
        if (_speciesItem) area->SetUp(_speciesItem);
    // Applies only to pages with a level display, whose level number changes with the claim.
    if (_levelDisplay) SetLevelDisplayState(true, true);
}

// ---- The egg ----

void SectionSpecies::SetupButtons() {
    Show(shareButtonSocialPointsButton, false);
    InterfaceButton* button = buyEggButtonCostButton.get();
    if (button == nullptr || _reference == nullptr) return;
    // The call with true returns the price that is compared with, and taken from, the HC balance
    // elsewhere in this class.
    button->SetCostLabel(_reference->GetLayCostForID(_speciesID, true),
                         _reference->GetLayCostForID(_speciesID, false));
    // An egg is offered only for a species the player has matured. With the unsummonable-only
    // setting, species of normal sets lose the button as well.
    bool shown = HighestLevel() >= 0;
    if (shown && _showBuyEggForOnlyUnsummonableSpecies &&
        _reference->GetSetTypeFromSpeciesID(_speciesID) == static_cast<int>(SetType::NORMAL))
        shown = false;
    button->sceneObject().setActive(shown);
    CheckCanLayEgg();
}

// Works out whether an egg can be laid and sets the button to match. It is run again after a
// purchase, since the balance and the free slots may have changed.
bool SectionSpecies::CheckCanLayEgg() {
    const int price = _reference != nullptr ? _reference->GetLayCostForID(_speciesID, true) : 0;
    const int unlockScore = _miscManager != nullptr ? _miscManager->GetMiscValue<int>(LAY_UNLOCK_SCORE) : 0;
    // All the conditions must hold, and an unset callable counts as a failed one. The score has to
    // be above the unlock value: with 10 set, a player at 10 is refused and one at 11 passes.
    const bool can = _playerInventory != nullptr && _playerInventory->GetHC() >= price &&
                     EmptyEggSlotsCount && EmptyEggSlotsCount() >= 1 && PopulationBelowMax &&
                     PopulationBelowMax() && _playerInventory->GetPlayerScore() > unlockScore;
    if (InterfaceButton* button = buyEggButtonCostButton.get()) button->SetInteractable(can);
    return can;
}

void SectionSpecies::OnBuyEggButtonPressed() {
    if (_playerInventory == nullptr || _reference == nullptr || !_speciesItem) return;
    const int price = _reference->GetLayCostForID(_speciesID, true);
    // The balance is tested again at the press, and a player who is short is led to the purchase
    // dialog with nothing spent.
    if (_playerInventory->GetHC() < price) {
        if (_dialogManager != nullptr) _dialogManager->OpenBuyHCDialog();
        return;
    }
    MenuBookTemplateView* book = MenuBookView();
    if (book == nullptr || !book->createEggAction) {
        // Nothing could give the egg: the price is not taken.
        eng::logError("[SectionSpecies] No egg action to give an egg of " + _speciesID + ": nothing spent");
        return;
    }
    // The amount is negative because this is a spend: a price of 30 is passed as -30. The egg
    // action was tested above, before the balance is touched.
    _playerInventory->ModifyHC(-price, "eggPurchased__Glissompedia:: speciesID: " + _speciesID, 1);
    if (_analyticsManager != nullptr) {
        const Quorrel::Groundwell::Managers::Analytics::EventParameter parameters[] = {
            {"SpeciesID", _speciesID}};
        Quorrel::Groundwell::Managers::Analytics::AnalyticsExtensions::LogEventHCSink(
            *_analyticsManager, price, "LayEgg", parameters);
        _analyticsManager->LogEvent("LayEgg", parameters);
    }
    LayEgg(_speciesID);
    // The confirm button is cleared as well as hidden, so a handler left over from this purchase
    // cannot buy a second egg.
    if (eng::Button* protection = _spendProtectionButton.get()) {
        protection->onClick.clear();
        protection->sceneObject().setActive(false);
    }
    CheckCanLayEgg();
}

void SectionSpecies::LayEgg(const std::string& speciesID) {
    auto& bus = MessagePost<std::string>::Instance();
    // Bound once and used for both calls, so that Unlisten is given the same callback that Listen
    // registered.
    const auto pan = eng::bind(this, &SectionSpecies::PanToLayedEgg);
    // Listening lasts just for the egg action below. An egg announced during that call moves the
    // camera, while eggs gifted at other times do not, and one announced after the call returns is
    // not followed.
    bus.Listen(MessageIDs::OnEggGifted, pan, true);
    MenuBookTemplateView* book = MenuBookView();
    if (book != nullptr && book->createEggAction) book->createEggAction(speciesID);
    bus.Unlisten(MessageIDs::OnEggGifted, pan);
}

void SectionSpecies::PanToLayedEgg(std::string eggID) {
    // An empty ID, or one with no entity behind it, leaves the view as it is: neither the bottom
    // buttons nor the camera move.
    if (eggID.empty() || _entityManager == nullptr) return;
    Entities::GameEntity* egg = _entityManager->GetEntityByGUID(eggID);
    if (egg == nullptr) return;
    if (_staticInterfaceLayer != nullptr) _staticInterfaceLayer->OpenBottomButtons();
    if (_cameraManager != nullptr)
        _cameraManager->PanToPosition(egg->sceneObject().transform().position(), false, false);
}

void SectionSpecies::onDestroy() {
    // The markers are taken down with the section. Their callbacks check their reference first, so
    // a press that still arrives finds no section and does nothing.
    ClearReticles();
}

}  // namespace VerrinGamePlatform::UI
