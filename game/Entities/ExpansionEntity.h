#pragma once
// The overgrown block over one closed expansion room. The player clears it with five chops paid in soft
// currency; the expansion manager decides which room may be chopped, prices each chop and opens the room
// at the fifth, and the player state counts the chops. The block only shows and takes the touch: three
// stacked looks (inactive, pre-active, active) cross-fade as the room becomes choppable and affordable,
// a sign with the price and one icon per chop done wiggles while a chop is affordable, the cover shakes
// and throws leaves at each chop, and the block removes itself when its room opens. Nothing of it is
// saved: it is made from the map at every start.
//
// A chop through the ability "expnChop" costs the price times the ability's first argument; too little
// soft currency for that chops nothing and leaves the ability's mark on the block for a later try.
//
// A component made by its kind's template factory; its subscriptions are scoped connections or
// handle-bound, its animations are its own routines. Main thread only.
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/Injection/Factory.h"
#include "engine/Injection/Optional.h"
#include "engine/Maths/Vector2.h"
#include "engine/Objects/Ref.h"
#include "engine/Scene/Routine.h"
#include "engine/Signals/Connection.h"
#include "game/Entities/EntityDeps.h"
#include "platform/Entities/GameEntity.h"
#include "platform/Installers/ObjectTemplate.h"

namespace eng {
class CircleShape2;
class RichLabel;
class SpriteRenderer;
}  // namespace eng
namespace VerrinGamePlatform::Managers {
class AbilityManager;
class ExpansionManager;
}  // namespace VerrinGamePlatform::Managers
namespace Glissom::Managers {
class GameParticleManager;
}

namespace Glissom::Entities {

class ExpansionEntity : public VerrinGamePlatform::Entities::GameEntity {
public:
    class Factory : public eng::Factory<ExpansionEntity> {};
    using ExpansionManager = VerrinGamePlatform::Managers::ExpansionManager;
    using AbilityManager = VerrinGamePlatform::Managers::AbilityManager;
    using Sprite = eng::Ref<eng::SpriteRenderer>;

    enum class expansionState : std::int32_t { active = 0, preactive = 1, inactive = 2, none = 3 };

    static constexpr int MAX_CHOPS = 5;
    static constexpr const char* ChopAbilityID = "expnChop";
    static constexpr const char* StatusPanelName = "EntityStatusExpansion";

    // The shipped template: the three looks, the cover, the sign with its icons, price and symbols, and
    // the touch circle.
    static VerrinGamePlatform::Installers::ObjectTemplate Template();

    // Without the expansion manager the block stays as it is made; without the abilities every chop is
    // priced once; without the particles a chop throws none.
    using Inject = EntityDeps<eng::Optional<ExpansionManager>, eng::Optional<AbilityManager>,
                              eng::Optional<Managers::GameParticleManager>>;
    template <class... Base>
    void Init(ExpansionManager* expansions, AbilityManager* abilities,
              Managers::GameParticleManager* particles, Base&&... base) {
        InitOwn(expansions, abilities, particles);
        GameEntity::Init(std::forward<Base>(base)...);
    }
    using GameEntity::Init;
    void InitOwn(ExpansionManager* expansions, AbilityManager* abilities,
                 Managers::GameParticleManager* particles);

    Sprite spriteActive, spritePreActive, spriteInactive;
    Sprite costIcon;
    Sprite butterflySymbol;
    Sprite flowerSymbol;
    eng::Ref<eng::SceneObject> chopIconsContainer;
    eng::Ref<eng::SceneObject> chopContainer;
    eng::Ref<eng::RichLabel> costLabel;
    eng::Ref<eng::SceneObject> coverContainer;
    std::vector<Sprite> chopIcons;
    eng::Ref<eng::CircleShape2> _circleCollider;
    float startZOrder = 0.0f;
    float _zOrderOffset = -10.0f;
    eng::RoutineHandle shakeRoutine, wiggleRoutine;
    float _fadeDuration = 1.0f;
    bool canAfford = false;
    expansionState currentState = expansionState::none;
    bool activeCheck = false;
    int numChops = 0;
    int _perchSlots = 0;
    std::vector<std::string> _orderSetRoomIDs;
    std::optional<std::string> _slotKey;
    bool _wiggleAudioActive = false;
    std::map<expansionState, Sprite> stateRenderer;

    // The refresh the expansion manager calls for this room.
    void RefreshExpansion();
    void RefreshActiveState(bool canAffordChop);
    void SetExpansionActive();
    void SetExpansionPreActive();
    void SetExpansionInactive();
    void AnnounceCannotAfford();
    bool OnTouchDown(eng::Vector2 position);
    bool OnTouchUp(eng::Vector2 position);
    // The panel's chop button: nothing unless the next chop is affordable.
    void TryChop();
    // The ability's chop: priced times the ability's argument, and only when that is affordable.
    void ForceChop();
    void HandleChop();
    int GetChopCostMultiplier();
    // The panel's affordability: the chop's price before and with buffs, whether it is affordable, the
    // next chop's price before and with buffs.
    std::tuple<int, int, bool, int, int> CheckIfCanAfford();
    void CalculateSlotKey();
    void CalculatePollenFlowerSlots();
    void CalculatePerchSlots();
    void StartWiggle();
    void StopWiggle();
    void SwitchExpansionSprite(const Sprite& target);
    void FadeChopContainer(float endAlpha);
    void SetExpansionZorder(float offset);
    void OnEntityStatusOpenHandle(std::string panelName);
    void OnEntityStatusClosedHandle(std::string panelName);

    // The sign's rotation about the block, in degrees (0 at rest).
    float SignAngle() const;

protected:
    void onStart() override;

private:
    void Shown(const Sprite& sprite, bool shown);
    void OpenBottomButtons();
    void SetColliderEnabled(bool enabled);
    void SetChopContainerShown(bool shown);
    void ResetSign();
    eng::Routine WiggleRoutine();
    eng::Routine ShakeRoutine();
    void EndListening();

    ExpansionManager* _expansions = nullptr;
    AbilityManager* _abilities = nullptr;
    Managers::GameParticleManager* _gameParticleManager = nullptr;
    eng::Connection _affordConnection;
    eng::Connection _clearedConnection;
    eng::Connection _abilityTargetConnection;
};

}  // namespace Glissom::Entities
