#pragma once
// The caterpillar: the butterfly's second stage. It hatches from an egg, is moved out of the incubator to
// a grow spot, is fed leaves through its levels and becomes a pupa.
//
// Levels run from 0 (just hatched) to 4; between feedings the entity base's wall-clock timer runs the
// species' wait, and a caterpillar whose timer has run out is hungry and gets a leaf in its room's leaf
// slot. The fourth feeding makes the pupa in a pupa slot of its room, or else the nearest free pupa slot
// of the garden; with none free the caterpillar stays at level 4 and tries again each time a room opens,
// so the creature is never lost.
//
// A component on its entity's object, made by its kind's template factory; its subscriptions are scoped
// connections or handle-bound methods and its delayed steps hold it by handle, so none outlives it. Main
// thread only.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/Injection/Factory.h"
#include "engine/Injection/Optional.h"
#include "engine/Maths/Vector2.h"
#include "engine/Maths/Vector3.h"
#include "engine/Objects/Ref.h"
#include "engine/Signals/Connection.h"
#include "game/Entities/EntityDeps.h"
#include "platform/Entities/GameEntity.h"
#include "platform/Installers/ObjectTemplate.h"

namespace eng {
class ParticleSystem;
class SceneObject;
}  // namespace eng
namespace VerrinGamePlatform::Animation {
class AnimationCommand;
}
namespace VerrinGamePlatform::Managers {
class AbilityManager;
class RoomManager;
}  // namespace VerrinGamePlatform::Managers
namespace VerrinGamePlatform::UI {
class ToastTemplate;
}
namespace Glissom::Managers {
class GameMarkerManager;
class GameParticleManager;
}  // namespace Glissom::Managers

namespace Glissom::Entities {

class CaterpillarLeafEntity;

class CaterpillarEntity : public VerrinGamePlatform::Entities::GameEntity {
public:
    class Factory : public eng::Factory<CaterpillarEntity> {};
    using RoomManager = VerrinGamePlatform::Managers::RoomManager;
    using AbilityManager = VerrinGamePlatform::Managers::AbilityManager;
    using AnimationCommand = VerrinGamePlatform::Animation::AnimationCommand;

    // The shipped template: the entity on its root, the skeletal child "Caterpillar" with the stage
    // clips, the leaf particle and the new-species glow.
    static VerrinGamePlatform::Installers::ObjectTemplate Template();

    // The game's own collaborators, then the base's: the marker manager (leaves and pupae), the effects
    // (none in a scene without them: the feeding still pays), the rooms' slots and the ability rules.
    using Inject = EntityDeps<Managers::GameMarkerManager&, eng::Optional<Managers::GameParticleManager>,
                              RoomManager&, eng::Optional<AbilityManager>>;
    template <class... Base>
    void Init(Managers::GameMarkerManager& gameMarkerManager, Managers::GameParticleManager* gameParticleManager,
              RoomManager& roomManager, AbilityManager* abilityManager, Base&&... base) {
        InitOwn(gameMarkerManager, gameParticleManager, roomManager, abilityManager);
        GameEntity::Init(std::forward<Base>(base)...);
    }
    using GameEntity::Init;
    void InitOwn(Managers::GameMarkerManager& gameMarkerManager, Managers::GameParticleManager* gameParticleManager,
                 RoomManager& roomManager, AbilityManager* abilityManager);

    // ---- Fields ----

    // The animation set; the skin is the species id.
    std::string _animationName = "Caterpillar";
    float sleepDelay = 10.0f;
    bool sleeping = false;
    // Set while the caterpillar is being replaced by its pupa, or waits for a pupa slot; blocks touches.
    bool changingIntoPupa = false;
    eng::Ref<VerrinGamePlatform::UI::ToastTemplate> _toast;
    eng::Ref<CaterpillarLeafEntity> caterpillarLeaf;
    eng::Vector3 timerOffset{0.0f, -1.0f, 0.0f};
    eng::Vector3 toastOffset{0.0f, 2.5f, 1.0f};
    eng::Vector3 flareOffset{0.0f, 0.0f, 1.0f};
    // Run at the end of the start-up; the egg uses it to play the hatch.
    Action OnInit;
    eng::Ref<eng::ParticleSystem> leafParticle;
    bool _removeThisFromSlotOnPupaDestroy = false;
    // Set by the egg when it did not hatch in the incubator.
    bool spawningInGrowSpot = false;
    eng::Ref<eng::SceneObject> _newSpeciesGlow;

    // ---- Operations ----

    // Whether the level asks for the pupa (level 4 or above); then starts the replacement.
    bool ShouldChickBePupa();
    // Makes the pupa and ends the caterpillar; with no free pupa slot anywhere it keeps the caterpillar
    // at level 4, waiting for a room to open. True when the pupa's record was made.
    bool ReplaceCaterpillarWithPupa();
    // Whether it occupies the incubator's egg slot (before that slot is known: an egg slot of a room that
    // holds an incubator).
    bool IsCaterpillarInIncubator() const;
    void OnTimerComplete() override;
    void TimerCompleteDelayedActions();
    void SetUpCaterpillarStatusPanel();
    void CreateNewLeaf();
    void CleanupLeaf();
    int GetAnimationStage() const;
    // Below 1 s left: the caterpillar is hungry.
    bool IsHungry() const { return timeLeft < 1; }

    void PlayIdleSequence();
    void PlaySleepSequence();
    // The egg's hatch: the birth clips.
    void PlayHatchSequence();
    void PlayMoveStartSequence();
    void PlayMoveEndSequence();
    void PlayFeedSequence();
    void PlayReadyToFeedSequence();
    void PlayFeedToReadySequence();
    void PlayReadyToEatSequence();
    void PlayCaterpillarAudio();

    // The leaf reached the caterpillar: pays, levels up, and starts the next wait or the pupation.
    void OnFeedComplete();

    bool OnTouchDown(eng::Vector2 position);
    bool OnTouchUp(eng::Vector2 position);
    // A tap forwarded by the incubator: the same as a touch that ends on the caterpillar.
    void ExternalTouchCall(eng::Vector2 position);
    void OnStatusPanelSpotlight(bool hasSpotlight) override;
    // Shows the text on the caterpillar's toast for a moment.
    void ShowToastForAMoment(const std::string& text);
    // The player state's transit event: a move of this caterpillar has ended.
    void CheckIfTransitEnded(bool placed, eng::Component* entityInTransit, const std::optional<std::string>& title);

    // What the status panel offers now: a hurry (its cost, and the HC action from level 1) and the video
    // hurry only while the caterpillar waits outside the incubator below the last level; the move always,
    // usable only while an egg slot is free.
    struct PanelState {
        int hurryCost = 0;
        bool hurry = false;
        bool videoHurry = false;
        bool canMove = false;
    };
    PanelState GetPanelState() const;

    // The panel's actions.
    void HurryAction();
    void VideoHurryAction();
    void MoveAction();

    // The grow spot's and the pupa's: whether the entity is a caterpillar.
    static bool IsCaterpillarType(const GameEntity& entity);

protected:
    void onStart() override;

private:
    void OnOwnCleanup();
    // A room opened: a caterpillar waiting for a pupa slot tries again.
    void OnRoomOpened(std::string roomID);
    void AfterStartDelay();
    void AfterFeedDelay();
    void AfterBirthMoveEnd();
    void PupateAfterFeeding();
    // The stage clip: "Stage{0}_..." filled with the stage.
    std::string Clip(const std::string& format) const;
    AnimationCommand Command(const std::string& clip, int loop, float speed, eng::Delegate<> onEnd = {});
    void Run(std::vector<AnimationCommand> commands);
    void ShowTimerForAMoment(bool includeBar);
    void HideTimerLabel();
    std::string Title() const;
    std::string Species() const { return data.speciesIdentifier.value_or(""); }
    // Writes the record into the player's creature list, whose copy is the one saved: the level, the
    // wait's stamp and the place survive a restart exactly as they are now.
    void StoreRecord();
    void PlayAudio(const std::string& id);
    void RunAfter(float seconds, void (CaterpillarEntity::*step)());

    Managers::GameMarkerManager* _gameMarkerManager = nullptr;
    Managers::GameParticleManager* _gameParticleManager = nullptr;
    RoomManager* _rooms = nullptr;
    AbilityManager* _abilities = nullptr;
    int _levelAtStart = 0;
    bool _waitingForPupaSlot = false;
    eng::Connection _transitConnection;
    eng::Connection _abilityConnection;
};

}  // namespace Glissom::Entities
