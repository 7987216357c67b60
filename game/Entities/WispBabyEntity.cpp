/*
 * Runs one wisp from its arrival to its removal, with its touch handling, info display, status
 * panel and captures. SetUp picks a hover place and starts a fly-in or grow-in, which ends in
 * floating. A tap opens the status panel, whose buttons lead through four capture methods into
 * Capture, where the exit routines start. Once data.inTransition is set, by a capture or by
 * StartDeath, touches and further captures are refused. Movement, fades and delayed sounds are the
 * entity's own routines, so StopEffects has to run before the exit routines start.
 */
#include "game/Entities/WispBabyEntity.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "Gatewise/Core/Services/CoroutineManager.h"
#include "Groundwell/Analytics/AnalyticsExtensions.h"
#include "Groundwell/Camera/TouchManager.h"
#include "Groundwell/Core/CLog.h"
#include "Groundwell/Localisation/ILocalisationProvider.h"
#include "audio/IAudioController.h"
#include "engine/Maths/Quaternion.h"
#include "engine/Particles/ParticleSystem.h"
#include "engine/Physics2D/BoxShape2.h"
#include "engine/Random/Rng.h"
#include "engine/Rendering/SpriteRenderer.h"
#include "engine/Runtime/Engine.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Sprites/Sprite.h"
#include "engine/Tasks/OperationCanceledException.h"
#include "engine/UI/WorldText.h"
#include "extensions/Awaiting/TaskExtensions.h"
#include "extensions/Extensions/Easing.h"
#include "game/Effects/FlareEffectTypes.h"
#include "game/Managers/GameParticleManager.h"
#include "platform/Animation/AnimationCommand.h"
#include "platform/Configuration/VGPGameConfiguration.h"
#include "platform/Constants/VerrinConstants.h"
#include "platform/Data/MiniEventCaptureGoalData.h"
#include "platform/Data/MiniEventType.h"
#include "platform/Entities/IGameEntityAnimator.h"
#include "platform/Entities/MiniEventCharacter.h"
#include "platform/Entities/MiniEventEntity.h"
#include "platform/Managers/EntityManager.h"
#include "platform/Managers/IMiniEventManager.h"
#include "platform/Managers/IMiniEventWispSubmanager.h"
#include "platform/Managers/MessageIDs.h"
#include "platform/Managers/MessagePost.h"
#include "platform/Managers/MiniEventWispSubmanager.h"
#include "platform/Managers/MiscManager.h"
#include "platform/Managers/PlayerInventory.h"
#include "platform/Managers/RewardVideoManager.h"
#include "platform/Managers/RoomManager.h"
#include "platform/Sprites/AssetLoader.h"
#include "platform/UI/IDialogManager.h"
#include "platform/UI/StaticInterfaceLayer.h"
#include "platform/Utilities/CoroutineUtils.h"
#include "platform/Utilities/StringUtils.h"

namespace Glissom::Entities {

using Quorrel::Groundwell::Log::CLog;
using VerrinGamePlatform::Animation::AnimationCommand;
using VerrinGamePlatform::Constants::VerrinConstants;
using VerrinGamePlatform::Data::MiniEventCaptureGoalData;
using VerrinGamePlatform::Managers::MessageIDs;
using VerrinGamePlatform::Managers::MessagePost;
using VerrinGamePlatform::Managers::PlayerInventory;
using VerrinGamePlatform::Utilities::CoroutineUtils;
namespace Analytics = Quorrel::Groundwell::Managers::Analytics;

namespace {

// Also compared with the running animation in OnTouchUp, so the name played and the name tested
// have to stay the same.
constexpr const char* Idle = "Idle_idle";

// A null component gives an empty handle instead of a dereference.
eng::Ref<eng::SceneObject> ObjectOf(eng::Component* component) {
    return component != nullptr ? eng::Ref<eng::SceneObject>(&component->sceneObject())
                                : eng::Ref<eng::SceneObject>();
}

}  // namespace

// Keeps the pointers without owning them. Each may be null; the methods that use them test for
// that and fall back or skip the step.
void WispBabyEntity::InitOwn(Managers::GameParticleManager* gameParticleManager,
                             MiniEventWispSubmanager* wispSubmanager, RewardVideoManager* rewardVideoManager,
                             AssetLoader* assetLoader, RoomManager* roomManager,
                             VGPGameConfiguration* gameConfiguration) {
    _gameParticleManager = gameParticleManager;
    _wispSubmanager = wispSubmanager;
    _rewardVideoManager = rewardVideoManager;
    _assetLoader = assetLoader;
    _rooms = roomManager;
    _gameConfiguration = gameConfiguration;
}

// Builds the wisp's children and stores handles to them in its fields, so the other methods reach
// their parts without looking them up by name. Each part that starts hidden is made so here or in
// SetUp.
VerrinGamePlatform::Installers::ObjectTemplate WispBabyEntity::Template() {
    return {
        "WispBabyEntity", [](eng::SceneObject& root) {
            auto& wisp = root.addComponent<WispBabyEntity>();
            // The touch routing finds the wisp by its box.
            root.addComponent<eng::BoxShape2>().size = {1.5f, 1.5f};
            eng::SceneObject& animation = root.createChild("WispBaby");
            // Both handles name the same child: SetUp scales it through the first, while FlyIn and
            // ShrinkSpinDeath turn or shrink it through the second.
            wisp._animationObject = animation;
            wisp.animationNode = animation;
            const auto particles = [&root](const char* name) {
                return eng::Ref<eng::ParticleSystem>(
                    root.createChild(name).addComponent<eng::ParticleSystem>());
            };
            wisp._trail = particles("Trail");
            wisp._auraHead = particles("AuraHead");
            wisp._auraLeftArm = particles("AuraLeftArm");
            wisp._auraRightArm = particles("AuraRightArm");
            wisp._goldNetSparkles = particles("GoldNetSparkles");
            wisp._cloudParticles = particles("Clouds");
            // The clouds are the one system that does not loop: NetSequence plays them once as a
            // golden net fades. The others run until something stops them.
            for (const auto* system : {&wisp._trail, &wisp._auraHead, &wisp._auraLeftArm, &wisp._auraRightArm,
                                       &wisp._goldNetSparkles, &wisp._cloudParticles})
                system->get()->main.loop = system != &wisp._cloudParticles;
            eng::SceneObject& net = root.createChild("CaptureNet");
            wisp._captureNet = net.addComponent<eng::SpriteRenderer>();
            // Transparent and inactive until NetSequence switches it on and fades it in.
            wisp._captureNet.get()->color.a = 0.0f;
            net.setActive(false);
            wisp._videoIcon = root.createChild("VideoIcon").addComponent<eng::SpriteRenderer>();
            eng::SceneObject& info = root.createChild("Info");
            info.transform().setLocalPosition({0.0f, 1.2f, 0.0f});
            wisp._wispInfoContainer = info;
            eng::SceneObject& chance = info.createChild("Chance");
            chance.transform().setLocalPosition({-0.6f, 0.0f, 0.0f});
            wisp._wispInfoContainerChance = chance;
            wisp._chanceSprite = chance.createChild("Icon").addComponent<eng::SpriteRenderer>();
            wisp._chanceLabel = chance.createChild("Label").addComponent<eng::WorldText>();
            eng::SceneObject& points = info.createChild("Points");
            points.transform().setLocalPosition({0.6f, 0.0f, 0.0f});
            wisp._wispInfoContainerPoints = points;
            wisp._pointsSprite = points.createChild("Icon").addComponent<eng::SpriteRenderer>();
            wisp._pointsLabel = points.createChild("Label").addComponent<eng::WorldText>();
            info.setActive(false);
        }};
}

// ---- Reading the wisp ----

int WispBabyEntity::GetWispIndex() const {
    // Gives -1 without the submanager, so callers check the range before they index a table of
    // kinds.
    return _wispSubmanager != nullptr ? _wispSubmanager->GetWispIndexFromID(SpeciesID()) : -1;
}

std::string WispBabyEntity::SpeciesID() const {
    return data.speciesIdentifier.value_or("");
}

// Works on the item part of the reward string, so an amount in the string does not affect the
// scale. Words not listed get 1.0.
float WispBabyEntity::RewardSpriteScale(const std::string& reward) {
    const std::string word = VerrinGamePlatform::Utilities::StringUtils::SplitItemString(reward).itemID;
    if (word == "WispBurst") return 2.0f;
    if (word == "WispNets") return 1.8f;
    return 1.0f;  // "HC", "WispHurryItem" and anything else
}

// Asks for the chance anew at each call; without the submanager the text is "0%".
std::string WispBabyEntity::ChanceText() const {
    const int chance = _wispSubmanager != nullptr ? _wispSubmanager->GetWispCaptureChance(GetWispIndex()) : 0;
    return std::to_string(chance) + "%";
}

// Base and bonus are shown as one sum: 100 and 20 give "+120".
std::string WispBabyEntity::PointsText() const {
    const auto [base, bonus] = _wispSubmanager != nullptr
                                   ? _wispSubmanager->GetWispPointsValue(GetWispIndex())
                                   : std::pair<int, int>{0, 0};
    return "+" + std::to_string(base + bonus);
}

bool WispBabyEntity::CustomerEvent() const {
    return _miniEventManager != nullptr &&
           _miniEventManager->ActiveType() == VerrinGamePlatform::Data::MiniEventType::Customer;
}

// Sends one command at normal speed. The callers pass -1 for animations that go on until another
// replaces them, such as the idle, and 1 for those that play once.
void WispBabyEntity::Play(const std::string& action, int loop) {
    if (_gameEntityAnimator != nullptr)
        _gameEntityAnimator->RunAnimationCommand(
            AnimationCommand(this, _animationName, action, loop, false, 1.0f));
}

// ---- Set-up ----

void WispBabyEntity::onStart() {
    SetUp();
}

void WispBabyEntity::SetUp() {
    // A second call does nothing, so touch actions are not registered twice and no second arrival
    // routine starts.
    if (_setUp) return;
    _setUp = true;
    // Without the manager or the entry, _captureCostHC keeps the value it had.
    if (_miscManager != nullptr)
        if (const auto* price = _miscManager->GetCustomItemValue(CaptureCostKey))
            _captureCostHC = price->value;
    if (_touchManager != nullptr) {
        const int priority = VerrinConstants::touchPriorityDraggableEntity + 1;
        _touchManager->RegisterDownButtonAction(sceneObject(),
                                                eng::bindFunc(this, &WispBabyEntity::OnTouchDown), priority);
        _touchManager->RegisterUpButtonAction(sceneObject(), eng::bindFunc(this, &WispBabyEntity::OnTouchUp),
                                              priority);
    }
    if (_gameEntityAnimator != nullptr) {
        _gameEntityAnimator->InitAnimator(*this, _animationName);
        _gameEntityAnimator->SwitchSkin(*this, _animationName + SpeciesID(), _animationName);
    }
    const int kind = GetWispIndex();
    // Guards the tables indexed by kind: an unknown species keeps its scale and particle colours
    // as they are.
    const bool known = kind >= 0 && kind < Kinds;
    if (eng::SceneObject* animation = _animationObject.get(); animation != nullptr && known) {
        const float scale = ScaleModifiers[kind];
        animation->transform().setLocalScale({scale, scale, scale});
    }
    for (const auto* system : {&_trail, &_auraHead, &_auraLeftArm, &_auraRightArm})
        if (eng::ParticleSystem* shown = system->get()) {
            if (known) shown->main.startColor = ParticleColours[kind];
            shown->sceneObject().setActive(true);
        }
    // Comes after the skin and the scale are set, since it starts the arrival routine at once.
    Place();
    SetInfoAlpha(0.0f);
    _abilityConnection = PlayerInventory::OnEntityUsingAbilityChanged().connect(
        eng::bind(static_cast<GameEntity*>(this), &GameEntity::CheckIfShouldLightUpAbility));
    if (eng::SpriteRenderer* icon = _videoIcon.get()) {
        // Alpha starts at 0 so that the icon fades in over one second. It stays inactive for a
        // wisp that is not eligible for a video.
        icon->color.a = 0.0f;
        icon->sceneObject().setActive(false);
        if (IsVideoEligible()) {
            icon->sceneObject().setActive(true);
            startRoutine(CoroutineUtils::FadeSprite(_videoIcon, 1.0f, 1.0f));
            _videoRoutine = startRoutine(VideoIconWatch());
        }
    }
}

// Follows the video setting once a second for as long as the wisp is idle. It has no end of its
// own; StopEffects stops it along with the other routines.
eng::Routine WispBabyEntity::VideoIconWatch() {
    for (;;) {
        co_yield eng::WaitForSeconds{1.0f};
        const bool videos = _rewardVideoManager != nullptr && _rewardVideoManager->AreVideosEnabled();
        if (eng::SpriteRenderer* icon = _videoIcon.get()) icon->sceneObject().setActive(videos);
    }
}

// Looks for the first mini event entity and prefers its character's position to its own. With no
// such entity the wisp's own position is the answer, so the caller gets a usable point in each
// case.
eng::Vector3 WispBabyEntity::CharacterPosition() const {
    if (_entityManager != nullptr)
        for (GameEntity* entity : _entityManager->GetEntitiesOfTypeList(MiniEventEntityType, false))
            if (auto* event = dynamic_cast<VerrinGamePlatform::Entities::MiniEventEntity*>(entity)) {
                if (const auto* character = event->GetCharacter())
                    return character->sceneObject().transform().position();
                return event->sceneObject().transform().position();
            }
    return sceneObject().transform().position();
}

// Picks at random among the open hover rooms that no other entity of this type calls home, or
// among all open ones when each is taken. With rooms 1, 2 and 3 listed, 3 closed and 1 taken, the
// choice is 2; were 2 taken as well, it would be 1 or 2. No open room gives an empty result.
std::optional<int> WispBabyEntity::PickHoverRoom() const {
    if (_rooms == nullptr || _gameConfiguration == nullptr) return std::nullopt;
    std::vector<std::string> taken;
    if (_entityManager != nullptr && data.entityType)
        for (GameEntity* other : _entityManager->GetEntitiesOfTypeList(*data.entityType, false))
            if (other != this && other->data.homeRoomID) taken.push_back(*other->data.homeRoomID);
    std::vector<int> open, free;
    for (const int id : _gameConfiguration->WispHoverRoomIDs()) {
        const RoomManager::Room* room = _rooms->GetRoom(id);
        if (room == nullptr || !room->IsOpen) continue;
        open.push_back(id);
        if (std::find(taken.begin(), taken.end(), room->RoomID) == taken.end()) free.push_back(id);
    }
    const std::vector<int>& from = free.empty() ? open : free;
    if (from.empty()) return std::nullopt;
    // The upper bound is exclusive, so the draw is a valid index; the empty list has been ruled
    // out just above.
    return from[static_cast<std::size_t>(eng::Rng::shared().range(0, static_cast<int>(from.size())))];
}

// Chooses the hover point, records it and starts the arrival. The recorded position is the goal,
// so during a fly-in the data is ahead of the object on screen.
void WispBabyEntity::Place() {
    const eng::Vector3 own = sceneObject().transform().position();
    eng::Vector3 centre;
    if (const std::optional<int> room = PickHoverRoom()) {
        // A picked id means that _rooms is set and that the room was found a moment ago.
        const RoomManager::Room* picked = _rooms->GetRoom(*room);
        centre = picked->Position3D;
        // Marks the room as taken for the next wisp that runs PickHoverRoom.
        data.homeRoomID = picked->RoomID;
    } else {
        // With none of the listed rooms open there is nothing to pick from: the wisp stays by the character.
        CLog::LogWarning("[WispBabyEntity] None of the wisps' hover rooms is open: wisp " + SpeciesID() +
                         " hovers by the event's character");
        centre = CharacterPosition();
        data.homeRoomID.reset();
    }
    // Spreads wisps about the centre by up to a fifth of the room radius: with a radius of 10, at
    // most 2 units. Depth is kept from the wisp's own position.
    const eng::Rng::Point offset = eng::Rng::shared().insideUnitDisc();
    const float radius = 0.2f * VerrinConstants::roomRadius();
    _hoverPosition = {centre.x + offset.x * radius, centre.y + offset.y * radius, own.z};
    data.SetPos(_hoverPosition.x, _hoverPosition.y, _hoverPosition.z);
    // A maturing wisp flies over from where it stands; any other appears at the hover point.
    _moveRoutine = startRoutine(maturing ? FlyIn(_hoverPosition) : GrowIn(_hoverPosition));
}

// Jumps to the hover point in two seconds while shrinking from 1.2 times the default scale to the
// default, then plays the transition to idle and starts floating.
eng::Routine WispBabyEntity::FlyIn(eng::Vector3 to) {
    Play("Birth_birth", -1);
    if (eng::ParticleSystem* trail = _trail.get()) trail->play();
    const eng::Vector3 from = sceneObject().transform().position();
    if (eng::SceneObject* node = animationNode.get()) {
        eng::Vector3 scale = node->transform().localScale();
        // The absolute value drops the present sign before the new one is set. A scale of -0.8
        // becomes 0.8 for a flight to the right and stays -0.8 for one to the left.
        scale.x = std::abs(scale.x) * (to.x >= from.x ? 1.0f : -1.0f);
        node->transform().setLocalScale(scale);
    }
    const eng::Ref<eng::SceneObject> self(&sceneObject());
    startRoutine(CoroutineUtils::ScaleTransform(self, 2.0f, _defaultScale * 1.2f, _defaultScale, {},
                                                &::Easing::Sinusoidal::Out));
    eng::Routine jump =
        CoroutineUtils::JumpToPosition(self, 2.0f, from, to, 2.5f, 1, {}, &::Easing::Sinusoidal::Out);
    // Only the jump is awaited. The scaling runs beside it for the same two seconds.
    co_yield std::move(jump);
    if (eng::ParticleSystem* trail = _trail.get()) trail->stop();
    Play("BirthToIdle_birthtoidle", 1);
    const float settle = _gameEntityAnimator != nullptr
                             ? _gameEntityAnimator->GetAnimationLength(*this, "BirthToIdle_birthtoidle")
                             : 0.0f;
    // Lets the transition play out, since StartFloating replaces the animation. A length of zero
    // skips the wait.
    if (settle > 0.0f) co_yield eng::WaitForSeconds{settle};
    StartFloating();
}

eng::Routine WispBabyEntity::GrowIn(eng::Vector3 to) {
    // Placed at the goal first, so that the growth from zero is seen there and not at the old
    // position.
    ResetEntityPosition(to);
    const eng::Ref<eng::SceneObject> self(&sceneObject());
    eng::Routine grow = CoroutineUtils::ScaleTransform(self, _animationTime, {0.0f, 0.0f, 0.0f},
                                                       _defaultScale, {}, &::Easing::Sinusoidal::Out);
    co_yield std::move(grow);
    StartFloating();
}

void WispBabyEntity::StartFloating() {
    // A wisp that is already leaving must not fall back into its idle animation or be moved by a
    // new float routine.
    if (data.inTransition) return;
    _floating = true;
    Play(Idle, -1);
    for (const auto* aura : {&_auraHead, &_auraLeftArm, &_auraRightArm})
        if (eng::ParticleSystem* shown = aura->get()) shown->play();
    _floatRoutine = startRoutine(Float());
}

eng::Routine WispBabyEntity::Float() {
    eng::Rng& random = eng::Rng::shared();
    // Drawn once for each wisp, so its legs all take the same time while different wisps drift at
    // different paces.
    const float floatTime = random.range(1.5f, 2.5f);
    // Stepped here rather than through a move routine per leg, so floating allocates nothing.
    for (;;) {
        const eng::Vector3 from = sceneObject().transform().position();
        // Each goal is drawn about the stored hover point and not about the present position, so
        // the legs cannot add up to a drift: x and y stay within 0.75 of it.
        const eng::Vector2 to{_hoverPosition.x + random.range(-0.75f, 0.75f),
                              _hoverPosition.y + random.range(-0.75f, 0.75f)};
        for (float elapsed = 0.0f; elapsed < floatTime;) {
            elapsed += eng::engine().time().delta;
            // Capped at 1 because the last frame may run past floatTime; the leg then ends exactly
            // on its goal.
            const float k = ::Easing::Sinusoidal::InOut(std::min(elapsed / floatTime, 1.0f));
            eng::Transform& place = sceneObject().transform();
            // Depth is read again each frame, so a change of z made elsewhere during a leg is
            // kept.
            const eng::Vector3 at = place.position();
            place.setPosition({from.x + (to.x - from.x) * k, from.y + (to.y - from.y) * k, at.z});
            co_yield nullptr;
        }
    }
}

// ---- Touch ----

bool WispBabyEntity::OnTouchDown(eng::Vector2) {
    // The same test is made again on release, since a capture may begin between the two.
    if (!GameEntityInteractable() || data.inTransition) return false;
    if (_audioController != nullptr) _audioController->PlayAudioEvent("Wispbaby/Wisp_Tap");
    return true;
}

bool WispBabyEntity::OnTouchUp(eng::Vector2) {
    if (!GameEntityInteractable() || data.inTransition) return false;
    // An ability aimed at the wisp takes the tap before the panel can open.
    if (TakeTapAsAbilityTarget()) return true;
    ShowInfo();
    OpenStatus();
    // The laugh starts from the idle alone, so a birth animation is not cut off and repeated taps
    // do not restart a laugh in progress. The sequence goes back to the looping idle.
    if (_gameEntityAnimator != nullptr && _gameEntityAnimator->IsAnimationCurrent(*this, 0, Idle)) {
        std::vector<AnimationCommand> laugh;
        laugh.emplace_back(this, _animationName, "IdleLaugh_laugh", 1, false, 1.0f);
        laugh.emplace_back(this, _animationName, Idle, -1, false, 1.0f);
        _gameEntityAnimator->RunAnimationCommandSequence(std::move(laugh));
    }
    return true;
}

// ---- Info container ----

void WispBabyEntity::SetInfoAlpha(float alpha) {
    // Remembered because the next fade starts from it, even when the last one was stopped halfway.
    _infoAlpha = alpha;
    for (const auto* sprite : {&_chanceSprite, &_pointsSprite})
        if (eng::SpriteRenderer* shown = sprite->get()) shown->color.a = alpha;
    for (const auto* label : {&_chanceLabel, &_pointsLabel})
        if (eng::WorldText* shown = label->get()) shown->color.a = alpha;
}

// Refreshes the texts and shows the container, then replaces any running fade. The points half is
// left out during a customer event, where captures give order items instead.
void WispBabyEntity::ShowInfo() {
    eng::SceneObject* container = _wispInfoContainer.get();
    if (container == nullptr) return;
    if (eng::WorldText* chance = _chanceLabel.get()) chance->text = ChanceText();
    if (eng::WorldText* points = _pointsLabel.get()) points->text = PointsText();
    if (eng::SceneObject* points = _wispInfoContainerPoints.get()) points->setActive(!CustomerEvent());
    container->setActive(true);
    stopRoutine(fadeRoutine);
    // At full alpha the duration is 0, so a repeated tap just restarts the hold. From 0.4 it fades
    // up to 1 in half a second, without a jump.
    fadeRoutine = startRoutine(InfoFade(1.0f, _infoAlpha < 1.0f ? 0.5f : 0.0f, true));
}

// Stops the running fade or hold first; otherwise it would go on writing alpha against the new
// fade. An inactive container needs no fade of its own.
void WispBabyEntity::HideInfo(float fadeDuration) {
    stopRoutine(fadeRoutine);
    if (eng::SceneObject* container = _wispInfoContainer.get();
        container != nullptr && container->activeSelf())
        fadeRoutine = startRoutine(InfoFade(0.0f, fadeDuration, false));
}

// Fades from the current alpha to the given one. With thenHold it also waits INFO_DISPLAY_TIME and
// fades out, so one routine covers the whole showing and stopping fadeRoutine ends it at any
// stage.
eng::Routine WispBabyEntity::InfoFade(float to, float duration, bool thenHold) {
    const float from = _infoAlpha;
    const eng::Ref<WispBabyEntity> self(this);
    if (duration > 0.0f) {
        eng::Routine fade = CoroutineUtils::FadeAction(
            [self](float alpha) {
                if (WispBabyEntity* still = self.get()) still->SetInfoAlpha(alpha);
            },
            duration, from, to);
        co_yield std::move(fade);
    }
    // Sets the exact end value, also when a duration of 0 skipped the fade.
    SetInfoAlpha(to);
    if (thenHold) {
        co_yield eng::WaitForSeconds{INFO_DISPLAY_TIME};
        eng::Routine fade = CoroutineUtils::FadeAction(
            [self](float alpha) {
                if (WispBabyEntity* still = self.get()) still->SetInfoAlpha(alpha);
            },
            0.5f, 1.0f, 0.0f);
        co_yield std::move(fade);
        SetInfoAlpha(0.0f);
    }
    // Switched off once invisible; HideInfo reads this state to tell whether there is anything to
    // fade.
    if (_infoAlpha <= 0.0f)
        if (eng::SceneObject* container = _wispInfoContainer.get()) container->setActive(false);
}

// ---- Status panel ----

void WispBabyEntity::OpenStatus() {
    if (_staticInterfaceLayer == nullptr) return;
    // Nobody awaits the task; it belongs to the entity, which started it.
    Quorrel::Awaiting::Forget(startTask(StatusPanel()));
}

// Gathers what the panel shows, loads the reward picture and opens the panel with callbacks into
// the four capture methods.
eng::Task<> WispBabyEntity::StatusPanel() {
    const int kind = GetWispIndex();
    const bool known = kind >= 0 && kind < Kinds;
    const std::string rarityKey = known ? RarityLocalisationKeys[kind] : "";
    const std::string rarity =
        _localisationProvider != nullptr ? _localisationProvider->GetString(rarityKey) : rarityKey;
    const std::string title = _localisationProvider != nullptr
                                  ? _localisationProvider->GetString("WISP_TITLE_RARITY", {rarity})
                                  : "WISP_TITLE_RARITY";
    // Held as a copy, because the task may be suspended at the load below before the panel is
    // given the goal.
    std::optional<MiniEventCaptureGoalData> goal;
    if (_wispSubmanager != nullptr)
        if (const MiniEventCaptureGoalData* found = _wispSubmanager->GetCaptureGoalData(kind)) goal = *found;
    const float rewardScale = goal ? RewardSpriteScale(goal->reward.value_or("")) : 1.0f;
    const bool customer = CustomerEvent();
    // A customer event counts order items, such as "x3"; other events show the points, such as
    // "+120".
    const std::string rewardText =
        customer ? "x" + std::to_string(
                             _wispSubmanager != nullptr ? _wispSubmanager->GetOrderItemCountOnCapture() : 0)
                 : PointsText();
    const bool infoButton =
        _playerInventory != nullptr && _playerInventory->IsTutorialStepComplete("WISP_TUT_HC_CAPTURE");
    // Two limits apply: the kind has to be known and the sprite list has to reach that far.
    // Otherwise the panel gets no picture of the wisp.
    const std::shared_ptr<eng::Sprite> wispSprite =
        known && kind < static_cast<int>(wispSprites.size()) ? wispSprites[kind] : nullptr;
    // The reward's picture from the wisp atlas: the tier's order item, or the event points.
    std::shared_ptr<eng::Sprite> rewardSprite;
    if (_assetLoader != nullptr) {
        const std::string name =
            customer ? VerrinGamePlatform::Managers::IMiniEventWispSubmanager::TierName(kind) + "_orderItem"
                     : std::string("EventPointsWisp");
        eng::Task<std::shared_ptr<eng::Sprite>> load =
            _assetLoader->GetMiniEventOrderItemSprite(name, destroyToken());
        try {
            rewardSprite = co_await load;
        } catch (const eng::OperationCanceledException&) {
            // Passed on, unlike other errors: the token is the wisp's own, so a cancelled load
            // must not go on to open a panel for it.
            throw;
        } catch (const std::exception& error) {
            // The panel opens without the picture.
            CLog::LogWarning("[WispBabyEntity] No reward picture \"" + name + "\": " + error.what());
        }
    }
    // Tested again because time may have passed during the load.
    if (_staticInterfaceLayer == nullptr) co_return;
    const eng::Ref<WispBabyEntity> self(this);
    // Turns a capture method into a callback that holds the wisp by handle. The panel can outlive
    // the wisp, and a button pressed then does nothing.
    const auto action = [self](void (WispBabyEntity::*capture)()) {
        return [self, capture] {
            if (WispBabyEntity* still = self.get()) (still->*capture)();
        };
    };
    // The panel opens without waiting for the picture of the reward; the picture follows it.
    Quorrel::Awaiting::Forget(_staticInterfaceLayer->OpenWispBabyStatus(
        *this, title, rewardScale, _captureCostHC, action(&WispBabyEntity::TryCapture),
        action(&WispBabyEntity::CaptureWithHC), action(&WispBabyEntity::CaptureWithNet),
        action(&WispBabyEntity::CaptureWithVideo), IsVideoEligible(), goal, wispSprite, rarity, ChanceText(),
        rewardText, infoButton, std::move(rewardSprite), "WISP_CAPTURE"));
}

void WispBabyEntity::ReleaseStatusPanel() {
    // The panel is closed just while it belongs to this wisp. The player may have opened another
    // entity's in the seconds since the capture.
    if (_staticInterfaceLayer != nullptr && _staticInterfaceLayer->CurrentListeningGameEntity() == this)
        _staticInterfaceLayer->OpenBottomButtons();
}

// ---- Captures ----

void WispBabyEntity::TryCapture() {
    // A tap mid-capture draws no outcome: the pool and the miss count stay as they are.
    if (data.inTransition || _wispSubmanager == nullptr) return;
    // The draw alone decides the outcome; the other three ways in always pass success.
    Capture(_wispSubmanager->TryCaptureWisp(GetWispIndex()), false);
}

void WispBabyEntity::CaptureWithNet() {
    // The transition is checked before the net is spent: a dying wisp is never paid for.
    if (data.inTransition || _wispSubmanager == nullptr || _playerInventory == nullptr) return;
    // Without a net nothing changes and no capture starts.
    if (_playerInventory->MiniEventGetWispNets() <= 0) return;
    _playerInventory->MiniEventModifyWispNets(-1);
    Capture(true, true);
}

// Pays for a certain capture. With a price of 20, a balance of 15 opens the purchase dialog and
// spends nothing, while a balance of exactly 20 goes through. The transition test comes first, so
// a second press during a capture costs nothing.
void WispBabyEntity::CaptureWithHC() {
    if (data.inTransition || _wispSubmanager == nullptr || _playerInventory == nullptr) return;
    if (_playerInventory->GetHC() < _captureCostHC) {
        if (_dialogManager != nullptr) _dialogManager->OpenBuyHCDialog();
        return;
    }
    const std::string species = SpeciesID();
    _playerInventory->ModifyHC(-_captureCostHC, "CaptureWisp__" + species);
    if (_analyticsManager != nullptr) {
        const Analytics::EventParameter wisp[] = {{"WispID", species}};
        Analytics::AnalyticsExtensions::LogEventHCSink(*_analyticsManager, _captureCostHC, "CaptureWisp",
                                                       wisp);
        Analytics::AnalyticsExtensions::LogEventHCSink(*_analyticsManager, _captureCostHC,
                                                       "PurchaseMiniEventWispNet", {});
    }
    AnnounceHCSpent(_captureCostHC);
    Capture(true, true);
}

// Captures with certainty, then reports the capture as one made through a video.
void WispBabyEntity::CaptureWithVideo() {
    if (data.inTransition || _wispSubmanager == nullptr) return;
    Capture(true, true);
    _wispSubmanager->SendWispCapturedWithVideoAnalytic();
}

// Clears the stage for an exit. Every routine of the wisp stops here, including floating, fades
// and delayed sounds, so whatever belongs to the exit has to be started afterwards.
void WispBabyEntity::StopEffects() {
    _floating = false;
    stopAllRoutines();
    for (const auto* aura : {&_auraHead, &_auraLeftArm, &_auraRightArm})
        if (eng::ParticleSystem* shown = aura->get()) shown->stop();
    // Hidden after the routines stop; VideoIconWatch could otherwise switch it on again.
    if (eng::SpriteRenderer* icon = _videoIcon.get()) icon->sceneObject().setActive(false);
}

// Because it is a routine of the wisp, a sound queued before StopEffects is lost. Capture
// therefore queues its sounds after that call.
void WispBabyEntity::PlayDelayed(float delay, std::string audioEvent) {
    if (_audioController == nullptr) return;
    Quorrel::Audio::IAudioController* audio = _audioController;
    // The sound is the wisp's own routine: it goes with the wisp.
    startRoutine(
        CoroutineUtils::DelayAction(delay, [audio, audioEvent] { audio->PlayAudioEvent(audioEvent); }));
}

// Fixes the outcome, then starts the net, the sounds and the exit. The wisp is removed from the
// submanager before either message goes out, so listeners find it already gone. On success the
// reward and the harvest count are also booked in this call and do not depend on the animations
// finishing.
void WispBabyEntity::Capture(bool success, bool golden) {
    if (data.inTransition) return;
    if (_staticInterfaceLayer != nullptr) _staticInterfaceLayer->DisableWispBabyStatusPanelButtons();
    // Set before any routine starts, since it is what keeps a second capture, a touch or
    // StartDeath from interfering.
    data.inTransition = 1;
    _caught = success;
    // Has to come before HideInfo and NetSequence, whose routines it would otherwise stop.
    StopEffects();
    HideInfo(0.2f);
    startRoutine(NetSequence(success, golden));
    PlayDelayed(0.2f, "Wispbaby/Net_Swish");
    const std::string species = SpeciesID();
    CLog::Log("[WispBabyEntity] Wisp " + species + (success ? " caught" : " escaped") +
              (golden ? " by a net, HC or a video" : " at a tap"));
    // What the capture changes lands in this call; what follows only shows it.
    if (_wispSubmanager != nullptr) _wispSubmanager->RemoveWisp(species, IsVideoEligible());
    if (!success) {
        MessagePost<>::Instance().Broadcast(MessageIDs::OnWispCaptureFail);
        PlayDelayed(0.5f, "Wispbaby/Wisp_Missed");
        startRoutine(Escape());
        return;
    }
    MessagePost<>::Instance().Broadcast(MessageIDs::OnWispCaptureSuccess);
    for (const char* sound :
         {"Wispbaby/Wisp_Captured", "Wispbaby/Net_Catch", "MiniEvent/MiniEvent_HarvestSpot"})
        PlayDelayed(0.4f, sound);
    // The wisp is removed 4.8 s in: 0.4 s delay, 0.4 s shrink and 4 s more. The golden net's
    // sequence takes about 2.6 s and so ends while the wisp still owns it.
    startRoutine(ShrinkSpinDeath(0.4f, 0.4f, 4.0f));
    if (_wispSubmanager != nullptr) _wispSubmanager->RewardWisp(species, true);
    if (_playerInventory != nullptr) _playerInventory->MiniEventAddHarvest(GetWispIndex(), 1);
    const eng::Ref<WispBabyEntity> self(this);
    // Timed to fall within the shrink, which runs from 0.4 s to 0.8 s.
    startRoutine(CoroutineUtils::DelayAction(0.5f, [self] {
        if (WispBabyEntity* still = self.get()) still->ShowReward();
    }));
}

// Shows what Capture has already booked: particles for the order items or points, then the updated
// goal in the status panel. It changes no reward itself.
void WispBabyEntity::ShowReward() {
    const int kind = GetWispIndex();
    const eng::Vector3 at = sceneObject().transform().position();
    if (_gameParticleManager != nullptr && _wispSubmanager != nullptr) {
        if (CustomerEvent()) {
            const int items = _wispSubmanager->GetOrderItemCountOnCapture();
            for (int i = 0; i < items; ++i) {
                // Each item starts half a unit further left and 0.4 higher: the third (i = 2)
                // leaves from x - 1.0 and y + 1.8.
                const eng::Vector3 from{at.x - 0.5f * static_cast<float>(i),
                                        at.y + 1.0f + 0.4f * static_cast<float>(i), at.z};
                Managers::GameParticleManager* particles = _gameParticleManager;
                const auto launch = [particles, from, kind] {
                    particles->CreateEventPointsParticle(from, 0, 0.15f, std::nullopt, {-0.1f, 0.0f, 0.0f},
                                                         8.0f, kind, true);
                };
                // The first item leaves at once and the others are spread over one second: with
                // four items they follow at 0.25, 0.5 and 0.75 s.
                if (i == 0)
                    launch();
                else
                    startRoutine(CoroutineUtils::DelayAction(
                        static_cast<float>(i) / static_cast<float>(items), launch));
            }
        } else {
            const auto [base, bonus] = _wispSubmanager->GetWispPointsValue(kind);
            const std::optional<eng::Color> colour =
                kind >= 0 && kind < Kinds ? std::optional<eng::Color>(ParticleColours[kind]) : std::nullopt;
            _gameParticleManager->CreateEventPointsParticle({at.x, at.y + 1.0f, at.z}, base + bonus, 0.6f,
                                                            colour, {-0.1f, 0.0f, 0.0f}, 8.0f, -1, false);
        }
    }
    if (_staticInterfaceLayer != nullptr && _wispSubmanager != nullptr) {
        std::optional<MiniEventCaptureGoalData> goal;
        // Read anew, so the panel shows the goal as it stands after RewardWisp.
        if (const MiniEventCaptureGoalData* found = _wispSubmanager->GetCaptureGoalData(kind)) goal = *found;
        const std::shared_ptr<eng::Sprite> sprite =
            kind >= 0 && kind < static_cast<int>(wispSprites.size()) ? wispSprites[kind] : nullptr;
        _staticInterfaceLayer->UpdateWispBabyStatusPanel(
            goal, sprite, goal ? RewardSpriteScale(goal->reward.value_or("")) : 1.0f);
    }
}

// ---- The net ----

eng::Routine WispBabyEntity::NetSequence(bool success, bool golden) {
    eng::SpriteRenderer* net = _captureNet.get();
    // Without a net sprite the capture goes on without this animation.
    if (net == nullptr) co_return;
    constexpr float d = 1.0f;
    const eng::Ref<eng::SceneObject> netObject = ObjectOf(net);
    const eng::Vector3 at = sceneObject().transform().position();
    // The net leaves the wisp, so the wisp's shrink and spin do not carry it.
    net->sceneObject().setParent(sceneObject().parent(), true);
    net->sceneObject().setActive(true);
    // Starts to the lower right of the wisp, from where the jump carries it across to the left.
    net->sceneObject().transform().setPosition({at.x + 1.5f, at.y - (golden ? 3.0f : 2.4f), at.z});
    net->sceneObject().transform().setLocalRotation(eng::Quaternion::euler(0.0f, 0.0f, -60.0f));
    const float scale = golden ? 1.5f * 1.1f : 1.5f;
    net->sceneObject().transform().setLocalScale({scale, scale, scale});
    if (golden && _goldNetSprite) net->sprite = _goldNetSprite;
    if (golden)
        if (eng::ParticleSystem* sparkles = _goldNetSparkles.get()) sparkles->play();
    eng::Routine fadeIn = CoroutineUtils::FadeSprite(_captureNet, 0.1f * d, 1.0f);
    co_yield std::move(fadeIn);
    co_yield eng::WaitForSeconds{0.15f * d};
    const eng::Vector3 from = netObject.get()->transform().position();
    // Turns the net by 120 degrees about its own centre, from -60 to +60, while the jump below
    // moves it. Both run side by side as routines of the wisp.
    const eng::RoutineHandle swing = startRoutine(CoroutineUtils::RotateBy(
        netObject, 0.75f * d, {0.0f, 0.0f, 1.0f}, 120.0f, netObject, {}, &::Easing::Sinusoidal::InOut));
    const eng::RoutineHandle jump = startRoutine(
        CoroutineUtils::JumpToPosition(netObject, 0.75f * d, from, {at.x - 1.5f, from.y - 0.5f, from.z}, 1.0f,
                                       1, {}, &::Easing::Sinusoidal::Out));
    // Covers the 0.75 s of swing and jump plus a quarter second of rest before the outcome is
    // shown.
    co_yield eng::WaitForSeconds{0.75f * d + 0.25f * d};
    if (success && _gameParticleManager != nullptr)
        _gameParticleManager->CreateFlareEffect(sceneObject(), Effects::FlareEffectTypes::FeedFrog, {}, {},
                                                false);
    if (_changeNetColourOnSuccessFailure)
        if (eng::SpriteRenderer* shown = _captureNet.get())
            shown->color = success ? eng::Color{0.0f, 1.0f, 0.0f, shown->color.a}
                                   : eng::Color{1.0f, 0.0f, 0.0f, shown->color.a};
    // The golden net stays for 1.3 s more and goes in a puff of clouds; the plain one stays for
    // 0.4 s and simply fades.
    if (golden) {
        co_yield eng::WaitForSeconds{0.3f * d};
        if (eng::ParticleSystem* sparkles = _goldNetSparkles.get()) sparkles->stop();
        stopRoutine(swing);
        stopRoutine(jump);
        co_yield eng::WaitForSeconds{d};
        if (eng::ParticleSystem* clouds = _cloudParticles.get()) clouds->play();
        eng::Routine fadeOut = CoroutineUtils::FadeSprite(_captureNet, 0.08f, 0.0f);
        co_yield std::move(fadeOut);
    } else {
        co_yield eng::WaitForSeconds{0.4f * d};
        eng::Routine fadeOut = CoroutineUtils::FadeSprite(_captureNet, 0.1f * d, 0.0f);
        co_yield std::move(fadeOut);
    }
    // The net no longer hangs under the wisp: the shared runner takes it away.
    if (Gatewise::CoroutineManager* runner = _coroutineManager.get())
        runner->RunActionAfterDelay(
            [netObject] {
                if (eng::SceneObject* still = netObject.get()) still->destroy();
            },
            4.0f);
    else if (eng::SceneObject* still = netObject.get())
        still->destroy();
}

// ---- Leaving ----

eng::Routine WispBabyEntity::ShrinkSpinDeath(float startDelay, float duration, float deathDelay) {
    // Checks for any birth animation by name, since a wisp can be caught while still arriving; the
    // idle replaces it before the shrink.
    if (_gameEntityAnimator != nullptr &&
        _gameEntityAnimator->GetAnimationCurrentName(*this, 0).find("Birth") != std::string::npos)
        Play(Idle, -1);
    co_yield eng::WaitForSeconds{startDelay};
    if (animationNode) {
        // The draw is 0 or 1, giving one and a half turns in either direction.
        const float turn = eng::Rng::shared().range(0, 2) == 0 ? 540.0f : -540.0f;
        startRoutine(
            CoroutineUtils::ScaleTransform(animationNode, duration, {1.0f, 1.0f, 1.0f}, {0.0f, 0.0f, 0.0f}));
        startRoutine(
            CoroutineUtils::RotateBy(animationNode, duration, {0.0f, 0.0f, 1.0f}, turn, animationNode));
    }
    // The panel is released halfway through the remaining time. With the values Capture passes
    // this wait is 2.4 s, and cleanup follows 2 s later.
    co_yield eng::WaitForSeconds{duration + deathDelay / 2.0f};
    ReleaseStatusPanel();
    co_yield eng::WaitForSeconds{deathDelay / 2.0f};
    Cleanup();
}

// Plays the miss animation, dodges upward with a random sidestep, then rises out of view and
// shrinks away. Cleanup comes last, through ShrinkAway.
eng::Routine WispBabyEntity::Escape() {
    if (_gameEntityAnimator != nullptr) {
        std::vector<AnimationCommand> miss;
        miss.emplace_back(this, _animationName, "IdleToMiss_idletomiss", 1, false, 1.0f);
        miss.emplace_back(this, _animationName, "Miss_miss", -1, false, 1.0f);
        _gameEntityAnimator->RunAnimationCommandSequence(std::move(miss));
    }
    co_yield eng::WaitForSeconds{0.2f};
    const eng::Ref<eng::SceneObject> self(&sceneObject());
    eng::Routine dodge = CoroutineUtils::MoveBy(self, 0.5f, {eng::Rng::shared().range(-1.25f, 1.25f), 2.5f},
                                                {}, &::Easing::Sinusoidal::InOut);
    co_yield std::move(dodge);
    co_yield eng::WaitForSeconds{0.5f};
    // Comes about 1.2 s in, after the dodge and the pause, so the panel does not stay open during
    // the long rise.
    ReleaseStatusPanel();
    if (eng::ParticleSystem* trail = _trail.get()) trail->play();
    // Rises 80 units in 4 s, which is 20 units a second.
    eng::Routine rise = CoroutineUtils::MoveBy(self, 4.0f, {0.0f, 80.0f});
    co_yield std::move(rise);
    eng::Routine away = ShrinkAway();
    co_yield std::move(away);
}

// The common end of an escape and of StartDeath: shrinks from the default scale to nothing, then
// cleans up.
eng::Routine WispBabyEntity::ShrinkAway() {
    const eng::Ref<eng::SceneObject> self(&sceneObject());
    eng::Routine shrink = CoroutineUtils::ScaleTransform(self, _animationTime, _defaultScale,
                                                         {0.0f, 0.0f, 0.0f}, {}, &::Easing::Sinusoidal::Out);
    co_yield std::move(shrink);
    Cleanup();
}

void WispBabyEntity::StartDeath(GameEntity*, int) {
    // A capture in progress ends in its own Cleanup, so a second exit is not started beside it.
    if (data.inTransition) return;
    data.inTransition = 1;
    // Stops the float routine and any arrival still running, which would go on moving or scaling
    // the wisp during the shrink.
    StopEffects();
    HideInfo(0.2f);
    startRoutine(ShrinkAway());
}

}  // namespace Glissom::Entities
