#pragma once
// One wisp in the garden during a capture or customer mini event. The wisp rules create it from a record
// (never saved as an entity: the rules rebuild the garden from their saved counts at every start). It
// takes a hover spot over one of the configured rooms, preferring an open one no other wisp calls home
// (with none of them open it hovers by the event's character, logged), flies in from the screen's edge
// when born or grows in place when restored, and floats there. A tap shows its capture chance and reward
// and opens its status panel, whose buttons capture it: by a tap (the rules' capture pool decides), a
// wisp net, hard currency or a watched video (those three always catch).
//
// A capture is paid for in the frame it starts: the net or the HC is spent, the wisp leaves the saved
// counts and a catch is rewarded, all in one call, and only once: a wisp already in transition (caught,
// escaping or dying) takes no capture and no payment. The net, the shrink, the escape and the reward
// particles only show the result, so a kill during them loses nothing paid for.
//
// Made by its kind's template factory; its handlers are bound to it and its waits and moves are its own
// routines, so nothing outlives it. Main thread only.
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Injection/Factory.h"
#include "engine/Injection/Optional.h"
#include "engine/Maths/Vector2.h"
#include "engine/Maths/Vector3.h"
#include "engine/Objects/Ref.h"
#include "engine/Scene/Routine.h"
#include "engine/Signals/Connection.h"
#include "engine/Tasks/Task.h"
#include "engine/UI/Color.h"
#include "platform/Entities/GameEntityDeps.h"
#include "platform/Installers/ObjectTemplate.h"

namespace eng {
class ParticleSystem;
class Sprite;
class SpriteRenderer;
class WorldText;
}  // namespace eng
namespace VerrinGamePlatform::Configuration {
class VGPGameConfiguration;
}
namespace VerrinGamePlatform::Managers {
class MiniEventWispSubmanager;
class RewardVideoManager;
class RoomManager;
}  // namespace VerrinGamePlatform::Managers
namespace VerrinGamePlatform::Sprites {
class AssetLoader;
}
namespace Glissom::Managers {
class GameParticleManager;
}

namespace Glissom::Entities {

class WispBabyEntity : public VerrinGamePlatform::Entities::GameEntity {
public:
    class Factory : public eng::Factory<WispBabyEntity> {};
    using GameEntity = VerrinGamePlatform::Entities::GameEntity;
    using RewardVideoManager = VerrinGamePlatform::Managers::RewardVideoManager;
    using RoomManager = VerrinGamePlatform::Managers::RoomManager;
    using AssetLoader = VerrinGamePlatform::Sprites::AssetLoader;
    using VGPGameConfiguration = VerrinGamePlatform::Configuration::VGPGameConfiguration;
    using MiniEventWispSubmanager = VerrinGamePlatform::Managers::MiniEventWispSubmanager;

    static constexpr int Kinds = 5;
    static constexpr std::array<float, Kinds> ScaleModifiers{1.0f, 1.1f, 1.2f, 1.3f, 1.4f};
    static constexpr std::array<eng::Color, Kinds> ParticleColours{
        eng::Color{255 / 255.0f, 255 / 255.0f, 255 / 255.0f, 1.0f},
        eng::Color{182 / 255.0f, 254 / 255.0f, 38 / 255.0f, 1.0f},
        eng::Color{66 / 255.0f, 255 / 255.0f, 255 / 255.0f, 1.0f},
        eng::Color{255 / 255.0f, 146 / 255.0f, 245 / 255.0f, 1.0f},
        eng::Color{255 / 255.0f, 209 / 255.0f, 89 / 255.0f, 1.0f}};
    static constexpr std::array<const char*, Kinds> RarityLocalisationKeys{"Common", "Uncommon", "Rare",
                                                                           "Epic", "Legendary"};
    static constexpr float INFO_DISPLAY_TIME = 5.0f;
    // The misc custom item whose value is a capture's HC price.
    static constexpr const char* CaptureCostKey = "WISPNETS";
    // The entity type of the mini event's entity, whose character a wisp hovers by when no room serves.
    static constexpr const char* MiniEventEntityType = "miniEvent";

    // ---- Set up in the template ----
    eng::Ref<eng::ParticleSystem> _trail, _auraHead, _auraLeftArm, _auraRightArm;
    eng::Ref<eng::SpriteRenderer> _captureNet;
    std::shared_ptr<eng::Sprite> _goldNetSprite;
    eng::Ref<eng::ParticleSystem> _goldNetSparkles, _cloudParticles;
    bool _changeNetColourOnSuccessFailure = false;
    eng::Ref<eng::SpriteRenderer> _videoIcon;
    std::vector<std::shared_ptr<eng::Sprite>> wispSprites;
    eng::Ref<eng::SceneObject> _animationObject;
    eng::Ref<eng::SceneObject> _wispInfoContainer, _wispInfoContainerPoints, _wispInfoContainerChance;
    eng::Ref<eng::SpriteRenderer> _chanceSprite, _pointsSprite;
    eng::Ref<eng::WorldText> _chanceLabel, _pointsLabel;

    // Without the rules a wisp shows and floats but a capture catches nothing and pays nothing; without
    // the rooms or the configuration it hovers by the character.
    using Inject = VerrinGamePlatform::Entities::GameEntityDeps<
        eng::Optional<Managers::GameParticleManager>, eng::Optional<MiniEventWispSubmanager>,
        eng::Optional<RewardVideoManager>, eng::Optional<AssetLoader>, eng::Optional<RoomManager>,
        eng::Optional<VGPGameConfiguration>>;
    template <class... Base>
    void Init(Managers::GameParticleManager* gameParticleManager, MiniEventWispSubmanager* wispSubmanager,
              RewardVideoManager* rewardVideoManager, AssetLoader* assetLoader, RoomManager* roomManager,
              VGPGameConfiguration* gameConfiguration, Base&&... base) {
        GameEntity::Init(std::forward<Base>(base)...);
        InitOwn(gameParticleManager, wispSubmanager, rewardVideoManager, assetLoader, roomManager,
                gameConfiguration);
    }
    using GameEntity::Init;
    void InitOwn(Managers::GameParticleManager* gameParticleManager, MiniEventWispSubmanager* wispSubmanager,
                 RewardVideoManager* rewardVideoManager, AssetLoader* assetLoader, RoomManager* roomManager,
                 VGPGameConfiguration* gameConfiguration);

    // The kind's shipped template: the wisp, its animation object, trail and auras, net, video icon and
    // info container.
    static VerrinGamePlatform::Installers::ObjectTemplate Template();

    // ---- Captures (the status panel's buttons) ----
    void TryCapture();
    void CaptureWithNet();
    void CaptureWithHC();
    void CaptureWithVideo();
    // Ignored while in transition; success false is an escape.
    void Capture(bool success, bool golden);

    bool IsVideoEligible() const { return data.fuseLevel > 0; }
    int GetWispIndex() const;
    std::string SpeciesID() const;
    void StartDeath(GameEntity* consumingEnt, int leftOver) override;

    // ---- What tests and the headless player read ----
    eng::Vector3 HoverPosition() const { return _hoverPosition; }
    bool InTransition() const { return data.inTransition; }
    bool Floating() const { return _floating; }
    // The outcome of its capture: caught or escaped; none before one.
    std::optional<bool> Caught() const { return _caught; }
    int CaptureCostHC() const { return _captureCostHC; }
    // The info container's two lines.
    std::string ChanceText() const;
    std::string PointsText() const;
    // The display scale of a goal reward's icon, by the reward's first word; 1 for any other.
    static float RewardSpriteScale(const std::string& reward);
    // The hover room picked among the open configured rooms; none when none is open.
    std::optional<int> PickHoverRoom() const;

    bool OnTouchDown(eng::Vector2 touchPosition);
    bool OnTouchUp(eng::Vector2 touchPosition);

protected:
    void onStart() override;

private:
    void SetUp();
    void Place();
    void StartFloating();
    void ShowInfo();
    void HideInfo(float fadeDuration);
    void SetInfoAlpha(float alpha);
    void OpenStatus();
    eng::Task<> StatusPanel();
    void ShowReward();
    void StopEffects();
    void PlayDelayed(float delay, std::string audioEvent);
    bool CustomerEvent() const;
    eng::Vector3 CharacterPosition() const;
    eng::Routine FlyIn(eng::Vector3 to);
    eng::Routine GrowIn(eng::Vector3 to);
    eng::Routine Float();
    eng::Routine InfoFade(float to, float duration, bool thenHold);
    eng::Routine VideoIconWatch();
    eng::Routine NetSequence(bool success, bool golden);
    eng::Routine ShrinkSpinDeath(float startDelay, float duration, float deathDelay);
    eng::Routine Escape();
    eng::Routine ShrinkAway();
    void ReleaseStatusPanel();
    void Play(const std::string& action, int loop);

    Managers::GameParticleManager* _gameParticleManager = nullptr;
    MiniEventWispSubmanager* _wispSubmanager = nullptr;
    RewardVideoManager* _rewardVideoManager = nullptr;
    AssetLoader* _assetLoader = nullptr;
    RoomManager* _rooms = nullptr;
    VGPGameConfiguration* _gameConfiguration = nullptr;

    int _captureCostHC = 0;
    std::string _animationName = "WispBaby";
    float _animationTime = 0.25f;
    eng::Vector3 _defaultScale{1.0f, 1.0f, 1.0f};
    eng::Vector3 _hoverPosition;
    bool _floating = false;
    std::optional<bool> _caught;
    bool _setUp = false;
    float _infoAlpha = 0.0f;
    eng::RoutineHandle _floatRoutine, fadeRoutine, delayRoutine, _moveRoutine, _videoRoutine;
    eng::Connection _abilityConnection;
};

}  // namespace Glissom::Entities
