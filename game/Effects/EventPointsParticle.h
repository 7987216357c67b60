#pragma once
// A mini event's points icon: it shows its points (or an order item) where they were earned and then
// jumps in one arc of height 5 to the event entity's points display, or to an order-item slot of its
// customer page, which it tells to update 0.5 s after the flight begins. Without a running event it goes
// at once; in a Capture event it rises and shows "+ N" like a currency particle first; in any other event
// it fades in where it was made. Without the event's entity it flies to the world origin. Made by the
// particle manager; main thread only.
#include <string>

#include "engine/Injection/Deps.h"
#include "engine/Injection/Factory.h"
#include "engine/Injection/Optional.h"
#include "engine/Scene/Routine.h"
#include "game/Effects/CurrencyParticle.h"

namespace VerrinGamePlatform::Managers {
class EntityManager;
class IMiniEventManager;
class IMiniEventWispSubmanager;
}  // namespace VerrinGamePlatform::Managers

namespace Glissom::Effects {

class EventPointsParticle : public CurrencyParticle {
public:
    class Factory : public eng::Factory<EventPointsParticle> {};
    using EntityManager = VerrinGamePlatform::Managers::EntityManager;
    using IMiniEventManager = VerrinGamePlatform::Managers::IMiniEventManager;
    using IMiniEventWispSubmanager = VerrinGamePlatform::Managers::IMiniEventWispSubmanager;
    using Inject =
        eng::Deps<Managers::GameParticleManager&, AssetLoader&, EntityManager&,
                  eng::Optional<IMiniEventManager>, eng::Optional<IMiniEventWispSubmanager>>;

    static constexpr float JumpHeight = 5.0f;
    static constexpr float PointsFade = 0.2f;
    static constexpr float ShowTime = 1.5f;
    // How long before the landing the customer page is told.
    static constexpr float SlotLead = 0.1f;
    static constexpr const char* InterfaceLayer = "InterfaceLayer";

    float flyDuration = 0.6f;
    bool isOrderItem = false;
    // The label's sorting group: the world text carries its own.
    eng::Ref<eng::WorldText> labelSortingGroup;
    int orderItemIndex = 0;

    void Init(Managers::GameParticleManager& gameParticleManager, AssetLoader& assetLoader,
              EntityManager& entityManager, IMiniEventManager* miniEventManager,
              IMiniEventWispSubmanager* wispSubmanager);

    // Keeps the flag and the value at once; loads the event's points sprite, or the tier's order-item
    // sprite for an order item, then applies the rest as the currency particle does.
    eng::Task<> SetupEventParticle(int value, float iconScale, std::optional<eng::Color> fontColor,
                                   eng::Vector3 labelOffset, float fontSize, int itemIndex, bool orderItem);
    // Draws the icon and the label on the interface's sorting layer at that order.
    void SetToInterfaceLayer(int sortOrder);

    void OnStart(Ending fadeInRoutine, bool generateSparkle) override;
    std::string GetLabelValueText() const override;

private:
    eng::Task<> LoadEventSprite(float iconScale, std::optional<eng::Color> fontColor,
                                eng::Vector3 labelOffset, float fontSize);
    eng::Routine FlyToEventEntity();
    void StartFlight();

    EntityManager* entityManager = nullptr;
    IMiniEventManager* miniEventManager = nullptr;
    IMiniEventWispSubmanager* wispSubmanager = nullptr;
};

}  // namespace Glissom::Effects
