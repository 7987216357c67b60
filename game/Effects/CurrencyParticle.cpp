/*
 * Loads an item's sprite in the background and, independently of that, plays a rise that shows the
 * amount. The two paths share the component's fields: the set-up stores labelValue at once and
 * dresses the icon and label when the sprite arrives, while the rise starts whether or not the
 * load is done. Subclasses change the look through the virtual setters and label text, and the
 * finish through the routine handed to OnStart. Init has to come before the set-up, because the
 * load throws without an asset loader.
 */
#include "game/Effects/CurrencyParticle.h"

#include <utility>

#include "engine/Logging/Log.h"
#include "engine/Scene/Routine.h"
#include "engine/Scene/SceneObject.h"
#include "extensions/Extensions/Easing.h"
#include "game/Effects/EffectSteps.h"
#include "game/Effects/ValueRise.h"
#include "game/Managers/GameParticleManager.h"
#include "platform/Constants/VerrinConstants.h"
#include "platform/Sprites/AssetLoader.h"
#include "platform/Utilities/CoroutineUtils.h"

namespace Glissom::Effects {

using VerrinGamePlatform::Constants::VerrinConstants;
using VerrinGamePlatform::Utilities::CoroutineUtils;

namespace {

// The label shows a little after the reward icon's own text would.
constexpr float ShowDelay = VerrinConstants::RewardIconTextAppearSpeed * 2.5f;

}  // namespace

void CurrencyParticle::Init(Managers::GameParticleManager& manager, AssetLoader& loader) {
    gameParticleManager = &manager;
    assetLoader = &loader;
}

eng::Task<> CurrencyParticle::SetupParticle(int value, std::string iconName, float iconScale,
                                            std::optional<eng::Color> fontColor, eng::Vector3 labelOffset,
                                            float fontSize) {
    // Stored before the load starts, so the label can show the right amount even when the sprite
    // comes late.
    labelValue = value;
    return startTask(LoadAndApply(std::move(iconName), iconScale, fontColor, labelOffset, fontSize));
}

eng::Task<> CurrencyParticle::LoadAndApply(std::string iconName, float iconScale,
                                           std::optional<eng::Color> fontColor, eng::Vector3 labelOffset,
                                           float fontSize) {
    if (assetLoader == nullptr)
        throw std::logic_error("The currency particle was made without its asset loader");
    std::shared_ptr<eng::Sprite> sprite =
        co_await assetLoader->GetItemSprite(std::move(iconName), destroyToken());
    // The load may come back after the particle was destroyed; stopping here keeps ApplySetup away
    // from the parts of a dead object.
    destroyToken().throwIfCancellationRequested();
    ApplySetup(std::move(sprite), iconScale, fontColor, labelOffset, fontSize);
}

void CurrencyParticle::ApplySetup(std::shared_ptr<eng::Sprite> sprite, float iconScale,
                                  std::optional<eng::Color> fontColor, eng::Vector3 labelOffset,
                                  float fontSize) {
    SetSprite(std::move(sprite));
    eng::WorldText* text = label.get();
    if (text != nullptr && fontColor) text->color = *fontColor;
    // Done before the label check below, so a particle without a label still gets its icon scaled.
    SetIconScale(EffectSteps::Uniform(iconScale));
    if (text == nullptr) return;
    eng::Transform& placed = text->sceneObject().transform();
    // The offset is added to where the label stands now, so applying the set-up twice moves it
    // twice.
    placed.setPosition(placed.position() + labelOffset);
    // A negative size keeps the font size the label already has; 0 is applied as given.
    if (fontSize >= 0.0f) text->fontSize = fontSize;
}

void CurrencyParticle::SetSprite(std::shared_ptr<eng::Sprite> sprite) {
    if (eng::SpriteRenderer* shown = icon.get()) shown->sprite = std::move(sprite);
}

void CurrencyParticle::SetIconScale(eng::Vector3 scale) {
    if (eng::SpriteRenderer* shown = icon.get()) shown->sceneObject().transform().setLocalScale(scale);
}

std::string CurrencyParticle::GetLabelValueText() const {
    return std::to_string(labelValue);
}

void CurrencyParticle::onStart() {
    OnStart([this] { return FadeIconAndGo(); }, true);
}

eng::Routine CurrencyParticle::FadeIconAndGo() {
    return CoroutineUtils::FadeSprite(
        icon, fadeDuration, 0.0f, [this] { sceneObject().destroy(); }, Easing::Sinusoidal::Out);
}

void CurrencyParticle::OnStart(Ending fadeInRoutine, bool generateSparkle) {
    // Copies the height and timings now, so a subclass has to change them before it calls this.
    ValueRise::Steps steps{height, moveDuration, waitDuration, fadeDuration, ShowDelay, {}, {}};
    steps.ending = [this, fadeInRoutine = std::move(fadeInRoutine)] {
        if (fadeInRoutine) startRoutine(fadeInRoutine());
    };
    steps.show = [this, generateSparkle](eng::Vector3 top) {
        // Without a manager the sparkle is left out, but the label still appears.
        if (generateSparkle && gameParticleManager != nullptr)
            gameParticleManager->CreateGenericSparkle({top.x, top.y, 0.0f});
        ValueRise::SetLabelShown(label, true);
        if (eng::WorldText* text = label.get()) text->text = GetLabelValueText();
    };
    ValueRise::Start(*this, label, std::move(steps));
}

}  // namespace Glissom::Effects
