/*
 * Plays a flare from a table row: onStart looks the type up, Display writes the row's look to the
 * renderer and starts a scale and a fade side by side, and the fade's completion leads to Finish.
 * The fade alone decides the end; the scale has no completion. Setup must come before the start,
 * as the type is read once there.
 */
#include "game/Effects/FlareEffect.h"

#include <utility>

#include "engine/Scene/Routine.h"
#include "engine/Scene/SceneObject.h"
#include "extensions/Extensions/Easing.h"
#include "extensions/Extensions/GraphicExtensions.h"
#include "game/Effects/EffectSteps.h"
#include "platform/Utilities/CoroutineUtils.h"

namespace Glissom::Effects {

using VerrinGamePlatform::Utilities::CoroutineUtils;

namespace {

constexpr eng::Color Warm{254.0f / 255.0f, 253.0f / 255.0f, 132.0f / 255.0f, 1.0f};
constexpr eng::Color White{};
// The share of T the flash-in takes; the fade-out takes the rest.
constexpr float FlashInShare = 0.1f;

}  // namespace

FlareEffect& FlareEffect::Setup(FlareEffectTypes type, Action complete) {
    flareType = type;
    onComplete = std::move(complete);
    return *this;
}

// Rows are found by the enum's value, so their order must match FlareEffectTypes: LayEgg is 3 and
// takes the fourth row. A new type needs its row at the same place and, if it comes last, the
// range check below moved to it.
const FlareEffect::Preset* FlareEffect::PresetOf(FlareEffectTypes type) {
    using T = FlareEffectTypes;
    // Start scale comes before end scale: PickupFlower grows from 0 to 1.75, while the other rows
    // shrink to 0.
    static const Preset presets[] = {
        {&FlareEffect::ApplyFBSprite, Warm, 1.75f, 0.0f, 0.75f, true, false, false},       // HurryEntity
        {&FlareEffect::ApplyFBSprite, Warm, 1.75f, 0.0f, 0.75f, true, false, false},       // SpentHC
        {&FlareEffect::ApplyFBSprite, White, 0.875f, 0.0f, 0.75f, false, false, false},    // CollectNectar
        {&FlareEffect::LevelUpSprite, White, 1.75f, 0.0f, 0.75f, true, false, false},      // LayEgg
        {&FlareEffect::ApplyFBSprite, Warm, 1.75f, 0.0f, 0.5f, true, false, false},        // FeedFrog
        {&FlareEffect::BurstEffectSprite, White, 0.75f, 0.0f, 0.75f, false, false, true},  // LevelUpMoth
        {&FlareEffect::LevelUpSprite, White, 1.75f, 0.0f, 2.0f, false, false, false},      // UpgradeBeeFly
        {&FlareEffect::BurstEffectSprite, Warm, 0.0f, 1.75f, 0.825f, false, true, false},  // PickupFlower
    };
    const auto index = static_cast<int>(type);
    // Checked before indexing, since a cast can give the enum a value that has no row.
    if (index < static_cast<int>(T::HurryEntity) || index > static_cast<int>(T::PickupFlower)) return nullptr;
    return &presets[index];
}

void FlareEffect::onStart() {
    if (const Preset* preset = PresetOf(flareType)) Display(*preset);
}

void FlareEffect::Display(const Preset& preset) {
    if (eng::SpriteRenderer* renderer = spriteRenderer.get()) {
        renderer->sceneObject().transform().setLocalScale(EffectSteps::Uniform(preset.startScale));
        renderer->sprite = this->*preset.sprite;
        renderer->color = preset.tint;
        // Must follow the colour, whose tint carries its own alpha and would show the sprite at
        // once.
        GraphicExtensions::SetAlpha(*renderer, 0.0f);
        const eng::Ref<eng::SceneObject> shown(renderer->sceneObject());
        startRoutine(CoroutineUtils::ScaleTransform(
            shown, preset.actionTime, EffectSteps::Uniform(preset.startScale),
            EffectSteps::Uniform(preset.endScale), {}, Easing::Sinusoidal::Out));
        // The two fades add up to the scale's time: for 0.75 s the flash-in takes 0.075 s and the
        // fade-out 0.675 s.
        const float fadeOut = preset.actionTime * (1.0f - FlashInShare);
        // The fade-out starts from the flash-in's completion, so the two never drive the alpha
        // together.
        startRoutine(CoroutineUtils::FadeSprite(
            spriteRenderer, preset.actionTime * FlashInShare, 1.0f,
            [this, fadeOut] {
                startRoutine(CoroutineUtils::FadeSprite(
                    spriteRenderer, fadeOut, 0.0f, [this] { Finish(); }, Easing::Sinusoidal::Out));
            },
            Easing::Sinusoidal::Out));
    }
    EffectSteps::Switch(flareSparkles, preset.flare);
    EffectSteps::Switch(reverseFlareSparkles, preset.reverseFlare);
    EffectSteps::Switch(burstSparkles, preset.burst);
}

void FlareEffect::Finish() {
    // The callback runs before the destroy, so it can still use this flare's object.
    EffectSteps::Run(onComplete);
    sceneObject().destroy();
}

}  // namespace Glissom::Effects
