#pragma once
// The glowbug: a special creature hired for a limited stay that hovers on an egg slot and fills with
// hard currency. Every 86400 s it becomes full; a tap on the full glowbug pays 10 hard currency and starts
// the next fill. At other times a tap opens its status panel (move it, or see its creature menu), or, when
// its stay is ending, the creature menu. It talks in a speech bubble, plays idle extras, introduces itself
// in its tutorial and says goodbye when it leaves. It also pays out, once, the hard currency owed to a
// player whose old save was migrated.
//
// Each collection changes the save in one frame: the 10 hard currency, the next fill's start (written into
// the creature list's record at once) and, when owed, the migration payout with its zeroing. A kill at any
// frame so never pays a fill or the payout twice, and the ledger follows the save.
//
// A component on its entity's object, made by its kind's template factory; its handlers are bound to it,
// its waits are its own routines, and the one delayed action it gives the shared runner reaches it by
// handle. Main thread only.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include "engine/Injection/Factory.h"
#include "engine/Injection/Lazy.h"
#include "engine/Injection/Optional.h"
#include "engine/Maths/Vector2.h"
#include "engine/Maths/Vector3.h"
#include "engine/Objects/Ref.h"
#include "engine/Scene/Routine.h"
#include "engine/Signals/Connection.h"
#include "game/Entities/EntityDeps.h"
#include "platform/Installers/ObjectTemplate.h"

namespace eng {
class BoxShape2;
}
namespace Quorrel::Groundwell {
class CameraManager;
}
namespace VerrinGamePlatform::Managers {
class CreatureManager;
class OrientationHandler;
class ShopManager;
}  // namespace VerrinGamePlatform::Managers
namespace Glissom::Managers {
class GameParticleManager;
}
namespace Glissom::Data::Server {
class GlissomAccountProvider;
}

namespace Glissom::Entities {

class HCEntity : public VerrinGamePlatform::Entities::GameEntity {
public:
    class Factory : public eng::Factory<HCEntity> {};
    using CameraManager = Quorrel::Groundwell::CameraManager;
    using CreatureManager = VerrinGamePlatform::Managers::CreatureManager;
    using ShopManager = VerrinGamePlatform::Managers::ShopManager;
    using OrientationHandler = VerrinGamePlatform::Managers::OrientationHandler;
    using GlissomAccountProvider = Glissom::Data::Server::GlissomAccountProvider;

    enum class GlowbugState : std::int32_t { EMPTY = 0, FULL = 1, MOVE = 2 };

    // Each collaborator may be missing: no particles, no camera pans, no stay (never leaving), no discount,
    // portrait orientation, no migration.
    // The camera and the orientation are looked up at their first use, as the scene makes them later.
    using Inject = EntityDeps<eng::Optional<Managers::GameParticleManager>, eng::Lazy<CameraManager>,
                              eng::Optional<CreatureManager>, eng::Optional<ShopManager>,
                              eng::Lazy<OrientationHandler>, eng::Optional<GlissomAccountProvider>>;
    template <class... Base>
    void Init(Managers::GameParticleManager* gameParticleManager, eng::LazyRef<CameraManager> cameraManager,
              CreatureManager* creatureManager, ShopManager* shopManager,
              eng::LazyRef<OrientationHandler> orientationHandler, GlissomAccountProvider* accountProvider,
              Base&&... base) {
        InitOwn(gameParticleManager, std::move(cameraManager), creatureManager, shopManager,
                std::move(orientationHandler), accountProvider);
        GameEntity::Init(std::forward<Base>(base)...);
    }
    using GameEntity::Init;
    void InitOwn(Managers::GameParticleManager* gameParticleManager,
                 eng::LazyRef<CameraManager> cameraManager, CreatureManager* creatureManager,
                 ShopManager* shopManager, eng::LazyRef<OrientationHandler> orientationHandler,
                 GlissomAccountProvider* accountProvider);

    // The kind's shipped template: the entity and its hit box on the root, the skeleton "Glowbug03" and
    // the gem "Gem".
    static VerrinGamePlatform::Installers::ObjectTemplate Template();

    static constexpr const char* _animationName = "Glowbug03";
    static constexpr std::int32_t HC_PER_FILL = 10;
    static constexpr float SPEECH_BUBBLE_CLOSE_DELAY = 5.0f;
    static constexpr int MIN_DELAY_SECONDARY_ANIM = 10;
    static constexpr int MAX_DELAY_SECONDARY_ANIM = 20;
    static constexpr const char* UnlockTutorial = "unlockGlowbug";
    static constexpr const char* LeavingTutorial = "leavingGlowbug";
    static const std::map<std::string, std::string>& anim();

    eng::Ref<eng::SceneObject> _animatedGem;
    eng::Ref<eng::BoxShape2> _hitBox;
    eng::Ref<VerrinGamePlatform::UI::SpeechBubble> _speechBubble;
    eng::Vector3 SPEECH_BUBBLE_OFFSET{-5.0f, 0.25f, 0.0f};
    eng::Vector3 _cameraPanPointPortrait;
    eng::Vector3 _cameraPanPointLandscape;
    eng::Ref<VerrinGamePlatform::UI::ToastTemplate> _toast;
    eng::Vector3 timerOffset{0.0f, -0.8f, 0.0f};
    eng::Vector3 toastOffset{0.0f, -1.0f, 0.0f};
    eng::Vector3 gemOffset{0.0f, 2.5f, 0.0f};
    Action OnInit;
    bool openMenuOnHarvest = false;
    bool _tapAnimationSequenceActive = false;
    GlowbugState _currentState = GlowbugState::EMPTY;
    // The line last shown, for the tests and the census ("GLOWBUG_TEXT_12").
    std::string lastSpeechKey;

    // After the unlock tutorial: full at once, the timer restarted when asked; before it, nothing.
    void ResetReadyToYield(bool startTimer);
    void SetReadyToYield();
    bool ReadyToYield() const { return timeLeft < 1; }
    // The share of the current fill done, 0 to 1.
    float FillProgress() const;
    void ShowToastForAMoment(const std::string& message);
    bool Initialsed() const;
    void OnTutorialStartHandle(Action onIntroStart, Action onIntroComplete);
    void OnTutorialEndHandle(Action onComplete);
    void OnTimerComplete() override;
    void OnStatusPanelSpotlight(bool hasSpotlight) override;
    void ChangeState(GlowbugState state);
    eng::Vector3 GetPanPointForOrientation();
    void CheckIfTransitEnded(bool placed, eng::Component* entityInTransit,
                             const std::optional<std::string>& title);

    bool OnTouchDown(eng::Vector2 touchPosition);
    bool OnTouchUp(eng::Vector2 touchPosition);

    void Harvest();
    void GiveReward();
    void HandleHCMigrationPayout();
    void SetUpHCStatusPanel();
    void RefreshGem();

protected:
    void onStart() override;

private:
    void ShowSpeech(const std::string& key, const std::string& text);
    void ShowSpeechBubble();
    void RemoveSpeechBubble();
    void Run(std::initializer_list<std::pair<const char*, int>> sequence, Action onEnd = {});
    void PlayTalkAnimation();
    void PlayPopAnimation();
    void PlayAnimation(const char* key);
    void StopSecondaryAnimRoutine();
    eng::Routine SecondaryAnimation(float delay);
    void PlaySecondaryAnimation();
    void SetPanPoints(std::optional<float> portraitX);
    std::optional<VerrinGamePlatform::Data::SlotDataItem> FirstEggSlotOfHomeRoom() const;
    void PanCamera(bool lockCamera);
    bool StayEnding() const;
    void WaitForNoMenu(Action then);
    void Introduce(Action onIntroStart, Action onIntroComplete);
    void SayGoodbye(Action onComplete);
    eng::Routine AfterSeconds(float seconds, Action then);
    void OpenCreatureMenu();
    void OnCleanupGlowbug();

    Managers::GameParticleManager* _gameParticleManager = nullptr;
    eng::LazyRef<CameraManager> _cameraManager;
    CreatureManager* _creatureManager = nullptr;
    ShopManager* _shopManager = nullptr;
    eng::LazyRef<OrientationHandler> _orientationHandler;
    GlissomAccountProvider* _accountProvider = nullptr;
    eng::Connection _transitConnection;
    eng::Connection _blockerConnection;
    eng::RoutineHandle _removeSpeechCoroutine;
    eng::RoutineHandle _secondaryAnimRoutine;
    int _sequenceRound = 0;
};

}  // namespace Glissom::Entities
