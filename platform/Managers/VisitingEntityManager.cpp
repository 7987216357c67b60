/*
 * Runs the visit of one species at a time, from its arrival to its expiry or the purchase of its
 * egg. ManualStart restores the saved visit and starts a routine that calls UpdateVisitor, which
 * either ends an overdue visit or, once the cool-down is over, lets TryQueueVisitor pick a new
 * one. CurrentVisitorID and LastVisitorStartTime drive these decisions: the first is empty between
 * visits, the second is kept so that the cool-down can be counted. Changes to either are written
 * to the save in the same step, before listeners are told. The purchase runs from the offer
 * through a confirmation to ExecutePurchaseSequenceAsync, which checks the visitor again before
 * charging.
 */
#include "platform/Managers/VisitingEntityManager.h"

#include <algorithm>
#include <vector>

#include "Gatewise/Core/Services/CoroutineManager.h"
#include "Groundwell/Analytics/AnalyticsExtensions.h"
#include "Groundwell/Analytics/AnalyticsManager.h"
#include "Groundwell/Camera/CameraManager.h"
#include "Groundwell/Core/TimeManager.h"
#include "Groundwell/Localisation/ILocalisationProvider.h"
#include "engine/Logging/Log.h"
#include "engine/Random/Rng.h"
#include "engine/Runtime/Engine.h"
#include "extensions/Awaiting/TaskExtensions.h"
#include "platform/Configuration/VGPGameConfiguration.h"
#include "platform/Configuration/VisitorSettings.h"
#include "platform/Constants/VerrinConstants.h"
#include "platform/Data/Reference.h"
#include "platform/Data/SetDetailsItem.h"
#include "platform/Data/SpeciesItem.h"
#include "platform/Entities/GameEntity.h"
#include "platform/Managers/CollectionManager.h"
#include "platform/Managers/EntityManager.h"
#include "platform/Managers/IMiniEventManager.h"
#include "platform/Managers/PlayerInventory.h"
#include "platform/UI/DialogManager.h"
#include "platform/UI/IDialogManager.h"
#include "platform/UI/MenuSceneController.h"
#include "platform/UI/StaticInterfaceLayer.h"

namespace VerrinGamePlatform::Managers {

using Constants::VerrinConstants;

namespace {

// Sums the frame time and runs an update each UPDATE_DELAY seconds while the manager lives.
eng::Routine UpdateLoop(std::weak_ptr<VisitingEntityManager*> cell) {
    // The sum restarts from 0, not from the surplus: with frames of 0.3 s the update runs at the
    // seventh, at 2.1 s, and the extra 0.1 s is dropped. One frame of 5 s gives one update, not
    // two.
    float elapsed = 0;
    for (;;) {
        co_yield nullptr;
        // Locked after the yield, since the manager may go while the routine is suspended. The
        // lock is a local of the loop body, so no strong reference is held across the next yield.
        const auto alive = cell.lock();
        if (!alive) co_return;
        elapsed += eng::engine().time().delta;
        if (elapsed < VisitingEntityManager::UPDATE_DELAY) continue;
        elapsed = 0;
        (*alive)->UpdateVisitor();
    }
}

// Needs a non-empty list, and relies on range leaving out its upper bound: with 3 items the index
// must be 0, 1 or 2. The result refers into the list and lives no longer than it.
template <class T>
const T& PickUniform(const std::vector<T>& items) {
    return items[static_cast<std::size_t>(eng::Rng::shared().range(0, static_cast<int>(items.size())))];
}

}  // namespace

VisitingEntityManager::VisitingEntityManager() : _alive(std::make_shared<VisitingEntityManager*>(this)) {}

VisitingEntityManager::~VisitingEntityManager() {
    // Drops the lasting strong reference to the cell, so a later lock in the update routine or in
    // a dialog's callback gives null and the manager is not touched.
    _alive.reset();
}

// Must run before ManualStart. The inventory, the time manager, the reference data and the
// collection manager are used without a null test and have to resolve; the other collaborators are
// tested where they are used, and their part is skipped or replaced when absent.
void VisitingEntityManager::Init(
    eng::LazyRef<Configuration::VGPGameConfiguration> gameConfiguration,
    eng::LazyRef<PlayerInventory> playerInventory, eng::LazyRef<TimeManager> timeManager,
    eng::LazyRef<IMiniEventManager> miniEventManager, eng::LazyRef<Data::Reference> reference,
    eng::LazyRef<Gatewise::CoroutineManager> coroutineManager, eng::LazyRef<CameraManager> cameraManager,
    eng::LazyRef<EntityManager> entityManager, eng::LazyRef<UI::StaticInterfaceLayer> staticInterfaceLayer,
    eng::LazyRef<UI::IDialogManager> dialogManager, eng::LazyRef<UI::DialogManager> thankYouDialogs,
    eng::LazyRef<AnalyticsManager> analyticsManager, eng::LazyRef<ILocalisationProvider> localisation,
    eng::LazyRef<UI::MenuSceneController> menuSceneController,
    eng::LazyRef<CollectionManager> collectionManager) {
    _gameConfiguration = std::move(gameConfiguration);
    _playerInventory = std::move(playerInventory);
    _timeManager = std::move(timeManager);
    _miniEventManager = std::move(miniEventManager);
    _reference = std::move(reference);
    _coroutineManager = std::move(coroutineManager);
    _cameraManager = std::move(cameraManager);
    _entityManager = std::move(entityManager);
    _staticInterfaceLayer = std::move(staticInterfaceLayer);
    _dialogManager = std::move(dialogManager);
    _thankYouDialogs = std::move(thankYouDialogs);
    _analyticsManager = std::move(analyticsManager);
    _localisation = std::move(localisation);
    _menuSceneController = std::move(menuSceneController);
    _collectionManager = std::move(collectionManager);
}

const Configuration::VisitorSettings& VisitingEntityManager::Settings() const {
    // Stands in when there is no configuration. It is static because the method returns a
    // reference, which must stay valid after the call.
    static const Configuration::VisitorSettings defaults;
    const auto* configuration = _gameConfiguration.get();
    return configuration != nullptr ? configuration->VisitingEntitySettings() : defaults;
}

std::int64_t VisitingEntityManager::Now() const {
    return _timeManager->GetCurrentTimestamp();
}

// ---- Life cycle ----

void VisitingEntityManager::ManualStart() {
    // The restore comes first: StartUpdate ends with an update at once, which could otherwise find
    // no visitor, queue a new one and overwrite the saved visit.
    CheckToRestoreVisitor();
    StartUpdate();
}

void VisitingEntityManager::CheckToRestoreVisitor() {
    const std::string id = _playerInventory->GetVisitingEntityID();
    const std::int64_t arrival = _playerInventory->GetVisitingEntityStartTimestamp();
    if (arrival <= 0) return;
    // Set before the test of the id: a save with an arrival but no visitor means the visit is
    // over, and the cool-down still has to count from that arrival.
    LastVisitorStartTime = arrival;
    if (id.empty()) return;
    // A species the tables do not know (data of a later version, a damaged save) is not shown and not
    // cleared: the saved stay waits for data that knows it, and its arrival keeps the cool-down going.
    if (!_reference->GetSpecies(id)) {
        eng::logError("[VisitingEntityManager] The saved visitor " + id +
                      " is not a known species; it stays in the save and is not shown");
        // CurrentVisitorID stays empty here, so updates treat the garden as having no visitor. The
        // saved id lasts until a newly queued visitor overwrites it.
        return;
    }
    // Has to precede the time check, because GetTimeLeftOnCurrentVisitor answers 0 without a
    // current visitor and the restored visit would then end at once.
    CurrentVisitorID = id;
    if (GetTimeLeftOnCurrentVisitor() < 1) {
        // The visit ran out while the game was closed. Listeners get OnVisitorDestroyed here
        // without an OnVisitorCreated before it.
        ExpireVisitor();
    } else {
        // Raised as for a new arrival, so a listener has to subscribe before ManualStart to hear
        // of a restored visitor.
        OnVisitorCreated(CurrentVisitorID);
    }
}

void VisitingEntityManager::StartUpdate() {
    // Ends a routine that is still running, so that a second start does not leave two of them
    // updating.
    StopUpdate();
    if (auto* runner = _coroutineManager.get()) {
        _runner = eng::Ref<Gatewise::CoroutineManager>(runner);
        _updateRoutine = runner->RunCoroutine(UpdateLoop(_alive));
    }
    // The first check happens now instead of after the first UPDATE_DELAY.
    UpdateVisitor();
}

void VisitingEntityManager::StopUpdate() {
    if (!_updateRoutine.valid()) return;
    // Goes to the runner that started the routine. If that runner is gone there is nothing to end,
    // and the handle is reset all the same.
    if (auto* runner = _runner.get()) runner->EndCoroutine(_updateRoutine);
    _updateRoutine = {};
}

// Leaves the current visitor and the save as they are, so the visit can be restored by a later
// start.
void VisitingEntityManager::CleanupManager() {
    OnVisitorCreated.clear();
    OnVisitorDestroyed.clear();
    OnVisitorLayRequested.clear();
    StopUpdate();
}

// ---- The visits ----

void VisitingEntityManager::UpdateVisitor() {
    const std::int64_t now = Now();
    if (!IsVisitingEntityActive()) {
        const auto& settings = Settings();
        // WasLastSuccessful still describes the previous visit here; TryQueueVisitor resets it
        // only when the next one begins. With a duration of 3600 and a cool-down of 7200, a
        // visitor that arrived at 1000 blocks the next until 11800, even if its egg was bought
        // after ten minutes. A start time of 0 means no earlier visit, so there is no wait.
        const double coolDown = WasLastSuccessful ? settings.visitorsCoolDownAfterPurchase
                                                  : settings.visitorsCoolDownNotPurchased;
        // Counted from the arrival, not from the end of the visit.
        if (LastVisitorStartTime != 0 &&
            static_cast<double>(now - LastVisitorStartTime) < coolDown + settings.visitorsDuration)
            return;
        TryQueueVisitor();
        return;
    }
    if (GetTimeLeftOnCurrentVisitor() < 1) ExpireVisitor();
}

void VisitingEntityManager::TryQueueVisitor() {
    if (_playerInventory->Score() < Settings().visitorsMinScore || IsVisitingEntityActive()) return;
    const std::string species = GetLegalVisitorIfPossible();
    // Nothing has been changed yet, so the next update simply tries again.
    if (species.empty()) return;
    CurrentVisitorID = species;
    WasLastSuccessful = false;
    LastVisitorStartTime = Now();
    _playerInventory->SetVisitingEntityID(CurrentVisitorID);
    _playerInventory->SetVisitingEntityStartTimestamp(LastVisitorStartTime);
    // Raised last, so that listeners who ask for the visitor or its time left see the new visit,
    // already saved.
    OnVisitorCreated(CurrentVisitorID);
}

// Works in two stages. First it picks one set of the visitor type that is partly discovered and
// not the current mini event's, and collects its undiscovered species. If that gives nothing, it
// collects the accessible species of event sets that the player has never owned, whether or not
// their set was started. The answer is a uniform pick from whichever list was filled.
std::string VisitingEntityManager::GetLegalVisitorIfPossible() const {
    Data::Reference& reference = *_reference.get();
    CollectionManager& collection = *_collectionManager.get();
    const IMiniEventManager* miniEvents = _miniEventManager.get();
    const auto isMiniEventSet = [miniEvents](const std::string& setID) {
        return miniEvents != nullptr && miniEvents->IsCurrentMiniEventSet(setID);
    };

    auto sets = reference.GetAllSets();
    std::stable_sort(sets.begin(), sets.end(),
                     [](const auto& a, const auto& b) { return a->displayOrder < b->displayOrder; });
    constexpr bool eventSets = static_cast<int>(VerrinConstants::GAME_TYPE) <= 1;
    const int visitorSetType = VerrinConstants::setTypes().at(eventSets ? "EVENT" : "MINI_EVENT_REWARD");

    std::vector<std::string> candidates;
    for (const auto& set : sets)
        if (set && set->setType == visitorSetType && collection.IsPartiallyDiscoveredSet(set->setID) &&
            !isMiniEventSet(set->setID))
            candidates.push_back(set->setID);

    std::vector<std::string> collected;
    if (!candidates.empty()) {
        // The set is drawn before the species, so species are not equally likely: with two sets
        // lacking 1 and 4 species, the single one has a chance of 1/2 and each of the four 1/8.
        if (const auto* species = reference.GetSpeciesInSet(PickUniform(candidates)))
            for (const auto& item : *species)
                if (item && !collection.IsSpeciesDiscovered(item->id)) collected.push_back(item->id);
    }
    // Also reached when there were candidates but the drawn set had no undiscovered species; the
    // other candidates are not tried.
    if (collected.empty()) {
        for (const std::string& id : reference.GetAllSpeciesIDs(true)) {
            const std::string setID = reference.GetSetIDForSpeciesID(id);
            if (reference.GetIsEventSet(setID) && reference.GetCanAccessSpecies(id) &&
                _playerInventory->GetHighestLevelOfSpeciesOwned(id) <= 0 && !isMiniEventSet(setID))
                collected.push_back(id);
        }
    }
    return collected.empty() ? std::string() : PickUniform(collected);
}

void VisitingEntityManager::ExpireVisitor() {
    // Copied because the id is cleared before the event: listeners already find no active visitor,
    // yet still learn which one left. The arrival is left alone, as the cool-down counts from it.
    const std::string old = CurrentVisitorID;
    CurrentVisitorID.clear();
    _playerInventory->SetVisitingEntityID(std::string());
    OnVisitorDestroyed(old);
}

std::int64_t VisitingEntityManager::GetTimeLeftOnCurrentVisitor() const {
    if (!IsVisitingEntityActive()) return 0;
    const auto duration = static_cast<std::int64_t>(Settings().visitorsDuration);
    // With an arrival at 1000 and a duration of 3600, 600 seconds are left at 4000 and 0 at 5000.
    // The clamp makes the callers' test for less than 1 mean exactly 0.
    return std::max<std::int64_t>(0, LastVisitorStartTime + duration - Now());
}

int VisitingEntityManager::GetSpecialVisitorLayCost(const std::string& speciesID) const {
    return _reference->GetLayCostForID(speciesID, true) * Settings().visitorEggCostMulti;
}

// ---- The HUD's button and the offer ----

void VisitingEntityManager::FocusCameraOnVisitor() {
    CameraManager* camera = _cameraManager.get();
    EntityManager* entities = _entityManager.get();
    if (camera == nullptr || entities == nullptr) return;
    // The list can be empty although a visit is active, when no entity of the visitor's type is in
    // the garden; the camera then stays where it is.
    const auto visitors =
        entities->GetEntitiesOfTypeList(VerrinConstants::entityTypes().at("TYPE_BUTTERFLYVISITOR"), true);
    if (visitors.empty() || visitors.front() == nullptr) return;
    camera->PanToPosition(visitors.front()->sceneObject().transform().position(), false, false, 1.0f);
}

void VisitingEntityManager::OpenVisitorOfferMenu() {
    if (!IsVisitingEntityActive()) return;
    UI::StaticInterfaceLayer* root = _staticInterfaceLayer.get();
    if (root == nullptr) return;
    const std::string species = CurrentVisitorID;
    // Fixed when the offer opens. The same number serves the balance check, the confirmation's
    // text and the charge, so a change of the buffed cost in between does not alter the price.
    const int cost = GetSpecialVisitorLayCost(species);
    std::weak_ptr<VisitingEntityManager*> cell = _alive;
    root->OpenSpecialVisitorOfferMenu(species, [cell, species, cost] {
        if (const auto alive = cell.lock()) (*alive)->BuyVisitorEgg(species, cost);
    });
}

void VisitingEntityManager::BuyVisitorEgg(const std::string& speciesID, int cost) {
    UI::IDialogManager* dialogs = _dialogManager.get();
    if (dialogs == nullptr) return;
    // A balance equal to the cost is enough: at a cost of 300, 299 leads to the buy dialog and 300
    // to the confirmation.
    if (_playerInventory->GetHC() < cost) {
        dialogs->OpenBuyHCDialog();
        return;
    }
    ILocalisationProvider* texts = _localisation.get();
    const std::string text =
        texts != nullptr
            ? texts->GetString("LAY_SPECIAL", {std::to_string(cost), texts->GetString("HC_PLURAL")})
            : std::string("LAY_SPECIAL");
    std::weak_ptr<VisitingEntityManager*> cell = _alive;
    dialogs->OpenBasicDialog(
        text,
        [cell, speciesID, cost] {
            if (const auto alive = cell.lock())
                Quorrel::Awaiting::Forget((*alive)->ExecutePurchaseSequenceAsync(speciesID, cost));
        },
        [] {}, nullptr);
}

// Both parameters are taken by value because the coroutine still needs the species after it was
// suspended. The test for an empty id matters since CurrentVisitorID is empty between visits, and
// two empty ids would compare equal and be charged.
eng::Task<> VisitingEntityManager::ExecutePurchaseSequenceAsync(std::string speciesID, int cost) {
    // Two confirmations (two offers opened, a confirm after the visit ended) would pay twice for one egg.
    if (speciesID.empty() || speciesID != CurrentVisitorID) {
        eng::logWarning("[VisitingEntityManager] No visitor " + speciesID +
                        " to buy an egg of; nothing charged");
        co_return;
    }
    _playerInventory->ModifyHC(-static_cast<std::int64_t>(cost), "PurchaseVisitorEgg ::id " + speciesID, 1);
    // Clearing the id is what makes a second confirmation fail the test above. OnVisitorDestroyed
    // is not raised on this path; listeners hear OnVisitorLayRequested instead.
    CurrentVisitorID.clear();
    WasLastSuccessful = true;
    _playerInventory->SetVisitingEntityID(std::string());
    // The egg is asked for with the payment, in the same step: a game ended while the thank-you is on
    // screen then keeps both or neither.
    OnVisitorLayRequested();
    if (AnalyticsManager* analytics = _analyticsManager.get()) {
        const Quorrel::Groundwell::Managers::Analytics::EventParameter parameters[] = {
            {"SpeciesID", speciesID}};
        Quorrel::Groundwell::Managers::Analytics::AnalyticsExtensions::LogEventHCSink(
            *analytics, cost, "PurchaseVisitorEgg", parameters);
    }
    // The unload is started but not awaited; only the closing of the topmost dialog holds back the
    // thank-you.
    if (UI::MenuSceneController* menus = _menuSceneController.get())
        Quorrel::Awaiting::Forget(menus->UnloadMenuScene("VISITING_ENTITY", false));
    // Copied before the await, because the manager may be gone when the coroutine resumes and its
    // members must not be read then.
    const std::weak_ptr<VisitingEntityManager*> cell = _alive;
    if (UI::StaticInterfaceLayer* root = _staticInterfaceLayer.get()) co_await root->CloseTopmostDialog();
    if (const auto alive = cell.lock()) (*alive)->ShowPurchaseThankYouDialog(speciesID);
}

void VisitingEntityManager::ShowPurchaseThankYouDialog(const std::string& speciesID) {
    UI::DialogManager* dialogs = _thankYouDialogs.get();
    ILocalisationProvider* texts = _localisation.get();
    if (dialogs == nullptr || texts == nullptr) return;
    // The species id doubles as the localisation key of its name, which is then placed into the
    // sentence.
    dialogs->OpenPurchaseThankYouDialog(texts->GetString("DIALOG_APPRECIATE", {texts->GetString(speciesID)}));
}

void VisitingEntityManager::ResetLayerBlockers() {
    UI::StaticInterfaceLayer* root = _staticInterfaceLayer.get();
    if (root == nullptr) return;
    root->CleanBlockerListeners();
    root->OpenBottomButtons();
}

}  // namespace VerrinGamePlatform::Managers
