/*
 * Carries a flower from its spawn in the garden to its removal. onStart hooks up touch, cleanup
 * and ability signals and starts the task that loads the picture and later sets off the idle
 * pulse. Releasing a touch either offers the flower to the ability in use or starts a routine that
 * collects the flowers lying on the same spot. Collecting and gambling both claim the flower
 * through _collecting, so whichever comes first shuts out the other, and both end in Cleanup.
 * Upgrades swap the species in the data, move the garden counts with it and reload the picture.
 */
#include "game/Entities/PickUpFlowerEntity.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "Groundwell/Camera/TouchManager.h"
#include "Groundwell/Core/CLog.h"
#include "Groundwell/Localisation/ILocalisationProvider.h"
#include "audio/IAudioController.h"
#include "engine/Animation/Animator.h"
#include "engine/Animation/AnimatorController.h"
#include "engine/Maths/Quaternion.h"
#include "engine/Physics2D/BoxShape2.h"
#include "engine/Random/Rng.h"
#include "engine/Rendering/SpriteRenderer.h"
#include "engine/Runtime/Engine.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Tasks/Awaiters.h"
#include "extensions/Extensions/Easing.h"
#include "game/Effects/LabelParticle.h"
#include "game/Entities/ShakeTurns.h"
#include "game/Managers/GameParticleManager.h"
#include "platform/Constants/VerrinConstants.h"
#include "platform/Data/Reference.h"
#include "platform/Data/SummonFlowerItem.h"
#include "platform/Managers/AbilityManager.h"
#include "platform/Managers/EntityManager.h"
#include "platform/Managers/MessageIDs.h"
#include "platform/Managers/MessagePost.h"
#include "platform/Managers/PlayerInventory.h"
#include "platform/Managers/RoomManager.h"
#include "platform/Sprites/AssetLoader.h"
#include "platform/Utilities/CoroutineUtils.h"

namespace Glissom::Entities {

using Quorrel::Groundwell::Log::CLog;
using VerrinGamePlatform::Constants::VerrinConstants;
using VerrinGamePlatform::Data::SlotType;
using VerrinGamePlatform::Managers::MessageIDs;
using VerrinGamePlatform::Managers::MessagePost;
using VerrinGamePlatform::Managers::PlayerInventory;
using VerrinGamePlatform::Managers::SpawnsListType;
using VerrinGamePlatform::Utilities::CoroutineUtils;

namespace {

// The name is looked up on the first call and kept in a static, so the returned reference stays
// valid for later callers.
const std::string& PickUpFlowerType() {
    static const std::string type = VerrinConstants::entityTypes().at("TYPE_PICKUPICON");
    return type;
}

// One controller is built on the first call and shared, as const, by the animators of all these
// flowers. Idle has to be added first, because defaultState picks its state by index 0.
std::shared_ptr<const eng::AnimatorController> PulseController() {
    static const std::shared_ptr<const eng::AnimatorController> shared = [] {
        auto controller = std::make_shared<eng::AnimatorController>();
        controller->addClipState("Idle", 1.0f, true);
        controller->addClipState("PulseFlower", 0.5f, false);
        controller->defaultState = 0;
        return std::shared_ptr<const eng::AnimatorController>(std::move(controller));
    }();
    return shared;
}

}  // namespace

VerrinGamePlatform::Installers::ObjectTemplate PickUpFlowerEntity::Template() {
    return {"PickUpFlower", [](eng::SceneObject& root) {
                auto& entity = root.addComponent<PickUpFlowerEntity>();
                auto& box = root.addComponent<eng::BoxShape2>();
                box.size = {1.5f, 1.5f};
                eng::SceneObject& picture = root.createChild("Sprite");
                // These two refs are set here and only read by the other methods, which check
                // get() for null each time and skip the visual step when it is gone.
                entity.flowerSprite = picture.addComponent<eng::SpriteRenderer>();
                auto& animator = root.addComponent<eng::Animator>();
                animator.setController(PulseController());
                entity.flowerAnimator = animator;
            }};
}

// Keeps plain pointers that this class does not own. Each of the three may be null, so a new use
// needs the same null check that the existing ones have.
void PickUpFlowerEntity::InitOwn(AssetLoader* assetLoader, Managers::GameParticleManager* gameParticleManager,
                                 AbilityManager* abilityManager) {
    _assetLoader = assetLoader;
    _gameParticleManager = gameParticleManager;
    _abilities = abilityManager;
}

// The reference points into data.speciesIdentifier when a species is set, so its text changes when
// the species does; a caller that needs the old id across a change must copy it. The static empty
// string gives the other branch something that outlives the call.
const std::string& PickUpFlowerEntity::FlowerID() const {
    static const std::string none;
    return data.speciesIdentifier ? *data.speciesIdentifier : none;
}

void PickUpFlowerEntity::onStart() {
    // 1.
    const int priority = VerrinConstants::touchPriorityEntity;
    _touchManager->RegisterDownButtonAction(sceneObject(),
                                            eng::bindFunc(this, &PickUpFlowerEntity::OnTouchDown), priority);
    _touchManager->RegisterUpButtonAction(sceneObject(), eng::bindFunc(this, &PickUpFlowerEntity::OnTouchUp),
                                          priority);
    // 2.
    startTask(InitialiseFlower());
    // 3.
    eng::Transform& transform = sceneObject().transform();
    // The offset goes in before the end points of the rise are taken, so the collect animation
    // starts where the flower really lies. With a local position of (3, 1, 0) and an offset of (0,
    // 0.5, 0), the flower lies at (3, 1.5, 0) and later rises to (3, 3.5, 0).
    transform.setLocalPosition(transform.localPosition() + _spawnOffset);
    animateStartPos = transform.localPosition();
    animateEndPos = animateStartPos + eng::Vector3{0.0f, 2.0f, 0.0f};
    // 4. and 5.
    OnCleanup.add(eng::bind(this, &PickUpFlowerEntity::OnCleanupFlower));
    // The signal is reached through the class and is not tied to this flower, so the connection is
    // kept for OnCleanupFlower to cut.
    _abilityConnection = PlayerInventory::OnEntityUsingAbilityChanged().connect(
        eng::bind(this, &PickUpFlowerEntity::CheckIfShouldLightUpAbility));
}

void PickUpFlowerEntity::OnCleanupFlower() {
    // The spawn pools lay pick-up flowers on the flower slots: the slot it was given is freed.
    const SlotType held = _currentSlotType != SlotType::unknown ? _currentSlotType : SlotType::summonFlower;
    // The cast gives null when there is no room manager or it is of another type. Then only the
    // slot release is skipped; the disconnect below still runs. An empty slot id is passed on as
    // no id at all.
    if (auto* rooms = dynamic_cast<VerrinGamePlatform::Managers::RoomManager*>(_roomManager))
        rooms->RemoveEntityFromSlot(*this, held,
                                    _currentSlotID.empty() ? std::nullopt : std::optional<std::string>(_currentSlotID),
                                    false, false, false);
    _abilityConnection.disconnect();
}

eng::Task<> PickUpFlowerEntity::InitialiseFlower() {
    // Ending here also skips the scale, the sparkle and the pulse, since they all follow the
    // picture.
    if (_assetLoader == nullptr) co_return;
    std::shared_ptr<eng::Sprite> sprite = co_await _assetLoader->GetItemSprite(FlowerID(), destroyToken());
    // Without its picture the flower stays as it is, unpulsing.
    if (sprite == nullptr) co_return;
    if (eng::SpriteRenderer* renderer = flowerSprite.get()) renderer->sprite = std::move(sprite);
    sceneObject().transform().setLocalScale(flowerScale);
    if (_gameParticleManager != nullptr)
        _gameParticleManager->CreateGenericSparkle(sceneObject().transform().position());
    // Each flower draws its own wait of 5 to 10 seconds, so flowers made in the same frame spread
    // their first pulses out. The destroy token ties the wait to the life of the flower.
    co_await eng::delay(eng::Rng::shared().range(5.0f, 10.0f), destroyToken());
    StartPassiveFlowerPulse();
}

// The old routine is stopped first, so a repeated call replaces the pulse and does not add a
// second one. The interval is drawn once and kept for the whole routine: a draw of 1.2 gives a
// pulse every 6.2 seconds.
void PickUpFlowerEntity::StartPassiveFlowerPulse() {
    if (pulseCoroutine.valid()) stopRoutine(pulseCoroutine);
    pulseCoroutine = startRoutine(PulseRoutine(5.0f + eng::Rng::shared().range(0.0f, 3.0f)));
}

// Pulses at once and then after each delay. It has no end of its own, so collecting and gambling
// stop it through pulseCoroutine.
eng::Routine PickUpFlowerEntity::PulseRoutine(float delay) {
    static const int pulse = eng::Animator::stringToHash("PulseFlower");
    for (;;) {
        if (eng::Animator* animator = flowerAnimator.get()) animator->play(pulse, 0, 0.0f);
        co_yield eng::WaitForSeconds{delay};
    }
}

// ---- Abilities ----

bool PickUpFlowerEntity::IsUpgradeAbility(const std::optional<std::string>& abilityID) {
    // An empty optional compares unequal to both names, so a missing ability id simply gives
    // false.
    return abilityID == "upgAttFlw1" || abilityID == "maxAttFlw1";
}

// The null user is turned away before the base rule runs. Callers pass in an empty abilityID and
// read it back after the base check.
bool PickUpFlowerEntity::CanBeAbilityTargetOutString(const GameEntity* entityUsingAbility,
                                                     std::optional<std::string>& abilityID) const {
    if (entityUsingAbility == nullptr) return false;
    return GameEntity::CanBeAbilityTarget(entityUsingAbility, abilityID);
}

// The target and top tier checks apply only while an ability is being placed. With placed false
// the base handler always runs, so a flower that reached the top tier while lit still gets that
// call.
void PickUpFlowerEntity::CheckIfShouldLightUpAbility(bool placed, eng::Component* entityUsingAbility,
                                                     const std::optional<std::string>& title) {
    if (placed) {
        std::optional<std::string> abilityID;
        const auto* user = dynamic_cast<const GameEntity*>(entityUsingAbility);
        if (!CanBeAbilityTargetOutString(user, abilityID)) return;
        if (IsUpgradeAbility(abilityID) && IsFlowerMaxPercentage()) return;
    }
    GameEntity::CheckIfShouldLightUpAbility(placed, entityUsingAbility, title);
}

// The second ability is asked only when the first yields 1, so the two never multiply each other:
// if the first gives 2, the result is 2. Asking can use up the effect, so call this once per
// collection and reuse the number, as CollectFlower does.
int PickUpFlowerEntity::GetHarvestMultiplier() {
    if (_abilities == nullptr) return 1;
    const int multiplier = _abilities->GetAbilityMultiplier(*this, "dupAttFlw1", true);
    return multiplier == 1 ? _abilities->GetAbilityMultiplier(*this, "dupAttFlw2", true) : multiplier;
}

// ---- Touch ----

bool PickUpFlowerEntity::OnTouchDown(eng::Vector2) {
    return GameEntityInteractable();
}

bool PickUpFlowerEntity::OnTouchUp(eng::Vector2) {
    // A component that uses an ability but is not a GameEntity also casts to null, and the tap
    // then collects as if no ability were in use.
    auto* user = dynamic_cast<GameEntity*>(_playerInventory->entityUsingAbility());
    if (user == nullptr) {
        SetGuidanceTarget(false);
        startRoutine(PickUpAllRoutine());
        return true;
    }
    std::optional<std::string> abilityID;
    if (CanBeAbilityTargetOutString(user, abilityID)) {
        // A refused upgrade leaves before RemoveEntityUsingAbility, so the ability stays in use
        // and can still go to another flower.
        if (IsUpgradeAbility(abilityID) && IsFlowerMaxPercentage()) return false;
        if (_abilities != nullptr) _abilities->AbilityTargetSelected(*this, *user, false);
        _playerInventory->RemoveEntityUsingAbility();
    }
    return true;
}

// The neighbours are gathered before the first wait and held as refs, because the routine then
// runs for about a second per neighbour and any of them may vanish meanwhile. With three
// neighbours they go at about 0, 1 and 2 seconds, and the tapped flower at 3.
eng::Routine PickUpFlowerEntity::PickUpAllRoutine() {
    const auto spot = data.GetPos();
    std::vector<eng::Ref<PickUpFlowerEntity>> sameSpot;
    for (GameEntity* entity : _entityManager->GetEntitiesOfTypeList(PickUpFlowerType(), true)) {
        auto* other = dynamic_cast<PickUpFlowerEntity*>(entity);
        if (other == nullptr || other == this) continue;
        const auto at = other->data.GetPos();
        const float dx = at[0] - spot[0], dy = at[1] - spot[1], dz = at[2] - spot[2];
        // Compares the squared distance, so the limit is 0.00001 units. It absorbs float rounding
        // only: an offset of 0.001 gives 0.000001 and counts as another spot.
        if (dx * dx + dy * dy + dz * dz < 1e-10f) sameSpot.emplace_back(other);
    }
    for (const eng::Ref<PickUpFlowerEntity>& held : sameSpot) {
        // One gone meanwhile (collected by an ability) is skipped without a wait.
        PickUpFlowerEntity* other = held.get();
        if (other == nullptr) continue;
        other->CollectFlower();
        co_yield eng::WaitForSeconds{1.0f};
    }
    CollectFlower();
}

// ---- Collecting ----

std::string PickUpFlowerEntity::CollectLabel(int multiplier) const {
    // Both parts stay empty when the table has no entry for this flower. With a percent of "5%", a
    // trait of "Blue" and a multiplier of 2 the label reads "5% Blue x2"; with 1 it reads "5%
    // Blue".
    std::string percent;
    std::string trait;
    if (const auto flower = _reference->GetFlowerDataItemForFlowerID(FlowerID())) {
        percent = flower->flowerPercentString;
        trait = _localisationProvider->GetString(flower->traitString);
    }
    std::string text = percent + " " + trait;
    if (multiplier > 1) text += " x" + std::to_string(multiplier);
    return text;
}

bool PickUpFlowerEntity::CollectFlower() {
    if (_collecting || !GameEntityInteractable()) return false;
    // Set before any other change, so a second call for the same flower, from a tap, a neighbour's
    // routine or an ability, returns false and adds nothing twice.
    _collecting = true;
    manualInteractable = false;
    if (pulseCoroutine.valid()) stopRoutine(pulseCoroutine);
    // Fetched once and used for both the label and the inventory, so the number shown is the
    // number gained.
    const int multiplier = GetHarvestMultiplier();
    const std::string text = CollectLabel(multiplier);
    if (eng::SpriteRenderer* renderer = flowerSprite.get()) renderer->sortingOrder = 1;
    CollectFlowerAnimation(text);
    // The inventory gains the flowers in the frame the garden's count loses this one, so a save taken
    // while the flower still rises holds it once.
    _playerInventory->ModifyFlowerInventory(FlowerID(), multiplier);
    // The garden loses one flower whatever the multiplier: with 2, the inventory gains two and
    // this count still drops by one.
    _playerInventory->ModifyFlowersInWorldOrInCage(SpawnsListType::InWorld, FlowerID(), -1);
    _audioController->PlayAudioEvent("Flower/Flower_Pickup");
    return true;
}

void PickUpFlowerEntity::CollectFlowerAnimation(std::string descText) {
    startRoutine(CollectRoutine(std::move(descText)));
}

// Plays only the visible part, as the counts have already changed. Rounded up to whole frames, the
// message and label come at 0.1 seconds, the flare at 0.25, the fade at 1.1 and Cleanup at 1.25.
// The text is taken by value because the routine reads it after its first wait, when the caller's
// string may be gone.
eng::Routine PickUpFlowerEntity::CollectRoutine(std::string descText) {
    const eng::Ref<eng::SceneObject> self(&sceneObject());
    // 1. The rise; its hold is only time.
    startRoutine(CoroutineUtils::MoveToPosition3D(self, RISE_TIME, animateStartPos, animateEndPos, {},
                                                  ::Easing::Sinusoidal::Out, ::Easing::Sinusoidal::Out,
                                                  ::Easing::Sinusoidal::Out));
    co_yield eng::WaitForSeconds{0.1f};
    // 2.
    MessagePost<std::string>::Instance().Broadcast(MessageIDs::OnPickUpFlowerCollected,
                                                   data.GUID.value_or(""));
    MessagePost<>::Instance().Broadcast(MessageIDs::Goal_CollectAttractFlower);
    if (_gameParticleManager != nullptr) {
        // Placed one unit below the resting place, not at the moving object, so the rise does not
        // affect where the label appears.
        Effects::LabelParticle& label = _gameParticleManager->CreateLabelParticle(
            {animateStartPos.x, animateStartPos.y - 1.0f, animateStartPos.z}, descText, std::nullopt);
        label.SetDurations(0.15f, 1.0f, 0.15f);
        label.ManualStart();
    }
    co_yield eng::WaitForSeconds{0.15f};
    // 3. The garden's count was lowered when the flower was collected.
    if (_gameParticleManager != nullptr)
        _gameParticleManager->CreateFlareEffect(sceneObject(), Effects::FlareEffectTypes::PickupFlower, {},
                                                {}, true);
    co_yield eng::WaitForSeconds{0.85f};
    // 4.
    startRoutine(CoroutineUtils::FadeSprite(flowerSprite, FADE_TIME, 0.0f));
    // Waits as long as the fade lasts, because the fade runs as a separate routine and Cleanup
    // would otherwise cut it off.
    co_yield eng::WaitForSeconds{FADE_TIME};
    // 5.
    Cleanup();
}

// ---- Upgrades ----

bool PickUpFlowerEntity::IsFlowerMaxPercentage() const {
    const auto flower = _reference->GetFlowerDataItemForFlowerID(FlowerID());
    // A flower missing from the table counts as being at the top, so upgrade abilities are refused
    // for it.
    return flower == nullptr || _reference->GetUpgradedFlower(*flower) == nullptr;
}

void PickUpFlowerEntity::UpgradeFlower() {
    const auto flower = _reference->GetFlowerDataItemForFlowerID(FlowerID());
    const auto next = flower != nullptr ? _reference->GetUpgradedFlower(*flower) : nullptr;
    if (next == nullptr) return;
    ChangeFlower(next->flowerID);
}

// Climbs the whole chain first and changes the flower once. For tiers A, B and C, a flower at A
// goes straight to C: the count of A drops, that of C rises and B is never touched. If no higher
// tier was found, nothing is counted or loaded.
void PickUpFlowerEntity::UpgradeFlowerMax() {
    auto flower = _reference->GetFlowerDataItemForFlowerID(FlowerID());
    if (flower == nullptr) return;
    auto top = flower;
    // Bounded by the table's size, so a tier chain that loops cannot hang the game.
    for (int steps = 0; steps < 64; ++steps) {
        auto next = _reference->GetUpgradedFlower(*top);
        if (next == nullptr) break;
        top = std::move(next);
    }
    if (top == flower) return;
    ChangeFlower(top->flowerID);
}

void PickUpFlowerEntity::ChangeFlower(const std::string& newID) {
    // A copy is needed, since FlowerID returns a reference into the data overwritten on the next
    // line. With a reference, both count changes would hit the new id and cancel out.
    const std::string oldID = FlowerID();
    data.speciesIdentifier = newID;
    _playerInventory->ModifyFlowersInWorldOrInCage(SpawnsListType::InWorld, oldID, -1);
    _playerInventory->ModifyFlowersInWorldOrInCage(SpawnsListType::InWorld, newID, 1);
    // The species and the counts change at once, while the picture follows when its load ends.
    startTask(LoadFlowerSprite(newID));
}

// The id is taken by value so that it stays alive across the await, after the caller has returned.
eng::Task<> PickUpFlowerEntity::LoadFlowerSprite(std::string flowerID) {
    if (_assetLoader == nullptr) co_return;
    std::shared_ptr<eng::Sprite> sprite = co_await _assetLoader->GetItemSprite(flowerID, destroyToken());
    if (eng::SpriteRenderer* renderer = flowerSprite.get()) renderer->sprite = std::move(sprite);
}

// ---- The gamble ----

void PickUpFlowerEntity::GambleFlowerForHC() {
    if (_collecting) return;
    // Taken at once: no tap or second gamble reaches a flower already shaking.
    _collecting = true;
    manualInteractable = false;
    if (pulseCoroutine.valid()) stopRoutine(pulseCoroutine);
    // The payout waits for the end of the shake. Until then _collecting stays set, so
    // CollectFlower also refuses this flower.
    ShakeSequence([this] { PayOutGamble(); });
}

void PickUpFlowerEntity::ShakeSequence(Action onFinish) {
    startRoutine(ShakeTurns::Shake(eng::Ref<eng::SceneObject>(&sceneObject()), std::move(onFinish)));
}

void PickUpFlowerEntity::PayOutGamble() {
    const eng::Vector3 at = sceneObject().transform().position();
    if (eng::Rng::shared().range(0.0f, 1.0f) >= 0.5f) {
        _playerInventory->ModifyHC(1, "", 1);
        if (_gameParticleManager != nullptr) {
            _gameParticleManager->CreateHCParticle(at, 1);
            _gameParticleManager->CreateGenericSparkle(at);
        }
    }
    // The burst, in the same frame as the payout: the save never holds the payout with the flower.
    if (_gameParticleManager != nullptr) _gameParticleManager->CreateGenericSparkle(at);
    // Runs on a win and on a loss: a draw of 0.73 pays 1 HC, a draw of 0.2 pays nothing, and the
    // garden count drops by one either way. The flower itself is not added to the inventory.
    _playerInventory->ModifyFlowersInWorldOrInCage(SpawnsListType::InWorld, FlowerID(), -1);
    Cleanup();
}

}  // namespace Glissom::Entities
