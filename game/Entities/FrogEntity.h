#pragma once
// The frog beside its cage of food. The cage holds what the save counts as in the cage, one count per food
// id; it shows at most its maximum of each id as food entities and keeps the rest in reserve, and a unit
// eaten or taken out is replaced from the reserve. The player drags a food onto the frog (it turns READY
// while a food is held), the frog eats it (WORKING) and pays one summon flower per food; a bulk feed eats
// the whole cage in one WORKING phase, one flower every 0.6 s. Food is bought with hard currency from the
// frog's status panel. During a creature theming event it wears the event's skin and its room the event's
// background.
//
// The first opening of its corner (message OnFrogUnlocked) completes the frog's tutorial step "unlockFrog"
// and puts a first treat in the cage, once.
//
// Money and data: a unit leaves the cage and its flower reaches the inventory in the same frame (the roll
// is made then, the show follows later), so a save at any frame holds each food or its flower exactly
// once; a purchase adds the unit to the cage and takes the hard currency in one frame. A food without a
// flower is logged and the chain goes on, so the frog never stays WORKING. Nothing of the frog itself is
// saved: it always starts IDLE.
//
// A component made by its kind's template factory; its subscriptions are scoped connections or bound to
// it, its waits are its own routines and tasks, so none outlives it. Main thread only.
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Injection/Factory.h"
#include "engine/Injection/Lazy.h"
#include "engine/Injection/Optional.h"
#include "engine/Maths/Vector2.h"
#include "engine/Maths/Vector3.h"
#include "engine/Objects/Ref.h"
#include "engine/Scene/Routine.h"
#include "engine/Signals/Connection.h"
#include "engine/Signals/Multicast.h"
#include "engine/Tasks/Task.h"
#include "game/Entities/EntityDeps.h"
#include "platform/Installers/ObjectTemplate.h"

namespace eng {
class BoxShape2;
class Sprite;
class SpriteRenderer;
}  // namespace eng
namespace Quorrel::Groundwell {
class CameraManager;
}
namespace VerrinGamePlatform::Data {
class PremFrogRollTier;
}
namespace VerrinGamePlatform::Managers {
class CollectionManager;
class MapItem;
class OrientationHandler;
}  // namespace VerrinGamePlatform::Managers
namespace VerrinGamePlatform::Sprites {
class AssetLoader;
}
namespace Glissom::Managers {
class GameMarkerManager;
class GameParticleManager;
}  // namespace Glissom::Managers

namespace Glissom::Entities {

class FrogFoodEntity;

class FrogEntity : public VerrinGamePlatform::Entities::GameEntity {
public:
    class Factory : public eng::Factory<FrogEntity> {};
    using AssetLoader = VerrinGamePlatform::Sprites::AssetLoader;
    using CameraManager = Quorrel::Groundwell::CameraManager;
    using CollectionManager = VerrinGamePlatform::Managers::CollectionManager;
    using OrientationHandler = VerrinGamePlatform::Managers::OrientationHandler;
    using MapItem = VerrinGamePlatform::Managers::MapItem;
    using GameMarkerManager = Managers::GameMarkerManager;
    using GameParticleManager = Managers::GameParticleManager;
    using PremFrogRollTier = VerrinGamePlatform::Data::PremFrogRollTier;

    enum class FrogState : std::int32_t { IDLE = 0, WORKING = 1, READY = 2 };

    // Without the marker manager the cage shows no food (the counts are kept); without the particles no
    // effects; without the loader no rays or room theming; without the collection rules no flower (each
    // food is logged and passed over). The camera and the orientation live on scene objects a scene may
    // lack: looked up when the frog starts.
    using Inject = EntityDeps<eng::Optional<GameMarkerManager>, eng::Optional<GameParticleManager>,
                              eng::Optional<AssetLoader>, eng::Lazy<CameraManager>,
                              eng::Lazy<OrientationHandler>, eng::Optional<CollectionManager>>;
    template <class... Base>
    void Init(GameMarkerManager* gameMarkerManager, GameParticleManager* gameParticleManager,
              AssetLoader* assetLoader, eng::LazyRef<CameraManager> cameraManager,
              eng::LazyRef<OrientationHandler> orientationHandler, CollectionManager* collectionManager,
              Base&&... base) {
        InitOwn(gameMarkerManager, gameParticleManager, assetLoader, std::move(cameraManager),
                std::move(orientationHandler), collectionManager);
        GameEntity::Init(std::forward<Base>(base)...);
    }
    using GameEntity::Init;
    void InitOwn(GameMarkerManager* gameMarkerManager, GameParticleManager* gameParticleManager,
                 AssetLoader* assetLoader, eng::LazyRef<CameraManager> cameraManager,
                 eng::LazyRef<OrientationHandler> orientationHandler, CollectionManager* collectionManager);

    // The shipped template: the touch box, the "Frog" skeleton with its skins and actions (and the head and
    // nostril sprites the moustache sits on), the room theming sprite (hidden) and the moustache.
    static VerrinGamePlatform::Installers::ObjectTemplate Template();

    // ---- Constants and fields ----

    static constexpr int MAX_FOOD = 16;
    static constexpr float REWARD_STEP_DELAY = 0.6f;
    static constexpr float BULK_WAIT_MULTIPLIER = 0.1f;
    static constexpr const char* DELICACY = "FROGFOOD_A";
    static constexpr const char* TREAT = "FROGFOOD_B";
    static constexpr const char* EVENT_DELICACY = "FROGFOOD_EVENT_A";
    static constexpr const char* EVENT_TREAT = "FROGFOOD_EVENT_B";

    std::string _animationName = "Frog";
    std::shared_ptr<eng::Sprite> _raySprite;
    eng::Ref<VerrinGamePlatform::UI::SpeechBubble> speechBubble;
    eng::Ref<eng::BoxShape2> boxCollider;
    eng::Ref<eng::SpriteRenderer> roomThemingSprite;
    eng::Ref<MapItem> cageBack;
    eng::Vector3 foodSpawnPoint;
    eng::Vector3 _cameraPanPointPortrait{-18.0f, -13.0f, -6873.0f};
    eng::Vector3 _cameraPanPointLandscape{-18.0f, -13.0f, -3873.0f};
    eng::Vector3 foodDropPoint;
    eng::Vector3 speechBubbleOffset{-4.93f, 2.4f, 0.0f};
    eng::Vector3 startFlowerPos{-0.25f, 2.0f, 0.0f};
    eng::Vector3 endFlowerPos{-0.25f, 5.0f, 0.0f};
    eng::Vector3 leafParticleOffset{-3.0f, 4.0f, 0.0f};
    eng::Ref<VerrinGamePlatform::UI::RewardIconTemplate> rewardIcon;
    float moveDuration = 0.8f, fadeDuration1 = 1.5f, fadeDuration2 = 1.5f, waitDuration1 = 1.0f,
          waitDuration2 = 1.0f, raysWaitDuration = 0.2f, particlesWaitDuration = 0.2f;
    std::map<std::string, int> food;
    std::map<std::string, int> foodReserves;
    std::map<std::string, int> cageMax{{DELICACY, 2}, {TREAT, 6}, {EVENT_DELICACY, 2}, {EVENT_TREAT, 6}};
    float delayTime = 4.0f;
    bool _isUnlocked = false;
    int _rewardAnimCount = 0;
    bool bulkFeed = false;
    std::deque<std::string> bulkFeedQueue;
    static const std::map<std::string, std::string>& anim();
    static const std::map<std::string, std::string>& skins();
    static const std::map<std::string, std::vector<int>>& indexes();
    std::map<std::string, std::vector<std::string>> speeches;

    // ---- State ----

    bool IsUnlocked() const { return _isUnlocked; }
    FrogState GetState() const { return static_cast<FrogState>(data.state); }
    void SetState(FrogState state) { data.state = static_cast<std::int32_t>(state); }
    bool AlreadyInState(FrogState state) const { return GetState() == state; }
    bool Idling() const { return AlreadyInState(FrogState::IDLE); }
    bool Working() const { return AlreadyInState(FrogState::WORKING); }
    void ChangeState(FrogState state, const std::string& foodSymbolID = {});
    void GetReady();
    void GetUnReady();

    // ---- Feeding ----

    void FeedFrog(const std::string& foodSymbolID);
    void FeedFrog(const std::string& foodSymbolID, int amount);
    void FeedFrogDelay(const std::string& foodSymbolID, float delay);
    void OnFeedSuccess(FrogFoodEntity& frogFood);
    void BulkFeedFrog();
    void HarvestFrog(bool changeState);

    // ---- The cage ----

    void AddFrogFoodInCage(const std::string& foodSymbolID);
    void RemoveFrogFoodInCage(const std::string& foodSymbolID);
    void RemoveFrogFoodInCage(const std::string& foodSymbolID, int amount);
    void RefreshFrogFood(std::string foodSymbolID, int amount);
    void ModifyFrogFood(const std::string& foodSymbolID, int amount);
    int GetFoodCount() const;
    bool IsCageFull() const { return GetFoodCount() >= MAX_FOOD; }
    void CreateNewFrogFoodInCage(const std::string& speciesID);
    eng::Vector3 GetRandomPositionInCage() const;
    eng::Vector3 GetMidCagePosition() const;
    eng::Vector3 GetCageSpawnPosition() const { return foodSpawnPoint + eng::Vector3{1.0f, 3.0f, 0.0f}; }
    eng::Vector3 GetPanPointForOrientation() const;
    // The food entities the cage shows now.
    std::vector<FrogFoodEntity*> CagedFood() const;

    // ---- Panel, touch, speech, theming ----

    void OpenStatusPanel();
    void FoodToOpenStatusPanel() { OpenStatusPanel(); }
    void PurchaseFoodAction(const std::string& foodSymbolID);
    bool OnTouchDown(eng::Vector2 touchPosition);
    bool OnTouchUp(eng::Vector2 touchPosition);
    void RefreshSpeechBubble(bool popUp, const std::string& speechKey, Action onFinish, float deactivateTime);
    void RemoveSpeechBubble() { RefreshSpeechBubble(false, {}, {}, -1.0f); }
    void LoadSpeech(const std::string& key);
    std::vector<std::string> LocalizeText(const std::string& key, const std::vector<int>& lines) const;
    void RemoveAfterDelay();
    void PlayAnim(const std::string& key, int loop, bool smooth, float animationSpeed,
                  Action onAnimationEnd = {});
    void SwitchSkin(const std::string& skinName);
    void SetRoomTheming();
    void ClearRoomTheming();
    void HandleOnCreatureThemingEventStarted() override;
    void HandleOnCreatureThemingEventEnded() override;

    // ---- Animation sequences ----

    void NormalToReadySequence();
    void ReadyToActionSequence(Action callOnFinished);
    void RunSummonSequence(const std::string& foodSymbolID);
    void HappyToNormalSequence();
    void GatchaToNormalSequence();
    void ReadyToNormalSequence();
    void ReadyToChewSequence();

    // ---- The flower reward ----

    // The range of a flower's HC value the premium roll gives for a draw r from 0 to 99: the first tier
    // whose running total of chances reaches r; 20 to 39 when none does.
    static std::pair<int, int> PremiumRollRange(const std::vector<PremFrogRollTier>& tiers, int r);
    // The sound of a flower's percentage; none above 1.
    static const char* FlowerSound(float percentage);
    // The flower a food pays, drawn now; empty for an id outside the four or when none can be drawn.
    std::string RollFlowerForFood(const std::string& foodSymbolID) const;
    // Replaces the collection rules' draws (food id, and for the delicacy the rolled HC range); for tests.
    std::function<std::string(const std::string& foodSymbolID, int minHC, int maxHC)> flowerQuery;
    // The presentation and the continuation of one eaten food (its flower was granted when it left the
    // cage).
    void GenerateSummonFlower(const std::string& currFoodBeingEatenID);
    // Raised as each flower's show starts: the flower and the wait multiplier of its timings.
    eng::Multicast<std::string, float> OnRewardPresented;

protected:
    void onStart() override;
    void onDestroy() override;

private:
    struct GrantedFlower {
        std::string foodID;
        std::string flowerID;
    };
    // Takes the units out of the in-cage count and grants each one's flower in the same frame.
    void TakeFoodOutOfCage(const std::string& foodSymbolID, int amount);
    void GrantFlowers(const std::string& foodSymbolID, int amount);
    void BroadcastCageState();
    void CheckUnlock();
    void OnFrogUnlockedMessage(std::string);
    void Unlock();
    void ReadCageContent();
    void RunSequence(std::initializer_list<std::tuple<const char*, int, float>> steps);
    void Continue();
    void Present(const std::string& flowerID, float waitMultiplier, bool delicacy);
    eng::Task<> PresentTask(std::string flowerID, float waitMultiplier, bool delicacy);
    eng::Task<> LoadRays();
    eng::Task<> LoadRoomTheming(std::string name);
    eng::Routine DelayThen(float seconds, Action action);
    eng::Routine CloseBubbleAfter(float seconds);

    GameMarkerManager* _gameMarkerManager = nullptr;
    GameParticleManager* _gameParticleManager = nullptr;
    AssetLoader* _assetLoader = nullptr;
    CollectionManager* _collections = nullptr;
    eng::LazyRef<CameraManager> _cameraLookup;
    eng::LazyRef<OrientationHandler> _orientationLookup;
    CameraManager* _cameraManager = nullptr;
    OrientationHandler* _orientationHandler = nullptr;
    std::deque<GrantedFlower> _granted;
    eng::RoutineHandle _bubbleCloser;
    eng::RoutineHandle _removeAfterDelay;
};

}  // namespace Glissom::Entities
