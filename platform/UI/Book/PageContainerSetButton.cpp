/*
 * Fills one tile of a collection set with either a species or a decoration. A factory call stores
 * what to show, and ManualStart then starts the display as a forgotten task. For a species, the
 * picture, backing and rarity overlay load side by side, and the labels and badges follow once all
 * three have finished. Tiles are reused, so a display compares its species or decoration ID with
 * the tile's current one after waiting for a sprite and stops writing when they differ. An
 * interrupted species display starts again on a later frame, a limited number of times.
 */
#include "platform/UI/Book/PageContainerSetButton.h"

#include <exception>
#include <optional>
#include <utility>
#include <vector>

#include "Groundwell/Localisation/ILocalisationProvider.h"
#include "engine/Logging/Log.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Tasks/Awaiters.h"
#include "engine/Tasks/WhenAll.h"
#include "engine/Text/ArgumentException.h"
#include "engine/Tween/Tween.h"
#include "engine/UI/Image.h"
#include "engine/UI/RichLabel.h"
#include "engine/UI/UiRect.h"
#include "extensions/Awaiting/TaskExtensions.h"
#include "platform/Constants/VerrinConstants.h"
#include "platform/Data/SpeciesItem.h"
#include "platform/Enumerations/RarityOperations.h"
#include "platform/Managers/CollectionManager.h"
#include "platform/Managers/IDecorationManager.h"
#include "platform/Managers/PlayerInventory.h"
#include "platform/Sprites/AssetLoader.h"
#include "platform/UI/AttentionBadge.h"
#include "platform/UI/Book/BookParts.h"
#include "platform/UI/Book/MenuBookTemplateView.h"
#include "platform/UI/ButtonDownStateHandler.h"
#include "platform/UI/LevelDisplay.h"
#include "platform/UI/OnOffSpriteSwitcher.h"
#include "platform/UI/RarityGraphicTinter.h"
#include "platform/UI/UISwipeController.h"

namespace VerrinGamePlatform::UI {

using Constants::VerrinConstants;
using SpritePtr = std::shared_ptr<eng::Sprite>;
using BookParts::BuildImage;
using BookParts::Show;
using BookParts::ShowPart;

namespace {

// Turns the parser's ArgumentException into an empty result, so a species with an unreadable
// rarity still gets displayed: SetPicture falls back to the book's locked colour and SetBacking
// leaves the tint as it was. Other exception types pass through.
std::optional<Enumerations::Rarity> RarityOf(const Data::SpeciesItem& species) {
    try {
        return Enumerations::RarityOperations::Parse(species.rarity);
    } catch (const eng::ArgumentException&) {
        return std::nullopt;
    }
}

}  // namespace

// Only stores the data on the new tile; nothing loads or appears until ManualStart or
// PreloadSprite is called on it.
PageContainerSetButton& PageContainerSetButton::Factory::Create(MenuBookTemplateView* menuBookView,
                                                                Section* section, SpeciesPtr speciesItem,
                                                                const std::string& setID) {
    return Create().Setup(menuBookView, section, std::move(speciesItem), setID);
}

PageContainerSetButton& PageContainerSetButton::Factory::CreateDecorationButton(
    MenuBookTemplateView* menuBookView, Section* /*section*/, const std::string& decorationID,
    const std::string& setID) {
    return Create().SetupDecorationButton(menuBookView, decorationID, setID);
}

// Builds the tile's objects and wires them into the component's fields. The rarity tinters, the
// badge component, the level display and the social level container are not set here. The display
// code tests for each of them and takes a simpler path when it is absent, such as the two
// rarity-named backing sprites or the plain badge object with its count label.
void PageContainerSetButton::BuildTemplate(eng::SceneObject& object) {
    auto& button = object.addComponent<PageContainerSetButton>();
    button.rect = object.addComponent<eng::UiRect>();
    button.Parent = object;
    button.speciesIcon = BuildImage(object, "SpeciesIcon");
    button.speciesShadow = BuildImage(object, "SpeciesShadow");
    eng::SceneObject& name = object.createChild("SpeciesName");
    name.addComponent<eng::UiRect>();
    button.speciesNameLabel = name.addComponent<eng::RichLabel>();
    button.BackingExtras = object.createChild("BackingExtras");
    button.BackingOverview1 = BuildImage(*button.BackingExtras, "BackingOverview1");
    button.BackingOverview2 = BuildImage(*button.BackingExtras, "BackingOverview2");
    button.RarityOverlay = BuildImage(object, "RarityOverlay");
    eng::SceneObject& badge = object.createChild("AttentionBadge");
    button.AttentionBadge = badge;
    eng::SceneObject& badgeLabel = badge.createChild("Count");
    button.AttentionBadgeLabel = badgeLabel.addComponent<eng::RichLabel>();
    button.Level5 = object.createChild("Level5");
    eng::SceneObject& decorBacking = object.createChild("DecorBacking");
    auto& switcher = decorBacking.addComponent<OnOffSpriteSwitcher>();
    switcher.image = decorBacking.addComponent<eng::Image>();
    button._decorBackingSwitcher = switcher;
    button._buttonDownStateHandler = object.addComponent<ButtonDownStateHandler>();
}

// Any of these may be null, and the display code checks before use. Without a collection manager a
// species counts as undiscovered and its set as locked; without a localisation provider the
// species ID itself becomes the name.
void PageContainerSetButton::Init(Sprites::AssetLoader* assetLoader,
                                  Managers::CollectionManager* collectionManager,
                                  Managers::PlayerInventory* playerInventory,
                                  ILocalisationProvider* localisation,
                                  Managers::IDecorationManager* decorationManager) {
    _assetLoader = assetLoader;
    _collectionManager = collectionManager;
    _playerInventory = playerInventory;
    _localisation = localisation;
    _decorationManager = decorationManager;
}

// Replaces the species of a tile that may still be displaying an earlier one; that older run
// notices through StillShows. A decoration ID left from earlier use stays stored but has no effect
// while a species is set, because IsDecor looks at the species first.
PageContainerSetButton& PageContainerSetButton::Setup(MenuBookTemplateView* menuBookView,
                                                      Section* /*section*/, SpeciesPtr speciesItem,
                                                      const std::string& setID) {
    _speciesItem = std::move(speciesItem);
    _menuBookView = menuBookView != nullptr ? eng::Ref<MenuBookTemplateView>(*menuBookView)
                                            : eng::Ref<MenuBookTemplateView>();
    _setID = setID;
    return *this;
}

PageContainerSetButton& PageContainerSetButton::SetupDecorationButton(MenuBookTemplateView* menuBookView,
                                                                      const std::string& decorationID,
                                                                      const std::string& setID) {
    _menuBookView = menuBookView != nullptr ? eng::Ref<MenuBookTemplateView>(*menuBookView)
                                            : eng::Ref<MenuBookTemplateView>();
    _decorationID = decorationID;
    _setID = setID;
    // Dropping the species is what makes this a decoration tile: SetupSpecies, IsDecor and
    // SetButtonPressed all decide by whether a species is set. It also makes StillShows false for
    // a species display still waiting on a load.
    _speciesItem.reset();
    return *this;
}

bool PageContainerSetButton::IsDecor() const {
    return !_speciesItem && !_decorationID.empty();
}

MenuBookTemplateView* PageContainerSetButton::Book() const {
    return _menuBookView.get();
}

// Returns before the display is complete, since the loads go on in the forgotten task. Call it
// after Setup or SetupDecorationButton, whose stored values the task reads.
void PageContainerSetButton::ManualStart() {
    Show(Parent, true);
    Quorrel::Awaiting::Forget(startTask(SetupSpecies(0)));
}

// Compares IDs, not pointers, so a tile given another item object with the same species ID still
// accepts the sprites of the run already under way.
bool PageContainerSetButton::StillShows(const std::string& speciesID) const {
    return _speciesItem && _speciesItem->id == speciesID;
}

// Bounds the restarts. SetupSpecies(0) can lead to runs 1, 2 and 3; when run 3 is interrupted too,
// Retry(3) returns at once, giving four runs at most. Waiting for the next frame keeps a restart
// from running within the frame that interrupted it.
eng::Task<> PageContainerSetButton::Retry(int retryCount) {
    if (retryCount > 2) co_return;
    co_await eng::nextFrame(destroyToken());
    co_await SetupSpecies(retryCount + 1);
}

// Entry point for both kinds of tile. DisplaysStarted counts each run, restarts included, while an
// interrupted species run does not raise DisplaysCompleted itself: one interruption followed by a
// good run gives 2 started and 1 completed.
eng::Task<> PageContainerSetButton::SetupSpecies(int retryCount) {
    ++DisplaysStarted;
    if (!_speciesItem) {
        co_await SetupDecoration();
        ++DisplaysCompleted;
        co_return;
    }
    // The local shared pointer keeps this run's species alive and unchanged across the waits, even
    // when Setup replaces the member meanwhile.
    SpeciesPtr species = _speciesItem;
    _speciesID = species->id;
    // Owned levels count from 0, and a negative result means the species is not owned. Level 0
    // therefore already counts as discovered.
    const bool discovered = _collectionManager != nullptr &&
                            _collectionManager->GetHighestLevelOwnedSpeciesByID(species->id) >= 0;
    const bool setUnlocked = _collectionManager != nullptr && _collectionManager->IsSetAvailable(_setID);
    // All three tasks are started before the first wait, so the loads overlap instead of queueing
    // behind one another. The results are then collected in turn, and none is left running when
    // the run decides whether to restart.
    eng::Task<bool> picture = startTask(SetPicture(species, discovered, setUnlocked));
    eng::Task<bool> backing = startTask(SetBacking(species, discovered, setUnlocked));
    eng::Task<bool> overlay = startTask(SetRarityOverlay(species, discovered));
    const bool pictureOn = co_await picture;
    const bool backingOn = co_await backing;
    const bool overlayOn = co_await overlay;
    if (!pictureOn || !backingOn || !overlayOn || !StillShows(species->id)) {
        // Reused while it loaded: the display of the tile's species now is the later run's.
        co_await Retry(retryCount);
        co_return;
    }
    SetLabelsAndBadges(*species, discovered);
    // SetupDecoration turns the press handler off, so a tile that goes back to showing a species
    // needs it turned on again.
    if (ButtonDownStateHandler* press = _buttonDownStateHandler.get()) press->setEnabled(true);
    ++DisplaysCompleted;
}

// Returns false only when the tile changed species during the load, which makes SetupSpecies
// restart. A missing sprite or icon object returns true: trying again is not asked for, and the
// rest of the tile is still displayed.
eng::Task<bool> PageContainerSetButton::SetPicture(SpeciesPtr species, bool discovered, bool setUnlocked) {
    // Hidden before the load so that a reused tile does not keep showing the previous species'
    // picture while it waits.
    ShowPart(speciesIcon, false);
    SpritePtr sprite;
    if (_assetLoader != nullptr)
        sprite = co_await _assetLoader->GetSmallButterflySprite(species->id, destroyToken());
    if (!StillShows(species->id)) co_return false;
    if (!sprite) {
        eng::logWarning("[PageContainerSetButton] No picture for species " + species->id);
        co_return true;
    }
    eng::Image* icon = speciesIcon.get();
    if (icon == nullptr) co_return true;
    MenuBookTemplateView* book = Book();
    icon->sprite = sprite;
    IconMaterial = book == nullptr ? std::string()
                   : discovered    ? book->UnlockedMaterial
                                   : book->LockedMaterial;
    const std::optional<Enumerations::Rarity> rarity = RarityOf(*species);
    if (discovered) {
        icon->color = book != nullptr ? book->UnLockedColour : eng::Color{};
    } else if (RarityGraphicTinter* tinter = _lockedIconRarityTinter.get(); tinter != nullptr && rarity) {
        tinter->SetRarity(*rarity);
    } else {
        icon->color = book != nullptr ? book->LockedColour : eng::Color{};
    }
    // Has to follow the colour choice above, because assigning a whole colour also overwrites
    // alpha. Starting from 0 lets the tween below fade the picture in, up to full alpha in an
    // available set or _setLockedAlpha in a locked one.
    icon->color.a = 0.0f;
    icon->sceneObject().setActive(true);
    eng::Tween::fade(eng::Ref<eng::Graphic>(*icon), setUnlocked ? 1.0f : _setLockedAlpha, _fadeInDuration);
    if (eng::Image* shadow = speciesShadow.get()) {
        shadow->sprite = sprite;
        shadow->color.a = 0.0f;
        // The shadow uses the same sprite as the picture but ends at alpha 0 for an undiscovered
        // species, so it stays invisible there.
        eng::Tween::fade(eng::Ref<eng::Graphic>(*shadow), discovered ? _shadowOpacity : 0.0f,
                         _fadeInDuration);
    }
    co_return true;
}

// Has two ways to show rarity. With a tinter, one backing image is coloured and no sprite is
// loaded; without it, two sprites named after the rarity are fetched one after the other. As in
// SetPicture, false means the tile changed species during a load.
eng::Task<bool> PageContainerSetButton::SetBacking(SpeciesPtr species, bool discovered, bool setUnlocked) {
    if (OnOffSpriteSwitcher* decor = _decorBackingSwitcher.get()) decor->sceneObject().setActive(false);
    eng::SceneObject* extras = BackingExtras.get();
    if (extras == nullptr) co_return true;
    extras->setActive(setUnlocked || _showGlowOnLockedSetSpecies);
    RarityGraphicTinter* tinter = _backingRarityTinter.get();
    if (tinter != nullptr && BackingOverview1.get() != nullptr) {
        if (const std::optional<Enumerations::Rarity> rarity = RarityOf(*species)) tinter->SetRarity(*rarity);
        tinter->SetAlpha(setUnlocked ? 1.0f : _setLockedGlowAlpha);
        ShowPart(BackingOverview1, true);
        co_return true;
    }
    if (BackingOverview1.get() == nullptr || BackingOverview2.get() == nullptr || _assetLoader == nullptr)
        co_return true;
    // The rarity text goes into the name unchanged: a species whose rarity is "X" asks for
    // "overview_back_X_1" and "overview_back_X_2". Preload builds the same names, so change both
    // together.
    const std::string back = "overview_back_" + species->rarity + "_";
    SpritePtr first = co_await _assetLoader->GetSetBackingSprite(back + "1", destroyToken());
    // Checked before the sprite is written; otherwise a slow load for the old species could
    // overwrite the backing of the new one.
    if (!StillShows(species->id)) co_return false;
    if (eng::Image* image = BackingOverview1.get()) image->sprite = first;
    SpritePtr second = co_await _assetLoader->GetSetBackingSprite(back + "2", destroyToken());
    if (!StillShows(species->id)) co_return false;
    if (eng::Image* image = BackingOverview2.get()) {
        image->sprite = second;
        image->sceneObject().setActive(discovered);
    }
    co_return true;
}

// Marks the rarity of species not yet discovered; discovered and common ones keep the overlay
// hidden. A sprite that fails to load also leaves it hidden and still returns true, so it causes
// no restart.
eng::Task<bool> PageContainerSetButton::SetRarityOverlay(SpeciesPtr species, bool discovered) {
    ShowPart(RarityOverlay, false);
    if (discovered || species->rarity == VerrinConstants::rarity().at("COMMON") || _assetLoader == nullptr ||
        RarityOverlay.get() == nullptr)
        co_return true;
    const std::string* path = VerrinConstants::addresses().find("setsOverlayPath");
    if (path == nullptr) co_return true;
    std::string address = *path;
    // Replaces the three characters of the first "{0}" with the rarity: "a{0}b" with rarity "X"
    // becomes "aXb". An address without the placeholder is used as it is.
    if (auto at = address.find("{0}"); at != std::string::npos) address.replace(at, 3, species->rarity);
    SpritePtr sprite = co_await _assetLoader->GetSpriteByPathString(address, destroyToken());
    if (!StillShows(species->id)) co_return false;
    if (sprite) {
        if (eng::Image* overlay = RarityOverlay.get()) {
            overlay->sprite = sprite;
            overlay->sceneObject().setActive(true);
            // Overlay sprites may differ in size, so the box takes the sprite's own pixel size
            // instead of stretching it to that of the last one.
            if (eng::UiRect* box = overlay->sceneObject().getComponent<eng::UiRect>())
                box->setSizeDelta(sprite->pixelSize());
        }
    }
    co_return true;
}

// Runs without waiting, after SetupSpecies has confirmed that the tile still shows this species,
// so it needs no check of its own.
void PageContainerSetButton::SetLabelsAndBadges(const Data::SpeciesItem& species, bool discovered) {
    const std::string& id = species.id;
    if (eng::RichLabel* name = speciesNameLabel.get()) {
        name->text = _localisation != nullptr ? _localisation->GetString(id) : id;
        name->setEnabled(discovered);
        // A tile narrower than the minimum gets label offsets that widen with half the shortfall.
        // At 20 units too narrow, e is 10 and the offsets are {-5, 5}. A tile without a rect is
        // treated as exactly the minimum width and gets zero offsets.
        const float width = rect.get() != nullptr ? rect->sizeDelta().x : NAME_LABEL_MIN_WIDTH;
        if (width < NAME_LABEL_MIN_WIDTH) {
            const float e = (NAME_LABEL_MIN_WIDTH - width) * 0.5f;
            NameLabelOffsets = {5.0f - e, e - 5.0f};
        } else {
            NameLabelOffsets = {0.0f, 0.0f};
        }
    }
    const int highest =
        _collectionManager != nullptr ? _collectionManager->GetHighestLevelOwnedSpeciesByID(id) : -1;
    const int claimed = _playerInventory != nullptr ? _playerInventory->GetPediaClaimedStage(id) : 0;
    // Counts the stages reached but not yet claimed. Levels start at 0, hence the shift by one:
    // highest 2 with 0 claimed gives 3, and highest 2 with 2 claimed gives 1. An unowned species
    // with nothing claimed gives -1 - (0 - 1) = 0, so the plain badge stays hidden.
    _attentionCount = highest - (claimed - 1);
    if (UI::AttentionBadge* badge = _attentionBadge.get()) {
        badge->SetAttention(_attentionCount);
    } else if (AttentionBadge.get() != nullptr && AttentionBadgeLabel.get() != nullptr) {
        AttentionBadge->setActive(_attentionCount > 0);
        AttentionBadgeLabel->text = std::to_string(_attentionCount);
    }
    // The social levels that unlock species are not kept in this game: the display stays hidden.
    Show(socialLevelContainer, false);
    if (LevelDisplay* levels = _levelDisplay.get()) {
        levels->sceneObject().setActive(discovered);
        if (discovered) {
            const int current =
                _collectionManager != nullptr ? _collectionManager->GetPediaClaimedStageForSpeciesID(id) : 0;
            const bool remarkable =
                _playerInventory != nullptr && _playerInventory->GetSpeciesRemarkableMaturedCount(id) > 0;
            levels->ShowLevel(0, current,
                              remarkable ? LevelDisplay::States::Remarkable : LevelDisplay::States::None,
                              false);
        }
    } else {
        // Without a level display, a single marker stands in for it, shown from level 5 in the
        // zero-based count.
        Show(Level5, highest > 4);
    }
}

// Shows a decoration in the same objects a species would use. An interrupted run just returns,
// with no restart, and SetupSpecies still counts it as completed.
eng::Task<> PageContainerSetButton::SetupDecoration() {
    // Hides the species-only parts first, since the tile may have shown a species before and these
    // would otherwise remain over the decoration.
    ShowPart(_backingRarityTinter, false);
    ShowPart(RarityOverlay, false);
    ShowPart(_levelDisplay, false);
    Show(AttentionBadge, false);
    ShowPart(_attentionBadge, false);
    Show(socialLevelContainer, false);
    ShowPart(speciesIcon, false);
    const std::string decorationID = _decorationID;
    SpritePtr sprite;
    if (_assetLoader != nullptr)
        sprite = co_await _assetLoader->GetDecorationSprite(decorationID, destroyToken());
    // After the load, the tile may have been given a species or another decoration. Either one
    // makes this run stop before it writes anything more.
    if (!IsDecor() || _decorationID != decorationID) co_return;
    const bool owned = _decorationManager != nullptr && _decorationManager->GetIsDecorOwned(decorationID);
    MenuBookTemplateView* book = Book();
    if (eng::Image* icon = speciesIcon.get()) {
        icon->sprite = sprite;
        IconMaterial = book == nullptr ? std::string()
                       : owned         ? book->UnlockedMaterial
                                       : book->LockedMaterial;
        icon->color =
            owned ? (book != nullptr ? book->UnLockedColour : eng::Color{}) : _lockedDecorationIconColour;
        icon->sceneObject().setActive(true);
    }
    if (OnOffSpriteSwitcher* backing = _decorBackingSwitcher.get()) {
        backing->sceneObject().setActive(true);
        // The switcher is on for a decoration the player does not own and off once it is owned.
        backing->Set(!owned);
    }
    // A decoration has no species page to open, so presses are disabled until a species display
    // enables them again.
    if (ButtonDownStateHandler* press = _buttonDownStateHandler.get()) press->setEnabled(false);
}

// Requests the tile's pictures ahead of display and changes nothing visible. It needs the same
// set-up as ManualStart, and a tile with neither species nor decoration does nothing.
void PageContainerSetButton::PreloadSprite() {
    if (IsDecor()) {
        if (_assetLoader != nullptr) _assetLoader->GetMiniEventDecorationSprite(_decorationID);
        return;
    }
    if (!_speciesItem) return;
    _speciesID = _speciesItem->id;
    Quorrel::Awaiting::Forget(startTask(Preload(_speciesItem)));
}

// The loaded sprites are discarded here. Names and conditions follow SetBacking and
// SetRarityOverlay and must stay in step with them, or the wrong pictures are fetched early.
// Ownership is not checked, so the overlay of a discovered species is requested although its
// display will not use it.
eng::Task<> PageContainerSetButton::Preload(SpeciesPtr species) {
    if (_assetLoader == nullptr) co_return;
    co_await _assetLoader->GetSmallButterflySprite(species->id, destroyToken());
    if (_backingRarityTinter.get() == nullptr && BackingOverview1.get() != nullptr &&
        BackingOverview2.get() != nullptr) {
        const std::string back = "overview_back_" + species->rarity + "_";
        std::vector<eng::Task<SpritePtr>> loads;
        loads.push_back(_assetLoader->GetSetBackingSprite(back + "1", destroyToken()));
        loads.push_back(_assetLoader->GetSetBackingSprite(back + "2", destroyToken()));
        // The vector owns both loads until they finish, so the backings are awaited together,
        // whereas SetBacking takes them in sequence.
        co_await eng::whenAll(std::move(loads));
    }
    if (species->rarity != VerrinConstants::rarity().at("COMMON")) {
        if (const std::string* path = VerrinConstants::addresses().find("setsOverlayPath")) {
            std::string address = *path;
            if (auto at = address.find("{0}"); at != std::string::npos)
                address.replace(at, 3, species->rarity);
            co_await _assetLoader->GetSpriteByPathString(address, destroyToken());
        }
    }
}

// A press while the book is being swiped is ignored, so dragging across a tile does not open a
// page. Without a book or swipe controller the press goes straight through; a decoration tile or
// an unset callback makes it do nothing.
void PageContainerSetButton::SetButtonPressed() {
    MenuBookTemplateView* book = Book();
    if (book != nullptr) {
        if (UISwipeController* swipe = book->SwipeController();
            swipe != nullptr && swipe->State() == UISwipeController::States::Swiping)
            return;
    }
    if (!_speciesItem) return;
    if (OpenSpeciesPage) OpenSpeciesPage(_speciesItem->id);
}

// Releases the callback with whatever it captured, and stops the fades SetPicture may have started
// so that they do not go on animating images of a destroyed tile. The loads were given
// destroyToken for the same purpose.
void PageContainerSetButton::onDestroy() {
    OpenSpeciesPage = nullptr;
    if (eng::Image* icon = speciesIcon.get()) eng::Tween::kill(*icon);
    if (eng::Image* shadow = speciesShadow.get()) eng::Tween::kill(*shadow);
}

}  // namespace VerrinGamePlatform::UI
