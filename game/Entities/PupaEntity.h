#pragma once
// The pupa: the stage between caterpillar and butterfly. It hangs in a pupa slot and waits on a wall-clock
// timer, showing stage 1, 2 and 3 as the wait runs down; the player may hurry it with hard currency or a
// video from its panel. Once ready (a reticle marks it) a tap makes the butterfly emerge, keeping the
// pupa's creature id. A species met for the first time glows while it is a pupa and emerges the long way:
// the camera comes to it, the garden darkens and the collection book opens at the species' sets.
//
// The long emergence turns every touch off until the book's opening completes. That opening is refused
// without a word while a menu scene loads (and in a garden without menus), so touches also come back on
// their own 3.5 s after the opening was asked for, the book's own delays; nothing happens then when the
// completion came first.
//
// The creature list holds one record per creature: the pupa's record leaves it as the butterfly's joins,
// before anyone hears of the emergence, so a save asked for then holds the creature once.
//
// A component on its entity's object, made by its kind's template factory; its handlers are bound to it,
// its waits are its own routines, and what runs after it has gone holds only handles of the interface
// layer and the touch routing.  Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "engine/Injection/Factory.h"
#include "engine/Injection/Optional.h"
#include "engine/Maths/Quaternion.h"
#include "engine/Maths/Vector2.h"
#include "engine/Maths/Vector3.h"
#include "engine/Objects/Ref.h"
#include "engine/Scene/Routine.h"
#include "engine/Signals/Connection.h"
#include "game/Entities/EntityDeps.h"
#include "platform/Installers/ObjectTemplate.h"

namespace VerrinGamePlatform::Data {
class SpeciesItem;
}
namespace Glissom::Managers {
class GameMarkerManager;
class GameParticleManager;
}  // namespace Glissom::Managers

namespace Glissom::Entities {

class PupaEntity : public VerrinGamePlatform::Entities::GameEntity {
public:
    class Factory : public eng::Factory<PupaEntity> {};

    // The game's own collaborators, then the base's. Without the effects (a scene without them) the
    // butterfly emerges at once.
    using Inject = EntityDeps<Managers::GameMarkerManager&, eng::Optional<Managers::GameParticleManager>>;
    template <class... Base>
    void Init(Managers::GameMarkerManager& gameMarkerManager, Managers::GameParticleManager* gameParticleManager,
              Base&&... base) {
        InitOwn(gameMarkerManager, gameParticleManager);
        GameEntity::Init(std::forward<Base>(base)...);
    }
    using GameEntity::Init;
    void InitOwn(Managers::GameMarkerManager& gameMarkerManager, Managers::GameParticleManager* gameParticleManager);

    // The kind's shipped template: the entity and its touch box on the root, the skeletal child "Pupa"
    // with the stage clips, and the new-species aura (its parent, glow and beams, switched off).
    static VerrinGamePlatform::Installers::ObjectTemplate Template();

    static constexpr const char* _animationName = "Pupa";
    static constexpr eng::Vector3 timerOffset{0.0f, -2.6f, 0.0f};
    static constexpr eng::Vector3 reticleOffset{0.0f, -0.9f, 0.0f};
    static constexpr eng::Vector3 flareOffset{0.0f, -0.9f, 1.0f};
    // Touches come back this long after the book's opening was asked for: its 2.5 s and 1 s delays.
    static constexpr float TouchesBackAfterBookSeconds = 3.5f;

    // Set by the template. What the new species' pulse reads every frame (the glow, the beams and the
    // pulse's own fields) comes first and lies in one cache line of a pupa, beside the lines its tick
    // reads anyway: the parent's handle and the marker manager fill the rest of the line before it.
    eng::Ref<eng::SceneObject> _newSpeciesGlowParent;

private:
    Managers::GameMarkerManager* _gameMarkerManager = nullptr;

public:
    eng::Ref<eng::SceneObject> _newSpeciesGlow;
    eng::Ref<eng::SceneObject> _newSpeciesBeams;

private:
    float _auraTime = 0.0f;
    // The pulse's time since the beams were last turned.
    float _auraUnturned = 0.0f;
    float _auraTurnDelta = -1.0f;
    // In the floats' padding: the pulse's fields and the two handles fill 64 bytes.
    bool _auraPulsing = false;
    std::int64_t _auraPulsedFrame = -1;
    eng::Quaternion _auraTurn;
    // While no camera draws it, the pulse is parked from this clock time on, until one comes.
    double _auraParkedAt = 0.0;
    eng::Connection _auraAwaitsCamera;

public:
    // Run at the end of the start-up.
    Action OnInit;

    bool ReadyToHatch() const { return readyToHatch; }
    // The emergence has begun: further taps are ignored.
    bool Emerging() const { return _emerging; }

    void OnTimerComplete() override;
    // Ready from now on, also after a reload (the stamp becomes 0).
    void SetPupaReadyToBeHatched();
    void OnStatusPanelSpotlight(bool hasSpotlight) override;
    bool OnTouchDown(eng::Vector2 touchPosition);
    bool OnTouchUp(eng::Vector2 touchPosition);
    void OpenPupaStatus();
    // The panel's two hurries.
    void HurryWithHC();
    void VideoHurry();
    // The butterfly at the point, of the pupa's species and creature id; the pupa then goes.
    void SpawnMoth(eng::Vector3 spawnPoint);
    void ReadySequence();
    // The stage clip for the fraction of the wait left.
    static const char* StageClip(double fractionLeft);

protected:
    void onCreate() override;
    void onStart() override;
    // The new species' glow pulses once a frame while it runs.
    void onUpdate() override;
    // Deactivated, the pulse stops for good, as the pupa's routines do.
    void onDisable() override;

private:
    void OnCleanupPupa();
    void ShowReticle(bool visible);
    void SaveRecord();
    void Flare();
    void Emerge();
    void StartNewSpeciesAura();
    // The new species' book, and touches back on at its completion or after TouchesBackAfterBookSeconds.
    static void OpenBookAndRestoreTouches(eng::Ref<VerrinGamePlatform::UI::StaticInterfaceLayer> layer,
                                          eng::Ref<TouchManager> touches,
                                          eng::Ref<Gatewise::CoroutineManager> runner, IAudioController* audio,
                                          const std::string& species);
    eng::Routine StageAnimation();
    // One frame of the new species' glow: its scale pulses and its beams turn. Stepped in the pupa's
    // update rather than as a routine of its own, since a garden of new species holds hundreds of them
    // and a routine's frame costs more than the pulse.
    void StartAuraPulse();
    void AuraPulse();
    void ShowAuraPulse();
    void OnCameraBack();
    // Its fields lie with the glow's and the beams' handles, above.
    std::string Species() const { return data.speciesIdentifier.value_or(""); }
    bool SpeciesDiscovered() const;
    // Whether the creature list holds a butterfly of this creature.
    bool ButterflyRecordSaved() const;

    Managers::GameParticleManager* _gameParticleManager = nullptr;
    std::shared_ptr<VerrinGamePlatform::Data::SpeciesItem> speciesItem;
    eng::Ref<VerrinGamePlatform::Effects::IReticleTemplate> reticle;
    bool readyToHatch = false;
    bool _emerging = false;
    bool _mothSpawned = false;
    eng::Connection _abilityConnection;
};

}  // namespace Glissom::Entities
