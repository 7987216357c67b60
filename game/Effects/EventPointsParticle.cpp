/*
 * Shows earned points or an order item and then flies it to the running mini event's entity. The
 * set-up records what is shown and loads the matching sprite; on the first update OnStart picks
 * one of three introductions by event type and by isOrderItem, and they all end in
 * FlyToEventEntity, which destroys the object. The set-up therefore has to be called before that
 * update, or the choice is made from the default fields. The mini event and wisp managers are
 * optional and are checked before use.
 */
#include "game/Effects/EventPointsParticle.h"

#include <utility>

#include "engine/Scene/Routine.h"
#include "engine/Scene/SceneObject.h"
#include "extensions/Extensions/Easing.h"
#include "extensions/Extensions/GraphicExtensions.h"
#include "game/Effects/ValueRise.h"
#include "platform/Entities/IMiniEventEntity.h"
#include "game/Managers/GameParticleManager.h"
#include "platform/Managers/IMiniEventWispSubmanager.h"
#include "platform/Constants/VerrinConstants.h"
#include "platform/Entities/GameEntity.h"
#include "platform/Managers/EntityManager.h"
#include "platform/Managers/IMiniEventManager.h"
#include "platform/Sprites/AssetLoader.h"
#include "platform/Utilities/CoroutineUtils.h"

namespace Glissom::Effects {

using VerrinGamePlatform::Constants::VerrinConstants;
using VerrinGamePlatform::Entities::IMiniEventEntity;
using VerrinGamePlatform::Utilities::CoroutineUtils;

namespace {

// The same expression as ShowDelay in CurrencyParticle.cpp, 0.625 s, so an order item sparkles at
// the same moment of its rise as a currency particle.
constexpr float PointsShowDelay = VerrinConstants::RewardIconTextAppearSpeed * 2.5f;

// Gives null both when the entity is gone and when it is of another kind, as dynamic_cast passes a
// null pointer through.
IMiniEventEntity* EventEntityOf(const eng::Ref<VerrinGamePlatform::Entities::GameEntity>& entity) {
    return dynamic_cast<IMiniEventEntity*>(entity.get());
}

}  // namespace

void EventPointsParticle::Init(Managers::GameParticleManager& manager, AssetLoader& loader,
                               EntityManager& entities, IMiniEventManager* miniEvents,
                               VerrinGamePlatform::Managers::IMiniEventWispSubmanager* wisps) {
    // The base keeps the two services it shares; the loader has to be set before any set-up.
    CurrencyParticle::Init(manager, loader);
    entityManager = &entities;
    miniEventManager = miniEvents;
    wispSubmanager = wisps;
}

eng::Task<> EventPointsParticle::SetupEventParticle(int value, float iconScale,
                                                    std::optional<eng::Color> fontColor,
                                                    eng::Vector3 labelOffset, float fontSize, int itemIndex,
                                                    bool orderItem) {
    isOrderItem = orderItem;
    labelValue = value;
    // For plain points the index keeps its earlier value, 0 by default; the flight still passes it
    // to GetCountOfOrderItem, but that count is used for order items alone.
    if (orderItem) orderItemIndex = itemIndex;
    // Started after the fields are written, because the load reads isOrderItem and orderItemIndex
    // from the object rather than from parameters.
    return startTask(LoadEventSprite(iconScale, fontColor, labelOffset, fontSize));
}

eng::Task<> EventPointsParticle::LoadEventSprite(float iconScale, std::optional<eng::Color> fontColor,
                                                 eng::Vector3 labelOffset, float fontSize) {
    if (assetLoader == nullptr)
        throw std::logic_error("The points particle was made without its asset loader");
    std::shared_ptr<eng::Sprite> sprite;
    if (isOrderItem) {
        std::string name = VerrinGamePlatform::Managers::IMiniEventWispSubmanager::TierName(orderItemIndex) + "_orderItem";
        sprite = co_await assetLoader->GetMiniEventOrderItemSprite(std::move(name), destroyToken());
    } else {
        std::string name = miniEventManager != nullptr ? miniEventManager->GetEventPointsSpriteName() : "";
        sprite = co_await assetLoader->GetMiniEventSprite(std::move(name), destroyToken());
    }
    // OnStart destroys the particle at once when no event is active, which can happen while the
    // sprite is still loading; the set-up then has to stop here.
    destroyToken().throwIfCancellationRequested();
    ApplySetup(std::move(sprite), iconScale, fontColor, labelOffset, fontSize);
}

void EventPointsParticle::SetToInterfaceLayer(int sortOrder) {
    if (eng::SpriteRenderer* shown = icon.get()) {
        shown->sortingLayerName = InterfaceLayer;
        shown->sortingOrder = sortOrder;
    }
    if (eng::WorldText* group = labelSortingGroup.get()) {
        group->sortingLayerName = InterfaceLayer;
        group->sortingOrder = sortOrder;
    }
}

// A value of 25 reads "+ 25".
std::string EventPointsParticle::GetLabelValueText() const {
    return "+ " + std::to_string(labelValue);
}

// Both arguments are ignored: the base start passes its own fade and a sparkle, while here the
// particle leaves by flying.
void EventPointsParticle::OnStart(Ending, bool) {
    // Replaces the inherited 0.4 s. It has to be set before the branches, since the rise copies it
    // and the flight waits for it.
    fadeDuration = PointsFade;
    if (miniEventManager == nullptr || !miniEventManager->AnyEventActive()) {
        sceneObject().destroy();
        return;
    }
    if (miniEventManager->ActiveType() == VerrinGamePlatform::Data::MiniEventType::Capture) {
        // The qualified call runs the base version; an unqualified one would come back to this
        // override. The flight takes the place of the closing fade.
        CurrencyParticle::OnStart([this] { return FlyToEventEntity(); }, false);
        return;
    }
    // Made transparent first, so the fade below brings the icon in from nothing.
    if (eng::SpriteRenderer* shown = icon.get()) GraphicExtensions::SetAlpha(*shown, 0.0f);
    startRoutine(CoroutineUtils::FadeSprite(icon, PointsFade, 1.0f, {}, Easing::Sinusoidal::In));
    if (isOrderItem) {
        if (eng::WorldText* text = label.get()) GraphicExtensions::SetAlpha(*text, 0.0f);
        // Worked out before the move starts, so the sparkle and the end of the rise use the same
        // point.
        const eng::Vector3 top = ValueRise::Top(*this, height);
        startRoutine(CoroutineUtils::DelayAction(PointsShowDelay, [this, top] {
            if (gameParticleManager != nullptr)
                gameParticleManager->CreateGenericSparkle({top.x, top.y, 0.0f});
        }));
        const eng::Vector3 start = sceneObject().transform().localPosition();
        // The flight hangs on the end of this move: 1.2 s of rise, 0.2 s of waiting and 0.6 s of
        // jump make about 2 s in total.
        startRoutine(CoroutineUtils::MoveToPosition(
            eng::Ref<eng::SceneObject>(sceneObject()), moveDuration, {start.x, start.y}, {top.x, top.y},
            [this] { StartFlight(); }, Easing::Elastic::Out));
        return;
    }
    waitDuration = ShowTime;
    eng::WorldText* text = label.get();
    if (text != nullptr) {
        text->text = GetLabelValueText();
        text->setEnabled(true);
        GraphicExtensions::SetAlpha(*text, 0.0f);
    }
    const eng::Ref<eng::RichLabel> faded(text);
    startRoutine(CoroutineUtils::FadeText(faded, PointsFade, 1.0f, {}, Easing::Sinusoidal::In));
    // Counted from the start, so the 0.2 s fade-in lies within the 1.5 s. The text then fades out
    // for 0.2 s and the flight follows at about 1.7 s; the icon stays visible throughout.
    startRoutine(CoroutineUtils::DelayAction(waitDuration, [this, faded] {
        startRoutine(CoroutineUtils::FadeText(
            faded, PointsFade, 0.0f, [this] { StartFlight(); }, Easing::Sinusoidal::Out));
    }));
}

// The move and the text fade report their end through a plain callback, which cannot hand back a
// routine, so the flight is started here.
void EventPointsParticle::StartFlight() {
    startRoutine(FlyToEventEntity());
}

eng::Routine EventPointsParticle::FlyToEventEntity() {
    // Both counts are taken before any wait, so the slot is told the numbers as they stood when
    // the flight began.
    const int captureCount = wispSubmanager != nullptr ? wispSubmanager->GetOrderItemCountOnCapture() : 0;
    const int heldCount = wispSubmanager != nullptr ? wispSubmanager->GetCountOfOrderItem(orderItemIndex) : 0;
    eng::Ref<VerrinGamePlatform::Entities::GameEntity> eventEntity;
    // Takes the first listed entity that implements the event interface. If there is none, target
    // stays at zero and the particle flies there.
    if (entityManager != nullptr)
        for (auto* entity :
             entityManager->GetEntitiesOfTypeList(VerrinConstants::entityTypes().at("TYPE_MINIEVENT"), false))
            if (dynamic_cast<IMiniEventEntity*>(entity) != nullptr) {
                eventEntity = *entity;
                break;
            }
    eng::Vector3 target{};
    if (IMiniEventEntity* found = EventEntityOf(eventEntity)) {
        target =
            isOrderItem ? found->GetPositionOfOrderItemSlot(orderItemIndex) : found->PointsCanvasPosition();
        if (isOrderItem) {
            const int index = orderItemIndex;
            // The delay runs from here, ahead of the wait below: 0.6 - 0.1 = 0.5 s. The particle
            // still exists then, so its routine gets to run. The entity is looked up again at that
            // moment because it may have gone in between.
            startRoutine(CoroutineUtils::DelayAction(
                flyDuration - SlotLead, [eventEntity, index, captureCount, heldCount] {
                    if (IMiniEventEntity* still = EventEntityOf(eventEntity))
                        still->HandleEventPointObjectReachSlot(index, captureCount, heldCount, true);
                }));
        }
    }
    eng::SceneObject* parent = sceneObject().parent();
    // The target is a world position but the jump works in local space, so it is converted through
    // the parent; without a parent the two are the same.
    const eng::Vector3 end = parent != nullptr ? parent->transform().inverseTransformPoint(target) : target;
    const eng::Vector3 start = sceneObject().transform().localPosition();
    // Start and end are already fixed at this point, so an entity that moves during the wait or
    // the jump is not followed.
    co_yield eng::WaitForSeconds{fadeDuration};
    eng::Routine jump = CoroutineUtils::JumpToPosition(eng::Ref<eng::SceneObject>(sceneObject()), flyDuration,
                                                       start, end, JumpHeight, 1);
    // Yielding the jump holds this routine until the landing, so the object is destroyed
    // afterwards and not in mid-air.
    co_yield std::move(jump);
    sceneObject().destroy();
}

}  // namespace Glissom::Effects
