/*
 * Holds what every event character shares: it keeps the collaborators from Init and the entity
 * from Setup, fades the rays, and works out bubble settings and the camera point. The settings are
 * gathered from the virtual answers, so an override of one of them changes the result by itself.
 * Until Setup has run, the pan point is counted from the origin.
 */
#include "platform/Entities/MiniEventCharacter.h"

#include "engine/Rendering/SpriteRenderer.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Tween/Tween.h"
#include "platform/Constants/VerrinConstants.h"
#include "platform/Data/ReferenceDetail.h"
#include "platform/Entities/MiniEventEntity.h"

using VerrinGamePlatform::Constants::VerrinConstants;

namespace VerrinGamePlatform::Entities {

void MiniEventCharacter::Init(Managers::MiniEventManager* miniEventManager,
                              Managers::MiniEventGardenSubmanager* gardenSubmanager,
                              IGameEntityAnimator* gameEntityAnimator,
                              Quorrel::Audio::IAudioController* audioController) {
    _miniEventManager = miniEventManager;
    _gardenSubmanager = gardenSubmanager;
    _gameEntityAnimator = gameEntityAnimator;
    _audioController = audioController;
}

MiniEventEntity* MiniEventCharacter::Entity() const {
    return _entity.get();
}

eng::SceneObject* MiniEventCharacter::AnimationNode() const {
    return _animationNode.get();
}

void MiniEventCharacter::onStart() {
    if (eng::SpriteRenderer* rays = _rays.get()) rays->sceneObject().setActive(true);
}

void MiniEventCharacter::Setup(MiniEventEntity& entity) {
    _entity = eng::Ref<MiniEventEntity>(entity);
}

void MiniEventCharacter::SetRaysActive(bool active) {
    eng::SpriteRenderer* rays = _rays.get();
    if (rays == nullptr) return;
    const float target = active ? 1.0f : 0.0f;
    if (Data::detail::Approximately(rays->color.a, target)) return;
    // A fade still running on the renderer is stopped first, or two tweens would write the same
    // alpha. Switching off halfway, say at alpha 0.4, fades on from 0.4 to 0.
    eng::Tween::kill(*rays);
    eng::Tween::fade(eng::Ref<eng::SpriteRenderer>(*rays), target, 1.0f).setEase(eng::Ease::InOutSine);
}

std::vector<MiniEventCharacter::SpeechBubbleSettings> MiniEventCharacter::GetSpeechBubbleSettings() const {
    return {{SpeechBubbleOffset(), SpeechBubbleIsHorizontal(), ShouldXFlipSpeechBubble(),
             ShouldYFlipSpeechBubble(), SpeechBubbleExpandDirection()}};
}

eng::Vector3 MiniEventCharacter::GetCharacterDefaultPanPoint() const {
    const MiniEventEntity* entity = _entity.get();
    const eng::Vector3 at =
        entity != nullptr ? entity->sceneObject().transform().localPosition() : eng::Vector3{};
    // An entity at local (10, 2) gives (6.5, 2); z carries the zoom level, not a place.
    return {at.x - 3.5f, at.y, VerrinConstants::miniEventCharacterZoomLevel};
}

}  // namespace VerrinGamePlatform::Entities
