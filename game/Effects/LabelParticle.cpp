/*
 * Fills a ValueRise::Steps from the label's fields and leaves the rise, the wait and the fade to
 * ValueRise; only the showing and the ending are done here, as callbacks. Call SetupParticle and
 * SetDurations before ManualStart, which copies the height and the times into the steps.
 */
#include "game/Effects/LabelParticle.h"

#include <utility>

#include "engine/Scene/Routine.h"
#include "engine/Scene/SceneObject.h"
#include "extensions/Extensions/Easing.h"
#include "game/Effects/ValueRise.h"
#include "platform/Constants/VerrinConstants.h"
#include "platform/Utilities/CoroutineUtils.h"

namespace Glissom::Effects {

void LabelParticle::Init(Managers::GameParticleManager& manager, AssetLoader& loader) {
    gameParticleManager = &manager;
    assetLoader = &loader;
}

void LabelParticle::SetupParticle(std::string value, std::optional<eng::Color> fontColor) {
    labelValue = std::move(value);
    eng::WorldText* text = label.get();
    // Without a colour the label keeps the one it has.
    if (text != nullptr && fontColor) text->color = *fontColor;
}

void LabelParticle::SetDurations(float move, float wait, float fade) {
    moveDuration = move;
    waitDuration = wait;
    fadeDuration = fade;
}

void LabelParticle::ManualStart() {
    ValueRise::Steps steps{height,
                           moveDuration,
                           waitDuration,
                           fadeDuration,
                           VerrinGamePlatform::Constants::VerrinConstants::RewardIconTextAppearSpeed,
                           {},
                           {}};
    // The label's own fade (ValueRise's) is the ending; the object goes when it is done.
    steps.ending = [this] {
        // Waits as long as the text's fade, which runs beside it; a shorter wait would cut the
        // fade off.
        startRoutine(VerrinGamePlatform::Utilities::CoroutineUtils::DelayAction(
            fadeDuration, [this] { sceneObject().destroy(); }));
    };
    // The position passed in is ignored. labelValue is read when the label shows, not when
    // ManualStart is called.
    steps.show = [this](eng::Vector3) {
        ValueRise::SetLabelShown(label, true);
        if (eng::WorldText* text = label.get()) text->text = labelValue;
    };
    ValueRise::Start(*this, label, std::move(steps));
}

}  // namespace Glissom::Effects
