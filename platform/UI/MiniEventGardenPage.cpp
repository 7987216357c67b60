/*
 * Lays out and drives the garden event's page: planting by drag, fertiliser, seed packs and the
 * video hurry. Build creates the widgets, Init then hands out the services and binds the buttons,
 * and each showing connects the page to the seed items and the garden rules until it is hidden. A
 * drag runs from a seed item's signal through the pointer following to a drop, which picks a spot
 * and asks the rules to plant there. Counts, prices and plant times stay with the rules; the page
 * keeps the drag, the last pointer position and the connections, and redraws when the rules signal
 * a change or the spot timer comes round.
 */
#include "platform/UI/MiniEventGardenPage.h"

#include <cmath>
#include <cstdio>
#include <limits>
#include <utility>

#include "Groundwell/Analytics/EventParameter.h"
#include "Groundwell/Core/TimeManager.h"
#include "Groundwell/Localisation/ILocalisationProvider.h"
#include "build-settings/BuildConfiguration.h"
#include "engine/Input/Input.h"
#include "engine/Runtime/Engine.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Sprites/Sprite.h"
#include "engine/UI/Button.h"
#include "engine/UI/EventSystem/ScreenRects.h"
#include "engine/UI/Image.h"
#include "engine/UI/RichLabel.h"
#include "engine/UI/UiBuilder.h"
#include "engine/UI/UiRect.h"
#include "platform/Constants/VerrinConstants.h"
#include "platform/Data/MiniEventTarsuBucket.h"
#include "platform/Data/RewardVideoBucket.h"
#include "platform/Managers/BuffManager.h"
#include "platform/Managers/MiniEventGardenSubmanager.h"
#include "platform/Managers/MiniEventManager.h"
#include "platform/Managers/PlayerInventory.h"
#include "platform/Managers/RewardVideoManager.h"
#include "platform/UI/ButtonDownStateHandler.h"
#include "platform/UI/InterfaceButton.h"
#include "platform/UI/MiniEventPlantSpot.h"
#include "platform/UI/MiniEventSeedItem.h"

namespace VerrinGamePlatform::UI {

namespace {

using Enumerations::MiniEventSeedPackTypes;

// An empty reference is skipped, so callers can pass optional widgets without testing them.
template <class T>
void GardenShowObjectOf(const eng::Ref<T>& component, bool shown) {
    if (T* found = component.get()) found->sceneObject().setActive(shown);
}

// Hours as the player reads them: 2, 0.5, 1.25.
std::string GardenHours(int seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(seconds) / 3600.0);
    // Trailing zeros go first and then a bare point: 7200 seconds print as 2.00 and become 2, 1800
    // become 0.5. The loop halts at the point, so 36000 seconds give 10 and not 1.
    std::string hours(text);
    while (!hours.empty() && hours.back() == '0') hours.pop_back();
    if (!hours.empty() && hours.back() == '.') hours.pop_back();
    return hours;
}

eng::Button& GardenButton(eng::SceneObject& parent, const std::string& name, eng::Vector2 anchor,
                          eng::Vector2 size) {
    eng::SceneObject& object = eng::UiBuilder::makeRect(parent, name, anchor, size);
    // The image has to be there before callers go on: GardenInterfaceButton and Build fetch it
    // from the button's object and use it without a null test.
    object.addComponent<eng::Image>();
    return object.addComponent<eng::Button>();
}

InterfaceButton& GardenInterfaceButton(eng::SceneObject& parent, const std::string& name,
                                       eng::Vector2 anchor) {
    eng::Button& button = GardenButton(parent, name, anchor, {220.0f, 110.0f});
    auto& look = button.sceneObject().addComponent<InterfaceButton>();
    look.background = *button.sceneObject().getComponent<eng::Image>();
    auto& cost = eng::UiBuilder::makeRect(button.sceneObject(), "Cost", {0.5f, 0.5f}, {200.0f, 80.0f})
                     .addComponent<eng::RichLabel>();
    // The label lies over the button and must not take the presses meant for it.
    cost.raycastTarget = false;
    look.costLabel = cost;
    return look;
}

eng::RichLabel& GardenText(eng::SceneObject& parent, const std::string& name, eng::Vector2 anchor,
                           eng::Vector2 size) {
    auto& label = eng::UiBuilder::makeRect(parent, name, anchor, size).addComponent<eng::RichLabel>();
    label.raycastTarget = false;
    return label;
}

}  // namespace

// Creates the page with its references filled but no services; Init must follow, since that is
// where the buttons get their handlers and the seeds and spots their services.
MiniEventGardenPage& MiniEventGardenPage::Build(eng::SceneObject& parent, const std::string& name) {
    eng::SceneObject& object = eng::UiBuilder::makeRect(parent, name, {0.5f, 0.5f}, {1000.0f, 1300.0f});
    auto& page = object.addComponent<MiniEventGardenPage>();
    eng::SceneObject& block =
        eng::UiBuilder::makeRect(object, name + "Block", {0.5f, 0.5f}, {1000.0f, 1300.0f});
    page.PageBlocks.push_back(block);

    // The garden: five spots in a row over the drag zone that holds them.
    page.DragZone = *eng::UiBuilder::makeRect(block, "DragZone", {0.5f, 0.62f}, {1000.0f, 340.0f})
                         .getComponent<eng::UiRect>();
    // Shared by the plant spots and the seed items, both of which index it directly. Neither the
    // number of spots nor the number of seed types may go above five without more columns here.
    const float columns[] = {0.1f, 0.3f, 0.5f, 0.7f, 0.9f};
    for (int i = 0; i < Constants::VerrinConstants::NUM_EVENT_PLANT_SPOTS; ++i)
        page.PlantSpots.push_back(
            MiniEventPlantSpot::Build(block, "PlantSpot" + std::to_string(i), {columns[i], 0.62f}));
    // The seeds under it.
    for (std::size_t i = 0; i < Managers::MiniEventGardenSubmanager::AllSeedTypes.size(); ++i)
        page.OwnedSeeds.push_back(
            MiniEventSeedItem::Build(block, "SeedItem" + std::to_string(i), {columns[i], 0.3f}));

    eng::Button& useFertiliser = GardenButton(block, "ButtonUseFertiliser", {0.15f, 0.86f}, {200.0f, 110.0f});
    page.ButtonUseFertiliser = useFertiliser;
    auto& pressed = useFertiliser.sceneObject().addComponent<ButtonDownStateHandler>();
    pressed.buttonTransform = useFertiliser.sceneObject();
    page.ButtonUseFertiliserDownState = pressed;
    // Sits at the same anchor as the use button; RefreshPlantSpots shows one or the other by the
    // fertiliser owned. The premium pack's buy and use buttons share a place in the same way,
    // switched by RefreshPacks.
    page.ButtonBuyFertiliser = GardenInterfaceButton(block, "ButtonBuyFertiliser", {0.15f, 0.86f});
    page.fertiliserCountText = GardenText(block, "FertiliserCount", {0.26f, 0.9f}, {100.0f, 50.0f});
    page.FertiliserDesc = GardenText(block, "FertiliserDesc", {0.35f, 0.8f}, {500.0f, 60.0f});
    page.interfaceButtonBuyPackPremium = GardenInterfaceButton(block, "ButtonBuyPackPremium", {0.85f, 0.86f});
    page.buttonUseSeedPackPremium =
        GardenButton(block, "ButtonUseSeedPackPremium", {0.85f, 0.86f}, {200.0f, 110.0f});
    page.seedPackCountText = GardenText(block, "SeedPackCount", {0.96f, 0.9f}, {100.0f, 50.0f});
    InterfaceButton& video = GardenInterfaceButton(block, "ButtonVideoHurry", {0.5f, 0.86f});
    video.isVideoHurryButton = true;
    page.ButtonVideoHurry = video;
    page.ButtonPacks = GardenButton(block, "ButtonPacks", {0.5f, 0.1f}, {240.0f, 110.0f});
    page.ButtonDebugGiveFertiliser =
        GardenButton(block, "ButtonDebugGiveFertiliser", {0.05f, 0.05f}, {80.0f, 80.0f});
    page.ButtonDebugFastGrow20M =
        GardenButton(block, "ButtonDebugFastGrow20M", {0.95f, 0.05f}, {80.0f, 80.0f});

    // Over the page: the seed under the finger and the catcher of a pending purchase.
    eng::SceneObject& dragged =
        eng::UiBuilder::makeRect(object, "DraggedItem", {0.0f, 0.0f}, {140.0f, 140.0f});
    auto& draggedImage = dragged.addComponent<eng::Image>();
    // The image travels under the pointer, so it must not catch the pointer's events itself.
    draggedImage.raycastTarget = false;
    page.DraggedItem = draggedImage;
    page.DraggedItemScore = GardenText(dragged, "DraggedItemScore", {0.5f, 1.2f}, {160.0f, 50.0f});
    dragged.setActive(false);
    // At 4000 units square the catcher reaches far past the 1000 by 1300 page, so presses beside
    // the page meet it too. It is fully transparent and stays inactive until a purchase waits for
    // its confirmation.
    eng::Button& catcher = GardenButton(object, "SpendProtectionButton", {0.5f, 0.5f}, {4000.0f, 4000.0f});
    catcher.sceneObject().getComponent<eng::Image>()->color = eng::Color{0.0f, 0.0f, 0.0f, 0.0f};
    catcher.sceneObject().setActive(false);
    page.SpendProtectionButton = catcher;
    return page;
}

void MiniEventGardenPage::Init(TimeManager* timeManager, Managers::MiniEventManager* miniEventManager,
                               BuildConfiguration* buildConfiguration,
                               Managers::PlayerInventory* playerInventory,
                               Managers::RewardVideoManager* rewardVideoManager,
                               ILocalisationProvider* localisationProvider,
                               Managers::MiniEventGardenSubmanager* gardenManager,
                               StaticInterfaceLayer* staticInterfaceLayer, Sprites::AssetLoader* assetLoader,
                               Managers::BuffManager* buffManager) {
    _timeManager = timeManager;
    _miniEventManager = miniEventManager;
    _buildConfiguration = buildConfiguration;
    _playerInventory = playerInventory;
    _rewardVideoManager = rewardVideoManager;
    _localisationProvider = localisationProvider;
    _gardenEventManager = gardenManager;
    _staticInterfaceLayer = staticInterfaceLayer;
    _assetLoader = assetLoader;
    _buffManager = buffManager;
    // The page's widgets take their services from it.
    for (const auto& held : OwnedSeeds)
        if (MiniEventSeedItem* item = held.get()) item->Init(assetLoader);
    // The spots take the garden rules by reference, so without the rules they are left
    // uninitialised.
    if (gardenManager != nullptr)
        for (const auto& held : PlantSpots)
            if (MiniEventPlantSpot* spot = held.get())
                spot->Init(localisationProvider, *gardenManager, miniEventManager);

    const auto bindButton = [this](const eng::Ref<eng::Button>& held, void (MiniEventGardenPage::*press)()) {
        // Added as unique, so running Init again does not make one press call its handler twice.
        if (eng::Button* button = held.get()) button->onClick.addUnique(eng::bind(this, press));
    };
    bindButton(ButtonUseFertiliser, &MiniEventGardenPage::OnUserFertiliserHandle);
    bindButton(ButtonDebugGiveFertiliser, &MiniEventGardenPage::DebugGive10Fertiliser);
    bindButton(ButtonDebugFastGrow20M, &MiniEventGardenPage::DebugFastGrow20M);
    bindButton(buttonUseSeedPackPremium, &MiniEventGardenPage::UsePremiumSeedPackHandle);
    bindButton(ButtonPacks, &MiniEventGardenPage::OnPacksPressed);
    // Without a build configuration the debug buttons stay hidden, as they do when the debug menu
    // is off.
    const bool debug = _buildConfiguration != nullptr && _buildConfiguration->DebugMenuEnabled();
    GardenShowObjectOf(ButtonDebugGiveFertiliser, debug);
    GardenShowObjectOf(ButtonDebugFastGrow20M, debug);
    RefreshFertiliserText();
    // Both purchases go through the spend protection and share one catcher button. The buy methods
    // are handed over as the action to run and are not bound to the click directly.
    for (const auto& [held, buy] :
         {std::pair{&ButtonBuyFertiliser, &MiniEventGardenPage::OnBuyFertiliser},
          std::pair{&interfaceButtonBuyPackPremium, &MiniEventGardenPage::OnBuyPremiumPack}}) {
        if (InterfaceButton* button = held->get())
            ProtectSpend(*this, *button, buy, SpendProtectionButton, &MiniEventGardenPage::_playerInventory);
    }
    // The seed page may be set before or after Init; SetSeedPage makes the same choice, so the
    // order does not matter.
    GardenShowObjectOf(ButtonPacks, _seedPage != nullptr);
}

void MiniEventGardenPage::onCreate() {
    setTicks(eng::TickUpdate);
}

std::string MiniEventGardenPage::Text(const std::string& key) const {
    return _localisationProvider != nullptr ? _localisationProvider->GetString(key) : key;
}

// The tuned fertiliser cut in hours, not a fixed 2.
void MiniEventGardenPage::RefreshFertiliserText() {
    eng::RichLabel* label = FertiliserDesc.get();
    if (label == nullptr || _gardenEventManager == nullptr) return;
    const std::string hours = GardenHours(_gardenEventManager->FertiliserTimeDeduction());
    // Without a provider the keys are joined with the number, so 7200 seconds read
    // "FERTILISER_DESC 2 HOURS".
    label->text = _localisationProvider != nullptr
                      ? _localisationProvider->GetString("FERTILISER_DESC", {hours, Text("HOURS")})
                      : "FERTILISER_DESC " + hours + " HOURS";
}

void MiniEventGardenPage::CheckActive() {
    SetActive(_gardenEventManager != nullptr && _gardenEventManager->Active);
}

void MiniEventGardenPage::SetSeedPage(MiniEventPage* seedPage) {
    _seedPage = seedPage;
    GardenShowObjectOf(ButtonPacks, seedPage != nullptr);
}

bool MiniEventGardenPage::CanAfford(InterfaceButton& button) const {
    // Without an inventory there is no balance to compare, and the answer is no.
    return _playerInventory != nullptr && button.CheckIfCanAfford(_playerInventory->GetHC());
}

void MiniEventGardenPage::OnPacksPressed() {
    // A press that arrives while this page is not showing must not open the seed page over
    // nothing.
    if (_seedPage == nullptr || !PageShowing) return;
    PlayButtonAudio();
    _seedPage->ShowPage();
}

// ---- Showing and hiding ----

void MiniEventGardenPage::ShowPage() {
    MiniEventPage::ShowPage();
    GardenShowObjectOf(ButtonPacks, _seedPage != nullptr);
    GardenShowObjectOf(DraggedItem, false);
    _isDragging = false;
    // Dropping the old connections before adding new ones keeps a second showing without a hide
    // between from doubling the handlers. ShowPlantSpots adds to the same list, so it has to run
    // after this.
    _showingConnections.clear();
    for (const auto& held : OwnedSeeds)
        if (MiniEventSeedItem* item = held.get()) {
            _showingConnections.push_back(
                item->OnDragStartedAction.connect(eng::bind(this, &MiniEventGardenPage::OnDragStarted)));
            _showingConnections.push_back(
                item->OnDragEndedAction.connect(eng::bind(this, &MiniEventGardenPage::OnDragEnded)));
        }
    Managers::MiniEventGardenSubmanager* garden = _gardenEventManager;
    if (garden != nullptr) {
        _showingConnections.push_back(garden->OnFertiliserChangedAction.connect(
            eng::bind(this, &MiniEventGardenPage::RefreshFertilisers)));
        _showingConnections.push_back(
            garden->OnPackChangedAction.connect(eng::bind(this, &MiniEventGardenPage::RefreshPacks)));
        _showingConnections.push_back(
            garden->OnSeedChangedAction.connect(eng::bind(this, &MiniEventGardenPage::RefreshSeeds)));
        _showingConnections.push_back(garden->OnPlantBonusAwarded.connect(
            eng::bind(this, &MiniEventGardenPage::HandlePlantBonusAnimation)));
        // Prices are written at each showing, so a change in the rules' prices appears the next
        // time the page opens.
        if (InterfaceButton* buy = ButtonBuyFertiliser.get()) buy->SetCostLabel(garden->FertiliserHCPrice());
        if (InterfaceButton* buy = interfaceButtonBuyPackPremium.get())
            buy->SetCostLabel(garden->SeedPackHCPrice(MiniEventSeedPackTypes::seedPackB));
    }
    RefreshFertiliserText();
    RefreshFertilisers();
    RefreshSeeds();
    RefreshPacks();
    ShowPlantSpots();
    SetUpRewardVideoButton();
    // The button starts each showing hidden; the RefreshPlantSpots at the end brings it back when
    // the conditions for it hold.
    DisableVideoHurryButton();
    // Comes after the connections are made, so that the signals raised by claiming and opening a
    // pack reach this page's refreshes.
    CheckToFireOpenSeedsSequence();
    RefreshPlantSpots();
}

void MiniEventGardenPage::HidePage() {
    // Read before the base class hides the page, so that hiding an already hidden page does not
    // report a closing to the reward videos again.
    const bool wasShowing = PageShowing;
    MiniEventPage::HidePage();
    _showingConnections.clear();
    // Ends a drag in progress without planting: if its end is still reported later, DropAt finds
    // the flag down and returns.
    _isDragging = false;
    GardenShowObjectOf(DraggedItem, false);
    HideSpendProtection();
    if (InterfaceButton* buy = ButtonBuyFertiliser.get()) buy->RefreshCancelOverlay();
    if (InterfaceButton* buy = interfaceButtonBuyPackPremium.get()) buy->RefreshCancelOverlay();
    for (const auto& held : PlantSpots)
        if (MiniEventPlantSpot* spot = held.get()) spot->HideSpot();
    DisableVideoHurryButton();
    if (wasShowing) DisableRewardVideoSubscriptions();
    // The seed page is opened from this one and does not outlast it.
    if (_seedPage != nullptr && _seedPage->PageShowing) _seedPage->HidePage();
}

void MiniEventGardenPage::HideSpendProtection() {
    if (eng::Button* catcher = SpendProtectionButton.get()) {
        // Clearing the handlers as well as hiding the catcher drops the pending confirmation;
        // otherwise it would still be attached when the catcher is next shown for another
        // purchase.
        catcher->onClick.clear();
        catcher->sceneObject().setActive(false);
    }
}

void MiniEventGardenPage::DisableRewardVideoSubscriptions() {
    if (_rewardVideoManager != nullptr) _rewardVideoManager->OnUIClosedHandler();
}

void MiniEventGardenPage::ShowPlantSpots() {
    if (_gardenEventManager == nullptr) return;
    _showingConnections.push_back(_gardenEventManager->OnPlantSpotChangedAction.connect(
        eng::bind(this, &MiniEventGardenPage::RefreshPlantSpots)));
    // The spots receive pointers into the rules' own list, not copies. A spot past the end of that
    // list gets null: with three entries, spots 3 and 4 have no data.
    auto& views = _gardenEventManager->PlantViewDataList();
    for (std::size_t i = 0; i < PlantSpots.size(); ++i)
        if (MiniEventPlantSpot* spot = PlantSpots[i].get())
            spot->ShowSpot(i < views.size() ? &views[i] : nullptr);
}

// ---- Frames and refreshes ----

void MiniEventGardenPage::onUpdate() {
    if (!PageShowing) return;
    if (_isDragging) FollowPointer();
    const float now = static_cast<float>(eng::engine().time().time);
    // The dragged seed follows the pointer each frame, but the spots are redrawn on a timer only
    // after more than COUNTING_SPOTS_GAP seconds, which keeps label and button work out of most
    // frames.
    if (now - _lastCountingTime > COUNTING_SPOTS_GAP) {
        _lastCountingTime = now;
        RefreshPlantSpots();
    }
}

// Runs from the timer, from the rules' spot signal and at the end of a showing. In one pass it
// updates the countdowns, chooses between using and buying fertiliser and decides on the video
// hurry button.
void MiniEventGardenPage::RefreshPlantSpots() {
    ++_spotRefreshes;
    const std::int64_t now = _timeManager != nullptr ? _timeManager->GetCurrentTimestamp() : 0;
    bool growing = false;
    for (const auto& held : PlantSpots)
        if (MiniEventPlantSpot* spot = held.get()) {
            // Called outside the growing test on purpose: once one growing plant is found the test
            // below stops asking, but the remaining spots must still count down.
            spot->CountingDown(now);
            growing = growing || spot->GetRipeLeftTime(now) > 0;
        }
    const int owned = _gardenEventManager != nullptr ? _gardenEventManager->GetOwnedFertiliserNum() : 0;
    GardenShowObjectOf(ButtonUseFertiliser, owned >= 1);
    GardenShowObjectOf(ButtonBuyFertiliser, owned < 1);
    // Gives back the button that OnBuyFertiliser switched off, whether that purchase went through
    // or not.
    if (InterfaceButton* buy = ButtonBuyFertiliser.get()) buy->SetInteractable(true);
    // With fertiliser in hand but nothing growing, the button is visible yet cannot be pressed,
    // and its pressed look is disabled to match.
    if (eng::Button* use = ButtonUseFertiliser.get()) use->interactable = growing;
    if (ButtonDownStateHandler* pressed = ButtonUseFertiliserDownState.get())
        pressed->DisableDownState(!growing);
    if (CanDisplayGardenMenuAdButton())
        EnableVideoHurryButton();
    else
        DisableVideoHurryButton();
}

bool MiniEventGardenPage::CanDisplayGardenMenuAdButton() const {
    if (_rewardVideoManager == nullptr || _gardenEventManager == nullptr ||
        !_rewardVideoManager->MiniEventCanUseSecondaryVideoHurryCheck())
        return false;
    const int growing = _gardenEventManager->GetNumGrowingPlants();
    if (growing == 0) return false;
    // Offered when the player has nothing left to plant or nowhere to plant it. With five spots,
    // five growing plants qualify, and so do two growing plants with no seeds owned; two growing
    // plants and one seed do not.
    return growing == static_cast<int>(PlantSpots.size()) || _gardenEventManager->GetOwnedSeedNum() == 0;
}

void MiniEventGardenPage::RefreshFertilisers() {
    const int owned = _gardenEventManager != nullptr ? _gardenEventManager->GetOwnedFertiliserNum() : 0;
    if (eng::RichLabel* label = fertiliserCountText.get()) {
        // The count is hidden at zero, where the buy button takes the place of the use button.
        label->sceneObject().setActive(owned > 0);
        label->text = "x" + std::to_string(owned);
    }
}

void MiniEventGardenPage::RefreshSeeds() {
    if (_gardenEventManager != nullptr) MiniEventSeedItem::RefreshRow(OwnedSeeds, *_gardenEventManager);
}

void MiniEventGardenPage::RefreshPacks() {
    if (_gardenEventManager == nullptr) return;
    // The rules read a negative saved count as 0; the save itself is put right here.
    const Data::MiniEventTarsuBucket* bucket =
        _playerInventory != nullptr ? _playerInventory->MiniEventBucket() : nullptr;
    // A missing count reads as 0 and writes nothing; a saved -2 is set to 0 before the owned
    // number is read below.
    if (bucket != nullptr && bucket->persistentInventory.seedPackB.value_or(0) < 0)
        _gardenEventManager->SetOwnedSeedPackNum(MiniEventSeedPackTypes::seedPackB, 0);
    const int owned = _gardenEventManager->GetOwnedSeedPackNum(MiniEventSeedPackTypes::seedPackB);
    if (eng::RichLabel* label = seedPackCountText.get()) {
        label->sceneObject().setActive(owned != 0);
        label->text = "x" + std::to_string(owned);
    }
    GardenShowObjectOf(interfaceButtonBuyPackPremium, owned == 0);
    GardenShowObjectOf(buttonUseSeedPackPremium, owned != 0);
}

// ---- Video hurry ----

void MiniEventGardenPage::SetUpRewardVideoButton() {
    InterfaceButton* button = ButtonVideoHurry.get();
    if (button == nullptr || _rewardVideoManager == nullptr) return;
    const Data::RewardVideoBucket* videos =
        _playerInventory != nullptr ? _playerInventory->RewardVideoData() : nullptr;
    const int tokens = videos != nullptr ? videos->AdTokenQuantity.value_or(0) : 0;
    // The callback may run long after this call, so it holds a reference it can test instead of
    // the bare page pointer, and does nothing if the page is gone.
    const eng::Ref<MiniEventGardenPage> self(this);
    button->SetUpVideoHurryButton(
        [self] {
            if (MiniEventGardenPage* page = self.get()) page->HurryAllSeedsInGarden();
        },
        _rewardVideoManager, _assetLoader, tokens, Managers::AdPlacement::HURRY_GARDEN, {}, false, true,
        false, false);
}

void MiniEventGardenPage::EnableVideoHurryButton() {
    InterfaceButton* button = ButtonVideoHurry.get();
    // During the tutorial the button is left as it is, which after ShowPage means hidden.
    if (button == nullptr || (_miniEventManager != nullptr && _miniEventManager->IsTutorialActive())) return;
    button->SetInteractable(true);
    button->sceneObject().transform().setLocalScale({1.0f, 1.0f, 1.0f});
}

void MiniEventGardenPage::DisableVideoHurryButton() {
    InterfaceButton* button = ButtonVideoHurry.get();
    if (button == nullptr) return;
    button->SetInteractable(false);
    // Hidden by a zero scale, not by deactivating, so the object stays active. Enabling therefore
    // has to restore both the scale and the interactable state.
    button->sceneObject().transform().setLocalScale({0.0f, 0.0f, 0.0f});
}

void MiniEventGardenPage::HurryAllSeedsInGarden() {
    if (_gardenEventManager == nullptr) return;
    // The rules shorten the times first; the particles and animations below only show a change
    // that has already been made.
    _gardenEventManager->HurryGardenEntities(HURRY_SECONDS_DECREMENT);
    DisableVideoHurryButton();
    if (_miniEventManager != nullptr)
        _miniEventManager->LogMiniEventAnalytic("MiniEventGardenVideoHurry", {});
    for (const auto& held : PlantSpots)
        if (MiniEventPlantSpot* spot = held.get()) spot->FireParticles();
    for (const auto& held : PlantSpots)
        if (MiniEventPlantSpot* spot = held.get()) spot->HandleOnHurriedAnimations();
    // The token count is handed over as a plain number at setup, so the button is set up again to
    // carry the current count and a fresh callback.
    SetUpRewardVideoButton();
}

// ---- Fertiliser and packs ----

void MiniEventGardenPage::OnUserFertiliserHandle() {
    // The rules decide whether a fertiliser can be used; when they refuse, there is no sound and
    // no particles.
    if (_gardenEventManager == nullptr || !_gardenEventManager->UseFertiliser()) return;
    PlayButtonAudio();
    for (const auto& held : PlantSpots)
        if (MiniEventPlantSpot* spot = held.get()) spot->FireParticles();
}

void MiniEventGardenPage::OnBuyFertiliser() {
    HideSpendProtection();
    InterfaceButton* buy = ButtonBuyFertiliser.get();
    // One confirmation buys once: the button waits for the next spot refresh.
    if (buy != nullptr) {
        // A second confirmation arriving before the next refresh ends here, before the rules are
        // asked to buy again.
        if (!buy->Interactable()) return;
        buy->SetInteractable(false);
    }
    if (_gardenEventManager == nullptr || !_gardenEventManager->BuyFertiliser()) return;
    // With the flag set, a successful purchase continues straight into the same handler the use
    // button calls, so the bought fertiliser is spent at once.
    if (_usePurchasedEventItemsImmediately) OnUserFertiliserHandle();
}

void MiniEventGardenPage::OnBuyPremiumPack() {
    HideSpendProtection();
    // A purchase the rules do not confirm ends here, so no pack is opened for it.
    if (_gardenEventManager == nullptr ||
        !_gardenEventManager->ConfirmBuyPack(MiniEventSeedPackTypes::seedPackB))
        return;
    if (_usePurchasedEventItemsImmediately) UsePremiumSeedPackHandle();
}

void MiniEventGardenPage::UsePremiumSeedPackHandle() {
    PlayButtonAudio();
    if (_gardenEventManager != nullptr) _gardenEventManager->OpenPack(MiniEventSeedPackTypes::seedPackB);
}

void MiniEventGardenPage::CheckToFireOpenSeedsSequence() {
    if (_gardenEventManager == nullptr || !_gardenEventManager->Active) return;
    // The claim comes before the count, so that a free pack added to seedPackA by it is opened in
    // the same pass. One such pack at most is opened each time this runs.
    if (_gardenEventManager->AnyFreePackAvailable()) _gardenEventManager->ClaimFreeSeedPack();
    if (_gardenEventManager->GetOwnedSeedPackNum(MiniEventSeedPackTypes::seedPackA) >= 1)
        _gardenEventManager->OpenPack(MiniEventSeedPackTypes::seedPackA);
}

void MiniEventGardenPage::DebugGive10Fertiliser() {
    if (_gardenEventManager != nullptr) _gardenEventManager->GiveFertiliser(DEBUG_FERTILISER);
}

void MiniEventGardenPage::DebugFastGrow20M() {
    if (_gardenEventManager != nullptr) _gardenEventManager->DebugFastGrow(DEBUG_FAST_GROW_SECONDS);
}

void MiniEventGardenPage::HandlePlantBonusAnimation(int plantSpotIndex) {
    if (_gardenEventManager == nullptr || !_gardenEventManager->IsGardeningTutorialCompleted()) return;
    // The index arrives with the rules' signal, and the page may hold fewer spots than they do, so
    // it is checked before use.
    if (plantSpotIndex < 0 || static_cast<std::size_t>(plantSpotIndex) >= PlantSpots.size()) return;
    MiniEventPlantSpot* spot = PlantSpots[static_cast<std::size_t>(plantSpotIndex)].get();
    if (spot == nullptr) return;
    const int points = _gardenEventManager->GetCurrentOnPlantBonusPoints();
    // The bonus and the buff's share are passed separately and not added up; without a buff
    // manager the share is 0.
    spot->TryPlayOnPlantBonusPointsAnim(
        points, _buffManager != nullptr ? _buffManager->GetGardenEventBuffPoints(points) : 0);
}

// ---- Searches ----

bool MiniEventGardenPage::GetFirstEmptyPlantSpot(MiniEventPlantSpot*& plantSpot, bool fromRight) {
    // Cleared first, so the caller gets null together with false. A spot matches when its ripening
    // time left is zero or less.
    plantSpot = nullptr;
    const std::int64_t now = _timeManager != nullptr ? _timeManager->GetCurrentTimestamp() : 0;
    const std::size_t n = PlantSpots.size();
    for (std::size_t k = 0; k < n; ++k) {
        // From the right the index runs backwards: with five spots, k = 0 looks at spot 4 and k =
        // 4 at spot 0.
        MiniEventPlantSpot* spot = PlantSpots[fromRight ? n - 1 - k : k].get();
        if (spot != nullptr && spot->GetRipeLeftTime(now) <= 0) {
            plantSpot = spot;
            return true;
        }
    }
    return false;
}

bool MiniEventGardenPage::GetFirstOwnedSeedItem(MiniEventSeedItem*& miniEventSeedItem, bool fromRight) {
    miniEventSeedItem = nullptr;
    const std::size_t n = OwnedSeeds.size();
    for (std::size_t k = 0; k < n; ++k) {
        MiniEventSeedItem* item = OwnedSeeds[fromRight ? n - 1 - k : k].get();
        // Items with no seeds left are passed over, so a match can be dragged; the search order
        // works as in GetFirstEmptyPlantSpot.
        if (item != nullptr && item->GetSeedNum() >= 1) {
            miniEventSeedItem = item;
            return true;
        }
    }
    return false;
}

// ---- Dragging ----

eng::Vector2 MiniEventGardenPage::PointerScreen() {
    const eng::Input& input = eng::input();
    // A touch wins over the mouse. When a finger has lifted there is no touch to read, and on a
    // device without a mouse the last position is returned, so a drop lands where the finger was
    // last seen.
    if (input.touchCount() > 0)
        _lastPointer = input.touch(0).position;
    else if (input.isDesktop())
        _lastPointer = input.mousePosition();
    return _lastPointer;
}

float MiniEventGardenPage::DraggedScoreAlpha(float distance) {
    // Near the start the score is fully opaque, and this test also keeps a distance of zero away
    // from the division. Further out it fades: 40 gives 0.5, 100 gives 0.2, and past 200 the
    // result falls under 0.1 and becomes 0.
    if (distance < 6.0f) return 1.0f;
    const float alpha = 20.0f / distance;
    return alpha < 0.1f ? 0.0f : alpha;
}

void MiniEventGardenPage::OnDragStarted(int seedIndex, std::shared_ptr<eng::Sprite> seedSprite) {
    if (eng::Image* dragged = DraggedItem.get()) {
        dragged->sprite = std::move(seedSprite);
        dragged->sceneObject().setActive(true);
    }
    _isDragging = true;
    _draggedSeedIndex = seedIndex;
    if (eng::RichLabel* score = DraggedItemScore.get()) {
        score->text =
            "+" +
            std::to_string(_gardenEventManager != nullptr ? _gardenEventManager->SeedPoints(seedIndex) : 0);
        // The previous drag may have left the label faded out.
        score->color.a = 1.0f;
    }
    const eng::Vector2 screen = PointerScreen();
    // The origin must be set before FollowPointer runs, since the score's fade is measured from
    // it; an origin left from the last drag would start the label at the wrong opacity.
    _dragOriginPoint = MiniEventPlantSpot::ScreenToWorld(screen);
    FollowPointer();
}

void MiniEventGardenPage::FollowPointer() {
    const eng::Vector2 screen = PointerScreen();
    const eng::Vector3 at = MiniEventPlantSpot::ScreenToWorld(screen);
    if (eng::Image* dragged = DraggedItem.get())
        if (eng::UiRect* rect = dragged->sceneObject().getComponent<eng::UiRect>()) {
            // Anchored at the lower-left corner of its parent: the pointer in the parent's units.
            const float scale = eng::ScreenRects::rootScaleOf(dragged->sceneObject());
            const eng::UiRect* parent = rect->parentRect();
            const eng::Rect outer = parent != nullptr ? eng::ScreenRects::canvasRectOf(*parent) : eng::Rect{};
            const float unit = scale > 0.0f ? scale : 1.0f;
            // Screen pixels are divided by the canvas scale, then the parent's corner is taken
            // off. With a scale of 2, a pointer at x = 600 and a parent starting at 50, the image
            // goes to 600 / 2 - 50 = 250. A scale of zero or less is treated as 1 to avoid
            // dividing by it.
            rect->setAnchoredPosition({screen.x / unit - outer.x, screen.y / unit - outer.y});
        }
    if (eng::RichLabel* score = DraggedItemScore.get()) {
        const float dx = at.x - _dragOriginPoint.x;
        const float dy = at.y - _dragOriginPoint.y;
        score->color.a = DraggedScoreAlpha(std::sqrt(dx * dx + dy * dy));
    }
}

void MiniEventGardenPage::OnDragEnded() {
    DropAt(PointerScreen());
}

// Works in two stages. Inside an active drag zone the nearest unoccupied spot wins, however far
// the point is from it; outside the zone, or without one, the point must lie within a spot's own
// bounds.
int MiniEventGardenPage::DropTarget(eng::Vector2 screen) {
    const eng::Vector3 at = MiniEventPlantSpot::ScreenToWorld(screen);
    const eng::UiRect* zone = DragZone.get();
    if (zone != nullptr && zone->sceneObject().activeInHierarchy()) {
        const eng::Rect bounds = MiniEventPlantSpot::WorldRectOf(*zone);
        if (eng::ScreenRects::contains(bounds, at.x, at.y)) {
            int nearest = -1;
            float best = std::numeric_limits<float>::max();
            for (std::size_t i = 0; i < PlantSpots.size(); ++i) {
                MiniEventPlantSpot* spot = PlantSpots[i].get();
                // Occupied spots are left out, so a seed dropped on a growing plant goes to the
                // closest free neighbour.
                if (spot == nullptr || (_gardenEventManager != nullptr &&
                                        _gardenEventManager->IsPlantSpotOccupied(static_cast<int>(i))))
                    continue;
                const eng::Vector3 centre = spot->WorldPosition();
                const float dx = centre.x - at.x;
                const float dy = centre.y - at.y;
                const float distance = dx * dx + dy * dy;
                // Squared distances order the spots just as real ones would, without a root. The
                // strict comparison gives a tie to the lower index.
                if (distance < best) {
                    best = distance;
                    nearest = static_cast<int>(i);
                }
            }
            // Still -1 when all spots in the zone are occupied; the bounds test below is not tried
            // in that case.
            return nearest;
        }
    }
    for (std::size_t i = 0; i < PlantSpots.size(); ++i)
        if (MiniEventPlantSpot* spot = PlantSpots[i].get())
            if (eng::ScreenRects::contains(spot->GetBounds(), at.x, at.y)) return static_cast<int>(i);
    return -1;
}

void MiniEventGardenPage::DropAt(eng::Vector2 screen) {
    GardenShowObjectOf(DraggedItem, false);
    // The flag is copied and lowered before anything else can return, so each drag can plant at
    // most once and an end without a start does nothing.
    const bool dragging = _isDragging;
    _isDragging = false;
    if (!dragging || _gardenEventManager == nullptr) return;
    const int target = DropTarget(screen);
    // The seeds are counted again at the drop, because the number may have changed since the drag
    // began. The page does not redraw the spot itself; that follows from the rules' change signal
    // or the next timed refresh.
    if (target >= 0 && _gardenEventManager->GetOwnedSeedNum(_draggedSeedIndex) >= 1)
        _gardenEventManager->PlantSeedOnSpot(target, _draggedSeedIndex);
}

}  // namespace VerrinGamePlatform::UI
