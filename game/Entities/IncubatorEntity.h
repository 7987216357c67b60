#pragma once
// The incubator: the garden object through which every new species comes. The player places attraction
// flowers on its spots and presses attract; the summon rules roll a species from the flowers, the
// symbols spin and reveal which traits matched, and once the glow has died down an egg of that species
// lies in the incubator's egg slot. The caterpillar that hatches there waits to be moved out to a free
// egg slot of the garden, the "Move" toast showing while one is free.
//
// Its state (`IncubatorState`) says whether it can summon now: it can while its egg slot is empty and
// the garden is below its population cap. Every trigger goes through a 0.8 s debounce, so a burst of
// messages gives one evaluation, 0.8 s after the last. The summon blocks saving from the roll until the
// egg's record exists, so a save in between cannot keep the spent flowers without the egg; a roll that
// yields no species ends the sequence at once, logged, and the incubator is ready again.
//
// One per garden, made from the map's marker at every start of the game scene and never saved. A
// component on its object; its handlers are bound to it and its waits and glows are its own routines,
// so none outlives it. Main thread only.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Injection/Factory.h"
#include "engine/Injection/Optional.h"
#include "engine/Maths/Vector2.h"
#include "engine/Maths/Vector3.h"
#include "engine/Scene/Routine.h"
#include "engine/Signals/Connection.h"
#include "engine/Signals/Multicast.h"
#include "game/Entities/CaterpillarBedEntity.h"
#include "game/Entities/EntityDeps.h"
#include "platform/Enumerations/SummonFlowerType.h"
#include "platform/Installers/ObjectTemplate.h"

namespace eng {
class ParticleSystem;
class SpriteRenderer;
}  // namespace eng
namespace Gatewise {
class IPersistenceManager;
}
namespace VerrinGamePlatform::Managers {
class ForestManager;
class NotificationManager;
class SummonManager;
}  // namespace VerrinGamePlatform::Managers
namespace VerrinGamePlatform::Sprites {
class AssetLoader;
}
namespace Glissom::Managers {
class GameMarkerManager;
}

namespace Glissom::Entities {

class AttractionFlowerPlacementSpot;
class AttractionFlowerSymbolSpot;
class EggEntity;

class IncubatorEntity : public VerrinGamePlatform::Entities::GameEntity {
public:
    class Factory : public eng::Factory<IncubatorEntity> {};

    enum class IncubatorState { locked = 0, readyToSummon = 1, playingSummoningSequence = 2, occupied = 3, none = 4 };

    using ForestManager = VerrinGamePlatform::Managers::ForestManager;
    using NotificationManager = VerrinGamePlatform::Managers::NotificationManager;
    using SummonManager = VerrinGamePlatform::Managers::SummonManager;
    using IPersistenceManager = Gatewise::IPersistenceManager;
    using AssetLoader = VerrinGamePlatform::Sprites::AssetLoader;

    using Inject = EntityDeps<Managers::GameMarkerManager&, CaterpillarBedEntity::Factory&, eng::Optional<ForestManager>,
                              eng::Optional<NotificationManager>, eng::Optional<SummonManager>,
                              eng::Optional<IPersistenceManager>, eng::Optional<AssetLoader>>;
    template <class... Base>
    void Init(Managers::GameMarkerManager& gameMarkerManager, CaterpillarBedEntity::Factory& caterpillarBedFactory,
              ForestManager* forestManager, NotificationManager* notificationManager, SummonManager* summonManager,
              IPersistenceManager* persistenceManager, AssetLoader* assetLoader, Base&&... base) {
        _gameMarkerManager = &gameMarkerManager;
        _caterpillarBedFactory = &caterpillarBedFactory;
        _forestManager = forestManager;
        _notificationManager = notificationManager;
        _summons = summonManager;
        _persistenceManager = persistenceManager;
        _assetLoader = assetLoader;
        GameEntity::Init(std::forward<Base>(base)...);
        InitParts();
    }

    // The kind's shipped template: the glows, the beams and the spots (one placement and one symbol spot
    // for each of region, rarity and size, and the special symbol).
    static VerrinGamePlatform::Installers::ObjectTemplate Template();

    // ---- Scene parts (the template sets them) ----
    eng::Ref<eng::SceneObject> _glow;
    eng::Ref<eng::ParticleSystem> _lightParticlesSpread;
    eng::Ref<eng::ParticleSystem> _newSpeciesParticle;
    std::vector<eng::Ref<eng::ParticleSystem>> _particles;
    std::vector<eng::Ref<AttractionFlowerPlacementSpot>> _attractionFlowerPlacementSpots;
    eng::Ref<eng::SceneObject> _newSpeciesFront, _newSpeciesBack;
    eng::Ref<eng::SpriteRenderer> _glowFront, _glowBack;
    eng::Ref<eng::SceneObject> _beamsBack;
    std::vector<eng::Ref<eng::SpriteRenderer>> _beams;
    std::vector<eng::Ref<AttractionFlowerSymbolSpot>> _attractionFlowerSymbolSpots;
    eng::Vector3 _toastOffest{0.0f, -2.0f, 0.0f};

    eng::Vector3 eggSpawnPoint, caterpillarBedPoint, cameraPanPoint;
    eng::Ref<CaterpillarBedEntity> frontBed, backBed;
    IncubatorState state = IncubatorState::none;

    eng::Multicast<> OnIncubatorLocked, OnIncubatorReadyToSummon, OnIncubatorSummon, OnIncubatorOccupied;

    static constexpr eng::Vector3 _minRayScale{0.0f, 0.0f, 0.0f};
    static constexpr eng::Vector3 _midRayScale{0.75f, 0.75f, 0.75f};
    static constexpr eng::Vector3 _maxRayScale{1.0f, 1.0f, 1.0f};

    // ---- Queries ----
    const std::string& GetSpeciesBeingSummoned() const { return _speciesBeingSummoned; }
    bool FinishedLoading() const { return _finishedLoading; }
    bool PlayingSummoningSequence() const { return _playingSummoningSequence; }
    GameEntity* GetEntityInIncubator() const;
    EggEntity* GetEggInIncubator() const;
    bool IncubatorOccupied() const { return GetEntityInIncubator() != nullptr; }
    bool IncubatorReadyToSummon() const;
    bool PopulationBelowMax() const;
    bool MoveToastShowing() const;

    // ---- State ----
    // The debounced evaluation; nothing before the map has loaded. The argument is not used.
    void CheckIncubatorStateDelayed(std::string roomID = {});
    void CheckIncubatorsState(std::string roomID = {});
    void StartSummonSequence();
    // The attract action of the status panel.
    void StartSummoning();

    // ---- Flowers, symbols, beds, glows ----
    void RemoveFlowersFromIncubator();
    void ActivateFlowerSymbols(bool activate, bool displayTraitsImmediately, bool hatchingEgg);
    void ActivateFlowerSpotReticles(bool activate);
    void ActivateFlowerSymbolsSpinSequence();
    void PlayOpenBedSequence();
    void PlayBedIdleSequence();
    void PlayCloseBedSequence();
    void ActivateNewSpeciesGlow(bool active);
    bool NewSpeciesGlowOn() const;
    void ActivateSpiralParticlesAndGlow(bool activate, Action onSequenceEnd = {});
    void OpenFlowerMenuFromPlacementSpot(std::string tabType);

    // ---- The caterpillar in the incubator ----
    void CheckHatchedEggGUID(std::string guid);
    void SetUpMoveToast();
    void CheckToDisplayMoveToast(std::string param = {});
    void RemoveMoveToastListeners();

    bool OnTouchDown(eng::Vector2 position);
    bool OnTouchUp(eng::Vector2 position);

protected:
    void onStart() override;

private:
    // Gives the spots their services and hears the messages that trigger an evaluation, from the
    // incubator's creation on, so the map's completion is never missed.
    void InitParts();
    void EnterState();
    void NewSpeciesCheck();
    void OnLoadingComplete();
    void CheckForCaterpillarAfterLoading();
    void RestorePlacedFlowers();
    void OnBlockerPressed();
    void OnCleanupIncubator();
    void EggStep();
    void CreateEgg();
    void OnEggSummonSequenceEnded(const eng::Ref<EggEntity>& egg);
    void EndSummoning(const std::string& why);
    void BlockSaving();
    void UnblockSaving();
    void OnMoveEnded(std::string guid);
    void OnEggSlotMayHaveFreed(std::string id);
    eng::Routine DeferredMoveToastCheck();
    void OnEggHatchedMessage() { CheckIncubatorStateDelayed(); }
    void OnEntityMessage(std::string) { CheckIncubatorStateDelayed(); }
    void OnFusingMessage(std::pair<std::string, std::string>) { CheckIncubatorStateDelayed(); }
    void OnIncubatorLockedOrOccupied();
    void OnReadyToSummonMessage();
    void OnSummonMessage();
    // The evaluation 0.8 s after the last trigger.
    eng::Routine DelayedCheck();
    eng::Routine GlowEffect(bool activate, Action onSequenceEnd);
    eng::Routine NewSpeciesOnRoutine();
    eng::Routine PulseRoutine();
    eng::Routine RotateRoutine();
    eng::Routine BeamScaleRoutine();
    CaterpillarBedEntity* MakeBed(const std::string& name, float zOffset);

    Managers::GameMarkerManager* _gameMarkerManager = nullptr;
    CaterpillarBedEntity::Factory* _caterpillarBedFactory = nullptr;
    ForestManager* _forestManager = nullptr;
    NotificationManager* _notificationManager = nullptr;
    SummonManager* _summons = nullptr;
    IPersistenceManager* _persistenceManager = nullptr;
    AssetLoader* _assetLoader = nullptr;

    eng::RoutineHandle checkStateRoutine, glowEffectRoutine, scaleGlowRoutine, rotateGlowRoutine, beamScaleRoutine;
    eng::RoutineHandle newSpeciesRoutine, eggStepRoutine;
    eng::Ref<VerrinGamePlatform::UI::ToastTemplate> _toast;
    bool _playingSummoningSequence = false;
    bool _finishedLoading = false;
    bool _savingBlocked = false;
    bool _eggStepStarted = false;
    bool _moveToastShowing = false;
    std::string _speciesBeingSummoned;
    std::vector<eng::Connection> _connections;
    eng::Connection _blockerConnection;
};

}  // namespace Glissom::Entities
