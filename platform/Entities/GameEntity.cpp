/*
 * Ties a scene object to its saved record and to the managers around it. Init must run first: it
 * stores the collaborators, and several methods use them without a null check. Placement then
 * flows both ways, from the record into the world and from the object's transform back into the
 * record, with the home room derived from the record's position. Room changes, creation,
 * destruction and theming travel as broadcasts on message buses, while taps and drags are gated by
 * what the player inventory holds in transit or as an ability user. Both ways of ending an entity
 * meet in EndEntity, whose order of steps matters.
 */
#include "platform/Entities/GameEntity.h"

#include "Gatewise/Core/Services/CoroutineManager.h"
#include "Groundwell/Core/CLog.h"
#include "Groundwell/Localisation/ILocalisationProvider.h"
#include "engine/Animation/Animator.h"
#include "engine/Animation/Skeleton.h"
#include "engine/Rendering/MeshView.h"
#include "engine/Rendering/SpriteRenderer.h"
#include "engine/Scene/SceneObject.h"
#include "platform/Data/SlotDataItem.h"
#include "platform/Managers/EntityManager.h"
#include "platform/Managers/AbilityManager.h"
#include "platform/Managers/IAbilityManager.h"
#include "platform/Managers/ICreatureManager.h"
#include "platform/Managers/IRoomManager.h"
#include "platform/Managers/MapManager.h"
#include "platform/Managers/MessageIDs.h"
#include "platform/Managers/MessagePost.h"
#include "platform/Managers/PlayerInventory.h"
#include "platform/Tutorials/GuidanceTargetInScene.h"

namespace VerrinGamePlatform::Entities {

using Managers::MessageIDs;
using Managers::MessagePost;

namespace {

// Every renderer of the kind at and under the object, inactive ones included.
template <class Renderer>
void SetSortingOrderBelow(eng::SceneObject& object, int sortingOrder) {
    // Each call handles the renderers of one object and then descends into its children. No active
    // flag is tested, so a hidden part already has the right order when it is shown later.
    for (Renderer* renderer : object.getComponents<Renderer>()) renderer->sortingOrder = sortingOrder;
    for (std::size_t i = 0; i < object.childCount(); ++i)
        SetSortingOrderBelow<Renderer>(*object.child(i), sortingOrder);
}

// A null component and a component that is not an entity both give null, so callers treat the two
// alike.
const GameEntity* AsEntity(const eng::Component* component) {
    return dynamic_cast<const GameEntity*>(component);
}

}  // namespace

void GameEntity::Init(
    Managers::MapManager& mapManager, Managers::EntityManager& entityManager, TimeManager& timeManager,
    Managers::IRoomManager& roomManager, Gatewise::CoroutineManager& coroutineManager,
    ILocalisationProvider& localisationProvider, UI::ToastTemplate::Factory& toastFactory,
    UI::SpeechBubble::Factory& speechBubbleFactory, TouchManager& touchManager,
    UI::StaticInterfaceLayer& staticInterfaceLayer, IGameEntityAnimator& gameEntityAnimator,
    IGameEntityMovementController& movementController, Effects::IReticleTemplate::Factory& reticleFactory,
    UI::RewardIconTemplate::Factory& rewardIconFactory, Managers::PlayerInventory& playerInventory,
    Managers::IExpansionManager& expansionManager, Managers::MiscManager& miscManager,
    UI::IDialogManager& dialogManager, Managers::IPollenManager& pollenManager,
    Managers::ISummonManager& summonManager, Data::Reference& reference,
    Managers::IMiniEventManager& miniEventManager, Managers::IEventManager& eventManager,
    Managers::IDecorationManager& decorationManager, Managers::IAbilityManager& abilityManager,
    Managers::IEffectManager& effectManager, Managers::ICollectionManager& collectionManager,
    Managers::IRemarkableManager& remarkableManager, IAudioController& audioController,
    AnalyticsManager& analyticsManager, Managers::ICreatureManager& creatureManager) {
    _mapManager = &mapManager;
    _entityManager = &entityManager;
    _timeManager = &timeManager;
    _roomManager = &roomManager;
    // Held through an eng::Ref, unlike the raw pointers around it. The room tracking tests get()
    // before it starts or ends a routine, so a runner that is gone is simply skipped.
    _coroutineManager = coroutineManager;
    _localisationProvider = &localisationProvider;
    _toastFactory = &toastFactory;
    _speechBubbleFactory = &speechBubbleFactory;
    _touchManager = &touchManager;
    _staticInterfaceLayer = &staticInterfaceLayer;
    _gameEntityAnimator = &gameEntityAnimator;
    _movementController = &movementController;
    _reticleFactory = &reticleFactory;
    _rewardIconFactory = &rewardIconFactory;
    _playerInventory = &playerInventory;
    _expansionManager = &expansionManager;
    _miscManager = &miscManager;
    _dialogManager = &dialogManager;
    _pollenManager = &pollenManager;
    _summonManager = &summonManager;
    _reference = &reference;
    _miniEventManager = &miniEventManager;
    _eventManager = &eventManager;
    _decorationManager = &decorationManager;
    _abilityManager = &abilityManager;
    _effectManager = &effectManager;
    _collectionManager = &collectionManager;
    _remarkableManager = &remarkableManager;
    _audioController = &audioController;
    _analyticsManager = &analyticsManager;
    _creatureManager = &creatureManager;
}

// ---- Record and placement ----

void GameEntity::UpdateData(bool setHomeRoomID) {
    // The creature list holds its own copy of the record, which the save writes: the entity's state
    // (level, wait, place) reaches the save only through it.
    if (const Data::EntityDataItem* record = RecordPlacement(setHomeRoomID))
        _playerInventory->UpdateCreatureRecord(*record);
}

const Data::EntityDataItem* GameEntity::RecordPlacement(bool setHomeRoomID) {
    const auto& transform = sceneObject().transform();
    const eng::Vector3 position = transform.localPosition();
    const eng::Vector3 scale = transform.localScale();
    data.SetPos(position.x, position.y, position.z);
    // Only x and y of the scale are kept in the record, while the position keeps all three
    // coordinates.
    data.SetScale(scale.x, scale.y);
    // Has to follow SetPos, because the room is looked up from the record's position and not from
    // the object's. Done earlier, it would find the room of the previous place.
    if (setHomeRoomID) SetHomeRoomID();
    // The pointer leads into this entity's own record, so it is valid only while the entity lives,
    // and later changes to data show through it.
    return _playerInventory != nullptr ? &data : nullptr;
}

void GameEntity::SetHomeRoomID() {
    const auto pos = data.GetPos();
    // Stays empty without a room manager, and the record's home room is then cleared below.
    std::optional<std::string> room;
    if (_roomManager) room = _roomManager->GetNearestRoomToPoint({pos[0], pos[1], pos[2]});
    // The registry gets the old room and the new one together, so this must run before
    // data.homeRoomID is overwritten.
    if (_entityManager) _entityManager->UpdateEntityHomeRoomIDLookup(*this, data.homeRoomID, room);
    data.homeRoomID = room;
}

void GameEntity::PlaceEntityInWorld() {
    const auto pos = data.GetPos();
    SetHomeRoomID();
    if (_mapManager)
        _mapManager->PlaceObjectInWorld(sceneObject(), {pos[0], pos[1], pos[2]}, data.rotation,
                                        data.layerID.value_or(""), data.scaleX, data.scaleY);
    // Sent last, so listeners find the object already placed and its home room set. A record
    // without a GUID sends an empty string.
    MessagePost<std::string>::Instance().Broadcast(MessageIDs::OnEntityCreated, data.GUID.value_or(""));
}

void GameEntity::RegisterEntityWithEntityManager() {
    // Either the component or its object may be on its way out; one of them is enough to keep the
    // entity off the list.
    if (isPendingDestroy() || sceneObject().isPendingDestroy()) {
        Quorrel::Groundwell::Log::CLog::Log("<color=red> entity is missing data </color>");
        return;
    }
    if (_entityManager) _entityManager->AddEntityToEntityList(*this);
}

// Sets the world position, while RecordPlacement saves the local one. Under an unscaled, unrotated
// parent at (10, 0), a reset to (12, 3) is later recorded as (2, 3).
void GameEntity::ResetEntityPosition(eng::Vector3 position) {
    auto& transform = sceneObject().transform();
    transform.setPosition({position.x, position.y, transform.position().z});
}

// Depends on the node and back end that SetupAnimator chose, so call it after that. Once a node
// exists, renderers outside it keep their order.
void GameEntity::SetGameLayerOrder(int sortingOrder) {
    eng::SceneObject* node = animationNode.get();
    if (node == nullptr) {
        SetSortingOrderBelow<eng::SpriteRenderer>(sceneObject(), sortingOrder);
    } else if (AnimatorType == Entities::AnimatorType::SKELETAL) {
        // A skeletal node's parts are drawn by mesh views, so a search for sprite renderers would
        // leave them at their old order.
        SetSortingOrderBelow<eng::MeshView>(*node, sortingOrder);
    } else {
        SetSortingOrderBelow<eng::SpriteRenderer>(*node, sortingOrder);
    }
}

void GameEntity::SetSpriteOffset() {
    const auto* renderer = sceneObject().getComponent<eng::SpriteRenderer>();
    if (renderer == nullptr) return;
    // World bounds include the scale at this moment, so a later change of scale needs another
    // call. A sprite 2 wide and 3 high gives (1, 1.5, 0).
    const eng::Rect bounds = renderer->worldBounds();
    spriteOffset = {bounds.width * 0.5f, bounds.height * 0.5f, 0.0f};
}

void GameEntity::Cleanup() {
    // Set before EndEntity because the OnCleanup handlers can read it through IsEndingWithScene.
    _endingWithScene = false;
    EndEntity();
}

void GameEntity::CleanupWithScene() {
    _endingWithScene = true;
    EndEntity();
}

void GameEntity::TieRecordToLife() {
    // Stores a copy: later changes to data do not reach the record that EndEntity removes, and a
    // second call replaces the first copy.
    _recordTiedToLife = data;
}

void GameEntity::EndEntity() {
    UnSubscribeToCreatureThemingEvents();
    StopCurrentRoomUpdate();
    if (_entityManager) _entityManager->RemoveEntityFromEntityList(*this);
    // The object still exists here, but the entity has already left the registry.
    MessagePost<std::string>::Instance().Broadcast(MessageIDs::OnEntityDestroyed, data.GUID.value_or(""));
    // Only the entity's own end forgets the creature; a restart's teardown keeps it for the next start.
    if (_recordTiedToLife && !_endingWithScene && _playerInventory != nullptr)
        _playerInventory->RemoveFromCreatures(*_recordTiedToLife);
    // Must come before the destroy, so that handlers can still use the entity and its object.
    OnCleanup();
    sceneObject().destroy();
}

// ---- Slot ----

void GameEntity::SetSlotInformation(Data::SlotType slotType, const std::string& slotID) {
    _currentSlotType = slotType;
    _currentSlotID = slotID;
}

Data::SlotDataItem GameEntity::GetSlotDataItem() const {
    // Looked up afresh on each call by the type and ID last given to SetSlotInformation, so no
    // copy of the slot is kept here.
    return _roomManager->GetSlotData(_currentSlotType, _currentSlotID);
}

// ---- Targeting and interaction ----

bool GameEntity::CanBeAbilityTarget(const GameEntity* entityUsingAbility) const {
    if (entityUsingAbility == nullptr || _abilityManager == nullptr) return false;
    return _abilityManager->CanBeAbilityTarget(*this, *entityUsingAbility);
}

bool GameEntity::CanBeAbilityTarget(const GameEntity* entityUsingAbility,
                                    std::optional<std::string>& abilityID) const {
    // Cleared before the early return, so a refusal there cannot leave the caller with an ID from
    // an earlier query.
    abilityID.reset();
    if (entityUsingAbility == nullptr || _abilityManager == nullptr) return false;
    return _abilityManager->CanBeAbilityTarget(*this, *entityUsingAbility, abilityID);
}

bool GameEntity::TakeTapAsAbilityTarget() {
    auto* user = dynamic_cast<GameEntity*>(_playerInventory->entityUsingAbility());
    if (user == nullptr) return false;
    if (CanBeAbilityTarget(user)) {
        // The selection is made through the concrete manager. With another implementation behind
        // the interface this step is skipped, yet the user is still let go.
        if (auto* abilities = dynamic_cast<Managers::AbilityManager*>(_abilityManager))
            abilities->AbilityTargetSelected(*this, *user, false);
        _playerInventory->RemoveEntityUsingAbility();
    }
    // The tap counts as taken even when this entity is no valid target; the ability's user then
    // stays selected and the player can tap another one.
    return true;
}

bool GameEntity::AcceptTapWhileMaturing() {
    // With maturing set, a time left of 0 clears the flag and accepts the tap, while 40 refuses
    // it. With maturing clear, 40 is accepted as well.
    if (timeLeft < 1) {
        maturing = false;
        return true;
    }
    return !maturing;
}

// While something is in transit or using an ability, only its valid targets stay tappable. If both
// are set, this entity must qualify for both.
bool GameEntity::GameEntityInteractable() const {
    const GameEntity* inTransit = AsEntity(_playerInventory->entityInTransit());
    const GameEntity* usingAbility = AsEntity(_playerInventory->entityUsingAbility());
    return (inTransit == nullptr || CanBeTransitTarget(inTransit)) &&
           (usingAbility == nullptr || CanBeAbilityTarget(usingAbility)) && manualInteractable;
}

bool GameEntity::GameEntityDraggable() const {
    // Stricter than GameEntityInteractable: the raw pointers are compared, so being a valid target
    // does not help, and nothing can be dragged until both are empty.
    return _playerInventory->entityInTransit() == nullptr &&
           _playerInventory->entityUsingAbility() == nullptr && manualInteractable;
}

void GameEntity::CheckIfShouldLightUpAbility(bool placed, eng::Component* entityUsingAbility,
                                             const std::optional<std::string>&) {
    // The target rule is asked only while placing. When the placing ends, the reticle is hidden
    // whether or not the entity still qualifies.
    LightUpReticle(placed, placed && CanBeAbilityTarget(AsEntity(entityUsingAbility)), abilityReticle);
}

void GameEntity::CheckIfShouldLightUpTransit(bool placed, eng::Component* entityInTransit,
                                             const std::optional<std::string>&) {
    LightUpReticle(placed, placed && CanBeTransitTarget(AsEntity(entityInTransit)), transitReticle);
}

void GameEntity::LightUpReticle(bool placed, bool isTarget, eng::Ref<Effects::IReticleTemplate>& reticle) {
    // A target that stops qualifying while placed keeps its reticle as it is until the placing ends.
    if (placed && !isTarget) return;
    // This entity was never lit, so there is nothing to hide and no reticle is made just for that.
    if (!placed && !reticle) return;
    // Made on first use and kept for later ones. The parameter is a reference to the member, so
    // the ability and transit reticles are each stored in their own place.
    if (!reticle) {
        Effects::IReticleTemplate& made = _reticleFactory->Create();
        made.AddReticleToGameObject(sceneObject(), {}, Effects::IReticleTemplate::ReticleMode::Select);
        reticle = made;
    }
    reticle->SetVisible(placed, false, 1.0f, 1.0f, 0.25f, 1.0f, 0.0f, 1.0f, 1.5f);
}

void GameEntity::SetGuidanceTarget(bool visible) {
    for (std::size_t i = 0; i < sceneObject().childCount(); ++i) {
        // The search starts below the entity, so a marker on its own object is not considered.
        // Children are tried in index order, and the first one with a marker in its subtree
        // decides.
        auto* marker = sceneObject().child(i)->getComponentInChildren<Tutorials::GuidanceTargetInScene>(true);
        if (marker == nullptr) continue;
        marker->sceneObject().setActive(visible);
        return;
    }
}

// ---- Room tracking ----

namespace {

// The reference is taken by value so that it lives in the coroutine's frame. The room manager is a
// plain pointer and must outlive the routine.
eng::Routine TrackRoom(eng::Ref<GameEntity> entity, Managers::IRoomManager* rooms) {
    for (;;) {
        // Resolved again after every wait, since the entity may have been destroyed in between;
        // the routine then ends by itself.
        GameEntity* self = entity.get();
        if (self == nullptr) co_return;
        const std::int32_t previous = self->currentRoom;
        const eng::Vector3 local = self->sceneObject().transform().localPosition();
        self->currentRoom = rooms->GetRoomId({local.x, local.y});
        // Only a change is sent: going from room 3 to 4 broadcasts 4 once, and further checks in
        // room 4 stay silent.
        if (self->currentRoom != previous)
            MessagePost<int>::Instance().Broadcast(MessageIDs::OnEntityEntersRoom, self->currentRoom);
        co_yield eng::WaitForSeconds{GameEntity::CURRENT_ROOM_UPDATE_DELAY};
    }
}

}  // namespace

void GameEntity::StartCurrentRoomUpdate() {
    // Ends an earlier routine first, so repeated calls never leave two of them tracking the same
    // entity.
    StopCurrentRoomUpdate();
    if (_roomManager == nullptr) return;
    // An unknown room is filled in silently, so the routine's first check does not report a change
    // for an entity that has not moved. A room already known is kept, and the first check can
    // report a move away from it.
    if (currentRoom < 1) {
        const eng::Vector3 local = sceneObject().transform().localPosition();
        currentRoom = _roomManager->GetRoomId({local.x, local.y});
    }
    if (auto* runner = _coroutineManager.get())
        currentRoomUpdateRoutine = runner->RunCoroutine(TrackRoom(eng::Ref<GameEntity>(this), _roomManager));
}

void GameEntity::StopCurrentRoomUpdate() {
    if (!currentRoomUpdateRoutine.valid()) return;
    if (auto* runner = _coroutineManager.get()) runner->EndCoroutine(currentRoomUpdateRoutine);
    // Cleared even when the runner is gone, so a second stop returns at once.
    currentRoomUpdateRoutine = {};
}

// ---- Creature theming ----

void GameEntity::SubscribeToCreatureThemingEvents() {
    // Each payload type has its own bus, so these messages must be listened for on the string bus;
    // the room changes go over the int one.
    auto& bus = MessagePost<std::string>::Instance();
    bus.Listen(MessageIDs::OnCreatureThemingEventStarted,
               eng::bind(this, &GameEntity::OnCreatureThemingEventStartedMessage));
    bus.Listen(MessageIDs::OnCreatureThemingEventEnded,
               eng::bind(this, &GameEntity::OnCreatureThemingEventEndedMessage));
}

void GameEntity::UnSubscribeToCreatureThemingEvents() {
    auto& bus = MessagePost<std::string>::Instance();
    // A new delegate is built here, so it must name the same object and method as the one passed
    // to Listen.
    bus.Unlisten(MessageIDs::OnCreatureThemingEventStarted,
                 eng::bind(this, &GameEntity::OnCreatureThemingEventStartedMessage));
    bus.Unlisten(MessageIDs::OnCreatureThemingEventEnded,
                 eng::bind(this, &GameEntity::OnCreatureThemingEventEndedMessage));
}

void GameEntity::OnCreatureThemingEventStartedMessage(std::string entityType) {
    SetCreatureThemingEventActive(entityType, true);
}

void GameEntity::OnCreatureThemingEventEndedMessage(std::string entityType) {
    SetCreatureThemingEventActive(entityType, false);
}

void GameEntity::SetCreatureThemingEventActive(const std::string& entityType, bool active) {
    // The message carries only a type, so entities of other types drop it here. A record without a
    // type matches no message, not even an empty one.
    if (entityType != data.entityType) return;
    // Set before the hooks run, so an override already sees the new state.
    _creatureThemingEventIsActive = active;
    if (active) {
        HandleOnCreatureThemingEventStarted();
    } else {
        HandleOnCreatureThemingEventEnded();
    }
}

std::optional<std::string> GameEntity::GetCreatureThemingEventSkin() const {
    return _creatureManager->GetCreatureSkinForEvent(data.entityType.value_or(""));
}

std::optional<std::string> GameEntity::GetCreatureThemingEventTodayDialogue() const {
    // The manager gives a key, not text. Without a key the result is empty, which callers can tell
    // apart from a text that is blank.
    const auto key = _creatureManager->GetNarrativeKeyForDayOfEvent(data.entityType.value_or(""));
    if (!key) return std::nullopt;
    return _localisationProvider->GetString(*key);
}

// ---- Animator set-up ----

void GameEntity::SetupAnimator(const std::string& targetAnimationName, eng::SceneObject* container) {
    const eng::SceneObject& parent = container != nullptr ? *container : sceneObject();
    for (std::size_t i = 0; i < parent.childCount(); ++i) {
        if (parent.child(i)->name() != targetAnimationName) continue;
        animationNode = parent.child(i);
        break;
    }
    // When no child matched, this is the node of an earlier call, and its back end is determined
    // again.
    if (eng::SceneObject* node = animationNode.get()) {
        // Tested before the engine animator, so a node that carries both counts as skeletal.
        if (auto* skeletal = node->getComponent<eng::Skeleton>()) {
            AnimatorType = Entities::AnimatorType::SKELETAL;
            SkeletalComponent = skeletal;
            return;
        }
        if (auto* animator = node->getComponent<eng::Animator>()) {
            AnimatorType = Entities::AnimatorType::ENGINE;
            Animator = animator;
            return;
        }
    }
    // The Animator and SkeletalComponent references are left as they were, so AnimatorType is what
    // tells which back end is current.
    AnimatorType = Entities::AnimatorType::NONE;
}

bool GameEntity::TryGetParameterHash(const std::string& parameterName, const eng::Animator& animator,
                                     int& result) {
    // A hit is answered by name alone, without looking at the animator passed in.
    if (auto cached = _parameterHashCache.find(parameterName); cached != _parameterHashCache.end()) {
        result = cached->second;
        return true;
    }
    for (const auto& parameter : animator.parameters) {
        if (parameter.name != parameterName) continue;
        _parameterHashCache.emplace(parameterName, parameter.nameHash);
        result = parameter.nameHash;
        return true;
    }
    // Since a miss is not remembered, the next call for this name scans the parameters again and
    // finds one added meanwhile.
    result = -1;
    return false;
}

// ---- Nectar ----

void GameEntity::NectarCollected(int nectarForEntity, int) {
    // Sends only the amount collected; the base ignores the target.
    MessagePost<int>::Instance().Broadcast(MessageIDs::Goal_CollectPollen, nectarForEntity);
}

void GameEntity::ClaimUpdateHandler(const eng::Delegate<>& handler) {
    // Clearing first is what keeps a single handler: if one owner claims and then another does,
    // only the second is run by NotifyNectarUpdated, and the first is not told.
    OnNectarUpdated.clear();
    OnNectarUpdated.add(handler);
}

}  // namespace VerrinGamePlatform::Entities
