/*
 * Runs an egg from its creation through its wait to the caterpillar that replaces it. onStart
 * works out the wait from the species, the save state and the buffs, then starts the timer;
 * OnTimerComplete marks the egg ready and saves it. A tap on a waiting egg opens the status panel,
 * whose buttons end or shorten the wait, while a tap on a ready egg plays the hatch animation, and
 * the end of that animation creates the caterpillar and cleans the egg up. The wait, the time left
 * and the readiness flag are shared by the tap, hurry and buff paths, so a change to one of them
 * affects the others.
 */
#include "game/Entities/EggEntity.h"

#include <cmath>
#include <vector>

#include "Groundwell/Camera/TouchManager.h"
#include "Groundwell/Core/CLog.h"
#include "Groundwell/Localisation/ILocalisationProvider.h"
#include "audio/IAudioController.h"
#include "engine/Animation/Skeleton.h"
#include "engine/Animation/SkeletonData.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Text/Format.h"
#include "extensions/Extensions/Easing.h"
#include "game/Entities/CaterpillarEntity.h"
#include "game/Entities/IncubatorEntity.h"
#include "game/Managers/GameMarkerManager.h"
#include "game/Managers/GameParticleManager.h"
#include "platform/Animation/AnimationCommand.h"
#include "platform/Constants/VerrinConstants.h"
#include "platform/Data/Reference.h"
#include "platform/Data/SpeciesItem.h"
#include "platform/Entities/IGameEntityAnimator.h"
#include "platform/Managers/AbilityManager.h"
#include "platform/Managers/EntityManager.h"
#include "platform/Managers/ICollectionManager.h"
#include "platform/Managers/MessageIDs.h"
#include "platform/Managers/MessagePost.h"
#include "platform/Managers/PlayerInventory.h"
#include "platform/Managers/RoomManager.h"
#include "platform/UI/StaticInterfaceLayer.h"
#include "platform/Utilities/CoroutineUtils.h"

namespace Glissom::Entities {

using Quorrel::Groundwell::Log::CLog;
using VerrinGamePlatform::Animation::AnimationCommand;
using VerrinGamePlatform::Constants::VerrinConstants;
using VerrinGamePlatform::Data::SlotType;
using VerrinGamePlatform::Effects::IReticleTemplate;
using VerrinGamePlatform::Managers::MessageIDs;
using VerrinGamePlatform::Managers::MessagePost;
using VerrinGamePlatform::Managers::PlayerInventory;
using VerrinGamePlatform::Utilities::CoroutineUtils;

namespace {

// The egg buffs whose change moves a running wait.
bool IsEggBuff(const std::string& buffID) {
    // The comparison is exact and case-sensitive; HandleBuffActivation ignores a change to a buff
    // with another id.
    return buffID == "B_EGGS" || buffID == "WB_EGGS";
}

// Gives the uniform scale for a species size. A size other than Medium or Large, an empty one
// included, keeps the egg at 1.0.
float ScaleForSize(const std::string& size) {
    if (size == "Medium") return 1.14f;
    if (size == "Large") return 1.3f;
    return 1.0f;
}

}  // namespace

// Builds the egg's object: the entity on the root and the skeleton on a child named
// _animationName. The animator calls pass that same name, so the child and those calls must change
// together.
VerrinGamePlatform::Installers::ObjectTemplate EggEntity::Template() {
    return {"Egg", [](eng::SceneObject& root) {
                // A function-local static: the skeleton data is built on the first egg and then
                // shared, as const, by every later one.
                static const auto skeleton = [] {
                    auto data = std::make_shared<eng::SkeletonData>();
                    data->slots = {{"shell", "shell", {}}};
                    data->animations = {{"FrontView_idlingground", 2.0f}, {"FrontView_summon", 1.0f},
                                        {"FrontView_idlingair", 1.0f},    {"FrontView_falldown", 0.5f},
                                        {"Stage_0/Tansition", 1.2f}};
                    data->skins = {eng::Skin("default")};
                    // Each rarity gets a skin of its own name that puts its picture in slot 0, the
                    // shell, for instance Rare with shell_Rare. onStart passes the species' rarity
                    // to SwitchSkin as the skin name, so a new rarity needs an entry here.
                    for (const char* rarity : {"Common", "Uncommon", "Rare", "Epic", "Legendary"}) {
                        eng::Skin skin(rarity);
                        skin.setAttachment(0, "shell", std::string("shell_") + rarity);
                        data->skins.push_back(std::move(skin));
                    }
                    return std::shared_ptr<const eng::SkeletonData>(data);
                }();
                root.addComponent<EggEntity>();
                root.createChild(_animationName).addComponent<eng::Skeleton>().setData(skeleton);
            }};
}

// Sets the egg up in a fixed order: species, skin, wait times, subscriptions, size, reticle and
// toast, and then the timer. An unknown species leaves early, before the buff, ability and touch
// subscriptions are made.
void EggEntity::onStart() {
    CLog::Log("Egg entity created");
    OnCleanup += eng::bind(this, &EggEntity::OnCleanupEgg);
    const std::string species = data.speciesIdentifier.value_or("");
    speciesItem = _reference->GetSpecies(species);
    if (speciesItem == nullptr) {
        // A record of a species this data does not know: kept in the save, nothing made of it.
        CLog::LogError("[EggEntity] The egg " + data.GUID.value_or("") + " is of the unknown species '" + species +
                       "': its record is kept and no egg is made");
        CleanupWithScene();
        return;
    }
    MessagePost<std::string>::Instance().Listen(MessageIDs::OnBuffActivityChanged,
                                                eng::bind(this, &EggEntity::HandleBuffActivation));

    _gameEntityAnimator->InitAnimator(*this, std::string(_animationName));
    _gameEntityAnimator->SwitchSkin(*this, speciesItem->rarity, std::string(_animationName));

    // A ready egg or one with a hand-set wait takes ManualWaitTime for both values, and a later
    // buff change then scales from that number.
    if (readyToHatch || WaitTimeSetManually) {
        waitTime = ManualWaitTime;
        _unbuffedWaitTime = ManualWaitTime;
    } else if (_playerInventory->IsTutorialStepComplete("eh2")) {
        // The two calls differ only in the second argument, which asks for the wait with or
        // without buffs. The unbuffed value is kept as the base for HandleBuffActivation.
        waitTime = _reference->GetWaitTimeForEgg(species, true, false);
        _unbuffedWaitTime = _reference->GetWaitTimeForEgg(species, false, false);
    } else {
        // Until the tutorial step is complete, every species waits the same fixed tutorial time,
        // with no buff applied at the start.
        waitTime = VerrinConstants::tutorialWaitingTime;
        _unbuffedWaitTime = waitTime;
    }
    // Remembers the multiplier in force now, so that a later buff message which leaves it
    // unchanged does not touch the wait.
    _cachedMultiplier = _reference->GetCurrentEggBuffMultiplier();

    _abilityConnection = PlayerInventory::OnEntityUsingAbilityChanged().connect(
        [this](bool placed, eng::Component* user, const std::optional<std::string>& title) {
            CheckIfShouldLightUpAbility(placed, user, title);
        });
    _touchManager->RegisterDownButtonAction(sceneObject(), eng::bindFunc(this, &EggEntity::OnTouchDown),
                                            VerrinConstants::touchPriorityEntity);
    _touchManager->RegisterUpButtonAction(sceneObject(), eng::bindFunc(this, &EggEntity::OnTouchUp),
                                          VerrinConstants::touchPriorityEntity);

    // The species' size goes on the animation child alone; the root is set to scale 1 further
    // down, so the reticle and toast attached to it are not given the species' scale.
    if (eng::SceneObject* node = animationNode.get()) {
        const float scale = ScaleForSize(_reference->GetSpeciesSizeForID(species));
        node->transform().setLocalScale({scale, scale, scale});
    }

    IReticleTemplate& made = _reticleFactory->Create();
    made.AddReticleToGameObject(sceneObject(), reticleOffset, IReticleTemplate::ReticleMode::Attention);
    reticle = eng::Ref<IReticleTemplate>(made);
    ShowReticle(readyToHatch);
    auto& toast = _toastFactory->Create();
    toast.AddToastToGameObject(sceneObject(), VerrinGamePlatform::UI::ToastDisplayType::BelowEntity, timerOffset,
                               true, false);
    // The member must hold the toast before later steps use it: OnStatusPanelSpotlight and the
    // landing in AnimateToPoint reach the toast only through Timer.
    Timer = eng::Ref<VerrinGamePlatform::UI::ToastTemplate>(toast);
    StartTimer();
    ReadySequence();
    if (!readyToHatch) toast.ShowToastForAMoment(false, true, true, false);

    sceneObject().transform().setLocalScale({1.0f, 1.0f, 1.0f});
    // Comes last, so a callback set by whoever created the egg finds the wait, the reticle and the
    // timer in place.
    if (OnInit) OnInit();
}

void EggEntity::OnCleanupEgg() {
    // Takes the same object and method pair as the Listen call in onStart; change both together.
    MessagePost<std::string>::Instance().Unlisten(MessageIDs::OnBuffActivityChanged,
                                                  eng::bind(this, &EggEntity::HandleBuffActivation));
    // The cast yields null for a missing manager or one of another type, and then no slot is
    // released.
    if (auto* rooms = dynamic_cast<VerrinGamePlatform::Managers::RoomManager*>(_roomManager))
        rooms->RemoveEntityFromSlot(*this, SlotType::egg, std::nullopt, false, false, false);
    // The connected lambda holds a bare this pointer, so the connection has to end with the egg.
    _abilityConnection.disconnect();
    MessagePost<>::Instance().Broadcast(MessageIDs::OnForestCreatureDestroyed);
}

// Does nothing while the egg has no reticle, so it may be called before onStart has made one.
void EggEntity::ShowReticle(bool visible) {
    if (IReticleTemplate* shown = reticle.get())
        shown->SetVisible(visible, !visible, 0.0f, 1.0f, 0.25f, 1.0f, 0.0f, 1.0f, 1.5f);
}

// The stamp is cleared before SaveRecord so that the saved copy carries it, and the message goes
// out last, when listeners can already see the egg as ready.
void EggEntity::SetEggReadyToBeHatched() {
    data.lastTimeStamp = 0;
    readyToHatch = true;
    SaveRecord();
    MessagePost<std::string>::Instance().Broadcast(MessageIDs::OnEggReadyToBeHatched, data.GUID.value_or(""));
}

void EggEntity::SaveRecord() {
    // The creature list keeps its own copy of the record: the readiness must reach it to outlast a reload.
    if (_playerInventory != nullptr) _playerInventory->UpdateCreatureRecord(data);
}

// The open status panel is closed first, since its hurry choices no longer apply once the wait is
// over.
void EggEntity::OnTimerComplete() {
    maturing = false;
    _staticInterfaceLayer->CloseEggStatus();
    ShowReticle(true);
    SetEggReadyToBeHatched();
}

// Shows the timer toast when the panel turns to this egg; a ready egg has no time to show.
void EggEntity::OnStatusPanelSpotlight(bool hasSpotlight) {
    if (!hasSpotlight || readyToHatch) return;
    if (auto* toast = Timer.get()) toast->ShowToastForAMoment(false, false, true, false);
}

// Accepts the press with a sound, or refuses it while the egg is maturing with time left. With
// less than one second left the maturing flag is dropped here, so the press is taken.
bool EggEntity::OnTouchDown(eng::Vector2) {
    if (!GameEntityInteractable()) return false;
    if (timeLeft < 1) {
        maturing = false;
    } else if (maturing) {
        return false;
    }
    _audioController->PlayAudioEvent("Egg/Egg_Tap");
    return true;
}

bool EggEntity::OnTouchUp(eng::Vector2) {
    // The hatching flag blocks a second tap during the hatch animation, which would otherwise
    // start the sequence again and lead to a second caterpillar.
    if (!GameEntityInteractable() || !AcceptTapWhileMaturing() || hatching) return false;
    // Ability targeting is tried before readiness, so a tap taken as an ability target neither
    // opens the panel nor hatches a ready egg.
    if (TakeTapAsAbilityTarget()) return true;
    if (!readyToHatch) {
        SetUpEggStatusPanel();
        return true;
    }

    _staticInterfaceLayer->OpenBottomButtons();
    _audioController->PlayAudioEvent("Incubator/Incubator_Egg_Hatch");
    hatching = true;
    ShowReticle(false);
    const std::string type = VerrinConstants::entityTypes().at("TYPE_INCUBATOR");
    // Looks for the incubator holding this egg by comparing record GUIDs. A match clears its
    // flowers and sets the flag that SpawnCaterpillar reads once the animation has ended.
    for (GameEntity* entity : _entityManager->GetEntitiesOfTypeList(type, false)) {
        auto* incubator = dynamic_cast<IncubatorEntity*>(entity);
        GameEntity* held = incubator != nullptr ? incubator->GetEntityInIncubator() : nullptr;
        if (held == nullptr || held->data.GUID != data.GUID) continue;
        incubator->RemoveFlowersFromIncubator();
        incubator->ActivateFlowerSymbols(false, false, true);
        _hatchingInIncubator = true;
    }
    MessagePost<>::Instance().Broadcast(MessageIDs::Goal_HatchCaterpillar);
    MessagePost<>::Instance().Broadcast(MessageIDs::OnEggHatched);
    // The same message id goes out twice because MessagePost is a separate post for each argument
    // type: listeners without an argument need the first call, those expecting the GUID need this
    // one.
    MessagePost<std::string>::Instance().Broadcast(MessageIDs::OnEggHatched, data.GUID.value_or(""));
    // The caterpillar is made from this animation's end callback, not here, so the egg stays in
    // the scene until the animation has played.
    _gameEntityAnimator->PlayAnimation(*this, "Stage_0/Tansition", 1, true, 1.0f, 0.0f, 0,
                                       eng::bind(this, &EggEntity::OnHatchAnimationEnded),
                                       std::string(_animationName));
    return true;
}

void EggEntity::OnHatchAnimationEnded() {
    SpawnCaterpillar();
}

// Creates the caterpillar at the egg's local position plus an offset that depends on whether the
// egg lay in an incubator, and passes on its species and unique creature id. The egg is cleaned up
// even when no caterpillar results.
void EggEntity::SpawnCaterpillar() {
    const eng::Vector3 offset = _hatchingInIncubator ? caterpillarSpawnOffset : VerrinConstants::CATERPILLAR_OFFSET;
    const eng::Vector3 position = sceneObject().transform().localPosition() + offset;
    auto* caterpillar = dynamic_cast<CaterpillarEntity*>(_gameMarkerManager->CreateNewCaterpillar(
        position, data.speciesIdentifier.value_or(""), 0.0f, std::nullopt, std::nullopt, data.uniqueCreatureID));
    if (caterpillar != nullptr) {
        caterpillar->spawningInGrowSpot = !_hatchingInIncubator;
        const eng::Ref<CaterpillarEntity> hatched(*caterpillar);
        const std::string name = GetSpeciesName();
        // Any OnInit already set is kept and run first, so wrapping it here does not lose the
        // creator's own step.
        Action previous = caterpillar->OnInit;
        // Captures the name as text and the caterpillar as a Ref, and nothing of the egg, because
        // the egg is cleaned up right after this and the callback may run later.
        caterpillar->OnInit = [hatched, name, previous] {
            if (previous) previous();
            CaterpillarEntity* born = hatched.get();
            if (born == nullptr) return;
            born->ShowToastForAMoment(name);
            born->PlayHatchSequence();
            born->Mature();
            // Set after Mature, so that these values are the ones that stand: the newborn starts
            // with no wait running.
            born->maturing = false;
            born->timeLeft = 0;
        };
    } else {
        CLog::LogError("[EggEntity] The egg " + data.GUID.value_or("") + " made no caterpillar");
    }
    Cleanup();
}

// An undiscovered species, or a missing collection manager, gives the localised UNKNOWN_SPECIES
// text, so the name is not revealed early.
std::string EggEntity::GetSpeciesName() const {
    const std::string species = data.speciesIdentifier.value_or("");
    const bool known = _collectionManager != nullptr && _collectionManager->IsSpeciesDiscovered(species);
    return _localisationProvider->GetString(known ? species : "UNKNOWN_SPECIES");
}

void EggEntity::SetUpEggStatusPanel() {
    const std::string title =
        eng::format("{0} {1}", GetSpeciesName(), _localisationProvider->GetString("EGG"));
    const Action video = VerrinConstants::FYBER_CREATURE_IMPLEMENTED ? Action(eng::bind(this, &EggEntity::VideoHurry))
                                                                      : Action();
    // With less than a second left there is nothing to hurry: the price is 0 and the hurry action
    // is left empty.
    if (timeLeft < 1) {
        _staticInterfaceLayer->OpenEggStatus(*this, title, 0, {}, video);
        return;
    }
    // A remaining free hurry makes the price 0; otherwise it follows the seconds left when the
    // panel opens, so reopening the panel works it out afresh.
    const int cost = VerrinConstants::freeEggHurries() >= 1
                         ? 0
                         : _playerInventory->CalcHCForSeconds(static_cast<std::int32_t>(timeLeft));
    _staticInterfaceLayer->OpenEggStatus(*this, title, cost, eng::bind(this, &EggEntity::HurryWithHC), video);
}

// Ends the wait for hard currency, or for nothing while free hurries remain. The free count
// belongs to VerrinConstants and not to the egg, so all eggs draw on the same one; it goes down
// inside the callback, not when the button is pressed.
void EggEntity::HurryWithHC() {
    const eng::Ref<EggEntity> self(*this);
    MatureWithHC(
        [self] {
            // The Ref is checked because the callback may run after the egg has gone.
            EggEntity* egg = self.get();
            if (egg == nullptr) return;
            egg->maturing = false;
            if (VerrinConstants::freeEggHurries() > 0) --VerrinConstants::freeEggHurries();
            MessagePost<>::Instance().Broadcast(MessageIDs::Goal_HurryEgg);
            egg->Flare();
        },
        VerrinConstants::freeEggHurries() > 0);
    _staticInterfaceLayer->OpenBottomButtons();
}

void EggEntity::VideoHurry() {
    const eng::Ref<EggEntity> self(*this);
    SkipForwardWithVideo([self] {
        EggEntity* egg = self.get();
        if (egg == nullptr) return;
        // A video may not cover the whole wait. If time is left, the panel is opened again with
        // the price for the shorter remainder.
        if (egg->timeLeft > 0) egg->SetUpEggStatusPanel();
        egg->Flare();
    });
}

void EggEntity::Flare() {
    if (_gameParticleManager != nullptr)
        _gameParticleManager->CreateFlareEffect(sceneObject(), Effects::FlareEffectTypes::HurryEntity, flareOffset, {},
                                                true);
}

void EggEntity::HandleBuffActivation(std::string buffID) {
    if (!IsEggBuff(buffID)) return;
    const float multiplier = _reference->GetCurrentEggBuffMultiplier();
    // An exact comparison is enough, as both values come from the same call and only a real change
    // should move the wait.
    if (multiplier == _cachedMultiplier) return;
    _cachedMultiplier = multiplier;
    // From the unbuffed wait, so a change between two buffs replaces the old multiplier rather than
    // compounding it, and the end of every buff gives the unbuffed wait back.
    if (timeLeft > 0) waitTime = static_cast<std::int32_t>(std::ceil(_unbuffedWaitTime * multiplier));
}

void EggEntity::ReadySequence() {
    _gameEntityAnimator->PlayAnimation(*this, "FrontView_idlingground", 0, false, 1.0f, 0.0f, 0, {},
                                       std::string(_animationName));
}

// Queues summon, hover, fall and ground idle in that order. The callback hangs on the fall, so it
// belongs to the landing and not to the idle that follows.
void EggEntity::PlaySummonSequence(Action onSequenceComplete) {
    const std::string name = _animationName;
    std::vector<AnimationCommand> commands;
    commands.emplace_back(this, name, "FrontView_summon", 1, false, 1.0f);
    commands.emplace_back(this, name, "FrontView_idlingair", 1, false, 1.0f);
    commands.emplace_back(this, name, "FrontView_falldown", 1, false, 1.0f,
                          eng::Delegate<>(std::move(onSequenceComplete)));
    commands.emplace_back(this, name, "FrontView_idlingground", 0, false, 1.0f);
    _gameEntityAnimator->RunAnimationCommandSequence(std::move(commands));
}

// Chains its steps through callbacks: a 1 second delay, a 0.5 second move, then two 0.25 second
// scalings, about 2 seconds in all. Only x and y of the two points are used. Each step checks that
// the egg still exists, and if it has gone the chain stops without calling onSequenceComplete.
void EggEntity::AnimateToPoint(Action onSequenceComplete, eng::Vector3 startPos, eng::Vector3 endPos) {
    const eng::Ref<EggEntity> self(*this);
    startRoutine(CoroutineUtils::DelayAction(1.0f, [self, onSequenceComplete, startPos, endPos] {
        EggEntity* egg = self.get();
        if (egg == nullptr) return;
        egg->startRoutine(CoroutineUtils::MoveToPosition(
            eng::Ref<eng::SceneObject>(egg->sceneObject()), 0.5f, {startPos.x, startPos.y}, {endPos.x, endPos.y},
            [self, onSequenceComplete] {
                EggEntity* landed = self.get();
                // The squash works on the first child, the body, and leaves the root's scale
                // alone. Without a child the chain ends here and onSequenceComplete is not called.
                if (landed == nullptr || landed->sceneObject().childCount() == 0) return;
                const eng::Ref<eng::SceneObject> body(*landed->sceneObject().child(0));
                landed->startRoutine(CoroutineUtils::ScaleTransform(
                    body, 0.25f, {1.0f, 1.0f, 1.0f}, {1.35f, 0.75f, 1.0f},
                    [self, body, onSequenceComplete] {
                        EggEntity* squashed = self.get();
                        if (squashed == nullptr) return;
                        squashed->startRoutine(CoroutineUtils::ScaleTransform(
                            body, 0.25f, {1.25f, 0.75f, 1.0f}, {1.0f, 1.0f, 1.0f},
                            [self, onSequenceComplete] {
                                EggEntity* done = self.get();
                                if (done == nullptr) return;
                                if (auto* toast = done->Timer.get()) toast->ShowToastForAMoment(false, true, true, false);
                                if (onSequenceComplete) onSequenceComplete();
                            },
                            &::Easing::Quadratic::In));
                    },
                    &::Easing::Quadratic::Out));
            },
            &::Easing::Quadratic::In));
    }));
}

}  // namespace Glissom::Entities
