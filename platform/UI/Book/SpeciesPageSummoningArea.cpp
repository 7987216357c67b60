/*
 * Drives the panel on a species page that shows which summon flowers the player can reach for the
 * species' set, rarity and size, sells the missing ones and places the best ones. SetUp is the
 * hub: it fills the three trait lines, then the place button, then the top-up panel, each step
 * reading state the earlier ones left. The button handlers work from the lists cached by that
 * pass. A purchase runs SetUp again, because the inventory it read has changed. Init has to run
 * before SetUp, which hides the panel while the inventory or collection manager is missing.
 */
#include "platform/UI/Book/SpeciesPageSummoningArea.h"

#include <cmath>
#include <exception>

#include "Groundwell/Analytics/AnalyticsExtensions.h"
#include "Groundwell/Analytics/AnalyticsManager.h"
#include "Groundwell/Camera/CameraManager.h"
#include "Groundwell/Localisation/ILocalisationProvider.h"
#include "engine/Logging/Log.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/RichLabel.h"
#include "engine/UI/UiRect.h"
#include "platform/Constants/VerrinConstants.h"
#include "platform/Data/Reference.h"
#include "platform/Data/SetDetailsItem.h"
#include "platform/Data/SpeciesItem.h"
#include "platform/Data/SummonFlowerItem.h"
#include "platform/Entities/GameEntity.h"
#include "platform/Enumerations/SetType.h"
#include "platform/Managers/CollectionManager.h"
#include "platform/Managers/EntityManager.h"
#include "platform/Managers/PlayerInventory.h"
#include "platform/Managers/SummonManager.h"
#include "platform/Sprites/AssetLoader.h"
#include "platform/UI/Book/BookParts.h"
#include "platform/UI/Book/SummonItemDisplay.h"
#include "platform/UI/IDialogManager.h"
#include "platform/UI/StaticInterfaceLayer.h"

namespace VerrinGamePlatform::UI {

using Enumerations::SummonTrait;

// The managers are kept as plain pointers and not owned, so they must outlive the area. The trait
// lines receive the asset loader here, which requires the parts to be built first; a line not yet
// built is skipped.
void SpeciesPageSummoningArea::Init(Data::Reference* reference, Managers::PlayerInventory* playerInventory,
                                    Managers::SummonManager* summonManager,
                                    AnalyticsManager* analyticsManager, CameraManager* cameraManager,
                                    Managers::EntityManager* entityManager,
                                    StaticInterfaceLayer* staticInterfaceLayer,
                                    Sprites::AssetLoader* assetLoader, ILocalisationProvider* localisation,
                                    Managers::ForestManager* forestManager, IDialogManager* dialogManager,
                                    Managers::CollectionManager* collectionManager) {
    _reference = reference;
    _playerInventory = playerInventory;
    _summonManager = summonManager;
    _analyticsManager = analyticsManager;
    _cameraManager = cameraManager;
    _entityManager = entityManager;
    _staticInterfaceLayer = staticInterfaceLayer;
    _assetLoader = assetLoader;
    _localisation = localisation;
    _forestManager = forestManager;
    _dialogManager = dialogManager;
    _collectionManager = collectionManager;
    for (const auto* line : {&_setDisplay, &_rarityDisplay, &_sizeDisplay})
        if (SummonItemDisplay* display = line->get()) display->Init(assetLoader);
}

void SpeciesPageSummoningArea::BuildTemplate(eng::SceneObject& object) {
    object.addComponent<eng::UiRect>().setSizeDelta({560.0f, 320.0f});
    BuildParts(object, object.addComponent<SpeciesPageSummoningArea>());
}

// Builds the main panel with its three trait lines and place button, then the top-up and
// explanation panels as siblings of it, so either can be hidden without touching the main one.
void SpeciesPageSummoningArea::BuildParts(eng::SceneObject& object, SpeciesPageSummoningArea& area) {
    eng::SceneObject& main = object.createChild("MainPanel");
    area._mainPanel = main.addComponent<eng::UiRect>();
    area._mainPanel->setSizeDelta({560.0f, 260.0f});
    const char* names[] = {"SetLine", "RarityLine", "SizeLine"};
    // Pointers to the area's own fields, in the same order as the names, so that each display made
    // in the loop is stored in its matching field.
    eng::Ref<SummonItemDisplay>* lines[] = {&area._setDisplay, &area._rarityDisplay, &area._sizeDisplay};
    for (int i = 0; i < 3; ++i) {
        eng::SceneObject& line = main.createChild(names[i]);
        auto& display = line.addComponent<SummonItemDisplay>();
        SummonItemDisplay::BuildParts(line, display);
        *lines[i] = display;
    }
    // The tap handlers copy this reference because they run long after this call has returned.
    // Each one looks the area up at the tap and does nothing when it gets null.
    const eng::Ref<SpeciesPageSummoningArea> held(area);
    eng::SceneObject& fuse = main.createChild("FusePlaceButton");
    fuse.addComponent<eng::UiRect>().setSizeDelta({240.0f, 80.0f});
    fuse.addComponent<eng::Image>();
    area._fusePlaceButton = fuse.addComponent<eng::Button>();
    area._fusePlaceButton->onClick.add([held] {
        if (SpeciesPageSummoningArea* shown = held.get()) shown->HandleFuseAndPlaceButtonTapped();
    });
    area._fusePlaceButtonText = BookParts::BuildLabel(fuse, "Text");
    eng::SceneObject& topUp = object.createChild("TopUp");
    topUp.addComponent<eng::UiRect>().setSizeDelta({200.0f, 260.0f});
    area._topUpParent = topUp;
    area._topUpItemMiddle = BookParts::BuildImage(topUp, "ItemMiddle");
    area._topUpItemLeft = BookParts::BuildImage(topUp, "ItemLeft");
    area._topUpItemRight = BookParts::BuildImage(topUp, "ItemRight");
    area._topUpItemBottom = BookParts::BuildImage(topUp, "ItemBottom");
    eng::SceneObject& buy = topUp.createChild("TopUpButton");
    buy.addComponent<eng::UiRect>().setSizeDelta({180.0f, 80.0f});
    buy.addComponent<eng::Image>();
    area._topUpButton = buy.addComponent<eng::Button>();
    area._topUpButton->onClick.add([held] {
        if (SpeciesPageSummoningArea* shown = held.get()) shown->HandleTopUpButtonTapped();
    });
    area._topUpCostText = BookParts::BuildLabel(buy, "Cost");
    eng::SceneObject& cant = object.createChild("CantSummon");
    area.CantSummonPanel = cant;
    area._cantSummonExplanationText = BookParts::BuildLabel(cant, "Explanation");
    // Starts hidden: SetUp reads this panel's active flag to position the main panel, and only
    // SetUpCantSummonPanel turns it on.
    cant.setActive(false);
}

// Without a localisation provider the key itself is shown, so labels are never left without text.
std::string SpeciesPageSummoningArea::Text(const std::string& key) const {
    return _localisation != nullptr ? _localisation->GetString(key) : key;
}

void SpeciesPageSummoningArea::Show(bool shown) {
    sceneObject().setActive(shown);
}

// Pairs each trait with the species value that selects its flower and with the line that shows it;
// the set trait takes its value from the region. Dereferences _species, so callers need a species
// in place, which SetUp checks first.
std::vector<SpeciesPageSummoningArea::Trait> SpeciesPageSummoningArea::Traits() const {
    return {{SummonTrait::Set, _species->region, _setDisplay},
            {SummonTrait::Rarity, _species->rarity, _rarityDisplay},
            {SummonTrait::Size, _species->size, _sizeDisplay}};
}

// Finds the 100 percent flower of a trait, the starting point for both the reachable flower and
// the top-up. Null means no tables or a failed lookup, and callers then leave that trait out
// instead of giving up on the whole panel.
SpeciesPageSummoningArea::FlowerPtr SpeciesPageSummoningArea::WholeFlower(const Trait& trait) {
    if (_reference == nullptr) return nullptr;
    try {
        return _reference->GetSummonFlower(trait.type, trait.value, 100);
    } catch (const std::exception& e) {
        // A downloaded species naming a trait the tables lack: the line is left empty.
        eng::logError("[SpeciesPageSummoningArea] No flower for " + trait.value + " of species " +
                      (_species ? _species->id : std::string()) + ": " + e.what());
        return nullptr;
    }
}

void SpeciesPageSummoningArea::SetUp(std::shared_ptr<Data::SpeciesItem> species) {
    _species = std::move(species);
    // The inventory is tested before it is asked about the tutorial, and the collection manager
    // before it is asked about the species, so the order of these conditions matters.
    if (!_species || _playerInventory == nullptr ||
        !_playerInventory->IsTutorialStepComplete(UNLOCK_TUTORIAL_STEP) || _collectionManager == nullptr ||
        !_collectionManager->IsSpeciesUnlocked(*_species)) {
        Show(false);
        return;
    }
    // On false the area has already been hidden, so there is nothing left to fill.
    if (!SetUpSummonItems(*_species)) return;
    SetUpSummonButton();
    SetUpTopUpPanel(*_species);
    const bool topUp = _topUpParent.get() != nullptr && _topUpParent->activeSelf();
    const bool cant = CantSummonPanel.get() != nullptr && CantSummonPanel->activeSelf();
    // With neither side panel active the main panel sits 60 units lower; as soon as one is active
    // it moves back to 0. This has to come after SetUpTopUpPanel, which decides one of the two
    // flags.
    if (eng::UiRect* main = _mainPanel.get())
        main->setAnchoredPosition(!topUp && !cant ? eng::Vector2{0.0f, -60.0f} : eng::Vector2{0.0f, 0.0f});
}

// Only species whose set has the NORMAL type can be summoned here; for others the area is hidden
// and false returned. Otherwise it fills the lines and caches the flowers that the place button
// will use.
bool SpeciesPageSummoningArea::SetUpSummonItems(const Data::SpeciesItem& species) {
    const auto set = _reference != nullptr ? _reference->GetSet(species) : nullptr;
    if (!set || set->setType != static_cast<int>(Enumerations::SetType::NORMAL)) {
        Show(false);
        return false;
    }
    Show(true);
    // Both results are reset because SetUp runs repeatedly on the same area, and flowers of an
    // earlier species or purchase would otherwise be placed too.
    _allMaxSummonItems.clear();
    _summonWillFuse = false;
    for (const Trait& trait : Traits()) {
        SummonItemDisplay* display = trait.display.get();
        const FlowerPtr whole = WholeFlower(trait);
        if (!whole) continue;
        const FlowerPtr reachable = _playerInventory->GetCurrentMaximumFlowerItem(*whole);
        // Nothing reachable for this trait: its line shows the flower at 0 percent, unfused, and
        // the trait adds nothing to the list to place.
        if (!reachable) {
            if (display != nullptr)
                if (const FlowerPtr empty = _reference->GetSummonFlowerCopyWithPercentage(*whole, 0))
                    display->SetItem(*empty, false);
            continue;
        }
        _allMaxSummonItems.push_back(reachable);
        // A reachable flower that the player does not hold must first be fused. With a count of 0
        // the test 0 < 1 marks it as fused; with a count of 2 it is placed as it is.
        const bool isFused = _playerInventory->GetFlowerCountInInventory(*reachable) < 1;
        if (display != nullptr) display->SetItem(*reachable, isFused);
        // One trait that needs fusing is enough to change the button's label for all three.
        _summonWillFuse = _summonWillFuse || isFused;
    }
    return true;
}

// Reads the percentages back from the displays, so it must follow SetUpSummonItems. A single line
// above None is enough; the player need not have a flower for every trait.
void SpeciesPageSummoningArea::SetUpSummonButton() {
    bool any = false;
    for (const auto* line : {&_setDisplay, &_rarityDisplay, &_sizeDisplay})
        if (const SummonItemDisplay* display = line->get())
            any = any || display->Percentage() != SummonItemDisplay::Percentages::None;
    _canSummon = IsSummonAvailable() && any;
    if (eng::Button* button = _fusePlaceButton.get()) button->interactable = _canSummon;
    if (eng::RichLabel* text = _fusePlaceButtonText.get()) {
        text->text = Text(_summonWillFuse ? "FUSE_PLACE" : "PLACE");
        text->color = _canSummon ? _summonButtonTextColor : _cantSummonButtonTextColor;
    }
}

// Uses _reference without a test, which holds because SetUp gets here only after SetUpSummonItems
// found a set through it.
void SpeciesPageSummoningArea::SetUpTopUpPanel(const Data::SpeciesItem& species) {
    const auto set = _reference->GetSet(species);
    if (!IsSummonAvailable() || !set || set->disableBuyFlower) {
        BookParts::Show(_topUpParent, false);
        return;
    }
    _topUpItems.clear();
    // One whole flower per trait that has something to buy, kept apart from the purchase list. If
    // the set trait needs two flowers and the size trait one, _topUpItems holds three entries but
    // traits holds two, so the left and right icons appear.
    std::vector<FlowerPtr> traits;
    for (const Trait& trait : Traits()) {
        const FlowerPtr whole = WholeFlower(trait);
        if (!whole) continue;
        const std::vector<FlowerPtr> buy = _playerInventory->GetTopUpResults(*whole);
        if (buy.empty()) continue;
        traits.push_back(whole);
        _topUpItems.insert(_topUpItems.end(), buy.begin(), buy.end());
    }
    // Priced over the complete list, as the purchase is all or nothing. The tap and the confirmed
    // purchase both compare the balance with this stored figure.
    _topUpCost = _reference->GetBuyValueForFlowers(&_topUpItems);
    if (_topUpItems.empty()) {
        BookParts::Show(_topUpParent, false);
        return;
    }
    BookParts::Show(_topUpParent, true);
    BookParts::SetText(_topUpCostText, std::to_string(_topUpCost));
    // One trait: the middle icon; two: left and right; three: those and the bottom one.
    std::vector<eng::Ref<eng::Image>> shown;
    if (traits.size() == 1) shown = {_topUpItemMiddle};
    if (traits.size() == 2) shown = {_topUpItemLeft, _topUpItemRight};
    if (traits.size() >= 3) shown = {_topUpItemLeft, _topUpItemRight, _topUpItemBottom};
    // Hides all four icons first, since an earlier pass may have shown a different arrangement.
    for (const auto* icon : {&_topUpItemMiddle, &_topUpItemLeft, &_topUpItemRight, &_topUpItemBottom})
        BookParts::ShowPart(*icon, false);
    // Traits yields three entries at most, so shown and traits have equal length in every case and
    // the shared index stays in range.
    for (std::size_t i = 0; i < shown.size(); ++i) {
        BookParts::ShowPart(shown[i], true);
        if (eng::Image* image = shown[i].get())
            if (_assetLoader != nullptr) image->sprite = _assetLoader->GetFlowerSprite(*traits[i]);
    }
}

void SpeciesPageSummoningArea::SetUpCantSummonPanel(const std::string& explanationKey) {
    BookParts::Show(CantSummonPanel, true);
    BookParts::SetText(_cantSummonExplanationText, Text(explanationKey));
}

void SpeciesPageSummoningArea::HandleTopUpButtonTapped() {
    if (_playerInventory == nullptr || _topUpItems.empty()) return;
    // A balance equal to the cost is enough: 50 against a cost of 50 goes on to the confirmation,
    // 49 opens the currency dialog instead.
    if (_playerInventory->GetHC() < _topUpCost) {
        if (_dialogManager != nullptr) _dialogManager->OpenBuyHCDialog();
        return;
    }
    // Without a dialog manager there is no way to confirm, so nothing is bought.
    if (_dialogManager == nullptr) return;
    // The dialog may be answered after the area is gone, so the callback holds a reference it can
    // test rather than a bare this.
    const eng::Ref<SpeciesPageSummoningArea> self(*this);
    _dialogManager->OpenBasicDialog(
        Text("TOPUP_DIALOGUE_TEXT"),
        [self] {
            if (SpeciesPageSummoningArea* area = self.get()) area->BuyTopUp();
        },
        [] {}, nullptr);
}

void SpeciesPageSummoningArea::BuyTopUp() {
    // What the panel offers now: a second dialog confirmed after the first bought the flowers finds
    // nothing left to buy, and a balance spent meanwhile is not taken below the price.
    if (!_species || _playerInventory == nullptr || _topUpItems.empty()) return;
    if (_playerInventory->GetHC() < _topUpCost) {
        eng::logWarning("[SpeciesPageSummoningArea] Top-up of " + _species->id +
                        " confirmed without the hard currency for it: nothing bought");
        if (_dialogManager != nullptr) _dialogManager->OpenBuyHCDialog();
        return;
    }
    // Adds one flower per entry, so a flower listed twice is added twice. This must precede SetUp
    // below, which refills the list being walked.
    for (const FlowerPtr& flower : _topUpItems)
        if (flower) _playerInventory->ModifyFlowerInventory(*flower, 1);
    // The change is signed: a cost of 30 is passed as -30.
    _playerInventory->ModifyHC(-_topUpCost, "SpeciesPageSummonTopUp ::id " + _species->id, 1);
    if (_analyticsManager != nullptr) {
        const Quorrel::Groundwell::Managers::Analytics::EventParameter parameters[] = {
            {"SpeciesID", _species->id}};
        Quorrel::Groundwell::Managers::Analytics::AnalyticsExtensions::LogEventHCSink(
            *_analyticsManager, _topUpCost, "SpeciesPageSummonTopUp", parameters);
    }
    // Works out the offer and the reachable flowers again from the new inventory. SetUp takes its
    // argument by value, so passing the member it then overwrites is harmless.
    SetUp(_species);
}

void SpeciesPageSummoningArea::HandleFuseAndPlaceButtonTapped() {
    if (!_species || _playerInventory == nullptr) return;
    // Clears what was placed before, so that the flowers of this species are not mixed with an
    // earlier choice.
    if (_summonManager != nullptr) _summonManager->RemoveAllFlowers();
    // Walks a copy, so the loop stays valid even if a call inside it leads back to SetUp, which
    // clears the member list.
    for (const FlowerPtr& flower : std::vector<FlowerPtr>(_allMaxSummonItems)) {
        if (!flower) continue;
        // Fusing comes first in the condition and so happens even without a summon manager; a
        // flower is placed only when FuseToMax reports success.
        if (_playerInventory->FuseToMax(*flower) && _summonManager != nullptr)
            _summonManager->PlaceFlower(flower);
    }
    std::vector<Entities::GameEntity*> incubators;
    if (_entityManager != nullptr) {
        if (const std::string* type = Constants::VerrinConstants::entityTypes().find("TYPE_INCUBATOR"))
            incubators = _entityManager->GetEntitiesOfTypeList(*type, false);
    }
    // An unknown entity type leaves the list empty and ends up here as well. With no incubator to
    // show, the area is refreshed instead, since fusing may have changed the inventory behind its
    // lines.
    if (incubators.empty() || incubators.front() == nullptr) {
        SetUp(_species);
        return;
    }
    // Only the first incubator in the list is used, for both the camera and the status panel.
    Entities::GameEntity& incubator = *incubators.front();
    if (_staticInterfaceLayer != nullptr) _staticInterfaceLayer->BlockerPressed();
    if (_cameraManager != nullptr) {
        _cameraManager->SetZoomLevel(INCUBATOR_ZOOM, true);
        _cameraManager->PanToPosition(incubator.sceneObject().transform().position(), false, false, 1.0f);
    }
    OpenIncubatorStatusPanel(incubator);
}

}  // namespace VerrinGamePlatform::UI
