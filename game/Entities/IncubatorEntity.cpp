/*
 * Runs the incubator from its saved flowers to the caterpillar that leaves it. A single state is
 * worked out from the egg slot and the population; requests for that check are debounced, and
 * entering a state raises its event and starts its glow, sounds and bed animation. A summon goes
 * from the roll through the spinning symbols and the shrinking glow to a timed egg step that makes
 * the egg, with saving blocked from before the roll until the egg exists. After hatching, a "move"
 * toast follows the free egg slots until the incubator is empty. Long effects are routines whose
 * handles are stopped before a replacement starts.
 */
#include "game/Entities/IncubatorEntity.h"

#include <algorithm>
#include <cmath>

#include "Gatewise/Core/Services/CoroutineManager.h"
#include "Gatewise/Persistence/IPersistenceManager.h"
#include "Groundwell/Camera/TouchManager.h"
#include "Groundwell/Core/CLog.h"
#include "Groundwell/Localisation/ILocalisationProvider.h"
#include "audio/AudioTools.h"
#include "audio/IAudioController.h"
#include "engine/Maths/Quaternion.h"
#include "engine/Particles/ParticleSystem.h"
#include "engine/Physics2D/BoxShape2.h"
#include "engine/Rendering/SpriteRenderer.h"
#include "engine/Runtime/Engine.h"
#include "engine/Scene/SceneObject.h"
#include "extensions/Extensions/Easing.h"
#include "game/Entities/AttractionFlowerPlacementSpot.h"
#include "game/Entities/AttractionFlowerSymbolSpot.h"
#include "game/Entities/CaterpillarEntity.h"
#include "game/Entities/EggEntity.h"
#include "game/Managers/GameMarkerManager.h"
#include "platform/Constants/VerrinConstants.h"
#include "platform/Data/Reference.h"
#include "platform/Data/SlotDataItem.h"
#include "platform/Managers/ExpansionManager.h"
#include "platform/Managers/ForestManager.h"
#include "platform/Managers/ICollectionManager.h"
#include "platform/Managers/MessageIDs.h"
#include "platform/Managers/MessagePost.h"
#include "platform/Managers/Notifications/NotificationManager.h"
#include "platform/Managers/PlayerInventory.h"
#include "platform/Managers/RoomManager.h"
#include "platform/Managers/SummonManager.h"
#include "platform/UI/StaticInterfaceLayer.h"
#include "platform/Utilities/CoroutineUtils.h"

namespace Glissom::Entities {

using Quorrel::Groundwell::Log::CLog;
using VerrinGamePlatform::Constants::VerrinConstants;
using VerrinGamePlatform::Data::EntityDataItem;
using VerrinGamePlatform::Enumerations::SummonFlowerType;
using VerrinGamePlatform::Managers::MessageIDs;
using VerrinGamePlatform::Managers::MessagePost;
using VerrinGamePlatform::UI::StaticInterfaceLayer;
using VerrinGamePlatform::Utilities::CoroutineUtils;
using StringPair = std::pair<std::string, std::string>;

namespace {

// The wait starts again with each new request, so a burst of changes ends in one check. Requests
// at 0 s, 0.5 s and 0.7 s give a single check at about 1.5 s.
constexpr float kDebounceSeconds = 0.8f;
// Used twice: from onStart to the restoring of the flowers, and from the end of loading to the
// look for a caterpillar in the slot.
constexpr float kRestoreSeconds = 2.0f;
// Counted from the end of the glow's shrinking, not from the tap. With the glow on, the shrinking
// takes two phases of 1 s, so the egg comes about 7 s after the summon starts.
constexpr float kEggWaitSeconds = 5.0f;

// An unset renderer counts as inactive, so callers can ask without a null test of their own.
bool ActiveSelf(const eng::Ref<eng::SpriteRenderer>& renderer) {
    const eng::SpriteRenderer* shown = renderer.get();
    return shown != nullptr && shown->sceneObject().activeSelf();
}

void SetActive(const eng::Ref<eng::SpriteRenderer>& renderer, bool active) {
    if (eng::SpriteRenderer* shown = renderer.get()) shown->sceneObject().setActive(active);
}

// Writes alpha alone, which keeps whatever tint the sprite has.
void SetRendererAlpha(const eng::Ref<eng::SpriteRenderer>& renderer, float alpha) {
    if (eng::SpriteRenderer* shown = renderer.get()) shown->color.a = alpha;
}

void SetScale(eng::SceneObject* object, eng::Vector3 scale) {
    if (object != nullptr) object->transform().setLocalScale(scale);
}

}  // namespace

// ---- Set-up ----

VerrinGamePlatform::Installers::ObjectTemplate IncubatorEntity::Template() {
    // Builds the whole object tree and wires the incubator's references by hand as it goes. The
    // spots get their types and renderers here, but not their services; those come later from
    // InitParts.
    return {"Incubator", [](eng::SceneObject& root) {
                auto& incubator = root.addComponent<IncubatorEntity>();
                root.addComponent<eng::BoxShape2>().size = {3.0f, 3.0f};
                const auto renderer = [](eng::SceneObject& parent, const char* name) {
                    return eng::Ref<eng::SpriteRenderer>(parent.createChild(name).addComponent<eng::SpriteRenderer>());
                };
                const auto particles = [](eng::SceneObject& parent, const char* name) {
                    return eng::Ref<eng::ParticleSystem>(parent.createChild(name).addComponent<eng::ParticleSystem>());
                };
                eng::SceneObject& glow = root.createChild("Glow");
                glow.addComponent<eng::SpriteRenderer>();
                // GlowEffect compares this active flag with the one asked for and skips its
                // animation when they match. Starting inactive lets the first turn-on play.
                glow.setActive(false);
                incubator._glow = eng::Ref<eng::SceneObject>(glow);
                incubator._lightParticlesSpread = particles(root, "LightParticlesSpread");
                incubator._newSpeciesParticle = particles(root, "NewSpeciesParticle");
                incubator._particles = {particles(root, "SpiralParticles"), particles(root, "SpiralSparkles")};

                eng::SceneObject& newSpecies = root.createChild("NewSpecies");
                incubator._newSpeciesFront = eng::Ref<eng::SceneObject>(newSpecies.createChild("RaysFront"));
                incubator._newSpeciesBack = eng::Ref<eng::SceneObject>(newSpecies.createChild("RaysBack"));
                incubator._glowFront = renderer(newSpecies, "GlowFront");
                incubator._glowBack = renderer(newSpecies, "GlowBack");
                // The front glow's active flag is what NewSpeciesGlowOn reads. If it began active,
                // the first turn-on would be taken for a repeat and return at once.
                incubator._glowFront.get()->sceneObject().setActive(false);
                incubator._glowBack.get()->sceneObject().setActive(false);
                eng::SceneObject& beams = newSpecies.createChild("BeamsBack");
                for (const char* name : {"Beam1", "Beam2", "Beam3"}) incubator._beams.push_back(renderer(beams, name));
                beams.setActive(false);
                incubator._beamsBack = eng::Ref<eng::SceneObject>(beams);

                // The three trait slots around the incubator, each with its placement and symbol spot.
                using Attribute = AttractionSpotEntity::FlowerAttributes;
                // One row of set-up data shared by the two loops below. The attribute is read by
                // the placement loop alone, which is why the symbol rows carry none.
                struct Slot {
                    const char* name;
                    SummonFlowerType type;
                    Attribute attribute;
                    eng::Vector3 at;
                };
                for (const Slot& slot : {Slot{"Region", SummonFlowerType::Region, Attribute::region, {-1.8f, 0.6f, -1.0f}},
                                         Slot{"Rarity", SummonFlowerType::Rarity, Attribute::rarity, {0.0f, 1.4f, -1.0f}},
                                         Slot{"Size", SummonFlowerType::Size, Attribute::size, {1.8f, 0.6f, -1.0f}}}) {
                    eng::SceneObject& object = root.createChild(std::string("PlacementSpot") + slot.name);
                    object.transform().setLocalPosition(slot.at);
                    object.addComponent<eng::BoxShape2>().size = {1.0f, 1.0f};
                    auto& spot = object.addComponent<AttractionFlowerPlacementSpot>();
                    spot._flowerType = slot.type;
                    spot.flowerAttributeType = slot.attribute;
                    spot._flowerSpriteRenderer = renderer(object, "Flower");
                    incubator._attractionFlowerPlacementSpots.emplace_back(spot);
                }
                // The symbols have a fourth entry, Special, with no placement spot to match. Code
                // that pairs the two lists must go by flower type and not by index or length.
                for (const Slot& slot : {Slot{"Region", SummonFlowerType::Region, Attribute::none, {-1.0f, 2.2f, -1.5f}},
                                         Slot{"Rarity", SummonFlowerType::Rarity, Attribute::none, {0.0f, 2.6f, -1.5f}},
                                         Slot{"Size", SummonFlowerType::Size, Attribute::none, {1.0f, 2.2f, -1.5f}},
                                         Slot{"Special", SummonFlowerType::Special, Attribute::none, {0.0f, 3.2f, -1.5f}}}) {
                    eng::SceneObject& object = root.createChild(std::string("SymbolSpot") + slot.name);
                    object.transform().setLocalPosition(slot.at);
                    auto& spot = object.addComponent<AttractionFlowerSymbolSpot>();
                    spot._flowerType = slot.type;
                    spot._symbolSpriteRenderer = renderer(object, "Symbol");
                    spot._symbolGlowSpriteRenderer = renderer(object, "SymbolGlow");
                    incubator._attractionFlowerSymbolSpots.emplace_back(spot);
                }
            }};
}


// Passes the injected services on to the spots, which the template made as plain components. The
// reticle factory, touch manager, reference data, entity manager and audio controller are
// dereferenced here, so they must be set before this runs; the summon manager is passed as a
// pointer and may be null.
void IncubatorEntity::InitParts() {
    for (const auto& spot : _attractionFlowerPlacementSpots)
        if (auto* placement = spot.get()) placement->Init(_summons, _assetLoader, *_reticleFactory, *_touchManager);
    for (const auto& spot : _attractionFlowerSymbolSpots)
        if (auto* symbol = spot.get())
            symbol->Init(_summons, _assetLoader, *_reference, _coroutineManager.get(), *_entityManager,
                         *_audioController);

    auto& text = MessagePost<std::string>::Instance();
    auto& none = MessagePost<>::Instance();
    // OnEggHatched is heard on two channels: the one without an argument here, and the string
    // channel below, whose GUID tells CheckHatchedEggGUID which egg it was. A listener added here
    // needs its counterpart in OnCleanupIncubator on the same channel.
    none.Listen(MessageIDs::OnEggHatched, eng::bind(this, &IncubatorEntity::OnEggHatchedMessage));
    MessagePost<StringPair>::Instance().Listen(MessageIDs::OnEntityStartFusing,
                                               eng::bind(this, &IncubatorEntity::OnFusingMessage));
    text.Listen(MessageIDs::OnEntityCreated, eng::bind(this, &IncubatorEntity::OnEntityMessage));
    text.Listen(MessageIDs::OnEntityDestroyed, eng::bind(this, &IncubatorEntity::OnEntityMessage));
    none.Listen(MessageIDs::OnProcessMapItemsCompleted, eng::bind(this, &IncubatorEntity::OnLoadingComplete));
    text.Listen(MessageIDs::OnEggHatched, eng::bind(this, &IncubatorEntity::CheckHatchedEggGUID));
}

void IncubatorEntity::onStart() {
    SetSpriteOffset();
    _touchManager->RegisterDownButtonAction(sceneObject(), eng::bindFunc(this, &IncubatorEntity::OnTouchDown),
                                            VerrinConstants::touchPriorityIncubator);
    _touchManager->RegisterUpButtonAction(sceneObject(), eng::bindFunc(this, &IncubatorEntity::OnTouchUp),
                                          VerrinConstants::touchPriorityIncubator);

    // The three points are taken once from the local position and do not follow a later move. For
    // an incubator at y = 10 the egg spawns at 8.4, the beds lie at 8.5 and the camera aims at
    // 10.4, with the zoom level in place of z.
    const eng::Vector3 p = sceneObject().transform().localPosition();
    eggSpawnPoint = {p.x, p.y - 1.6f, p.z};
    caterpillarBedPoint = {p.x, p.y - 1.6f + 0.1f, p.z};
    cameraPanPoint = {p.x, p.y - 1.6f + 2.0f, VerrinConstants::entityZoomLevel};

    // Must come after caterpillarBedPoint is set, since MakeBed reads it. The offsets of -5 and +5
    // in z put one bed half on either side of the egg's own depth.
    if (CaterpillarBedEntity* front = MakeBed("front", -5.0f)) frontBed = eng::Ref<CaterpillarBedEntity>(*front);
    if (CaterpillarBedEntity* back = MakeBed("back", 5.0f)) backBed = eng::Ref<CaterpillarBedEntity>(*back);

    // The event is on the concrete manager, so the injected interface is cast. If the cast fails,
    // cleared expansions do not ask for a state check.
    if (auto* expansions = dynamic_cast<VerrinGamePlatform::Managers::ExpansionManager*>(_expansionManager))
        _connections.push_back(expansions->OnExpansionCleared.connect(
            [this](const std::string& roomID) { CheckIncubatorStateDelayed(roomID); }));
    // EnterState raises plain events, and these handlers turn them into broadcasts. Locked and
    // occupied share one handler because both tell listeners the same thing: no summon is
    // possible.
    OnIncubatorReadyToSummon += eng::bind(this, &IncubatorEntity::OnReadyToSummonMessage);
    OnIncubatorSummon += eng::bind(this, &IncubatorEntity::OnSummonMessage);
    OnIncubatorLocked += eng::bind(this, &IncubatorEntity::OnIncubatorLockedOrOccupied);
    OnIncubatorOccupied += eng::bind(this, &IncubatorEntity::OnIncubatorLockedOrOccupied);
    _blockerConnection = StaticInterfaceLayer::OnBlockerPressed().connect([this] { OnBlockerPressed(); });
    OnCleanup += eng::bind(this, &IncubatorEntity::OnCleanupIncubator);

    auto& toast = _toastFactory->Create();
    toast.AddToastToGameObject(sceneObject(), VerrinGamePlatform::UI::ToastDisplayType::BelowEntity, _toastOffest,
                               false, false);
    // The toast is made once and starts hidden. From then on SetUpMoveToast,
    // CheckToDisplayMoveToast and OnMoveEnded change its text and visibility.
    toast.SetVisible(false, true, true, true);
    toast.SetLabelFontSize(4.0f);
    _toast = eng::Ref<VerrinGamePlatform::UI::ToastTemplate>(toast);

    startRoutine(CoroutineUtils::DelayAction(kRestoreSeconds, [this] { RestorePlacedFlowers(); }));

    // The callback is stored in another object, so it holds a Ref and tests it at each call in
    // place of capturing this.
    const eng::Ref<IncubatorEntity> self(*this);
    for (const auto& spot : _attractionFlowerPlacementSpots)
        if (auto* placement = spot.get())
            placement->OnSpotTouched = [self](std::string tab) {
                if (IncubatorEntity* incubator = self.get()) incubator->OpenFlowerMenuFromPlacementSpot(tab);
            };
}

// Fills a record by hand and gives it to a new bed, which starts inactive. The layer and type are
// looked up with at(), so a missing key throws here and does not become an empty value on the bed.
CaterpillarBedEntity* IncubatorEntity::MakeBed(const std::string& name, float zOffset) {
    EntityDataItem record;
    record.SetPos(caterpillarBedPoint.x, caterpillarBedPoint.y, caterpillarBedPoint.z + zOffset);
    record.layerID = VerrinConstants::gameLayers().at("entities");
    record.entityType = VerrinConstants::entityTypes().at("TYPE_CATERPILLARBED");
    CaterpillarBedEntity& bed = _caterpillarBedFactory->Create();
    bed.data = record;
    bed.sceneObject().setName(name);
    bed.sceneObject().setActive(false);
    return &bed;
}

// Puts back what the save holds. Flowers go into the summon manager by type; an empty id or one
// without reference data is skipped. Special is not in this list. An egg already in the slot gets
// its species, its symbols and its spawn position back, since no summon will run to set them.
void IncubatorEntity::RestorePlacedFlowers() {
    if (_summons != nullptr) {
        for (SummonFlowerType type : {SummonFlowerType::Region, SummonFlowerType::Size, SummonFlowerType::Rarity}) {
            const std::string id = _playerInventory->GetPlacedFlowerData(type).value_or("");
            if (id.empty()) continue;
            if (auto flower = _reference->GetFlowerDataItemForFlowerID(id)) _summons->PlaceFlower(type, flower);
        }
    }
    // Has an effect only if loading has already ended; before that the request is dropped, and
    // OnLoadingComplete makes its own.
    CheckIncubatorStateDelayed();
    if (EggEntity* egg = GetEggInIncubator()) {
        _speciesBeingSummoned = egg->data.speciesIdentifier.value_or("");
        ActivateFlowerSymbols(true, true, false);
        egg->sceneObject().transform().setLocalPosition(eggSpawnPoint);
    }
    if (IncubatorOccupied()) PlayBedIdleSequence();
}

// Opens the gate in CheckIncubatorStateDelayed. Requests made earlier were dropped and not queued,
// so one is made here to bring the state up to date with the loaded entities.
void IncubatorEntity::OnLoadingComplete() {
    _finishedLoading = true;
    CheckIncubatorStateDelayed();
    startRoutine(CoroutineUtils::DelayAction(kRestoreSeconds, [this] { CheckForCaterpillarAfterLoading(); }));
}

// Covers a caterpillar that is already in the slot when loading ends. In play the toast is set up
// by CheckHatchedEggGUID, which needs a hatching message for the slot's occupier.
void IncubatorEntity::CheckForCaterpillarAfterLoading() {
    GameEntity* held = GetEntityInIncubator();
    if (held != nullptr && held->data.entityType == VerrinConstants::entityTypes().at("TYPE_CATERPILLAR"))
        SetUpMoveToast();
}

void IncubatorEntity::OnCleanupIncubator() {
    _finishedLoading = false;
    // Releases the block of a summon that is cut off before its egg is made; when no block is held
    // this does nothing.
    UnblockSaving();
    RemoveMoveToastListeners();
    auto& text = MessagePost<std::string>::Instance();
    auto& none = MessagePost<>::Instance();
    // Unlisten gets a freshly built binding, so each one must name the same object, method,
    // message and channel as its Listen in InitParts.
    none.Unlisten(MessageIDs::OnEggHatched, eng::bind(this, &IncubatorEntity::OnEggHatchedMessage));
    MessagePost<StringPair>::Instance().Unlisten(MessageIDs::OnEntityStartFusing,
                                                 eng::bind(this, &IncubatorEntity::OnFusingMessage));
    text.Unlisten(MessageIDs::OnEntityCreated, eng::bind(this, &IncubatorEntity::OnEntityMessage));
    text.Unlisten(MessageIDs::OnEntityDestroyed, eng::bind(this, &IncubatorEntity::OnEntityMessage));
    none.Unlisten(MessageIDs::OnProcessMapItemsCompleted, eng::bind(this, &IncubatorEntity::OnLoadingComplete));
    text.Unlisten(MessageIDs::OnEggHatched, eng::bind(this, &IncubatorEntity::CheckHatchedEggGUID));
    // The scene's end keeps the placed flowers in the save; only the incubator's own end empties them.
    if (!IsEndingWithScene()) RemoveFlowersFromIncubator();
}

void IncubatorEntity::OnBlockerPressed() {
    // The reticles go off at once, but the symbols stay while a summon plays or an egg is in the
    // slot; ActivateFlowerSymbols makes that choice.
    ActivateFlowerSpotReticles(false);
    ActivateFlowerSymbols(false, false, false);
}

// ---- Queries ----

IncubatorEntity::GameEntity* IncubatorEntity::GetEntityInIncubator() const {
    // Null stands for several cases alike: no room manager, no incubator slot, or an empty slot.
    // Callers can therefore treat null simply as nothing to work with.
    if (_roomManager == nullptr) return nullptr;
    const auto slot = _roomManager->GetIncubatorEggSlot();
    return slot ? slot->GetOccupier() : nullptr;
}

EggEntity* IncubatorEntity::GetEggInIncubator() const {
    GameEntity* held = GetEntityInIncubator();
    // Both the type and the class must fit, so a caterpillar in the slot gives null here although
    // GetEntityInIncubator returns it.
    if (held == nullptr || held->data.entityType != VerrinConstants::entityTypes().at("TYPE_EGG")) return nullptr;
    return dynamic_cast<EggEntity*>(held);
}

bool IncubatorEntity::PopulationBelowMax() const {
    // Without a forest manager there is no limit, so an empty incubator is then ready and not
    // locked.
    return _forestManager == nullptr || _forestManager->PopulationBelowMax();
}

bool IncubatorEntity::IncubatorReadyToSummon() const {
    return !IncubatorOccupied() && PopulationBelowMax();
}

bool IncubatorEntity::MoveToastShowing() const {
    return _moveToastShowing;
}

// ---- State ----

void IncubatorEntity::CheckIncubatorStateDelayed(std::string) {
    // The string argument is ignored; it is there so that the method can serve as a handler for
    // messages with an id. Until loading has ended nothing is scheduled, as a slot that is still
    // being filled would look empty.
    if (!_finishedLoading) return;
    if (checkStateRoutine.valid()) stopRoutine(checkStateRoutine);
    checkStateRoutine = startRoutine(DelayedCheck());
}

eng::Routine IncubatorEntity::DelayedCheck() {
    co_yield eng::WaitForSeconds{kDebounceSeconds};
    // Cleared before the check, so that a new request made during the check starts a fresh wait
    // and does not try to stop the routine it is running in.
    checkStateRoutine = {};
    CheckIncubatorsState();
}

// While a summon plays the state is not worked out again and changed stays true. StartSummoning
// relies on this: it has already written the new state, so a comparison would show no difference
// and EnterState would not run. It also means that any other check during a summon enters the
// summoning state again.
void IncubatorEntity::CheckIncubatorsState(std::string) {
    const IncubatorState old = state;
    bool changed = true;
    if (!_playingSummoningSequence) {
        // Occupied is tested first and wins over a full population. With the population at its
        // maximum, an egg in the slot gives occupied and an empty slot gives locked.
        const IncubatorState next = IncubatorOccupied()      ? IncubatorState::occupied
                                    : PopulationBelowMax()   ? IncubatorState::readyToSummon
                                                             : IncubatorState::locked;
        state = next;
        changed = next != old;
    }
    if (changed) {
        EnterState();
        // The old state is compared after EnterState, so the bed closes when the occupier leaves,
        // whichever state follows, and not on a change between locked and ready.
        if (old == IncubatorState::occupied && state != IncubatorState::occupied) PlayCloseBedSequence();
    }
    NewSpeciesCheck();
}

void IncubatorEntity::EnterState() {
    switch (state) {
        case IncubatorState::locked:
            OnIncubatorLocked();
            ActivateSpiralParticlesAndGlow(false);
            break;
        case IncubatorState::readyToSummon:
            if (!IncubatorOccupied()) OnIncubatorReadyToSummon();
            ActivateSpiralParticlesAndGlow(true);
            break;
        case IncubatorState::playingSummoningSequence:
            ActivateFlowerSpotReticles(false);
            ActivateFlowerSymbolsSpinSequence();
            OnIncubatorSummon();
            _audioController->PlayAudioEvent("Incubator/Incubator_Power_Up");
            // The egg hangs on the end of the glow: EggStep is passed as the end callback, and
            // GlowEffect calls it on a turn-off even when there is nothing to shrink. Without that
            // call the summon would not go on and saving would stay blocked.
            ActivateSpiralParticlesAndGlow(false, [this] { EggStep(); });
            break;
        case IncubatorState::occupied:
            OnIncubatorOccupied();
            ActivateSpiralParticlesAndGlow(false);
            PlayBedIdleSequence();
            break;
        case IncubatorState::none:
            break;
    }
}

// Runs after each state check, changed or not, so a pending turn-on is cancelled first and
// scheduled anew. An egg of an undiscovered species turns the glow on after 0.5 s, one of a
// discovered species leaves it as it is, and no egg turns it off.
void IncubatorEntity::NewSpeciesCheck() {
    if (newSpeciesRoutine.valid()) stopRoutine(newSpeciesRoutine);
    newSpeciesRoutine = {};
    if (EggEntity* egg = GetEggInIncubator()) {
        const std::string species = egg->data.speciesIdentifier.value_or("");
        if (_collectionManager != nullptr && !_collectionManager->IsSpeciesDiscovered(species))
            newSpeciesRoutine = startRoutine(CoroutineUtils::DelayAction(0.5f, [this] {
                newSpeciesRoutine = {};
                ActivateNewSpeciesGlow(true);
            }));
        return;
    }
    ActivateNewSpeciesGlow(false);
}

void IncubatorEntity::StartSummonSequence() {
    state = IncubatorState::playingSummoningSequence;
    CheckIncubatorsState();
}

// ---- The summon ----

void IncubatorEntity::StartSummoning() {
    // A second request during a summon is ignored, so the flowers are rolled once per summon.
    if (_playingSummoningSequence) return;
    _playingSummoningSequence = true;
    _eggStepStarted = false;
    // The roll spends the placed flowers; the save waits until the egg they bought is in it.
    BlockSaving();
    const std::optional<std::string> species =
        _summons != nullptr ? _summons->GetSpeciesIDFromSummonRoll(false) : std::nullopt;
    // A missing summon manager, no result and an empty id are treated alike: EndSummoning lifts
    // the block and the flag that were just set.
    if (!species || species->empty()) {
        EndSummoning("the roll gave no species");
        return;
    }
    _speciesBeingSummoned = *species;
    // Set before the check, because during a summon CheckIncubatorsState enters whatever state it
    // finds here.
    state = IncubatorState::playingSummoningSequence;
    CheckIncubatorsState();
    _staticInterfaceLayer->OpenBottomButtons();
}

void IncubatorEntity::EndSummoning(const std::string& why) {
    CLog::LogWarning("[IncubatorEntity] The summon ends without an egg: " + why);
    // The flag must drop before the check at the end, since the state is worked out from the slot
    // and the population only when no summon is playing.
    _playingSummoningSequence = false;
    _eggStepStarted = false;
    _speciesBeingSummoned.clear();
    UnblockSaving();
    CheckIncubatorsState();
}

// More than one glow run can call this during a summon, because a check in the meantime enters the
// summoning state again with a new callback. The flag is set before the wait, so the first call
// starts the timer and later ones return; otherwise a summon could make two eggs.
void IncubatorEntity::EggStep() {
    if (!_playingSummoningSequence || _eggStepStarted) return;
    _eggStepStarted = true;
    eggStepRoutine = startRoutine(CoroutineUtils::DelayAction(kEggWaitSeconds, [this] {
        eggStepRoutine = {};
        CreateEgg();
    }));
}

void IncubatorEntity::CreateEgg() {
    PlayOpenBedSequence();
    _audioController->PlayAudioEvent("Incubator/Incubator_Create_Egg");
    _playerInventory->ModifyNumSummons(1);
    _playerInventory->IncrementSpeciesSummonCount(_speciesBeingSummoned, 1);
    GameEntity* made = _gameMarkerManager->CreateNewEgg(eggSpawnPoint, _speciesBeingSummoned, 0.0f, std::nullopt,
                                                        std::nullopt);
    // Both flags and the save block are released before the result is tested, so a failed creation
    // also ends the summon. The state does not change here: it becomes occupied with a later check
    // that finds the egg in the slot.
    _playingSummoningSequence = false;
    _eggStepStarted = false;
    // The egg's record is in the creature list now, with the flowers' spending.
    UnblockSaving();
    auto* egg = dynamic_cast<EggEntity*>(made);
    if (egg == nullptr) {
        CLog::LogError("[IncubatorEntity] No egg of " + _speciesBeingSummoned + " could be made");
        return;
    }
    const eng::Ref<IncubatorEntity> self(*this);
    const eng::Ref<EggEntity> summoned(*egg);
    // Assigned after the egg is made, so it depends on the egg raising OnInit later than the
    // creating call. Both references are tested again when it runs, as the incubator or the egg
    // may be gone by then.
    egg->OnInit = [self, summoned] {
        IncubatorEntity* incubator = self.get();
        EggEntity* landed = summoned.get();
        if (incubator == nullptr || landed == nullptr) return;
        Quorrel::Audio::AudioTools::CustomAudioEventData lands;
        lands.AudioID = "Incubator/Incubator_Egg_Lands";
        // The sound is queued before the sequence starts and delayed to fall within it. A change
        // to the length of the egg's landing needs this value changed too.
        lands.Delay = 1.3f;
        incubator->_audioController->PlayCustomAudioEvent(lands);
        landed->PlaySummonSequence([self, summoned] {
            if (IncubatorEntity* still = self.get()) still->OnEggSummonSequenceEnded(summoned);
        });
    };
}

void IncubatorEntity::OnEggSummonSequenceEnded(const eng::Ref<EggEntity>& summoned) {
    EggEntity* egg = summoned.get();
    if (egg == nullptr) return;
    // Told to listeners when the egg's sequence has ended, not when the egg is made. An egg
    // without a GUID is announced with an empty string.
    MessagePost<std::string>::Instance().Broadcast(MessageIDs::OnEggSummoned, egg->data.GUID.value_or(""));
    if (_summons != nullptr) _summons->RemoveLastSummon();
    // CreateEgg has already counted this egg when the number of summons is read, and a count of
    // exactly 6 is not enough. The wait must be above 1140 as well, so short-lived eggs do not
    // bring up the prompt.
    if (egg->waitTime > 1140 && _playerInventory->GetNumberSummons() > 6 &&
        !_playerInventory->GetNotificationPromptShown()) {
        // Recorded before the request goes out, so a later egg does not ask again whatever the
        // player answers.
        _playerInventory->SetNotificationPromptShown(true);
        if (_notificationManager != nullptr) _notificationManager->RequestNotificationPermission();
    }
}

void IncubatorEntity::BlockSaving() {
    // The flag pairs one block with one unblock, however often either method is called. That lets
    // EndSummoning, CreateEgg and the cleanup each unblock without knowing whether another has
    // done it already.
    if (_savingBlocked || _persistenceManager == nullptr) return;
    _savingBlocked = true;
    _persistenceManager->BlockSaving(this);
}

void IncubatorEntity::UnblockSaving() {
    if (!_savingBlocked || _persistenceManager == nullptr) return;
    _savingBlocked = false;
    _persistenceManager->UnblockSaving(this);
}

// ---- Broadcasts of the state events ----

void IncubatorEntity::OnReadyToSummonMessage() {
    MessagePost<std::string>::Instance().Broadcast(MessageIDs::OnIncubatorReadyToSummon, data.GUID.value_or(""));
}

void IncubatorEntity::OnSummonMessage() {
    MessagePost<std::string>::Instance().Broadcast(MessageIDs::OnIncubatorSummon, data.GUID.value_or(""));
}

void IncubatorEntity::OnIncubatorLockedOrOccupied() {
    MessagePost<std::string>::Instance().Broadcast(MessageIDs::OnIncubatorCannotSummon, data.GUID.value_or(""));
}

// ---- Flowers and symbols ----

void IncubatorEntity::RemoveFlowersFromIncubator() {
    // The spots drop their flowers first, then the summon manager its own. Special is in the
    // second list although it has no placement spot, and without a manager the spots are still
    // emptied.
    for (const auto& spot : _attractionFlowerPlacementSpots)
        if (auto* placement = spot.get()) placement->RemoveFlower();
    if (_summons == nullptr) return;
    for (SummonFlowerType type : {SummonFlowerType::Region, SummonFlowerType::Size, SummonFlowerType::Rarity,
                                  SummonFlowerType::Special})
        _summons->RemoveFlower(type);
}

void IncubatorEntity::ActivateFlowerSymbols(bool activate, bool displayTraitsImmediately, bool hatchingEgg) {
    // Turning on is not refused; turning off is. A playing summon keeps the symbols whatever the
    // other arguments say, and an egg in the slot keeps them unless hatchingEgg is true. So a
    // press on the blocker with an egg inside changes nothing, while the hatching call clears
    // them.
    if (!activate && (_playingSummoningSequence || (!hatchingEgg && GetEggInIncubator() != nullptr))) return;
    for (const auto& spot : _attractionFlowerSymbolSpots)
        if (auto* symbol = spot.get()) symbol->ActivateSymbolPreSummon(activate, displayTraitsImmediately);
}

void IncubatorEntity::ActivateFlowerSpotReticles(bool activate) {
    for (const auto& spot : _attractionFlowerPlacementSpots)
        if (auto* placement = spot.get()) placement->ActivateReticle(activate);
}

void IncubatorEntity::ActivateFlowerSymbolsSpinSequence() {
    const eng::SceneObject* glow = _glow.get();
    // A world position, as the symbols sit under parents of their own. Without a glow object they
    // spin around the incubator itself.
    const eng::Vector3 centre = glow != nullptr ? glow->transform().position() : sceneObject().transform().position();
    for (const auto& spot : _attractionFlowerSymbolSpots)
        if (auto* symbol = spot.get()) symbol->ActivateSpinSequence(centre);
}

void IncubatorEntity::OpenFlowerMenuFromPlacementSpot(std::string tabType) {
    _staticInterfaceLayer->OpenFlowerPlacementMenu(GetEggInIncubator() != nullptr || _playingSummoningSequence,
                                                   tabType);
}

// ---- Beds ----

void IncubatorEntity::PlayOpenBedSequence() {
    if (auto* front = frontBed.get()) front->PlayFrontOpenSequence();
    if (auto* back = backBed.get()) back->PlayBackOpenSequence();
    if (auto* particles = _lightParticlesSpread.get()) particles->play(true);
}

// Reached on entering occupied and from the restoring of a save, for an egg and a caterpillar
// alike.
void IncubatorEntity::PlayBedIdleSequence() {
    if (auto* front = frontBed.get()) front->PlayFrontIdleSequence();
    if (auto* back = backBed.get()) back->PlayBackIdleSequence();
}

void IncubatorEntity::PlayCloseBedSequence() {
    if (auto* front = frontBed.get()) front->PlayFrontCloseSequence();
    if (auto* back = backBed.get()) back->PlayBackCloseSequence();
}

// ---- Glows ----

void IncubatorEntity::ActivateSpiralParticlesAndGlow(bool activate, Action onSequenceEnd) {
    for (const auto& system : _particles) {
        if (auto* particles = system.get()) {
            if (activate) {
                particles->play(true);
            } else {
                particles->stop(true);
            }
        }
    }
    // Stopping the running effect also drops its end callback. During a summon the replacement
    // comes from entering the same state again and brings EggStep with it, so the chain to the egg
    // holds.
    if (glowEffectRoutine.valid()) stopRoutine(glowEffectRoutine);
    glowEffectRoutine = startRoutine(GlowEffect(activate, std::move(onSequenceEnd)));
}

// The callback is taken by value because the coroutine outlives the call that starts it; a
// reference would dangle after the first yield.
eng::Routine IncubatorEntity::GlowEffect(bool activate, Action onSequenceEnd) {
    eng::SceneObject* glow = _glow.get();
    if (glow == nullptr || glow->activeSelf() == activate) {
        // Nothing to scale: a summon asked while the glow is already out still goes on to its egg.
        if (!activate && onSequenceEnd) onSequenceEnd();
        co_return;
    }
    glow->setActive(true);
    // Two phases of 1 s with an overshoot. Turning on goes from 0 to 1.5 and back to 1; turning
    // off goes from 1 to 1.5 and down to 0. Half-way through the second phase the scale is 1.25
    // when turning on and 0.75 when turning off.
    for (int phase = 0; phase < 2; ++phase) {
        float time = 0.0f;
        while (true) {
            time += eng::engine().time().delta;
            const float f = std::min(time, 1.0f);
            float scale = 0.0f;
            if (activate) {
                scale = phase == 0 ? 1.5f * f : 1.5f - 0.5f * f;
            } else {
                scale = phase == 0 ? 1.0f + 0.5f * f : 1.5f - 1.5f * f;
            }
            // Looked up again in each frame, since the object may have gone during a yield. The
            // time runs on without it, so the end callback still comes.
            if (eng::SceneObject* still = _glow.get()) {
                const float z = still->transform().localScale().z;
                still->transform().setLocalScale({scale, scale, z});
            }
            // Tested after the scale is set, so the clamped end value is applied before the phase
            // ends; the next phase then begins in the same frame.
            if (time >= 1.0f) break;
            co_yield nullptr;
        }
    }
    // One more frame shows the final scale before the active flag changes. On a turn-off the
    // object has to stay active until here, or the shrinking would not be seen.
    co_yield nullptr;
    if (eng::SceneObject* still = _glow.get()) still->setActive(activate);
    if (onSequenceEnd) onSequenceEnd();
}

bool IncubatorEntity::NewSpeciesGlowOn() const {
    // There is no separate flag: the front glow's active state is the record. On a turn-off it
    // changes when the front rays have finished shrinking, so that callback must stay.
    return ActiveSelf(_glowFront);
}

void IncubatorEntity::ActivateNewSpeciesGlow(bool active) {
    if (active == NewSpeciesGlowOn()) return;
    // A turn-on replaces what an earlier one left running, so the endless animations never pile up.
    for (eng::RoutineHandle* handle : {&scaleGlowRoutine, &rotateGlowRoutine, &beamScaleRoutine}) {
        if (handle->valid()) stopRoutine(*handle);
        *handle = {};
    }
    // Copied into locals because the scaling and moving routines below, and the delayed callback,
    // work with these references after this method has returned.
    const eng::Ref<eng::SceneObject> front = _newSpeciesFront;
    const eng::Ref<eng::SceneObject> back = _newSpeciesBack;
    const eng::Ref<eng::SceneObject> glowFront =
        _glowFront.get() != nullptr ? eng::Ref<eng::SceneObject>(_glowFront.get()->sceneObject()) : eng::Ref<eng::SceneObject>();
    const eng::Ref<eng::SceneObject> glowBack =
        _glowBack.get() != nullptr ? eng::Ref<eng::SceneObject>(_glowBack.get()->sceneObject()) : eng::Ref<eng::SceneObject>();
    const auto ease = &::Easing::Sinusoidal::InOut;
    if (active) {
        // Scales and alphas are set before the objects are made active further down, so the first
        // visible frame does not show what the last turn-off left behind.
        SetScale(front.get(), _minRayScale);
        SetScale(back.get(), _minRayScale);
        SetScale(glowFront.get(), {1.0f, 1.0f, 1.0f});
        SetScale(glowBack.get(), {0.75f, 0.75f, 0.75f});
        SetRendererAlpha(_glowFront, 0.5f);
        SetRendererAlpha(_glowBack, 0.5f);
        startRoutine(CoroutineUtils::FadeSprite(_glowFront, 2.0f, 0.5f, {}, ease));
        if (auto* particle = _newSpeciesParticle.get()) particle->play(true);
        for (const auto& beam : _beams) SetRendererAlpha(beam, 0.5f);
        SetActive(_glowFront, true);
        SetActive(_glowBack, true);
        if (eng::SceneObject* beams = _beamsBack.get()) beams->setActive(true);
        startRoutine(CoroutineUtils::ScaleTransform(front, 2.0f, _minRayScale, _midRayScale, {}, ease));
        // The endless animations hang on the back rays' callback alone. Both scalings take 2 s,
        // and a callback on the front one as well would start each animation twice.
        startRoutine(CoroutineUtils::ScaleTransform(back, 2.0f, _minRayScale, _midRayScale,
                                                    [this] {
                                                        scaleGlowRoutine = startRoutine(PulseRoutine());
                                                        rotateGlowRoutine = startRoutine(RotateRoutine());
                                                        beamScaleRoutine = startRoutine(BeamScaleRoutine());
                                                    },
                                                    ease));
        return;
    }
    if (auto* particle = _newSpeciesParticle.get()) particle->stop(true);
    startRoutine(CoroutineUtils::FadeSprite(_glowFront, 2.0f, 0.0f, {}, ease));
    // The back rays sink by 1 while they shrink, and 2 s after that the same 1 is added back. A
    // local y of 0 goes to -1 and returns to 0, so repeated turn-offs do not carry the rays lower;
    // the two amounts must stay equal.
    startRoutine(CoroutineUtils::MoveBy(back, 2.0f, {0.0f, -1.0f},
                                        [this, back] {
                                            startRoutine(CoroutineUtils::DelayAction(2.0f, [back] {
                                                if (eng::SceneObject* ray = back.get()) {
                                                    eng::Vector3 at = ray->transform().localPosition();
                                                    at.y += 1.0f;
                                                    ray->transform().setLocalPosition(at);
                                                }
                                            }));
                                        },
                                        ease));
    startRoutine(CoroutineUtils::ScaleTransform(front, 2.0f, _midRayScale, _minRayScale,
                                                [this] { SetActive(_glowFront, false); }, ease));
    startRoutine(CoroutineUtils::ScaleTransform(back, 2.0f, _midRayScale, _minRayScale,
                                                [this] { SetActive(_glowBack, false); }, ease));
}

eng::Routine IncubatorEntity::PulseRoutine() {
    float time = 0.0f;
    while (true) {
        time += eng::engine().time().delta;
        const float k = time / 2.0f;
        // Swings between 0.75 and 1.25 with a period of 4 s: 0.75 at the start, 1.0 after 1 s,
        // 1.25 after 2 s. It starts at the scale the turn-on gave the back glow, so there is no
        // jump.
        const float scale = 0.75f + 0.5f * 0.5f * (1.0f - std::cos(3.14159265f * k));
        if (eng::SpriteRenderer* halo = _glowBack.get()) halo->sceneObject().transform().setLocalScale({scale, scale, scale});
        co_yield nullptr;
    }
}

eng::Routine IncubatorEntity::RotateRoutine() {
    while (true) {
        // 270 degrees every 20 s about the view axis, turned the other way.
        if (eng::SceneObject* beams = _beamsBack.get()) {
            // Scaled by the frame time, so the speed does not depend on the frame rate: a frame of
            // 0.02 s turns the beams by 0.27 degrees.
            const float step = -13.5f * eng::engine().time().delta;
            beams->transform().setLocalRotation(beams->transform().localRotation() *
                                                eng::Quaternion::angleAxis(step, {0.0f, 0.0f, 1.0f}));
        }
        co_yield nullptr;
    }
}

eng::Routine IncubatorEntity::BeamScaleRoutine() {
    struct Leg {
        eng::Vector3 from, to;
        float seconds;
    };
    // Each leg starts at the scale where the one before ended, and the last returns to the first,
    // so the 16 s cycle repeats without a jump. The scales are copied when the routine starts;
    // later changes to the fields show at the next turn-on.
    const Leg legs[] = {{_midRayScale, _minRayScale, 2.0f},
                        {_minRayScale, _midRayScale, 2.0f},
                        {_midRayScale, _maxRayScale, 6.0f},
                        {_maxRayScale, _midRayScale, 6.0f}};
    while (true) {
        for (const Leg& leg : legs) {
            float time = 0.0f;
            while (time < leg.seconds) {
                time += eng::engine().time().delta;
                // The time is advanced before the clamp, so the last frame of a leg reaches its
                // end scale exactly even when the frame overshoots.
                const float p = ::Easing::Sinusoidal::InOut(std::min(time / leg.seconds, 1.0f));
                SetScale(_beamsBack.get(), leg.from + (leg.to - leg.from) * p);
                co_yield nullptr;
            }
        }
    }
}

// ---- The caterpillar in the incubator ----

void IncubatorEntity::CheckHatchedEggGUID(std::string guid) {
    // Hatchings are announced for eggs in other slots too; one whose GUID is not that of the
    // incubator's occupier is ignored.
    GameEntity* held = GetEntityInIncubator();
    if (held == nullptr || held->data.GUID.value_or("") != guid) return;
    _speciesBeingSummoned.clear();
    SetUpMoveToast();
}

void IncubatorEntity::SetUpMoveToast() {
    // The text is set at each set-up because OnMoveEnded clears it. Without a translation the
    // English word is used.
    if (auto* toast = _toast.get(); toast != nullptr && toast->label.get() != nullptr)
        toast->label.get()->text =
            _localisationProvider->ContainsString("MOVE") ? _localisationProvider->GetString("MOVE") : "Move";
    CheckToDisplayMoveToast();
    // Heard for as long as the incubator's own caterpillar is in it, whatever other moves end first.
    MessagePost<std::string>::Instance().Listen(MessageIDs::OnCaterpillarMovingEnd,
                                                eng::bind(this, &IncubatorEntity::OnMoveEnded));
}

void IncubatorEntity::OnMoveEnded(std::string) {
    // The message tells of any caterpillar's move, so the slot is the test: while it is still
    // occupied, some other caterpillar moved and the toast stays. Once it is empty, the listeners
    // go and the toast is hidden.
    if (IncubatorOccupied()) return;
    MessagePost<std::string>::Instance().Unlisten(MessageIDs::OnCaterpillarMovingEnd,
                                                  eng::bind(this, &IncubatorEntity::OnMoveEnded));
    RemoveMoveToastListeners();
    _moveToastShowing = false;
    if (auto* toast = _toast.get()) {
        toast->SetVisible(false, true, true, true);
        if (auto* label = toast->label.get()) label->text.clear();
    }
}

void IncubatorEntity::CheckToDisplayMoveToast(std::string) {
    // Removed first so that repeated checks do not register the same handler twice. Then one of
    // two sets is added: without a free egg slot the toast hides and waits for one to open up,
    // with a free slot it shows and waits for an egg that may take it. Each of those messages
    // leads back here.
    RemoveMoveToastListeners();
    auto& text = MessagePost<std::string>::Instance();
    const auto* rooms = dynamic_cast<const VerrinGamePlatform::Managers::RoomManager*>(_roomManager);
    auto* toast = _toast.get();
    // If the room manager is not the concrete class, its slots cannot be listed, and this counts
    // as having none free.
    if (rooms == nullptr || rooms->GetEmptyEggSlots().empty()) {
        _moveToastShowing = false;
        if (toast != nullptr) toast->SetVisible(false, true, true, true);
        text.Listen(MessageIDs::OnEntityDestroyed, eng::bind(this, &IncubatorEntity::OnEggSlotMayHaveFreed));
        text.Listen(MessageIDs::OnExpansionOpened, eng::bind(this, &IncubatorEntity::OnEggSlotMayHaveFreed));
        return;
    }
    _moveToastShowing = true;
    if (toast != nullptr) toast->SetVisible(true, false, false, true);
    text.Listen(MessageIDs::OnEggLayed, eng::bind(this, &IncubatorEntity::CheckToDisplayMoveToast));
}

void IncubatorEntity::RemoveMoveToastListeners() {
    auto& text = MessagePost<std::string>::Instance();
    // Which of the two sets is registered is not recorded, so both are taken off. The incubator's
    // other OnEntityDestroyed handler has a different method in its binding and is left alone.
    const auto freed = eng::bind(this, &IncubatorEntity::OnEggSlotMayHaveFreed);
    text.Unlisten(MessageIDs::OnEntityDestroyed, freed);
    text.Unlisten(MessageIDs::OnExpansionOpened, freed);
    text.Unlisten(MessageIDs::OnEggLayed, eng::bind(this, &IncubatorEntity::CheckToDisplayMoveToast));
}

void IncubatorEntity::OnEggSlotMayHaveFreed(std::string) {
    // An entity's end is told before it leaves its slot, and a room's opening before its slots are
    // listed: the free slots are counted a frame later.
    startRoutine(DeferredMoveToastCheck());
}

eng::Routine IncubatorEntity::DeferredMoveToastCheck() {
    co_yield nullptr;
    // Runs the full check again, which also swaps the listeners if a slot has turned out to be
    // free.
    CheckToDisplayMoveToast();
}

// ---- Touch ----

bool IncubatorEntity::OnTouchDown(eng::Vector2) {
    // The press by itself starts nothing; the tap is acted on at release, where interactability is
    // tested again because it may have changed in between.
    return GameEntityInteractable();
}

bool IncubatorEntity::OnTouchUp(eng::Vector2 position) {
    if (!GameEntityInteractable()) return false;
    // A caterpillar in the egg slot has no leaf there and is moved out from its own panel: a step holding
    // the incubator (the first feeding's does) must not strand it where it can never be fed.
    if (auto* caterpillar = dynamic_cast<CaterpillarEntity*>(GetEntityInIncubator())) {
        caterpillar->ExternalTouchCall(position);
        return true;
    }
    // Comes after the caterpillar's branch on purpose: a tutorial block holds back the egg and the
    // incubator's own panel, but not the way out for a caterpillar.
    if (_staticInterfaceLayer->IsBlockedByTutorial("TYPE_INCUBATOR")) return false;
    const IncubatorState s = state;
    const bool flowersUnlocked = _playerInventory->IsTutorialStepComplete("collectFly");
    const bool busy = GetEggInIncubator() != nullptr || _playingSummoningSequence;
    // An egg takes the tap for itself and the panel stays closed. The tap sound belongs to an
    // empty slot, which includes the time a summon is playing and no egg has been made yet.
    if (GameEntity* held = GetEntityInIncubator()) {
        if (auto* egg = dynamic_cast<EggEntity*>(held)) {
            egg->ExternalTouchCall(position);
            return true;
        }
    } else {
        _audioController->PlayAudioEvent("Incubator/Incubator_Tap");
    }
    // Locked counts here as well, so at full population the panel still opens and still gets its
    // summon action; underMaxPop is what tells it that there is no room. During a summon this is
    // false, and the panel opens only if flowers are unlocked.
    const bool canSummonNow = s == IncubatorState::locked || s == IncubatorState::readyToSummon;
    if (!canSummonNow && !flowersUnlocked) return true;
    const bool underMaxPop = PopulationBelowMax() && !busy;
    // An empty action stands for no summon on offer, as when the state is occupied or a summon is
    // playing.
    Action attract = canSummonNow ? Action(eng::bind(this, &IncubatorEntity::StartSummoning)) : Action();
    Action flowers;
    if (flowersUnlocked) {
        const eng::Ref<IncubatorEntity> self(*this);
        flowers = [self] {
            IncubatorEntity* incubator = self.get();
            if (incubator == nullptr) return;
            // Worked out when the action runs and not taken from busy above, because a summon may
            // have started or an egg arrived while the panel was open.
            incubator->_staticInterfaceLayer->OpenFlowerPlacementMenu(
                incubator->GetEggInIncubator() != nullptr || incubator->_playingSummoningSequence, std::string());
        };
    }
    _staticInterfaceLayer->OpenIncubatorStatus(*this, underMaxPop, std::move(attract), std::move(flowers),
                                               std::nullopt, false, false);
    if (canSummonNow) {
        // The reticles show only once flowers are unlocked, while the symbols show either way,
        // without their traits at once. OnBlockerPressed turns both off again.
        ActivateFlowerSpotReticles(flowersUnlocked);
        ActivateFlowerSymbols(true, false, false);
    }
    return true;
}

}  // namespace Glissom::Entities
