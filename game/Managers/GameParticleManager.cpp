/*
 * Creates the game's visual effects and puts them where they belong. Most methods ask a factory
 * for an effect, configure it, and then either place it in a map layer through InLayer or hang it
 * under a given parent. Effects with fade callbacks pass through WithFades on the way. The delayed
 * interface burst and the light ray's endless fading run on the coroutine manager and reach back
 * through a weak handle, since this object may be gone by then. Init has to supply the factories
 * before anything is created.
 */
#include "game/Managers/GameParticleManager.h"

#include <utility>

#include "Gatewise/Core/Services/CoroutineManager.h"
#include "Groundwell/Utilities/AddressableUtility.h"
#include "engine/Content/Asset.h"
#include "engine/Random/Rng.h"
#include "engine/Scene/Routine.h"
#include "engine/Scene/SceneObject.h"
#include "extensions/Awaiting/TaskExtensions.h"
#include "game/Effects/EffectSteps.h"
#include "platform/Constants/VerrinConstants.h"
#include "platform/Managers/MapItem.h"
#include "platform/Managers/MapManager.h"
#include "platform/Sprites/AssetLoader.h"
#include "platform/UI/WorldWidgets.h"
#include "platform/Utilities/CoroutineUtils.h"

namespace Glissom::Managers {

using Effects::EffectSteps;
using VerrinGamePlatform::Constants::VerrinConstants;
using VerrinGamePlatform::UI::WorldWidgets;
using VerrinGamePlatform::Utilities::CoroutineUtils;

namespace {

// The ray's grey stays dark, and it never shows more than its colour's zero alpha lets through.
constexpr float RayGreyMax = 0.2f;
// Bounds of a single fade's duration. FadeLightRay turns a draw at the upper bound into the lower
// one, so the durations used lie in [5, 10).
constexpr float RayFadeMin = 5.0f;
constexpr float RayFadeMax = 10.0f;

eng::Color RayGrey() {
    // Drawn in [0, 0.2): the top end itself is left out.
    float grey = eng::Rng::shared().range(0.0f, RayGreyMax);
    // A float draw can land on its upper bound, so exactly 0.2 is folded back to 0 while 0.13
    // passes unchanged.
    if (grey >= RayGreyMax) grey = 0.0f;
    return {grey, grey, grey, 0.0f};
}

// The object that moves when an effect is placed: its template's topmost root.
eng::SceneObject& Placed(eng::Component& effect) {
    // The component may sit on a child inside its template, and moving just that child would leave
    // the rest behind. Resolve this before giving the effect a parent: afterwards the topmost root
    // would belong to the parent's tree, and moving it would move that instead.
    return WorldWidgets::TopmostRoot(effect.sceneObject());
}

}  // namespace

// The factories, the loader and the audio controller are kept as plain addresses, so they have to
// outlive this object. They are used without null checks, which makes this call a precondition of
// every Create method.
void GameParticleManager::Init(
    Effects::GenericSparkle::Factory& genericSparkle, Effects::CurrencyParticle::Factory& currencyParticle,
    Effects::CurrencyParticleUI::Factory& currencyParticleUI, Effects::LeafParticle::Factory& leafParticle,
    Effects::DustParticle::Factory& dustParticle, Effects::ExpansionParticle::Factory& expansionParticle,
    Effects::SpeciesLight::Factory& speciesLight, Effects::FuseEffect::Factory& fuseEffect,
    Effects::PulsingLight::Factory& pulsingLight, Effects::BurstEffect::Factory& burstEffect,
    Effects::AoeBurstEffect::Factory& aoeBurstEffect, Effects::UIParticle::Factory& uiParticle,
    Effects::UISpiralParticle::Factory& uiSpiralParticle, Effects::BlackOut::Factory& blackOut,
    Effects::LightRay::Factory& lightRay, MapManager& map, AssetLoader& loader, CoroutineManager& coroutines,
    IAudioController& audio, Effects::FlareEffect::Factory& flareEffect,
    Effects::FlashSparkle::Factory& flashSparkle, Effects::LabelParticle::Factory& labelParticle,
    Effects::LeafBurstEffect::Factory& leafBurstEffect, Effects::FireworkSparkle::Factory& fireworkSparkle,
    Effects::EventPointsParticle::Factory& eventPointsParticle) {
    genericSparkleFactory = &genericSparkle;
    currencyParticleFactory = &currencyParticle;
    currencyParticleUIFactory = &currencyParticleUI;
    leafParticleFactory = &leafParticle;
    dustParticleFactory = &dustParticle;
    expansionParticleFactory = &expansionParticle;
    speciesLightFactory = &speciesLight;
    fuseEffectFactory = &fuseEffect;
    pulsingLightFactory = &pulsingLight;
    burstEffectFactory = &burstEffect;
    aoeBurstEffectFactory = &aoeBurstEffect;
    uiParticleFactory = &uiParticle;
    uiSpiralParticleFactory = &uiSpiralParticle;
    blackOutFactory = &blackOut;
    lightRayFactory = &lightRay;
    // The map and, below, the coroutine manager are kept in holders whose get() may return null,
    // so their users ask again each time and do without them when they are gone.
    mapManager = map;
    assetLoader = &loader;
    coroutineManager = coroutines;
    audioController = &audio;
    flareEffectFactory = &flareEffect;
    flashSparkleFactory = &flashSparkle;
    labelParticleFactory = &labelParticle;
    leafBurstEffectFactory = &leafBurstEffect;
    fireworkSparkleFactory = &fireworkSparkle;
    eventPointsParticleFactory = &eventPointsParticle;
}

const std::string& GameParticleManager::EffectsLayer() {
    // The reference points into the constants' table and can be passed straight on as a layer ID.
    return VerrinConstants::gameLayers().at("effects");
}

// Last step for effects that live in the world. It returns the effect it was given, so a caller
// can create, place and return in one expression.
template <class T>
T& GameParticleManager::InLayer(T& effect, eng::Vector3 position, const std::string& layerID,
                                float rotation) {
    // Without a map the effect still exists and is returned, but stays where its factory made it.
    if (MapManager* map = mapManager.get())
        map->PlaceObjectInWorld(Placed(effect), position, rotation, layerID, 0.0f, 0.0f);
    return effect;
}

// Shared by the effects that report the start and end of fading in and out. The type must offer
// these four callback members.
template <class T>
T& GameParticleManager::WithFades(T& effect, eng::Vector3 position, Action onCompleteIn, Action onCompleteOut,
                                  Action onStartIn, Action onStartOut) {
    // An empty callback is skipped rather than assigned, so whatever the effect already carries in
    // that member stays in force. The callbacks are in place before the effect is positioned.
    if (onCompleteIn) effect.onCompleteIn = std::move(onCompleteIn);
    if (onCompleteOut) effect.onCompleteOut = std::move(onCompleteOut);
    if (onStartIn) effect.onStartIn = std::move(onStartIn);
    if (onStartOut) effect.onStartOut = std::move(onStartOut);
    return InLayer(effect, position, EffectsLayer());
}

// ---- Ambient and sparkles ----

void GameParticleManager::StartEnvironmentalEffects() {
    // Both references are dropped and nothing here records that the effects exist, so each further
    // call adds another leaf and dust pair.
    CreateLeafParticle(LeafPosition, EffectsLayer());
    CreateDustParticle(DustPosition, EffectsLayer());
}

Effects::LeafParticle& GameParticleManager::CreateLeafParticle(eng::Vector3 position,
                                                               const std::string& layerID) {
    // The layer is the caller's choice here and for the dust, while the sparkles below always go
    // to the effects layer.
    return InLayer(leafParticleFactory->Create(), position, layerID);
}

Effects::DustParticle& GameParticleManager::CreateDustParticle(eng::Vector3 position,
                                                               const std::string& layerID) {
    return InLayer(dustParticleFactory->Create(), position, layerID);
}

Effects::GenericSparkle& GameParticleManager::CreateGenericSparkle(eng::Vector3 position) {
    return InLayer(genericSparkleFactory->Create(), position, EffectsLayer());
}

Effects::FlashSparkle& GameParticleManager::CreateFlashSparkle(eng::Vector3 position) {
    return InLayer(flashSparkleFactory->Create(), position, EffectsLayer());
}

// ---- Value particles ----

Effects::CurrencyParticle& GameParticleManager::CreateCurrencyParticle(
    eng::Vector3 position, int value, const std::string& spriteName, float scale,
    std::optional<eng::Color> color, eng::Vector3 labelOffset, float fontSize) {
    Effects::CurrencyParticle& particle = currencyParticleFactory->Create();
    // The setup is a task that is started and not awaited. The particle is placed and returned at
    // once, so a caller must not assume that its sprite and label are ready.
    Quorrel::Awaiting::Forget(particle.SetupParticle(value, spriteName, scale, color, labelOffset, fontSize));
    return InLayer(particle, position, EffectsLayer());
}

Effects::CurrencyParticle& GameParticleManager::CreateSCParticle(eng::Vector3 position, int value) {
    // This kind passes its own label offset and font size; the two below pass no offset and the
    // template's font size. All three keep scale 1 and give no colour.
    return CreateCurrencyParticle(position, value, "SC", 1.0f, std::nullopt, SCLabelOffset, SCFontSize);
}

Effects::CurrencyParticle& GameParticleManager::CreateHCParticle(eng::Vector3 position, int value) {
    return CreateCurrencyParticle(position, value, "HC", 1.0f, std::nullopt, {}, TemplateFontSize);
}

Effects::CurrencyParticle& GameParticleManager::CreateScoreParticle(eng::Vector3 position, int value) {
    return CreateCurrencyParticle(position, value, "Score", 1.0f, std::nullopt, {}, TemplateFontSize);
}

Effects::CurrencyParticle& GameParticleManager::CreateUICurrencyParticle(eng::SceneObject& parent, int value,
                                                                         const std::string& spriteName,
                                                                         float scale,
                                                                         std::optional<eng::Color> color) {
    // The interface variant is returned as its base type, so callers treat it like a world
    // particle. It bypasses the map's layers and is drawn wherever its parent is.
    Effects::CurrencyParticleUI& particle = currencyParticleUIFactory->Create();
    Quorrel::Awaiting::Forget(particle.SetupParticle(value, spriteName, scale, color, {}, TemplateFontSize));
    // No position is passed in: the particle keeps the world place it was created at and merely
    // changes parent. Placed is resolved as an argument, before the parent changes.
    EffectSteps::SetParentKeepingWorld(Placed(particle), parent);
    return particle;
}

Effects::LabelParticle& GameParticleManager::CreateLabelParticle(eng::Vector3 position,
                                                                 const std::string& value,
                                                                 std::optional<eng::Color> color) {
    Effects::LabelParticle& particle = labelParticleFactory->Create();
    // This setup is an ordinary call, so the label has its text before it is placed, unlike the
    // currency particles.
    particle.SetupParticle(value, color);
    return InLayer(particle, position, EffectsLayer());
}

Effects::EventPointsParticle& GameParticleManager::CreateEventPointsParticle(
    eng::Vector3 position, int value, float scale, std::optional<eng::Color> color, eng::Vector3 labelOffset,
    float fontSize, int orderItemIndex, bool isVariant) {
    Effects::EventPointsParticle& particle = eventPointsParticleFactory->Create();
    // Also started without waiting, so the particle may be on the map before its setup has
    // finished.
    Quorrel::Awaiting::Forget(
        particle.SetupEventParticle(value, scale, color, labelOffset, fontSize, orderItemIndex, isVariant));
    return InLayer(particle, position, EffectsLayer());
}

// ---- Parented effects ----

Effects::ExpansionParticle& GameParticleManager::CreateExpansionParticle(eng::Vector3 position,
                                                                         eng::SceneObject* parent) {
    Effects::ExpansionParticle& particle = expansionParticleFactory->Create();
    // The meaning of the position depends on the parent: without one it is a place in the effects
    // layer, with one it is an offset local to that parent.
    if (parent == nullptr) return InLayer(particle, position, EffectsLayer());
    eng::SceneObject& placed = Placed(particle);
    EffectSteps::SetParentKeepingWorld(placed, *parent);
    // Replaces the place kept by the reparenting, so this has to come after it.
    placed.transform().setLocalPosition(position);
    return particle;
}

// Takes the position in world space even though the light gets a parent. With an unrotated,
// unscaled parent at x = 10, a position of x = 2 leaves the light at world x = 2.
Effects::PulsingLight& GameParticleManager::CreatePulsingLight(eng::Vector3 position, eng::Vector3 scale,
                                                               eng::SceneObject& parent) {
    Effects::PulsingLight& light = pulsingLightFactory->Create();
    eng::SceneObject& placed = Placed(light);
    EffectSteps::SetParentKeepingWorld(placed, parent);
    // Set after the parent, so the world position is final; the scale that follows is relative to
    // the parent.
    placed.transform().setPosition(position);
    placed.transform().setLocalScale(scale);
    return light;
}

// Takes the position relative to the parent, unlike the shorter overload. With the same parent at
// x = 10, a position of x = 2 puts the light at world x = 12. Switching a call from one overload
// to the other therefore moves the light.
Effects::PulsingLight& GameParticleManager::CreatePulsingLight(eng::Vector3 position, eng::Vector3 scale,
                                                               eng::SceneObject& parent, float fadeDuration,
                                                               float alphaIn, float alphaOut, Easement easing,
                                                               std::shared_ptr<eng::Sprite> sprite) {
    Effects::PulsingLight& light = pulsingLightFactory->Create();
    eng::SceneObject& placed = Placed(light);
    placed.setParent(&parent);
    placed.transform().setLocalPosition(position);
    placed.transform().setLocalScale(scale);
    // Configured once the light is in its final place under the parent; the easing and sprite are
    // moved, so they are empty here afterwards.
    light.SetUp(fadeDuration, alphaIn, alphaOut, std::move(easing), std::move(sprite));
    return light;
}

// ---- Fading lights and bursts ----

Effects::SpeciesLight& GameParticleManager::CreateSpeciesLight(eng::Vector3 position, eng::Vector3 scale,
                                                               Effects::SpeciesMode mode, int sortingOrder,
                                                               Action onCompleteIn, Action onCompleteOut,
                                                               Action onStartIn, Action onStartOut) {
    Effects::SpeciesLight& light = speciesLightFactory->Create();
    light.mode = mode;
    // The scale is handed to the effect as a field and not applied to its transform here.
    light.initalScale = scale;
    light.sortingOrder = sortingOrder;
    return WithFades(light, position, std::move(onCompleteIn), std::move(onCompleteOut), std::move(onStartIn),
                     std::move(onStartOut));
}

Effects::BurstEffect& GameParticleManager::CreateBurstEffect(eng::Vector3 position, Action onCompleteIn,
                                                             Action onCompleteOut, Action onStartIn,
                                                             Action onStartOut) {
    return WithFades(burstEffectFactory->Create(), position, std::move(onCompleteIn),
                     std::move(onCompleteOut), std::move(onStartIn), std::move(onStartOut));
}

Effects::AoeBurstEffect& GameParticleManager::CreateAoeBurstEffect(eng::Vector3 position, float radiusSize,
                                                                   Action onCompleteIn, Action onCompleteOut,
                                                                   Action onStartIn, Action onStartOut) {
    // The radius goes into the factory call, so the effect knows its size from its creation,
    // before callbacks or position are set.
    return WithFades(aoeBurstEffectFactory->Create(radiusSize), position, std::move(onCompleteIn),
                     std::move(onCompleteOut), std::move(onStartIn), std::move(onStartOut));
}

Effects::BlackOut& GameParticleManager::CreateBlackOut(eng::Vector3 position, Action onCompleteIn,
                                                       Action onCompleteOut, Action onStartIn,
                                                       Action onStartOut) {
    return WithFades(blackOutFactory->Create(), position, std::move(onCompleteIn), std::move(onCompleteOut),
                     std::move(onStartIn), std::move(onStartOut));
}

Effects::FuseEffect& GameParticleManager::CreateFuseEffect(eng::Vector3 position, float rotation) {
    // The one effect here that passes a rotation to InLayer; the others use its default.
    return InLayer(fuseEffectFactory->Create(), position, EffectsLayer(), rotation);
}

// The tracking flag decides whether the flare follows its parent or merely starts from it. With
// the parent at x = 5 and an offset of 1, both begin at x = 6 if the parent is unrotated and
// unscaled. When the parent then moves to 8, a tracking flare goes to 9 and the other stays at 6.
Effects::FlareEffect& GameParticleManager::CreateFlareEffect(eng::SceneObject& parent,
                                                             Effects::FlareEffectTypes flareType,
                                                             eng::Vector3 flareOffset, Action onComplete,
                                                             bool tracking) {
    Effects::FlareEffect& flare = flareEffectFactory->Create(flareType, std::move(onComplete));
    if (tracking) {
        eng::SceneObject& placed = Placed(flare);
        // As a child, the flare also shares the parent's lifetime and its offset turns and scales
        // with it.
        placed.setParent(&parent);
        placed.transform().setLocalPosition(flareOffset);
        return flare;
    }
    // The parent's position is read once and the offset added along the world axes; no link to the
    // parent remains.
    return InLayer(flare, parent.transform().position() + flareOffset, EffectsLayer());
}

Effects::LeafBurstEffect& GameParticleManager::CreateLeafBurstEffect(eng::Vector3 position) {
    Effects::LeafBurstEffect& burst = leafBurstEffectFactory->Create();
    // Set up before placing, as is the firework below; the caller gets an effect that needs no
    // further call.
    burst.SetupEffect();
    return InLayer(burst, position, EffectsLayer());
}

Effects::FireworkSparkle& GameParticleManager::CreateFireworkSparkle(eng::Vector3 position) {
    Effects::FireworkSparkle& firework = fireworkSparkleFactory->Create();
    firework.SetupEffect();
    return InLayer(firework, position, EffectsLayer());
}

// ---- Interface bursts ----

namespace {

// Works on the component's own object, not on the topmost root that Placed finds. An object
// without a rectangle gets one, so callers can rely on the reference.
eng::UiRect& RectOf(eng::Component& effect) {
    eng::SceneObject& object = effect.sceneObject();
    if (eng::UiRect* rect = object.getComponent<eng::UiRect>()) return *rect;
    return object.addComponent<eng::UiRect>();
}

}  // namespace

// The rectangle comes back without a parent or position; PlaceUnder supplies both.
eng::UiRect& GameParticleManager::CreateUIParticle() {
    return RectOf(uiParticleFactory->Create());
}

eng::UiRect& GameParticleManager::CreateUISpiralParticle() {
    return RectOf(uiSpiralParticleFactory->Create());
}

void GameParticleManager::PlaceUnder(eng::UiRect& rect, eng::SceneObject& parent, eng::Vector3 position) {
    rect.sceneObject().setParent(&parent);
    // The anchored position is relative to the parent, so it is set after the parent. It has two
    // axes, so the z value is dropped: {3, 4, 5} becomes {3, 4}.
    rect.setAnchoredPosition({position.x, position.y});
}

// Plays two bursts at the same spot: the spiral at once and the plain one after BookBurstDelay.
void GameParticleManager::CollectionBookParticleAction(eng::SceneObject& parent, eng::Vector3 position) {
    PlaceUnder(CreateUISpiralParticle(), parent, position);
    CoroutineManager* runner = coroutineManager.get();
    // Without a coroutine manager the spiral still shows and the second burst is left out.
    if (runner == nullptr) return;
    // The parent may be destroyed during the delay, so the delayed action keeps a reference it can
    // test instead of a bare address.
    const eng::Ref<eng::SceneObject> held(parent);
    runner->RunCoroutine(CoroutineUtils::DelayAction(BookBurstDelay, [self = Self(_self), held, position] {
        const auto manager = self.lock();
        eng::SceneObject* still = held.get();
        // Both the manager and the parent must still exist; otherwise the action ends without
        // creating a particle that would have nowhere to go.
        if (manager && still != nullptr) PlaceUnder((*manager)->CreateUIParticle(), *still, position);
    }));
}

// ---- Light ray ----

void GameParticleManager::CreateLightRay(MapItem& mapItem) {
    // Returns at once, before the item has its ray look. The task receives a weak handle to the
    // manager and a testable reference to the item, because either may go while the material
    // loads.
    Quorrel::Awaiting::Forget(mapItem.startTask(DressLightRay(_self, eng::Ref<MapItem>(mapItem))));
}

// Works through its parameters and not through members, since the manager may not survive the
// wait. They are taken by value so that the coroutine's frame owns them; references to the
// caller's temporaries would dangle after the first suspension.
eng::Task<> GameParticleManager::DressLightRay(Self self, eng::Ref<MapItem> mapItem) {
    MapItem* item = mapItem.get();
    if (item == nullptr) co_return;
    // The item's destroy token goes with the request, tying the load to the item's lifetime.
    std::shared_ptr<eng::Asset> material =
        co_await Quorrel::Groundwell::Utilities::AddressableUtility::GetAssetAsync<eng::Asset>(
            VerrinConstants::addresses().at("lightRayMat"), false, item->destroyToken());
    // The pointer read before the wait may be stale by now, so the item is looked up again and the
    // manager locked before either is touched.
    item = mapItem.get();
    const auto manager = self.lock();
    if (item == nullptr || !manager) co_return;
    eng::SpriteRenderer* renderer = item->spriteRenderer();
    if (renderer == nullptr) co_return;
    // Nothing of the item changes until the material has arrived, so it never shows the ray's
    // sprite with its former material while loading.
    renderer->sprite = (*manager)->assetLoader->GetLevelSprite(LightRaySprite);
    item->SetMaterial(material);
    // Gives the first fade a random grey to start from; FadeLightRay draws the next one as its
    // target.
    renderer->color = RayGrey();
    (*manager)->FadeLightRay(eng::Ref<eng::SpriteRenderer>(*renderer));
}

// Runs one fade and, when it completes, calls itself for the next, so the ray keeps drifting
// between random greys. Each round draws a new duration and target. The chain ends when the
// manager or its coroutine manager is gone.
void GameParticleManager::FadeLightRay(eng::Ref<eng::SpriteRenderer> renderer) {
    CoroutineManager* runner = coroutineManager.get();
    if (runner == nullptr) return;
    float duration = eng::Rng::shared().range(RayFadeMin, RayFadeMax);
    // A draw of exactly 10 becomes 5, which keeps the upper end out of the range; 7.5 is used as
    // it is.
    if (duration >= RayFadeMax) duration = RayFadeMin;
    runner->RunCoroutine(CoroutineUtils::ColorSprite(
        renderer, duration, RayGrey(),
        [self = Self(_self), renderer] {
            // The weak handle is locked anew after each fade, so a pending fade neither keeps the
            // manager alive nor calls into a destroyed one.
            if (const auto manager = self.lock()) (*manager)->FadeLightRay(renderer);
        },
        Easing::Sinusoidal::InOut));
}

}  // namespace Glissom::Managers
