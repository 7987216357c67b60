/*
 * Runs the wisp mother's looks, floating, emotes and births from the time her submanager says is
 * left. Setup shows the first state by force, then onUpdate reads the state again each frame and
 * changes the look when it differs. Birth sets _birthing, which holds those updates back until
 * OnBirthEnded clears it and shows the state anew. Aura and baby scaling share _scaleRoutines, one
 * running routine per object, so a new scale takes over from the old.
 */
#include "game/Entities/MiniEventWispCharacter.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "audio/IAudioController.h"
#include "engine/Random/Rng.h"
#include "engine/Runtime/Engine.h"
#include "engine/Scene/SceneObject.h"
#include "extensions/Extensions/Easing.h"
#include "game/Effects/FlareEffectTypes.h"
#include "game/Managers/GameParticleManager.h"
#include "platform/Animation/AnimationCommand.h"
#include "platform/Constants/VerrinConstants.h"
#include "platform/Data/MiniEventType.h"
#include "platform/Entities/IGameEntityAnimator.h"
#include "platform/Entities/MiniEventEntity.h"
#include "platform/Managers/MiniEventManager.h"
#include "platform/Managers/MiniEventWispSubmanager.h"
#include "platform/UI/StaticInterfaceLayer.h"
#include "platform/UI/TopLeftButtonsLayerTemplate.h"
#include "platform/Utilities/CoroutineUtils.h"

namespace Glissom::Entities {

using VerrinGamePlatform::Animation::AnimationCommand;
using VerrinGamePlatform::Constants::VerrinConstants;
using VerrinGamePlatform::Entities::MiniEventEntity;
using VerrinGamePlatform::UI::StaticInterfaceLayer;
using VerrinGamePlatform::Utilities::CoroutineUtils;

// STAGE_02TO03 is the birth animation, which Birth measures and OnBabyGone plays. Lookups use
// at(), so a key missing here throws std::out_of_range.
const std::map<std::string, std::string>& MiniEventWispCharacter::anim() {
    static const std::map<std::string, std::string> table = {
        {"STAGE_01", "Stage01_stage01"},
        {"STAGE_01TO02", "Stage01to02_stage01to02"},
        {"STAGE_02", "Stage02_stage02"},
        {"STAGE_02TO03", "Birth_birth"},
        {"STAGE_03", "Stage03_stage03"},
        {"STAGE_03TO01", "Stage03to01_stage03to01"},
        {"STAGE01_EMOTE01", "Stage01Emote01_emote01"},
        {"STAGE01_EMOTE02", "Stage01Emote02_emote02"},
        {"STAGE_BABY_STAGE_01", "BabyStage01_babystage01"},
    };
    return table;
}

// The baby starts at scale 0, matching the initial NOT_PREGNANT state, so she does not show it
// before the first UpdateState.
MiniEventWispCharacter& MiniEventWispCharacter::Build(eng::SceneObject& object) {
    auto& character = object.addComponent<MiniEventWispCharacter>();
    character._aura = object.createChild("Aura");
    character._wispBaby = object.createChild("WispBaby");
    character._wispBaby.get()->transform().setLocalScale({0.0f, 0.0f, 0.0f});
    return character;
}

void MiniEventWispCharacter::Init(Managers::GameParticleManager* gameParticleManager,
                                  IReticleTemplate::Factory* reticleFactory,
                                  TopLeftButtonsLayerTemplate* topLeftButtons,
                                  MiniEventWispSubmanager* wispSubmanager) {
    _gameParticleManager = gameParticleManager;
    _reticleFactory = reticleFactory;
    _topLeftButtons = topLeftButtons;
    _wispSubmanager = wispSubmanager;
    // Not pregnant until her rules say otherwise.
    if (eng::SceneObject* baby = _wispBaby.get()) baby->transform().setLocalScale({0.0f, 0.0f, 0.0f});
    // The reticle is made once: a second Init finds _reticleAttention set and does not attach
    // another to the same object.
    if (_reticleFactory != nullptr && !_reticleAttention) {
        IReticleTemplate& reticle = _reticleFactory->Create();
        reticle.AddReticleToGameObject(sceneObject(), {}, IReticleTemplate::ReticleMode::Attention);
        _reticleAttention = eng::Ref<IReticleTemplate>(reticle);
    }
}

void MiniEventWispCharacter::onCreate() {
    // The resting place is taken before floating starts. Float aims each leg around this point,
    // not around her present place, so the drift cannot add up over time.
    _startPosition = sceneObject().transform().localPosition();
}

void MiniEventWispCharacter::onStart() {
    // She floats from the start; unlike the base she never shows the rays object here.
    _floatRoutine = startRoutine(Float());
    setTicks(eng::TickUpdate);
}

void MiniEventWispCharacter::onUpdate() {
    // Held back during a birth, since a state change then would replace the birth animation whose
    // end calls OnBirthEnded.
    if (Entity() != nullptr && !_birthing) UpdateState(false);
}

// Endless drift in legs of four seconds, each towards a random point near _startPosition, eased at
// both ends. One frame is one step, as the co_yield hands control back until the next.
eng::Routine MiniEventWispCharacter::Float() {
    eng::Rng& random = eng::Rng::shared();
    constexpr float leg = 4.0f;
    // Stepped here rather than through a move routine per leg, so floating allocates nothing.
    for (;;) {
        // Every leg starts from where she stands now, so the change of target causes no jump.
        const eng::Vector3 from = sceneObject().transform().localPosition();
        const float toX = _startPosition.x + random.range(-0.15f, 0.15f);
        const float toY = _startPosition.y + random.range(-0.15f, 0.15f);
        for (float elapsed = 0.0f; elapsed < leg;) {
            elapsed += eng::engine().time().delta;
            // The share of the leg is capped at 1 so a long frame cannot overshoot: 4.1 s elapsed
            // gives 1.025, which becomes 1 and lands exactly on the target.
            const float k = ::Easing::Sinusoidal::InOut(std::min(elapsed / leg, 1.0f));
            eng::Transform& place = sceneObject().transform();
            // Depth is read back at each step rather than remembered, so a z set elsewhere during
            // the leg is kept.
            place.setLocalPosition(
                {from.x + (toX - from.x) * k, from.y + (toY - from.y) * k, place.localPosition().z});
            co_yield nullptr;
        }
    }
}

void MiniEventWispCharacter::Setup(MiniEventEntity& entity) {
    entity.SetAlternatePanPoint();
    MiniEventCharacter::Setup(entity);
    // Forced because _state already starts as NOT_PREGNANT: an unforced call that found that state
    // would return without starting any animation.
    UpdateState(true);
}

// Without a submanager the time left counts as 0 and the answer is READY_TO_GIVE_BIRTH. That first
// return also guarantees the pointer is set for the cooldown query below it.
MiniEventWispCharacter::State MiniEventWispCharacter::CheckState() const {
    const std::int64_t left = _wispSubmanager != nullptr ? _wispSubmanager->TimeUntilMotherReady() : 0;
    if (left < 1) return State::READY_TO_GIVE_BIRTH;
    const int cooldown = _wispSubmanager->GetMotherReadyCooldown();
    // A cooldown of zero or less cannot be divided by; with time still left she reads as pregnant.
    if (cooldown <= 0) return State::PREGNANT;
    // Single precision, as the looks were tuned: 3597 of 3600 s left still reads not pregnant.
    const float share = static_cast<float>(left) / static_cast<float>(cooldown);
    // With 3596 of 3600 s left the share is about 0.9989, under 0.999, so she turns pregnant about
    // four seconds into an hour's cooldown.
    return share <= PREGNANCY_PERCENTAGE ? State::PREGNANT : State::NOT_PREGNANT;
}

bool MiniEventWispCharacter::CustomerEvent() const {
    return _miniEventManager != nullptr &&
           _miniEventManager->ActiveType() == VerrinGamePlatform::Data::MiniEventType::Customer;
}

// The one place where a state becomes visible: aura and baby scale, animation, reticle and, during
// a customer event, the pan point. Does nothing before the entity is set.
void MiniEventWispCharacter::UpdateState(bool force) {
    MiniEventEntity* entity = Entity();
    if (entity == nullptr) return;
    const State state = CheckState();
    // Called every frame, so an unchanged state must stop here; otherwise the scales, sounds and
    // animations would restart each frame.
    if (state == _state && !force) return;
    _state = state;
    const std::string name = AnimationName();
    std::vector<AnimationCommand> sequence;
    switch (state) {
        case State::READY_TO_GIVE_BIRTH:
            if (_audioController != nullptr) _audioController->PlayAudioEvent("Wispmother/Wisp_Mother_Ready");
            ScaleTo(_aura, {1.4f, 1.0f, 1.0f}, 1.0f);
            ScaleTo(_wispBaby, {1.0f, 1.0f, 1.0f}, 0.4f);
            // The change plays once and the state's own loop follows it. NOT_PREGNANT has no such
            // lead-in, as the birth animation already ends in that stage.
            sequence.emplace_back(entity, name, anim().at("STAGE_01TO02"), 1, false, 1.0f);
            sequence.emplace_back(entity, name, anim().at("STAGE_02"), -1, false, 1.0f);
            ShowReticle(true, false);
            if (CustomerEvent()) entity->SetDefaultPanPoint();
            break;
        case State::PREGNANT:
            ScaleTo(_aura, {1.0f, 1.0f, 1.0f}, 1.0f);
            ScaleTo(_wispBaby, {1.0f, 1.0f, 1.0f}, 0.4f);
            sequence.emplace_back(entity, name, anim().at("STAGE_03TO01"), 1, false, 1.0f);
            sequence.emplace_back(entity, name, anim().at("STAGE_01"), -1, false, 1.0f);
            ShowReticle(false, true);
            if (CustomerEvent()) entity->SetAlternatePanPoint();
            break;
        case State::NOT_PREGNANT:
            ScaleTo(_aura, {1.0f, 1.0f, 1.0f}, 1.0f);
            ScaleTo(_wispBaby, {0.0f, 0.0f, 0.0f}, 0.4f);
            sequence.emplace_back(entity, name, anim().at("STAGE_03"), -1, false, 1.0f);
            ShowReticle(false, true);
            if (CustomerEvent()) entity->SetAlternatePanPoint();
            break;
    }
    if (_gameEntityAnimator != nullptr) _gameEntityAnimator->RunAnimationCommandSequence(std::move(sequence));
    // The state's animation replaces any emote.
    _emoting = false;
}

// Starts from the present scale, so a scale cut short carries on without a jump. With no target it
// returns without calling onComplete, so a caller that depends on the completion has to check the
// object first.
void MiniEventWispCharacter::ScaleTo(const eng::Ref<eng::SceneObject>& transform, eng::Vector3 to,
                                     float duration, std::function<void()> onComplete) {
    eng::SceneObject* target = transform.get();
    if (target == nullptr) return;
    if (auto running = _scaleRoutines.find(target); running != _scaleRoutines.end())
        stopRoutine(running->second);
    _scaleRoutines[target] = startRoutine(CoroutineUtils::ScaleTransform(
        transform, duration, target->transform().localScale(), to, std::move(onComplete)));
}

void MiniEventWispCharacter::ShowReticle(bool visible, bool instant) {
    if (IReticleTemplate* reticle = _reticleAttention.get())
        reticle->SetVisible(visible, instant, 1.0f, 1.0f, 0.25f, 1.0f, 0.0f, 1.0f, 1.5f);
}

// Plays one emote and returns to STAGE_01, the loop of the pregnant state, which is why other
// states are refused. Kind 2 gives the key STAGE01_EMOTE02. _emoting turns further requests away
// until OnEmoteEnded or a newly shown state clears it.
void MiniEventWispCharacter::Emote(int kind) {
    MiniEventEntity* entity = Entity();
    if (_emoting || _state != State::PREGNANT || entity == nullptr || _gameEntityAnimator == nullptr) return;
    _emoting = true;
    const std::string name = AnimationName();
    std::vector<AnimationCommand> sequence;
    sequence.emplace_back(entity, name, anim().at("STAGE01_EMOTE0" + std::to_string(kind)), 1, false, 1.0f,
                          eng::bind(this, &MiniEventWispCharacter::OnEmoteEnded));
    sequence.emplace_back(entity, name, anim().at("STAGE_01"), -1, false, 1.0f);
    _gameEntityAnimator->RunAnimationCommandSequence(std::move(sequence));
}

void MiniEventWispCharacter::ForceRandomEmote() {
    Emote(eng::Rng::shared().range(1, 3));
}

// Emote may decline, but the icons are hidden and the tap sound is played in every state.
void MiniEventWispCharacter::OnTouchUp() {
    Emote(eng::Rng::shared().range(1, 3));
    if (_topLeftButtons != nullptr) _topLeftButtons->DisableHideableIcons(true);
    if (_audioController != nullptr) _audioController->PlayAudioEvent("Wispmother/Wisp_Mother_Tap");
    // One handler per tap; each press of the blocker takes one out.
    StaticInterfaceLayer::OnBlockerPressed().add(
        eng::bind(this, &MiniEventWispCharacter::RestoreHideableIcons));
}

// The binding is built afresh for remove(), which therefore has to match it to the added one by
// object and method.
void MiniEventWispCharacter::RestoreHideableIcons() {
    if (_topLeftButtons != nullptr) _topLeftButtons->DisableHideableIcons(false);
    StaticInterfaceLayer::OnBlockerPressed().remove(
        eng::bind(this, &MiniEventWispCharacter::RestoreHideableIcons));
}

void MiniEventWispCharacter::OnIntroduce() {
    if (MiniEventEntity* entity = Entity()) entity->SetDefaultPanPoint();
}

void MiniEventWispCharacter::OnHurry() {
    if (_gameParticleManager != nullptr)
        _gameParticleManager->CreateFlareEffect(sceneObject(), Effects::FlareEffectTypes::HurryEntity, {}, {},
                                                true);
    if (MiniEventEntity* entity = Entity()) entity->SetDefaultPanPoint();
}

void MiniEventWispCharacter::OnActivate() {
    if (MiniEventEntity* entity = Entity()) entity->PanCamera();
    Birth();
}

// Starts the aura swell and the baby's shrinking side by side; the birth animation waits for the
// baby to be gone. _birthing stays set from here to OnBirthEnded, so a second tap in between
// starts nothing.
void MiniEventWispCharacter::Birth() {
    MiniEventEntity* entity = Entity();
    if (_birthing || entity == nullptr) return;
    _birthing = true;
    ShowReticle(false, true);
    if (_audioController != nullptr) _audioController->PlayAudioEvent("Wispmother/Wisp_Mother_Birth");
    // Used to time the aura alone: an animation of 3 s gives 1.5 s of growing and 1.5 s of
    // shrinking. Without an animator the length is 0.
    const float length = _gameEntityAnimator != nullptr
                             ? _gameEntityAnimator->GetAnimationLength(*entity, anim().at("STAGE_02TO03"))
                             : 0.0f;
    if (eng::SceneObject* aura = _aura.get()) {
        if (auto running = _scaleRoutines.find(aura); running != _scaleRoutines.end())
            stopRoutine(running->second);
        // Filed under the aura like any other scale, so the ScaleTo made when the state is shown
        // after the birth stops this routine instead of competing with it.
        _scaleRoutines[aura] = startRoutine(BirthAura(length));
    }
    // ScaleTo drops the completion when its target is missing, so without a baby the next step is
    // called directly; otherwise the birth would never end.
    if (_wispBaby)
        ScaleTo(_wispBaby, {0.0f, 0.0f, 0.0f}, 0.4f, [self = eng::Ref<MiniEventWispCharacter>(*this)] {
            if (MiniEventWispCharacter* still = self.get()) still->OnBabyGone();
        });
    else
        OnBabyGone();
}

// Grows from whatever scale the aura has now, waits for that to finish, then shrinks to 1. The
// reference is copied so both halves work on the same object.
eng::Routine MiniEventWispCharacter::BirthAura(float length) {
    const eng::Ref<eng::SceneObject> aura = _aura;
    eng::SceneObject* target = aura.get();
    if (target == nullptr) co_return;
    eng::Routine grow = CoroutineUtils::ScaleTransform(aura, length / 2.0f, target->transform().localScale(),
                                                       {1.4f, 1.4f, 1.4f});
    co_yield std::move(grow);
    eng::Routine shrink =
        CoroutineUtils::ScaleTransform(aura, length / 2.0f, {1.4f, 1.4f, 1.4f}, {1.0f, 1.0f, 1.0f});
    co_yield std::move(shrink);
}

// Middle of the birth: the queued wisps are spawned and the burst and reward sound given first,
// then the animation plays with OnBirthEnded as its end.
void MiniEventWispCharacter::OnBabyGone() {
    MiniEventEntity* entity = Entity();
    if (_wispSubmanager != nullptr) _wispSubmanager->SpawnQueuedWisps();
    if (_gameParticleManager != nullptr)
        _gameParticleManager->CreateBurstEffect(sceneObject().transform().position());
    if (_audioController != nullptr) _audioController->PlayAudioEvent("Player/Receive_Reward");
    // With no animation there is no callback, so the end is called here; _birthing would otherwise
    // stay set and block both updates and further births.
    if (entity == nullptr || _gameEntityAnimator == nullptr) {
        OnBirthEnded();
        return;
    }
    _gameEntityAnimator->RunAnimationCommand(
        AnimationCommand(entity, AnimationName(), anim().at("STAGE_02TO03"), 1, false, 1.0f,
                         eng::bind(this, &MiniEventWispCharacter::OnBirthEnded)));
}

void MiniEventWispCharacter::OnBirthEnded() {
    _birthing = false;
    // The birth animation has replaced the state's loop, so the state must be shown again even if
    // it did not change. _birthing is cleared first so onUpdate resumes.
    UpdateState(true);
    MiniEventEntity* entity = Entity();
    if (entity == nullptr) return;
    // Set after UpdateState on purpose of order: a READY_TO_GIVE_BIRTH result there chooses the
    // default point, and this call has the last word.
    if (CustomerEvent()) entity->SetAlternatePanPoint();
    entity->ForceConditionalSpeech(false);
}

eng::Vector3 MiniEventWispCharacter::GetCharacterDefaultPanPoint() const {
    const eng::Vector3 at = sceneObject().transform().position();
    return {at.x - 3.0f, at.y, VerrinConstants::miniEventCharacterZoomLevel};
}

// With her at x 10 the default point lies at x 7 and this one at x 15.
eng::Vector3 MiniEventWispCharacter::GetCharacterAlternatePanPoint() const {
    const eng::Vector3 at = sceneObject().transform().position();
    return {at.x + 5.0f, at.y, -5000.0f};
}

}  // namespace Glissom::Entities
