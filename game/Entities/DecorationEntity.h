#pragma once
// One decoration spot of the garden. It starts covered; the player uncovers it for soft currency (the
// first spot ever is free), then places a decoration they own on it through the decoration menu. A
// decoration with an ability offers it while ready, counts its cool-down from the last use, and lets the
// player end the cool-down at once for hard currency or take 30 minutes off it with a rewarded video.
// While a decoration is being placed (every uncovered spot) or taken away (only the spots holding one)
// the spots that may take part light their ring, and a tap on a lit spot hands the spot to the menu.
// The spot throbs gently and bounces when tapped.
//
// Which spots are uncovered, what is placed where and each placed piece's cool-down stamp live in the
// save's decoration bucket through the decoration rules; the spot itself is rebuilt from the map. Each
// money step changes the balance and what it buys in one call: an uncovering charges and records the
// spot together, a recharge charges and moves the stamp together.
//
// A component made by its kind's template factory; its subscriptions are scoped connections, its
// sprite load and animations end with it. Main thread only.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/Injection/Factory.h"
#include "engine/Injection/Optional.h"
#include "engine/Maths/Vector2.h"
#include "engine/Objects/Ref.h"
#include "engine/Scene/Routine.h"
#include "engine/Signals/Connection.h"
#include "engine/Tasks/Task.h"
#include "game/Entities/EntityDeps.h"
#include "platform/Entities/GameEntity.h"
#include "platform/Installers/ObjectTemplate.h"

namespace eng {
class BoxShape2;
class RichLabel;
class SpriteRenderer;
}  // namespace eng
namespace VerrinGamePlatform::Managers {
class AbilityManager;
class DecorationManager;
class RoomManager;
}  // namespace VerrinGamePlatform::Managers
namespace VerrinGamePlatform::Sprites {
class AssetLoader;
}
namespace VerrinGamePlatform::UI {
class DialogManager;
}

namespace Glissom::Entities {

class DecorationEntity : public VerrinGamePlatform::Entities::GameEntity {
public:
    class Factory : public eng::Factory<DecorationEntity> {};
    using DecorationManager = VerrinGamePlatform::Managers::DecorationManager;
    using AbilityManager = VerrinGamePlatform::Managers::AbilityManager;
    using RoomManager = VerrinGamePlatform::Managers::RoomManager;
    using AssetLoader = VerrinGamePlatform::Sprites::AssetLoader;
    using DialogManager = VerrinGamePlatform::UI::DialogManager;

    static constexpr std::int64_t VIDEO_HURRY_MINUTES = 1800;
    static constexpr float BASE_SCALE = 1.0f;
    static constexpr float BASE_THROB_MIN_SCALE = 0.96f;
    static constexpr float BASE_THROB_MAX_SCALE = 1.04f;
    static constexpr float TAP_BOUNCE_MIN_SCALE = 0.96f;
    static constexpr float TAP_BOUNCE_MAX_SCALE = 1.04f;
    static constexpr float THROB_DURATION = 3.0f;
    static constexpr float BOUNCE_DURATION = 0.2f;
    static constexpr const char* InTransitType = "DECOR_IN_TRANSIT";

    // The shipped template: the covered and uncovered spot, the scalers, the positioner and the
    // decoration's sprite with its box.
    static VerrinGamePlatform::Installers::ObjectTemplate Template();

    // Without the decoration rules the spot stays covered and empty; without the rooms it takes no slot;
    // without the loader a placed decoration shows no sprite; without the dialogs a short balance or a
    // paid recharge opens nothing.
    using Inject =
        EntityDeps<eng::Optional<DecorationManager>, eng::Optional<AssetLoader>,
                   eng::Optional<AbilityManager>, eng::Optional<RoomManager>, eng::Optional<DialogManager>>;
    template <class... Base>
    void Init(DecorationManager* decorations, AssetLoader* assetLoader, AbilityManager* abilities,
              RoomManager* rooms, DialogManager* dialogs, Base&&... base) {
        InitOwn(decorations, assetLoader, abilities, rooms, dialogs);
        GameEntity::Init(std::forward<Base>(base)...);
    }
    using GameEntity::Init;
    void InitOwn(DecorationManager* decorations, AssetLoader* assetLoader, AbilityManager* abilities,
                 RoomManager* rooms, DialogManager* dialogs);

    eng::Ref<eng::SpriteRenderer> lockedSlot, unlockedSlot;
    eng::Ref<eng::SpriteRenderer> decorIcon;
    eng::Ref<eng::BoxShape2> decorIconCollider;
    eng::Ref<eng::SceneObject> decorScalerX, decorScalerY;
    eng::Ref<eng::SceneObject> decorPositioner;
    eng::Ref<eng::RichLabel> decorName_debug;
    bool _locked = true;
    eng::Ref<VerrinGamePlatform::Effects::IReticleTemplate> _reticle;
    std::string slotID;
    bool running = false;

    // The spot's id for the decoration rules.
    std::string GUID() const { return data.GUID.value_or(""); }
    // The placed piece, read again from the rules (the save's record), or null.
    VerrinGamePlatform::Data::DecorData* DecorItem() const;

    eng::Task<> RefreshDecoration();
    bool OnTouchDown(eng::Vector2 position);
    bool OnTouchUp(eng::Vector2 position);
    void CheckIfShouldLightUp(bool placed, eng::Component* entityInTransit,
                              const std::optional<std::string>& title);
    bool CanBeTransitTarget(const VerrinGamePlatform::Entities::GameEntity* entity) const override;
    void OnStatusPanelSpotlight(bool) override {}

    // The panel's buttons.
    void ShowDecorChoosingMenu();
    void UnlockDecorationSpot();
    void HighlightAbility();
    void VideoHurryButton();
    // The hurry price of the cool-down left (0 when free): too little HC opens the buy dialog; a price
    // above 0 asks first and is paid on the confirmation, none ends the cool-down at once.
    void RechargeAbilityWithHC(std::function<void()> OnComplete, bool free);
    // The confirmation's step: the HC and the stamp in one call, then OnComplete; a balance that fell
    // short meanwhile opens the buy dialog and changes nothing.
    void PayRecharge(std::int64_t price, const std::function<void()>& OnComplete);
    void RechargeAbility();
    void RefreshDecorAbilityInUse();
    void RunBaseThrobSequence();
    void RunBounceSequence();

protected:
    void onStart() override;

private:
    void UseAbility();
    void OpenBottomButtons();
    void Show(const eng::Ref<eng::SpriteRenderer>& sprite, bool shown);
    void SetScale(float x, float y);
    eng::Routine ThrobRoutine();
    eng::Routine BounceRoutine();
    eng::Routine ScaleStep(float toX, float toY, float seconds);

    DecorationManager* _decorManager = nullptr;
    AssetLoader* _assetLoader = nullptr;
    AbilityManager* _abilities = nullptr;
    RoomManager* _rooms = nullptr;
    DialogManager* _dialogs = nullptr;
    eng::Connection _transitConnection;
    eng::RoutineHandle _animation;
};

}  // namespace Glissom::Entities
