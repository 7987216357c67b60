/*
 * Plays the garden character's looping hover and answers a tap with a smile. Setup starts the
 * hover, OnTouchUp draws a kind and a repeat count, and Smile queues the whole smile as one
 * animation sequence. The smiling flag spans the stretch from queueing to the end of the way out,
 * where OnSmileEnded clears it.
 */
#include "game/Entities/MiniEventGardenCharacter.h"

#include <vector>

#include "engine/Random/Rng.h"
#include "platform/Animation/AnimationCommand.h"
#include "platform/Entities/IGameEntityAnimator.h"
#include "platform/Entities/MiniEventEntity.h"

namespace Glissom::Entities {

using VerrinGamePlatform::Animation::AnimationCommand;

const std::map<std::string, std::string>& MiniEventGardenCharacter::anim() {
    static const std::map<std::string, std::string> table = {
        {"HOVER", "Hover_hover"},
        {"TURN", "Turn_turn"},
        {"TURN_OUT", "Turn_turnOut"},
        {"HOVER_TO_CHARGE", "HoverToCharge_hoverToCharge"},
        {"CHARGE", "Charge_charge"},
        {"CHARGE_TO_READY", "ChargeToReady_chargeToReady"},
        {"READY", "Ready_ready"},
        {"READY_TO_FLY", "ReadyToFly_readyToFly"},
        {"FLY", "Fly_fly"},
        {"FLY_TO_HOVER", "FlyToHover_flyToHover"},
        {"PREHOVER_SMILE1", "Smile1_preHoverSmile1"},
        {"HOVER_SMILE1", "Smile1_hoverSmile1"},
        {"PREHOVER_SMILE2", "Smile2_preHoverSmile2"},
        {"HOVER_SMILE2", "Smile2_hoverSmile2"},
        {"LAUGH", "Laugh_laugh"},
    };
    return table;
}

void MiniEventGardenCharacter::Setup(VerrinGamePlatform::Entities::MiniEventEntity& entity) {
    MiniEventCharacter::Setup(entity);
    if (_gameEntityAnimator != nullptr)
        _gameEntityAnimator->RunAnimationCommand(
            AnimationCommand(&entity, AnimationName(), anim().at("HOVER"), -1, true, 1.0f));
}

void MiniEventGardenCharacter::OnTouchUp() {
    eng::Rng& random = eng::Rng::shared();
    const int kind = random.range(1, 3);
    const int repeats = random.range(1, 3);
    Smile(kind, repeats);
}

void MiniEventGardenCharacter::Smile(int kind, int repeats) {
    VerrinGamePlatform::Entities::MiniEventEntity* entity = Entity();
    // These checks come before the flag is set: were smiling set with no sequence running,
    // OnSmileEnded would not come to clear it and later taps would be ignored.
    if (smiling || entity == nullptr || _gameEntityAnimator == nullptr) return;
    smiling = true;
    // The kind becomes part of the keys: 2 gives PREHOVER_SMILE2 and HOVER_SMILE2. A kind without
    // such keys makes at() throw std::out_of_range.
    const std::string digit = std::to_string(kind);
    const std::string& preSmile = anim().at("PREHOVER_SMILE" + digit);
    const std::string name = AnimationName();
    std::vector<AnimationCommand> sequence;
    sequence.emplace_back(entity, name, preSmile, 1, false, 1.0f);
    sequence.emplace_back(entity, name, anim().at("HOVER_SMILE" + digit), repeats, false, 1.0f);
    // The way in played backwards from its end leads out of the smile.
    sequence.emplace_back(entity, name, preSmile, 1, false, -1.0f,
                          eng::bind(this, &MiniEventGardenCharacter::OnSmileEnded), 1.0f);
    // The hover loop is queued last because the sequence replaced the one Setup started; without
    // it nothing would follow the smile.
    sequence.emplace_back(entity, name, anim().at("HOVER"), -1, false, 1.0f);
    _gameEntityAnimator->RunAnimationCommandSequence(std::move(sequence));
}

}  // namespace Glissom::Entities
